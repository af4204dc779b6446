#pragma once
#include <functional>
#include <memory>
#include <string>

#include "backend/sdl/SdlWindowDevice.h"
#include "eng/Geometry.h"

union SDL_Event;

namespace eng {

class Application;

// The game's window on the desktop, resizable, the design letter-boxed in it: the mouse is the
// finger, the keyboard types into the focused edit box, minimising or leaving the window sends the
// game to the background; a frame runs when something may have changed, at most one an interval.
class SdlWindow {
public:
    // Starts the display; the window opens with open(), at `scale` of the design size, or fitted
    // into the screen's usable area when scale is 0.
    SdlWindow(const std::string& title, Size design, double scale);
    ~SdlWindow();

    // False (and logged) when the window cannot open.
    bool open();

    SdlWindowDevice& device() { return *device_; }
    bool isOpen() const { return device_ && device_->isOpen(); }
    // False when the display that started draws nowhere (and nobody asked for that one).
    bool hasScreen() const { return hasScreen_; }
    // Hands input and frames to the director until the window is closed; `app` hears of background
    // and foreground.
    void run(Application& app);
    // `task` runs once the first frame is shown: what that frame does not need can wait for it.
    void afterFirstFrame(std::function<void()> task) { firstFrameTask_ = std::move(task); }

    // The window's starting size: the design size scaled by `scale`, or fitted into the screen's
    // usable area when scale is 0.
    static Size initialSize(Size design, double scale, int usableWidth, int usableHeight);

    // A message box with one button, when a display is there to show it; nothing otherwise.
    // Waits until it is closed. Usable without a window.
    static void showMessage(const std::string& title, const std::string& text);

private:
    static bool displayDrawsSomewhere();
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    void setBackground(bool background);
    void waitForEvent(double seconds);
    Vec2 toWindowPoint(int x, int y) const;

    std::string title_;
    Size design_;
    Size size_;
    std::unique_ptr<SdlWindowDevice> device_;
    Application* app_ = nullptr;
    bool hasScreen_ = true;
    bool running_ = true;
    bool background_ = false;
    bool mouseDown_ = false;
    bool frameDue_ = true;  // the first frame, and one after every event that may change the picture
    Vec2 lastPoint_;
    std::function<void()> firstFrameTask_;
};

}  // namespace eng
