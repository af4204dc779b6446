/*
 * Opens the game window, gives it and the audio to the engine, and turns SDL events into touches,
 * text and editing keys until the player quits. After set-up, run() loops: events first, then
 * either a short sleep or, once the interval is over, one frame. The left mouse button plays a
 * single finger, whose state is carried between events and dropped when the game goes to the
 * background.
 */
#include "app/DesktopGame.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "backend/sdl/SdlAudio.h"
#include "backend/sdl/SdlWindowDevice.h"
#include "eng/Director.h"
#include "eng/EditBox.h"
#include "eng/ImageIO.h"
#include "eng/Log.h"
#include "eng/PictureLoader.h"

namespace {
constexpr int kMouseTouch = 0;
constexpr double kScreenShare = 0.92;  // of the usable height, leaving room for decorations
}  // namespace

DesktopGame::DesktopGame(const LaunchOptions& options) : options_(options) {}

DesktopGame::~DesktopGame() {
    // The members are destroyed after this body, so the engine must let go of the audio and the
    // window first.
    eng::Audio::setInstance(nullptr);
    eng::Director::getInstance()->setDevice(nullptr);
}

// Needs SDL's video part to be started: before that there is no current driver, and the empty name
// would pass for a real screen.
bool DesktopGame::hasScreen() {
    // Without a display SDL falls back to drawing nowhere; only take that when asked for.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    bool invisible = driver == "offscreen" || driver == "dummy";
    // With SDL_VIDEODRIVER=dummy the game runs unseen; if SDL picks that driver by itself, run()
    // stops with an error.
    return !invisible || SDL_getenv("SDL_VIDEODRIVER") != nullptr;
}

// With a usable area of 1920 by 1040 and no scale given, the height decides: 1040 * 0.92 / 1136 is
// about 0.842, against 2.76 for the width, and the window is 539 by 957.
eng::Size DesktopGame::initialWindowSize(double scale, int usableWidth, int usableHeight) {
    // A positive scale is used as it is, even if the window then exceeds the display.
    if (scale <= 0) {
        scale = usableHeight * kScreenShare / AppDelegate::kDesignHeight;
        if (usableWidth > 0) scale = std::min(scale, usableWidth * kScreenShare / AppDelegate::kDesignWidth);
        // Reached when the bounds are unknown and run() passes 0 by 0: the window is then half the
        // design size, 320 by 568.
        if (scale <= 0) scale = 0.5;
    }
    // At least one point each way, so a tiny scale cannot round down to a window of no size.
    return {static_cast<float>(std::max(1L, std::lround(AppDelegate::kDesignWidth * scale))),
            static_cast<float>(std::max(1L, std::lround(AppDelegate::kDesignHeight * scale)))};
}

int DesktopGame::run() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        eng::logError("cannot start the display: %s", SDL_GetError());
        return 1;
    }
    if (!hasScreen()) {
        eng::logError("no display to open the game window on (flows run without one: --flow FILE)");
        return 1;
    }
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) eng::logWarning("no display bounds: %s", SDL_GetError());
    eng::Size size = initialWindowSize(options_.windowScale, usable.w, usable.h);
    window_ = std::make_unique<eng::SdlWindowDevice>(AppDelegate::kWindowTitle, static_cast<int>(size.width),
                                                     static_cast<int>(size.height));
    if (!window_->isOpen()) {
        eng::logError("cannot open the game window");
        return 1;
    }
    // A quarter of the design size in each direction, which keeps its proportions.
    SDL_SetWindowMinimumSize(window_->window(), 160, 284);
    if (!options_.mute) {
        audio_ = std::make_unique<eng::SdlAudio>();
        eng::Audio::setInstance(audio_.get());
    }
    eng::Director* director = eng::Director::getInstance();
    // Set before the launch call below, which builds and runs the first scene.
    director->setDevice(window_.get());
    nameWindow();
    SDL_StartTextInput();
    if (!app_.applicationDidFinishLaunching()) return 1;

    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    // As if one frame had just passed: the first frame is drawn at once.
    Uint64 last = SDL_GetPerformanceCounter() - static_cast<Uint64>(director->getAnimationInterval() * frequency);
    while (running_) {
        SDL_Event event;
        // In the background nothing is drawn: sleep until the window comes back.
        if (background_ && SDL_WaitEventTimeout(&event, 250)) handle(event);
        while (SDL_PollEvent(&event)) handle(event);
        Uint64 now = SDL_GetPerformanceCounter();
        double elapsed = static_cast<double>(now - last) / frequency;
        double interval = director->getAnimationInterval();
        // At 60 frames a second with 10 ms gone, 6.67 ms are left and the wait is 7 ms.
        if (elapsed < interval) {
            // Rounded up: a wait of 0 ms would spin until the frame is due.
            SDL_Delay(static_cast<Uint32>(std::ceil((interval - elapsed) * 1000)));
            // Back to the events first, so input that came during the wait is handled before the
            // frame.
            continue;
        }
        // Taken from the present time, not from when the frame was due: lost time is not made up
        // with extra frames.
        last = now;
        // After a long stall, say 2 s, the game moves on by a quarter of a second at most.
        director->mainLoop(static_cast<float>(std::min(elapsed, 0.25)));
        // A frame that waited for pictures runs again as soon as they are in, not a frame later.
        if (director->isWaitingForPictures()) {
            eng::PictureLoader::getInstance().waitUntilIdle(interval);
            // Set back by one interval, so the next pass finds a frame due at once and does not
            // count the wait as elapsed time.
            last = SDL_GetPerformanceCounter() - static_cast<Uint64>(interval * frequency);
        }
    }
    SDL_StopTextInput();
    return 0;
}

