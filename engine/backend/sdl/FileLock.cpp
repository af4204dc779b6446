#include "eng/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace eng {
namespace {

int readHolder(int fd) {
    char text[16] = {};
    if (pread(fd, text, sizeof text - 1, 0) <= 0) return 0;
    const long id = std::strtol(text, nullptr, 10);
    return id > 0 && id <= INT_MAX ? static_cast<int>(id) : 0;
}

}  // namespace

FileLock::~FileLock() {
    if (fd_ >= 0) close(fd_);
}

bool FileLock::tryLock(const std::string& path, std::string& error) {
    if (fd_ >= 0) return true;
    heldElsewhere_ = false;
    holder_ = 0;
    // Opening does not change the file; only the holder writes into it.
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "cannot open " + path + ": " + std::strerror(errno);
        return false;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        heldElsewhere_ = err == EWOULDBLOCK;
        if (heldElsewhere_) holder_ = readHolder(fd);
        error =
            heldElsewhere_ ? path + " is locked by another process" : "cannot lock " + path + ": " + std::strerror(err);
        close(fd);
        return false;
    }
    const std::string id = std::to_string(getpid()) + "\n";
    const bool named = ftruncate(fd, 0) == 0 && pwrite(fd, id.data(), id.size(), 0) == static_cast<ssize_t>(id.size());
    (void)named;  // without the id the lock holds all the same; only a second game's message is the poorer
    fd_ = fd;
    return true;
}

}  // namespace eng
