#pragma once
#include <string>

namespace eng {

// An exclusive lock on a file, held by this process (and what it forks) until the object goes or
// the process ends, however it ends: the system lets go of it. Only other holders of the same
// kind of lock see it; nothing keeps anyone from reading or writing the file.
class FileLock {
public:
    FileLock() = default;
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Takes the lock without waiting, creating the file when it is missing, and writes this
    // process's id into it. False when another process holds it (heldElsewhere) or the file cannot
    // be opened, with a one-line reason.
    bool tryLock(const std::string& path, std::string& error);
    bool isHeld() const { return fd_ >= 0; }
    // After a failed tryLock: another process has the lock, whose id holder() gives (0 unknown).
    bool heldElsewhere() const { return heldElsewhere_; }
    int holder() const { return holder_; }

private:
    int fd_ = -1;
    bool heldElsewhere_ = false;
    int holder_ = 0;
};

}  // namespace eng
