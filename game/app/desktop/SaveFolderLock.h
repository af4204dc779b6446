#pragma once
#include <string>

#include "eng/FileLock.h"

// One game at a time on a save folder: two (two windows, a window and a flow) would each overwrite
// what the other saved. A game holds the folder's lock file for as long as it runs, however it ends.
class SaveFolderLock {
public:
    // Takes the lock of `dir`, creating the folder when it is missing and touching nothing else in
    // it. False with a one-line reason when another game holds it (inUse) or the folder cannot be
    // used.
    bool take(const std::string& dir, std::string& error);
    bool inUse() const { return lock_.heldElsewhere(); }

    static constexpr const char* kLockFile = "pellowin.lock";
    // What the player reads when inUse; in lines, as a message box does not wrap its text.
    static constexpr const char* kInUse =
        "另一个 Pellowin "
        "正在使用这个存档文件夹，\n两个游戏不能同时使用同一份存档。\n请先关闭正在运行的游戏，再重新启动。";

private:
    eng::FileLock lock_;
};
