#pragma once
#include <memory>
#include <string>

#include "backend/web/WebGLDevice.h"

namespace eng {

class Application;

// The game's window in the page: a canvas kept at the design's portrait shape, letter-boxed and
// scaled to the page; mouse and fingers as touches (one at a time); a hidden text field that takes
// the keyboard and the input method while an edit box has the focus; frames on the browser's
// animation frames; a hidden page sends the game to the background.
class WebWindow {
public:
    WebWindow(const std::string& canvas, float designWidth, float designHeight);
    ~WebWindow();

    WebGLDevice& device() { return *device_; }
    bool isOpen() const { return device_->isOpen(); }
    // Hands input and frames to the director from now on; `app` hears of background and foreground.
    void run(Application& app);

    // Called from the page.
    void touch(int phase, float pixelX, float pixelY);
    void text(const std::string& utf8);
    void key(int which);
    void visibility(bool hidden);
    void frame();
    // After the tap that just ended: whether it lands on an edit box, so that the page focuses its
    // text field right away.
    bool tapFocuses();

    static constexpr int kTouchBegan = 0, kTouchMoved = 1, kTouchEnded = 2, kTouchCancelled = 3;
    static constexpr int kBackspace = 0, kReturn = 1, kEscape = 2;

private:
    void followEditBoxFocus();

    std::string canvas_;
    std::unique_ptr<WebGLDevice> device_;
    Application* app_ = nullptr;
    double lastFrame_ = 0;
    bool touching_ = false;
    Vec2 lastPoint_;
    bool hidden_ = false;
    bool drawnOnce_ = false;
    bool textFocused_ = false;
};

}  // namespace eng
