// A data table: the input is its plain text, encrypted as the pack holds it and read back into
// rows the way the game loads its tables.
#include <cstdint>
#include <iostream>
#include <string>

#include "FuzzFolder.h"
#include "core/CCSVParse.h"
#include "core/CipherText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzFolder folder("pellowin-fuzz-table");
    std::string_view plain(reinterpret_cast<const char*>(data), size);
    folder.put("csv/f.csv", CipherText::seal(plain, CipherText::dataKey()));
    FuzzFolder::clearLog();
    CCSVParse parse(std::cin, ",");
    if (!parse.openFile("csv/f.csv")) return 0;
    for (const char* key : {"number", "bg", "phone"}) parse.rows(key);
    return 0;
}
