#include "app/desktop/SaveFolderLock.h"

#include <filesystem>

bool SaveFolderLock::take(const std::string& dir, std::string& toPlayer, std::string& toLog) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    std::string error = ec ? "cannot create it: " + ec.message() : "";
    if (!ec && lock_.tryLock((std::filesystem::path(dir) / kLockFile).string(), error)) return true;
    if (!lock_.heldElsewhere()) {
        toPlayer = "无法使用存档文件夹 " + dir;
        toLog = "cannot use the save directory " + dir + ": " + error;
        return false;
    }
    toPlayer = kInUse;
    toLog = "the save directory " + dir + " is in use by another game" +
            (lock_.holder() ? " (process " + std::to_string(lock_.holder()) + ")" : std::string()) +
            ": this one starts nothing and leaves the folder as it is";
    return false;
}
