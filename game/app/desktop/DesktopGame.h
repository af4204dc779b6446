#pragma once
#include <memory>

#include "app/AppDelegate.h"
#include "app/LaunchOptions.h"

namespace eng {
class SdlAudio;
class SdlWindow;
}  // namespace eng

// The game in a desktop window, with the options of its command line.
class DesktopGame {
public:
    explicit DesktopGame(const LaunchOptions& options);
    ~DesktopGame();
    // Returns the process's exit code.
    int run();
    // Starts the font system and the title's pictures loading while the launch opens the log and
    // the window.
    static void startLoading();

    static constexpr const char* kWindowName = "Pellowin";
    static constexpr const char* kIconPicture = "pellowin_icon.png";

private:
    void nameWindow();

    const LaunchOptions& options_;
    AppDelegate app_;
    std::unique_ptr<eng::SdlWindow> window_;
    std::unique_ptr<eng::SdlAudio> audio_;
};
