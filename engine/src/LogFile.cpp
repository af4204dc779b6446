#include "eng/LogFile.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "eng/FileUtils.h"

namespace eng {
namespace {

std::string timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S ", &local);
    return text;
}

}  // namespace

LogFile::~LogFile() {
    if (file_) std::fclose(file_);
}

bool LogFile::open(const std::string& path, size_t limitBytes, std::string& error) {
    FileUtils::ignoreFileSizeSignal();
    if (file_) std::fclose(file_);
    file_ = nullptr;
    std::error_code ec;
    // The old log moves to path.1 before "w" would truncate it. An error from either call ends up
    // in ec, and file_ is already null, so a failed open leaves write() doing nothing.
    if (std::filesystem::exists(path, ec)) std::filesystem::rename(path, path + ".1", ec);
    if (ec) {
        error = "cannot keep the previous log as " + path + ".1: " + ec.message();
        return false;
    }
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) {
        error = "cannot write the log " + path + ": " + std::strerror(errno);
        return false;
    }
    limit_ = limitBytes;
    written_ = 0;
    full_ = false;
    return true;
}

void LogFile::write(LogLevel level, const std::string& line) {
    if (!file_ || full_) return;
    std::string entry = timestamp() + levelPrefix(level) + line + "\n";
    if (written_ + entry.size() > limit_) {
        full_ = true;
        entry = timestamp() + "the log is full (" + std::to_string(limit_) + " bytes); later lines are left out\n";
    }
    written_ += entry.size();
    // Flushed line by line: a crash loses none.
    if (std::fwrite(entry.data(), 1, entry.size(), file_) != entry.size() || std::fflush(file_) != 0) {
        // The log cannot report its own failure through itself: say it once on the terminal.
        std::fprintf(stderr, "warning: the log stops here, it cannot be written: %s\n", std::strerror(errno));
        full_ = true;
    }
}

}  // namespace eng
