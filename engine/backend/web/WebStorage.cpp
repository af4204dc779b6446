/*
 * Mounts a browser-backed folder and copies it both ways: once from IndexedDB when it opens, then
 * back on flush. The page works asynchronously, so open parks its callback in readyCallback and
 * pellowinStorageReady runs it later.
 */
#include "backend/web/WebStorage.h"

#include <emscripten.h>

#include <utility>

namespace eng {
namespace {

// There is one slot: a second open before the first is ready replaces its callback.
std::function<void()>& readyCallback() {
    static std::function<void()> callback;
    return callback;
}

// clang-format off
EM_JS(void, mountStorage, (const char* dir), {
    var path = UTF8ToString(dir);
    if (path.endsWith("/")) path = path.slice(0, -1);
    var report = function(line) { Module.ccall("pellowinLog", null, ["string"], [line]); };
    var storage = Module.pellowinStorage = {busy: false, again: false};
    storage.store = function() {
        // Requests made during a running store merge into one: three calls lead to a single
        // further store.
        if (storage.busy) { storage.again = true; return; }
        storage.busy = true;
        FS.syncfs(false, function(error) {
            storage.busy = false;
            if (error) report("cannot store the saves in the browser: " + error);
            if (storage.again) { storage.again = false; storage.store(); }
        });
    };
    try {
        FS.mkdirTree(path);
        FS.mount(IDBFS, {}, path);
    } catch (error) {
        report("cannot keep saves in the browser (" + error + "): they last until the page closes");
        // Deferred so that ready does not run inside open, even when mounting fails.
        setTimeout(function() { _pellowinStorageReady(); }, 0);
        return;
    }
    FS.syncfs(true, function(error) {
        if (error) report("cannot load the saves kept in the browser: " + error);
        _pellowinStorageReady();
    });
});

EM_JS(void, storeStorage, (), { if (Module.pellowinStorage) Module.pellowinStorage.store(); });
// clang-format on

}  // namespace

void WebStorage::open(const std::string& dir, std::function<void()> ready) {
    readyCallback() = std::move(ready);
    mountStorage(dir.c_str());
}

void WebStorage::flush() { storeStorage(); }

}  // namespace eng

extern "C" EMSCRIPTEN_KEEPALIVE void pellowinStorageReady() {
    // Moved out first, so a callback that calls open again cannot overwrite itself while running.
    auto callback = std::move(eng::readyCallback());
    if (callback) callback();
}
