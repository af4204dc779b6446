#pragma once
#include <string>
#include <vector>

namespace eng {

// printf-style; every line goes to standard error and, while a capture is on, into the capture.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

class LogCapture {
public:
    static void start();               // clears and starts capturing
    static void stop();
    static const std::vector<std::string>& lines();
    static bool contains(const std::string& text);
    static void setQuiet(bool quiet);  // stop echoing to standard error (noisy tests)
};

}  // namespace eng
