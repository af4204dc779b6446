#include "backend/web/WebPack.h"

#include <emscripten.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "eng/FileUtils.h"
#include "eng/Log.h"

namespace eng {
namespace {

// clang-format off
// {"/data/NAME": [width, height], ...} of every file the page fetches itself.
EM_JS(char*, remoteFilesInPage, (), {
    var json = JSON.stringify(Module.pellowinPack ? Module.pellowinPack.remoteFiles() : {});
    var size = lengthBytesUTF8(json) + 1;
    var out = _malloc(size);
    stringToUTF8(json, out, size);
    return out;
});
// clang-format on

}  // namespace

void WebPack::announceRemoteFiles() {
    char* text = remoteFilesInPage();
    nlohmann::json listed = nlohmann::json::parse(text, nullptr, false);
    std::free(text);
    if (!listed.is_object()) {
        logError("the page's pack index is not readable");
        return;
    }
    std::unordered_map<std::string, FileUtils::RemoteFile> files;
    for (const auto& [path, size] : listed.items())
        if (size.is_array() && size.size() == 2 && size[0].is_number_integer() && size[1].is_number_integer())
            files[path] = {size[0].get<int>(), size[1].get<int>()};
    FileUtils::getInstance().setRemoteFiles(std::move(files));
}

}  // namespace eng
