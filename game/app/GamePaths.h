#pragma once
#include <string>
#include <vector>

// Where the game reads its content pack and keeps its save store.
class GamePaths {
public:
    // Search paths in order: dataOption, then $PELLOWIN_DATA, then the data folder beside the
    // executable. Only folders that exist are kept.
    static std::vector<std::string> dataSearchPaths(const std::string& dataOption);
    // The save directory: saveOption, else $XDG_DATA_HOME/pellowin/, else ~/.local/share/pellowin/.
    static std::string saveDirectory(const std::string& saveOption);

    // Sets the engine's search paths and writable path. False with a one-line reason when the
    // content pack is not found (or dataOption holds none) or the save directory cannot be written.
    static bool apply(const std::string& dataOption, const std::string& saveOption,
                      std::string& error);

    static std::string executableDirectory();
    // A file every content pack holds; its absence means there is no pack.
    static constexpr const char* kPackMarker = "Tcomon_default.plist";
    // The game's log, in the save directory; the previous run's is kept beside it with ".1".
    static constexpr const char* kLogFile = "pellowin.log";

private:
    static bool prepareSaveDirectory(const std::string& dir, std::string& error);
};
