#include "app/web/WebPage.h"

#include <emscripten.h>

#include <cstdlib>

namespace {

// clang-format off
EM_JS(char*, readQuery, (const char* name), {
    var value = new URLSearchParams(window.location.search).get(UTF8ToString(name)) || "";
    var size = lengthBytesUTF8(value) + 1;
    var out = _malloc(size);
    stringToUTF8(value, out, size);
    return out;
});

EM_JS(void, tellProblem, (const char* kind, const char* detail), {
    Module.pellowinProblem(UTF8ToString(kind), UTF8ToString(detail));
});

EM_JS(void, tellFlowResult, (const char* status, const char* line), {
    Module.pellowinFlowResult(UTF8ToString(status), UTF8ToString(line));
});
// clang-format on

}  // namespace

std::string WebPage::query(const std::string& name) {
    // The script allocated this buffer with _malloc, so it is copied and then freed here; an
    // absent parameter still arrives as an allocated empty string.
    char* value = readQuery(name.c_str());
    std::string text = value;
    std::free(value);
    return text;
}

void WebPage::showProblem(const std::string& kind, const std::string& detail) {
    tellProblem(kind.c_str(), detail.c_str());
}

void WebPage::showFlowResult(const std::string& status, const std::string& line) {
    tellFlowResult(status.c_str(), line.c_str());
}
