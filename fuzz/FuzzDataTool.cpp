// The pellowin-data command line, one argument a line, run in a scratch folder that starts every
// run with a small table, store and source folder. Slashes become underscores so that no argument
// reaches outside the folder.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "DataTool.h"
#include "FuzzFolder.h"
#include "core/CategoryFile.h"
#include "core/CipherText.h"

namespace {

const char* kTable = "说明\r\nnumber,name,price\r\n1,鞋,100\r\n2,帽,\r\n";
const char* kStore = R"({"time":1,"playerInfo":"1","0FileString":"0>200,phair/3>小美>A>魔羯座>7"})";
const char* kPlist =
    "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>ch</key><array><string>a</string></array>"
    "</dict></plist>";

void lay(const FuzzFolder& folder) {
    std::filesystem::remove_all(folder.root);
    std::filesystem::create_directories(folder.root / "src" / "csv");
    std::filesystem::create_directories(folder.root / "src" / "data");
    folder.put("p.csv", kTable);
    folder.put("t.csv", CipherText::seal(kTable, CipherText::dataKey()));
    folder.put("s.json", kStore);
    folder.put("s.bin", CategoryFile::encode(kStore));
    folder.put("src/csv/under.csv", kTable);
    folder.put("src/data/RBS.plist", kPlist);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzFolder folder("pellowin-fuzz-tool");
    lay(folder);
    if (chdir(folder.root.c_str()) != 0) return 0;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::vector<std::string> args;
    for (std::string line; std::getline(in, line);) {
        std::replace(line.begin(), line.end(), '/', '_');
        args.push_back(line);
    }
    std::ostringstream out, err;
    DataTool(out, err).run(args);
    return 0;
}
