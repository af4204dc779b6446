#pragma once
#include <memory>

#include "app/AppDelegate.h"
#include "app/LaunchOptions.h"
#include "eng/Geometry.h"

union SDL_Event;
namespace eng {
class Audio;
class SdlWindowDevice;
}  // namespace eng

// The game in a desktop window: the mouse is the finger, the keyboard types into the focused edit
// box, minimising or leaving the window sends the game to the background.
class DesktopGame {
public:
    explicit DesktopGame(const LaunchOptions& options);
    ~DesktopGame();
    // Returns the process's exit code.
    int run();

    // The window's starting size: the design size scaled by `scale`, or fitted into the screen's
    // usable height when scale is 0.
    static eng::Size initialWindowSize(double scale, int usableWidth, int usableHeight);

    static constexpr const char* kWindowName = "Pellowin";
    static constexpr const char* kIconPicture = "pellowin_icon.png";

private:
    static bool hasScreen();
    void nameWindow();
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    void setBackground(bool background);
    void waitForEvent(double seconds);
    eng::Vec2 toWindowPoint(int x, int y) const;

    const LaunchOptions& options_;
    AppDelegate app_;
    std::unique_ptr<eng::SdlWindowDevice> window_;
    std::unique_ptr<eng::Audio> audio_;
    bool running_ = true;
    bool background_ = false;
    bool mouseDown_ = false;
    bool frameDue_ = true;  // the first frame, and one after every event that may change the picture
    eng::Vec2 lastPoint_;
};
