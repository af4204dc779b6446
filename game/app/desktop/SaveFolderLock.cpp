#include "app/desktop/SaveFolderLock.h"

#include <filesystem>

#include "app/GamePaths.h"

bool SaveFolderLock::take(const std::string& dir, std::string& error) {
    std::error_code ec;
    GamePaths::makePrivateDirectories(dir, ec);
    if (!ec && lock_.tryLock((std::filesystem::path(dir) / kLockFile).string(), error)) return true;
    if (!inUse()) {
        error = "cannot use the save directory " + dir + ": " + (ec ? ec.message() : error);
        return false;
    }
    error = "the save directory " + dir + " is in use by another game" +
            (lock_.holder() ? " (process " + std::to_string(lock_.holder()) + ")" : std::string()) +
            ": this one starts nothing and leaves the folder as it is";
    return false;
}
