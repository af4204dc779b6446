#include "backend/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "eng/Application.h"
#include "eng/Director.h"
#include "eng/EditBox.h"
#include "eng/Log.h"
#include "eng/PictureLoader.h"

namespace eng {
namespace {
constexpr int kMouseTouch = 0;
constexpr double kScreenShare = 0.92;   // of the usable height, leaving room for decorations
constexpr int kSmallestShare = 4;       // the window shrinks to a quarter of the design, no further
constexpr double kLongestFrame = 0.25;  // a stall longer than this does not make animations jump
// Idle, one frame a second all the same: a change the director cannot foresee still shows.
constexpr double kLongestIdle = 1.0;
}  // namespace

SdlWindow::SdlWindow(const std::string& title, Size design, double scale) : title_(title), design_(design) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        logError("cannot start the display: %s", SDL_GetError());
        return;
    }
    hasScreen_ = displayDrawsSomewhere();
    if (!hasScreen_) return;
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) logWarning("no display bounds: %s", SDL_GetError());
    size_ = initialSize(design, scale, usable.w, usable.h);
}

bool SdlWindow::open() {
    if (!hasScreen_) return false;
    device_ = std::make_unique<SdlWindowDevice>(title_, static_cast<int>(size_.width), static_cast<int>(size_.height));
    if (!device_->isOpen()) {
        logError("cannot open the game window");
        return false;
    }
    SDL_SetWindowMinimumSize(device_->window(), static_cast<int>(design_.width) / kSmallestShare,
                             static_cast<int>(design_.height) / kSmallestShare);
    return true;
}

SdlWindow::~SdlWindow() = default;

bool SdlWindow::displayDrawsSomewhere() {
    // Without a display SDL falls back to drawing nowhere; only take that when asked for.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    bool invisible = driver == "offscreen" || driver == "dummy";
    return !invisible || SDL_getenv("SDL_VIDEODRIVER") != nullptr;
}

void SdlWindow::showMessage(const std::string& title, const std::string& text) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    // A display that draws nowhere has nobody to read the box either.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver != "offscreen" && driver != "dummy" &&
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), text.c_str(), nullptr) != 0)
        logWarning("cannot show a message box: %s", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Size SdlWindow::initialSize(Size design, double scale, int usableWidth, int usableHeight) {
    if (scale <= 0) {
        scale = usableHeight * kScreenShare / design.height;
        if (usableWidth > 0) scale = std::min(scale, usableWidth * kScreenShare / design.width);
        if (scale <= 0) scale = 0.5;
    }
    return {static_cast<float>(std::max(1L, std::lround(design.width * scale))),
            static_cast<float>(std::max(1L, std::lround(design.height * scale)))};
}

void SdlWindow::run(Application& app) {
    app_ = &app;
    SDL_StartTextInput();
    Director* director = Director::getInstance();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    // As if one frame had just passed: the first frame is drawn at once.
    Uint64 last = SDL_GetPerformanceCounter() - static_cast<Uint64>(director->getAnimationInterval() * frequency);
    bool idled = false;
    while (running_) {
        SDL_Event event;
        // In the background nothing is drawn: sleep until the window comes back.
        if (background_ && SDL_WaitEventTimeout(&event, 250)) handle(event);
        while (SDL_PollEvent(&event)) handle(event);
        Uint64 now = SDL_GetPerformanceCounter();
        double elapsed = static_cast<double>(now - last) / frequency;
        double interval = director->getAnimationInterval();
        double idle = background_ || frameDue_ ? 0 : std::min(director->secondsUntilNextChange(), kLongestIdle);
        if (elapsed < idle) {
            waitForEvent(idle - elapsed);
            idled = true;
            continue;
        }
        if (elapsed < interval) {
            // Rounded up: a wait of 0 ms would spin until the frame is due.
            SDL_Delay(static_cast<Uint32>(std::ceil((interval - elapsed) * 1000)));
            continue;
        }
        last = now;
        frameDue_ = false;
        // After an idle wait the timers are owed all of it; nothing else was running to jump.
        director->mainLoop(static_cast<float>(idled ? elapsed : std::min(elapsed, kLongestFrame)));
        idled = false;
        if (firstFrameTask_ && device_->hasShownAFrame()) std::exchange(firstFrameTask_, nullptr)();
        // A frame that waited for pictures runs again as soon as they are in, not a frame later.
        if (director->isWaitingForPictures()) {
            PictureLoader::getInstance().waitUntilIdle(interval);
            last = SDL_GetPerformanceCounter() - static_cast<Uint64>(interval * frequency);
        }
    }
    SDL_StopTextInput();
    app_ = nullptr;
}

// Nothing changes until an event or the next timer: sleep instead of drawing equal frames.
void SdlWindow::waitForEvent(double seconds) {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(seconds * 1000)))) handle(event);
}

void SdlWindow::handle(const SDL_Event& event) {
    Director* director = Director::getInstance();
    // Typing and window changes alter the picture outside any action; only a hovering mouse does not.
    if (event.type != SDL_MOUSEMOTION || mouseDown_) frameDue_ = true;
    switch (event.type) {
        case SDL_QUIT: running_ = false; break;
        case SDL_WINDOWEVENT: handleWindow(event); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT && !mouseDown_) {
                mouseDown_ = true;
                lastPoint_ = toWindowPoint(event.button.x, event.button.y);
                director->touchBegan(kMouseTouch, lastPoint_);
            }
            break;
        case SDL_MOUSEMOTION:
            if (mouseDown_) {
                lastPoint_ = toWindowPoint(event.motion.x, event.motion.y);
                director->touchMoved(kMouseTouch, lastPoint_);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                mouseDown_ = false;
                director->touchEnded(kMouseTouch, toWindowPoint(event.button.x, event.button.y));
            }
            break;
        case SDL_TEXTINPUT:
            if (EditBox* box = EditBox::getFocused()) box->insertText(event.text.text);
            break;
        case SDL_KEYDOWN: handleKey(event); break;
        default: break;
    }
}

void SdlWindow::handleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST: setBackground(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED: setBackground(false); break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // Frames equal to the one shown are not drawn again: what was shown must be drawn anew.
            device_->invalidate();
            break;
        default: break;
    }
}

void SdlWindow::handleKey(const SDL_Event& event) {
    EditBox* box = EditBox::getFocused();
    if (!box) return;
    switch (event.key.keysym.sym) {
        case SDLK_BACKSPACE: box->deleteBackward(); break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: box->sendReturn(); break;
        case SDLK_ESCAPE: box->endEditing(); break;
        default: break;
    }
}

void SdlWindow::setBackground(bool background) {
    if (background == background_) return;
    background_ = background;
    if (background) {
        // A finger cannot stay down while the game is away.
        if (mouseDown_) Director::getInstance()->touchCancelled(kMouseTouch, lastPoint_);
        mouseDown_ = false;
        app_->applicationDidEnterBackground();
    } else {
        app_->applicationWillEnterForeground();
    }
}

Vec2 SdlWindow::toWindowPoint(int x, int y) const {
    int windowW = 0, windowH = 0, pixelW = 0, pixelH = 0;
    SDL_GetWindowSize(device_->window(), &windowW, &windowH);
    SDL_GetRendererOutputSize(SDL_GetRenderer(device_->window()), &pixelW, &pixelH);
    float sx = windowW > 0 ? static_cast<float>(pixelW) / windowW : 1;
    float sy = windowH > 0 ? static_cast<float>(pixelH) / windowH : 1;
    return Director::getInstance()->convertPixelToWindow(Vec2(x * sx, y * sy));
}

}  // namespace eng
