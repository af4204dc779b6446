#include "eng/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

#include "eng/LogFile.h"

namespace eng {
namespace {
struct LogState {
    bool capturing = false;
    bool quiet = false;
    LogLevel terminalLevel = LogLevel::Warning;
    LogFile* file = nullptr;
    bool holding = false;
    std::vector<std::pair<LogLevel, std::string>> held;
    std::vector<std::string> lines;
    std::mutex lock;  // pictures are decoded, and may fail, on worker threads
};
// What a launch logs before its log file opens is a few lines.
constexpr size_t kMostHeldLines = 256;

LogState& state() {
    static LogState s;
    return s;
}

std::string format(const char* pattern, va_list args) {
    va_list copy;
    va_copy(copy, args);
    // The first pass only measures. It uses up its va_list, hence the copy; the second pass needs
    // the original untouched.
    int n = std::vsnprintf(nullptr, 0, pattern, copy);
    va_end(copy);
    std::string line(n > 0 ? static_cast<size_t>(n) : 0, '\0');
    // The extra byte is for the terminating null, which lands on the string's own terminator.
    if (n > 0) std::vsnprintf(line.data(), line.size() + 1, pattern, args);
    return line;
}

void emit(LogLevel level, std::string line) {
    LogState& s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    if (!s.quiet && level >= s.terminalLevel) std::fprintf(stderr, "%s%s\n", levelPrefix(level), line.c_str());
    if (s.file)
        s.file->write(level, line);
    else if (s.holding && s.held.size() < kMostHeldLines)
        s.held.emplace_back(level, line);
    if (s.capturing) s.lines.push_back(std::move(line));
}
}  // namespace

void log(const char* pattern, ...) {
    va_list args;
    va_start(args, pattern);
    emit(LogLevel::Info, format(pattern, args));
    va_end(args);
}

void logWarning(const char* pattern, ...) {
    va_list args;
    va_start(args, pattern);
    emit(LogLevel::Warning, format(pattern, args));
    va_end(args);
}

void logError(const char* pattern, ...) {
    va_list args;
    va_start(args, pattern);
    emit(LogLevel::Error, format(pattern, args));
    va_end(args);
}

void logDetail(const char* pattern, ...) {
    if (state().terminalLevel != LogLevel::Info) return;
    va_list args;
    va_start(args, pattern);
    emit(LogLevel::Info, format(pattern, args));
    va_end(args);
}

const char* levelPrefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        case LogLevel::Info: break;
    }
    return "";
}

void setTerminalLevel(LogLevel level) { state().terminalLevel = level; }
void setLogFile(LogFile* file) {
    LogState& s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    s.file = file;
    if (!file) return;
    for (const auto& [level, line] : s.held) file->write(level, line);
    s.held.clear();
    s.holding = false;
}

void holdLinesForLogFile() {
    LogState& s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    s.holding = true;
}

void LogCapture::start() {
    state().lines.clear();
    state().capturing = true;
}
// The captured lines stay readable after stopping; the next start() clears them.
void LogCapture::stop() { state().capturing = false; }
const std::vector<std::string>& LogCapture::lines() { return state().lines; }
bool LogCapture::contains(const std::string& text) {
    std::lock_guard<std::mutex> guard(state().lock);
    for (const auto& l : state().lines)
        if (l.find(text) != std::string::npos) return true;
    return false;
}
void LogCapture::setQuiet(bool quiet) { state().quiet = quiet; }

}  // namespace eng
