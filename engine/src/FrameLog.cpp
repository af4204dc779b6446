#include "eng/FrameLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "eng/Director.h"
#include "eng/Log.h"

namespace eng {

bool FrameLog::open(const std::string& path) {
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        logWarning("cannot write the frame log %s: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    Director::getInstance()->setFrameObserver([fd = fd_](double update, double rest, bool waited) {
        const double end = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
        char line[96];
        const int n =
            std::snprintf(line, sizeof line, "%.7f %.7f %d %.7f\n", update, update + rest, waited ? 1 : 0, end);
        if (write(fd, line, static_cast<size_t>(n)) != n) logWarning("frame log: %s", std::strerror(errno));
    });
    return true;
}

FrameLog::~FrameLog() {
    if (fd_ < 0) return;
    Director::getInstance()->setFrameObserver(nullptr);
    close(fd_);
}

}  // namespace eng
