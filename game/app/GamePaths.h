#pragma once
#include <string>
#include <system_error>
#include <vector>

// Where the game reads its content pack and keeps its save store.
class GamePaths {
public:
    // Search paths in order: dataOption, then $PELLOWIN_DATA, then the pack folders. Only folders
    // that exist are kept.
    static std::vector<std::string> dataSearchPaths(const std::string& dataOption);
    // The save directory: saveOption, else $XDG_DATA_HOME/pellowin/, else ~/.local/share/pellowin/;
    // empty when no home is known.
    static std::string saveDirectory(const std::string& saveOption);
    // The log's directory: saveOption when given (all of a run in one folder), else
    // $XDG_STATE_HOME/pellowin/, else ~/.local/state/pellowin/; empty when no home is known.
    static std::string logDirectory(const std::string& saveOption);
    // The path of the log file, its folder made; empty with a one-line reason when it cannot be.
    static std::string logFile(const std::string& saveOption, std::string& error);
    // $HOME, else the home the password database gives the user; empty when neither does.
    static std::string homeDirectory();
    // Makes the folders of `dir` that are missing, readable by the user alone.
    static void makePrivateDirectories(const std::string& dir, std::error_code& ec);

    // Sets the engine's search paths and writable path. False with a one-line reason when the
    // content pack is not found (or dataOption holds none) or the save directory cannot be written.
    static bool apply(const std::string& dataOption, const std::string& saveOption, std::string& error);

    static std::string executableDirectory();
    // Where a pack is looked for by default: the data folder beside the executable (a build
    // tree), then the installed pack (share/pellowin beside bin/).
    static std::vector<std::string> packFolders();
    // A file every content pack holds; its absence means there is no pack.
    static constexpr const char* kPackMarker = "Tcomon_default.plist";
    // The game's log, in the log directory; the previous run's is kept beside it with ".1".
    static constexpr const char* kLogFile = "pellowin.log";

private:
    // An XDG base directory: $variable when it holds an absolute path (others are ignored, as the
    // XDG rules ask), else home/fallback; then "pellowin/". Empty when no home is known.
    static std::string xdgDirectory(const char* variable, const char* fallback);
    static bool prepareSaveDirectory(const std::string& dir, std::string& error);
};
