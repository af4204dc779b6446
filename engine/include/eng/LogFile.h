#pragma once
#include <cstdio>
#include <string>

#include "eng/Log.h"

namespace eng {

// A log file of bounded size. Opening it keeps the previous run's file beside it as "<path>.1";
// once the limit is reached one last line says so and later lines are left out.
class LogFile {
public:
    static constexpr size_t kDefaultLimit = 4 * 1024 * 1024;

    LogFile() = default;
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    ~LogFile();

    // False with a one-line reason when the file cannot be opened.
    bool open(const std::string& path, size_t limitBytes, std::string& error);
    void write(LogLevel level, const std::string& line);
    bool isOpen() const { return file_ != nullptr; }

private:
    std::FILE* file_ = nullptr;
    size_t written_ = 0;
    size_t limit_ = kDefaultLimit;
    bool full_ = false;
};

}  // namespace eng
