#include "app/GamePaths.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "eng/FileUtils.h"

namespace fs = std::filesystem;

namespace {

// The error_code form returns false for a missing or unreadable path, where the plain one could
// throw.
bool isDirectory(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

// Callers append file names directly to these directories, so /a/b must become /a/b/ or the name
// would run into the last folder.
std::string withSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

}  // namespace

// Missing folders are made 0700: saves and logs are nobody else's to read.
void GamePaths::makePrivateDirectories(const std::string& dir, std::error_code& ec) {
    fs::path partial;
    for (const auto& part : fs::path(dir)) {
        partial /= part;
        if (part.empty() || isDirectory(partial.string())) continue;
        if (mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) {
            ec = std::error_code(errno, std::generic_category());
            return;
        }
    }
}

std::string GamePaths::executableDirectory() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // If the link cannot be read, the current directory takes the place of the executable's.
    return ec ? std::string(".") : exe.parent_path().string();
}

std::vector<std::string> GamePaths::packFolders() {
    std::vector<std::string> folders = {executableDirectory() + "/data"};
#ifdef PELLOWIN_INSTALLED_DATA
    // Relative to the executable, so that an installed tree still finds its pack when moved.
    folders.push_back(withSlash(executableDirectory()) + PELLOWIN_INSTALLED_DATA);
#endif
    return folders;
}

std::vector<std::string> GamePaths::dataSearchPaths(const std::string& dataOption) {
    std::vector<std::string> candidates;
    if (!dataOption.empty()) candidates.push_back(dataOption);
    if (const char* env = std::getenv("PELLOWIN_DATA"); env && *env) candidates.push_back(env);
    for (const auto& dir : packFolders()) candidates.push_back(dir);
    std::vector<std::string> paths;
    for (const auto& dir : candidates) {
        std::error_code ec;
        if (isDirectory(dir)) paths.push_back(withSlash(fs::absolute(dir, ec).lexically_normal().string()));
    }
    return paths;
}

std::string GamePaths::homeDirectory() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    const passwd* entry = getpwuid(getuid());
    return entry && entry->pw_dir && *entry->pw_dir ? entry->pw_dir : "";
}

std::string GamePaths::xdgDirectory(const char* variable, const char* fallback) {
    if (const char* xdg = std::getenv(variable); xdg && xdg[0] == '/') return withSlash(xdg) + "pellowin/";
    const std::string home = homeDirectory();
    return home.empty() ? "" : withSlash(home) + fallback + "/pellowin/";
}

std::string GamePaths::saveDirectory(const std::string& saveOption) {
    if (!saveOption.empty()) {
        std::error_code ec;
        return withSlash(fs::absolute(saveOption, ec).lexically_normal().string());
    }
    return xdgDirectory("XDG_DATA_HOME", ".local/share");
}

std::string GamePaths::logDirectory(const std::string& saveOption) {
    return saveOption.empty() ? xdgDirectory("XDG_STATE_HOME", ".local/state") : saveDirectory(saveOption);
}

std::string GamePaths::logFile(const std::string& saveOption, std::string& error) {
    const std::string dir = logDirectory(saveOption);
    if (dir.empty()) {
        error = "no log file: HOME is unset and the password database names no home";
        return "";
    }
    std::error_code ec;
    makePrivateDirectories(dir, ec);
    if (ec || !isDirectory(dir)) {
        error = "cannot use the log directory " + dir + ": " + (ec ? ec.message() : std::string("not a directory"));
        return "";
    }
    return dir + kLogFile;
}

bool GamePaths::prepareSaveDirectory(const std::string& dir, std::string& error) {
    if (dir.empty()) {
        error = "no save directory: HOME is unset and the password database names no home; pass --save-dir DIR";
        return false;
    }
    std::error_code ec;
    makePrivateDirectories(dir, ec);
    if (ec || !isDirectory(dir)) {
        error = "cannot use the save directory " + dir + ": " + (ec ? ec.message() : std::string("not a directory"));
        return false;
    }
    std::string probe = dir + ".pellowin-probe" + std::to_string(getpid());
    errno = 0;
    bool writable = static_cast<bool>(std::ofstream(probe) << "");
    int err = errno;
    std::remove(probe.c_str());
    if (!writable || access(dir.c_str(), W_OK) != 0) {
        error = "cannot write to the save directory " + dir + ": " + std::strerror(err ? err : EACCES);
        return false;
    }
    return true;
}

bool GamePaths::apply(const std::string& dataOption, const std::string& saveOption, std::string& error) {
    if (!dataOption.empty() && !isDirectory(dataOption)) {
        error = "no content pack: " + dataOption + " is not a directory";
        return false;
    }
    // A folder given by hand must be a pack itself; another pack further down the search paths
    // would otherwise be played without a word.
    std::error_code ec;
    if (!dataOption.empty() && !fs::exists(fs::path(dataOption) / kPackMarker, ec)) {
        error = "no content pack in " + dataOption + " (it has no " + kPackMarker +
                "); pass the data folder a build made, e.g. build/data";
        return false;
    }
    auto& files = eng::FileUtils::getInstance();
    std::vector<std::string> paths = dataSearchPaths(dataOption);
    files.setSearchPaths(paths);
    if (paths.empty() || !files.isFileExist(kPackMarker)) {
        std::string places;
        for (const auto& dir : packFolders()) places += ", " + fs::path(dir).lexically_normal().string();
        error = "no content pack found (looked in --data, $PELLOWIN_DATA" + places +
                "); build it with ./play or pass --data DIR";
        return false;
    }
    std::string saveDir = saveDirectory(saveOption);
    if (!prepareSaveDirectory(saveDir, error)) return false;
    files.setWritablePath(saveDir);
    return true;
}
