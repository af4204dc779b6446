#include "eng/Log.h"

#include <cstdarg>
#include <cstdio>

namespace eng {
namespace {
struct LogState {
    bool capturing = false;
    bool quiet = false;
    std::vector<std::string> lines;
};
LogState& state() {
    static LogState s;
    return s;
}
}  // namespace

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line(n > 0 ? static_cast<size_t>(n) : 0, '\0');
    if (n > 0) std::vsnprintf(line.data(), line.size() + 1, format, args);
    va_end(args);
    LogState& s = state();
    if (!s.quiet) std::fprintf(stderr, "%s\n", line.c_str());
    if (s.capturing) s.lines.push_back(std::move(line));
}

void LogCapture::start() {
    state().lines.clear();
    state().capturing = true;
}
void LogCapture::stop() { state().capturing = false; }
const std::vector<std::string>& LogCapture::lines() { return state().lines; }
bool LogCapture::contains(const std::string& text) {
    for (const auto& l : state().lines)
        if (l.find(text) != std::string::npos) return true;
    return false;
}
void LogCapture::setQuiet(bool quiet) { state().quiet = quiet; }

}  // namespace eng
