/*
 * Finds the content pack and the save directory and hands both to the engine's FileUtils. apply is
 * the entry point: it checks a folder given by hand, sets the search paths, looks for the marker
 * file through them, and only then creates and tests the save directory. The writable path is set
 * last, so a failure leaves it as it was, while the search paths may already have changed.
 */
#include "app/GamePaths.h"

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

std::string GamePaths::executableDirectory() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // If the link cannot be read, the current directory takes the place of the executable's.
    return ec ? std::string(".") : exe.parent_path().string();
}

std::vector<std::string> GamePaths::dataSearchPaths(const std::string& dataOption) {
    std::vector<std::string> candidates;
    if (!dataOption.empty()) candidates.push_back(dataOption);
    // A variable that is set but empty counts as not set.
    if (const char* env = std::getenv("PELLOWIN_DATA"); env && *env) candidates.push_back(env);
    candidates.push_back(executableDirectory() + "/data");
    std::vector<std::string> paths;
    for (const auto& dir : candidates) {
        std::error_code ec;
        // Made absolute so that a later change of working directory does not matter: build/data
        // run from /src becomes /src/build/data/.
        if (isDirectory(dir)) paths.push_back(withSlash(fs::absolute(dir, ec).lexically_normal().string()));
    }
    return paths;
}

std::string GamePaths::saveDirectory(const std::string& saveOption) {
    if (!saveOption.empty()) {
        std::error_code ec;
        return withSlash(fs::absolute(saveOption, ec).lexically_normal().string());
    }
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return withSlash(xdg) + "pellowin/";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/pellowin/";
}

bool GamePaths::prepareSaveDirectory(const std::string& dir, std::string& error) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    // create_directories reports no error for a directory that already exists, so an old save
    // directory passes.
    if (ec || !isDirectory(dir)) {
        error = "cannot use the save directory " + dir + ": " +
                (ec ? ec.message() : std::string("not a directory"));
        return false;
    }
    // Creating a file is the real test of the directory. The process id in its name keeps two
    // games starting together from sharing a probe.
    std::string probe = dir + ".pellowin-probe" + std::to_string(getpid());
    errno = 0;
    bool writable = static_cast<bool>(std::ofstream(probe) << "");
    // Saved before std::remove, which may change errno. It stays 0 when the probe worked and only
    // access refuses; the message then uses EACCES.
    int err = errno;
    std::remove(probe.c_str());
    if (!writable || access(dir.c_str(), W_OK) != 0) {
        error = "cannot write to the save directory " + dir + ": " + std::strerror(err ? err : EACCES);
        return false;
    }
    return true;
}

bool GamePaths::apply(const std::string& dataOption, const std::string& saveOption,
                      std::string& error) {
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
    // isFileExist looks through the search paths, so they have to be set before this question.
    if (paths.empty() || !files.isFileExist(kPackMarker)) {
        error = "no content pack found (looked in --data, $PELLOWIN_DATA and " +
                executableDirectory() + "/data); build it with ./play or pass --data DIR";
        return false;
    }
    std::string saveDir = saveDirectory(saveOption);
    if (!prepareSaveDirectory(saveDir, error)) return false;
    files.setWritablePath(saveDir);
    return true;
}
