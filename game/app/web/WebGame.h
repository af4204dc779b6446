#pragma once
#include <memory>

#include "app/AppDelegate.h"

namespace eng {
class WebAudio;
class WebWindow;
}  // namespace eng

// The game in the browser: the pack preloaded at /data, saves in /save kept in the browser's
// storage (stored after every write, so a reload continues the game), the canvas as its window.
class WebGame {
public:
    static constexpr const char* kDataDir = "/data";
    static constexpr const char* kSaveDir = "/save/";

    WebGame();
    ~WebGame();
    // Loads the kept saves, then launches; the page's frames run the game from then on.
    void start();

private:
    void launch();

    AppDelegate app_;
    std::unique_ptr<eng::WebWindow> window_;
    std::unique_ptr<eng::WebAudio> audio_;
};
