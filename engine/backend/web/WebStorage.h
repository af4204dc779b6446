#pragma once
#include <functional>
#include <string>

namespace eng {

// A folder of the module's file system kept in the browser's IndexedDB, so that saves outlive the
// page: loaded once before the game starts, stored again after every file written into it.
class WebStorage {
public:
    // Mounts `dir`, loads what was stored there and runs `ready` (also after a failure, logged).
    static void open(const std::string& dir, std::function<void()> ready);
    // Stores the folder; a store asked for while one runs follows it.
    static void flush();
};

}  // namespace eng