// The window opens under the engine's own title; once it is the game's view it takes the game's name.
void DesktopGame::nameWindow() {
    window_->setTitle(kWindowName);
    window_->setIcon(eng::ImageIO::loadImage(kIconPicture));
}

void DesktopGame::handle(const SDL_Event& event) {
    eng::Director* director = eng::Director::getInstance();
    switch (event.type) {
        case SDL_QUIT:
            running_ = false;
            break;
        case SDL_WINDOWEVENT:
            handleWindow(event);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // A second press without a release between them is ignored, so one touch is open at a
            // time.
            if (event.button.button == SDL_BUTTON_LEFT && !mouseDown_) {
                mouseDown_ = true;
                // Remembered for a cancelled touch, since the window event that causes it carries
                // no pointer position.
                lastPoint_ = toWindowPoint(event.button.x, event.button.y);
                director->touchBegan(kMouseTouch, lastPoint_);
            }
            break;
        case SDL_MOUSEMOTION:
            // Moving the mouse with no button held is not a touch.
            if (mouseDown_) {
                lastPoint_ = toWindowPoint(event.motion.x, event.motion.y);
                director->touchMoved(kMouseTouch, lastPoint_);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            // If the touch was cancelled in the meantime, the flag is already false and the late
            // release is dropped.
            if (event.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                mouseDown_ = false;
                director->touchEnded(kMouseTouch, toWindowPoint(event.button.x, event.button.y));
            }
            break;
        case SDL_TEXTINPUT:
            // Text typed while no box has the focus is lost.
            if (eng::EditBox* box = eng::EditBox::getFocused()) box->insertText(event.text.text);
            break;
        case SDL_KEYDOWN:
            handleKey(event);
            break;
        default:
            break;
    }
}

void DesktopGame::handleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        // Losing the focus counts as leaving, even if the window can still be seen.
        case SDL_WINDOWEVENT_FOCUS_LOST:
            setBackground(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            setBackground(false);
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // Frames equal to the one shown are not drawn again: what was shown must be drawn anew.
            window_->invalidate();
            break;
        default:
            break;
    }
}

void DesktopGame::handleKey(const SDL_Event& event) {
    eng::EditBox* box = eng::EditBox::getFocused();
    // Keys only serve editing: without a focused box they do nothing, and Escape closes the box,
    // not the game.
    if (!box) return;
    switch (event.key.keysym.sym) {
        case SDLK_BACKSPACE:
            box->deleteBackward();
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            box->sendReturn();
            break;
        case SDLK_ESCAPE:
            box->endEditing();
            break;
        default:
            break;
    }
}

void DesktopGame::setBackground(bool background) {
    // Minimising can send both a minimise and a focus-loss event; only the first may cancel the
    // touch and stop the animation.
    if (background == background_) return;
    background_ = background;
    if (background) {
        // A finger cannot stay down while the game is away.
        if (mouseDown_) eng::Director::getInstance()->touchCancelled(kMouseTouch, lastPoint_);
        mouseDown_ = false;
        app_.applicationDidEnterBackground();
    } else {
        app_.applicationWillEnterForeground();
    }
}

// Mouse events come in window units while the director wants pixels, and the two differ on dense
// displays. In a window 640 units wide with 1280 pixels, x = 100 becomes 200 before the director
// converts it.
eng::Vec2 DesktopGame::toWindowPoint(int x, int y) const {
    int windowW = 0, windowH = 0, pixelW = 0, pixelH = 0;
    SDL_GetWindowSize(window_->window(), &windowW, &windowH);
    SDL_GetRendererOutputSize(SDL_GetRenderer(window_->window()), &pixelW, &pixelH);
    // A window reported with no width keeps the factor 1, which avoids dividing by zero.
    float sx = windowW > 0 ? static_cast<float>(pixelW) / windowW : 1;
    float sy = windowH > 0 ? static_cast<float>(pixelH) / windowH : 1;
    return eng::Director::getInstance()->convertPixelToWindow(eng::Vec2(x * sx, y * sy));
}
