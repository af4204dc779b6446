#pragma once
#include <string>
#include <vector>

namespace eng {

class LogFile;

enum class LogLevel { Info, Warning, Error };

// printf-style. Every line goes to the log file (when one is open) and, while a capture is on,
// into the capture; standard error shows warnings and errors only, unless the terminal level is
// lowered to Info.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logWarning(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logError(const char* format, ...) __attribute__((format(printf, 1, 2)));
// An info line too long or too frequent for every run (a whole saved profile): written only while
// the terminal shows every line, that is when the player asked for them.
void logDetail(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The lowest level echoed to standard error (Warning unless the player asks for every line).
void setTerminalLevel(LogLevel level);
// Where every line is written as well; null for none. The caller keeps the file alive.
void setLogFile(LogFile* file);
// Lines logged from now until a file is set (the first ones) are kept and written to it first.
void holdLinesForLogFile();
// "warning: " or "error: " before a line of that level; nothing before an info line.
const char* levelPrefix(LogLevel level);

class LogCapture {
public:
    static void start();  // clears and starts capturing
    static void stop();
    static const std::vector<std::string>& lines();
    static bool contains(const std::string& text);
    static void setQuiet(bool quiet);  // echo nothing to standard error (noisy tests)
};

}  // namespace eng
