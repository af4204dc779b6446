// The pellowin-data command line, one argument a line, run in a scratch folder that starts every
// run with a small table, store and source folder. Slashes become underscores so that no argument
// reaches outside the folder. A line "<FILE" naming one of those files ends the arguments: the rest
// of the input is that file's plain text, encrypted where the file is.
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

// Writes a laid file from its plain text; false for a name that is not one of them.
bool put(const FuzzFolder& folder, const std::string& name, std::string_view plain) {
    if (name == "p.csv" || name == "s.json" || name == "src/csv/under.csv" || name == "src/data/RBS.plist")
        folder.put(name, plain);
    else if (name == "t.csv")
        folder.put(name, CipherText::seal(plain, CipherText::dataKey()));
    else if (name == "s.bin")
        folder.put(name, CategoryFile::encode(plain));
    else
        return false;
    return true;
}

void lay(const FuzzFolder& folder) {
    std::filesystem::remove_all(folder.root);
    std::filesystem::create_directories(folder.root / "src" / "csv");
    std::filesystem::create_directories(folder.root / "src" / "data");
    for (const char* table : {"p.csv", "t.csv", "src/csv/under.csv"}) put(folder, table, kTable);
    for (const char* store : {"s.json", "s.bin"}) put(folder, store, kStore);
    put(folder, "src/data/RBS.plist", kPlist);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzFolder folder("pellowin-fuzz-tool");
    lay(folder);
    if (chdir(folder.root.c_str()) != 0) return 0;
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::istringstream in(input);
    std::vector<std::string> args;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with('<')) {
            const std::streamoff rest = in.tellg();
            std::string_view plain = rest < 0 ? std::string_view() : std::string_view(input).substr(rest);
            if (put(folder, line.substr(1), plain)) break;
        }
        std::replace(line.begin(), line.end(), '/', '_');
        args.push_back(line);
    }
    std::ostringstream out, err;
    DataTool(out, err).run(args);
    return 0;
}
