#include "app/web/WebSaveLock.h"

#include <emscripten.h>

namespace {

std::function<void(bool)> pending;

// clang-format off
// A Web Lock is let go of when its page goes, however it goes. Where the page has none (an address
// that is not a secure one), the tabs ask each other on a channel and one that plays answers.
EM_JS(void, requestSaveLock, (const char* nameText), {
    var name = UTF8ToString(nameText);
    var answer = function(held) { Module.ccall("pellowinSaveLockAnswer", null, ["number"], [held ? 1 : 0]); };
    if (navigator.locks) {
        navigator.locks.request(name, {ifAvailable: true}, function(lock) {
            answer(lock !== null);
            return lock ? new Promise(function() {}) : null;
        });
        return;
    }
    if (typeof BroadcastChannel === "undefined") return answer(true);
    var channel = new BroadcastChannel(name), taken = false;
    channel.onmessage = function(event) { if (event.data === "here") taken = true; };
    channel.postMessage("who");
    setTimeout(function() {
        if (taken) channel.close();
        else channel.onmessage = function(event) { if (event.data === "who") channel.postMessage("here"); };
        answer(!taken);
    }, 300);
});
// clang-format on

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void pellowinSaveLockAnswer(int held) {
    if (!pending) return;
    auto answer = std::move(pending);
    pending = nullptr;
    answer(held != 0);
}

void WebSaveLock::take(const std::string& name, std::function<void(bool held)> answer) {
    pending = std::move(answer);
    requestSaveLock(name.c_str());
}
