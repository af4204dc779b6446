#include "eng/FileLock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "../ScratchFolder.h"

using eng::FileLock;

namespace {

// Another process that takes the lock, says so through a pipe and holds it until it is killed.
class Holder {
public:
    explicit Holder(const std::string& path) {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            FileLock lock;
            std::string error;
            const char answer = lock.tryLock(path, error) ? 'y' : 'n';
            if (write(fds[1], &answer, 1) != 1) _exit(1);
            for (;;) pause();
        }
        close(fds[1]);
        char answer = 0;
        held_ = read(fds[0], &answer, 1) == 1 && answer == 'y';
        close(fds[0]);
    }
    ~Holder() { kill(); }
    void kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    bool held() const { return held_; }
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    bool held_ = false;
};

class FileLockTest : public ::testing::Test {
protected:
    void SetUp() override { dir = freshScratchFolder("pellowin-lock"); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string lockFile() const { return (dir / "pellowin.lock").string(); }
    std::filesystem::path dir;
};

TEST_F(FileLockTest, OneProcessAtATimeUntilTheHolderDies) {
    Holder other(lockFile());
    ASSERT_TRUE(other.held());
    FileLock lock;
    std::string error;
    EXPECT_FALSE(lock.tryLock(lockFile(), error));
    EXPECT_FALSE(lock.isHeld());
    EXPECT_TRUE(lock.heldElsewhere());
    EXPECT_EQ(lock.holder(), other.pid()) << "the holder wrote its id";
    EXPECT_NE(error.find("is locked by another process"), std::string::npos) << error;

    other.kill();  // killed outright: the system lets go of its lock
    EXPECT_TRUE(lock.tryLock(lockFile(), error)) << error;
    EXPECT_TRUE(lock.isHeld());
    Holder late(lockFile());
    EXPECT_FALSE(late.held());
}

TEST_F(FileLockTest, ALockLetGoIsFreeForTheNext) {
    std::string error;
    {
        FileLock first;
        ASSERT_TRUE(first.tryLock(lockFile(), error)) << error;
        EXPECT_FALSE(Holder(lockFile()).held());
    }
    EXPECT_TRUE(Holder(lockFile()).held());
    FileLock missingFolder;
    EXPECT_FALSE(missingFolder.tryLock((dir / "nowhere" / "pellowin.lock").string(), error));
    EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
    EXPECT_FALSE(missingFolder.heldElsewhere());
}

}  // namespace
