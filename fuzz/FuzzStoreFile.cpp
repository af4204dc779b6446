// The settings store as it is opened at start: the input is the JSON text, written encrypted as
// the store file and plain as its backup; the first byte chooses which of them is damaged or gone.
#include <cstdint>
#include <string>

#include "FuzzFolder.h"
#include "core/CategoryFile.h"
#include "core/WhyUserDefault.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzFolder folder("pellowin-fuzz-store");
    if (size == 0) return 0;
    const unsigned mode = data[0];
    std::string json(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string file = CategoryFile::encode(json);
    if (mode & 1) file = json;  // the bytes themselves as the store file, not a store at all
    std::filesystem::remove(folder.path("WUD_Default.bin"));
    std::filesystem::remove(folder.path("WUD_Default.bin.bac"));
    if (!(mode & 2)) folder.put("WUD_Default.bin", file);
    if (!(mode & 4)) folder.put("WUD_Default.bin.bac", mode & 8 ? json.substr(json.size() / 2) : json);
    FuzzFolder::clearLog();
    WhyUserDefault::purgeShared();
    WhyUserDefault* store = WhyUserDefault::shared();
    store->loadBool("playerInfo");
    store->loadInt("time");
    store->saveString("0FileString", store->loadString("0FileString") + ">1");
    store->flush();
    WhyUserDefault::purgeShared();
    return 0;
}
