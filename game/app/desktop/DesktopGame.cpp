#include "app/desktop/DesktopGame.h"

#include "backend/sdl/SdlAudio.h"
#include "backend/sdl/SdlWindow.h"
#include "eng/Director.h"
#include "eng/ImageIO.h"
#include "eng/Log.h"

DesktopGame::DesktopGame(const LaunchOptions& options) : options_(options) {}

DesktopGame::~DesktopGame() {
    eng::Audio::setInstance(nullptr);
    eng::Director::getInstance()->setDevice(nullptr);
}

int DesktopGame::run() {
    window_ = std::make_unique<eng::SdlWindow>(
        AppDelegate::kWindowTitle, eng::Size(AppDelegate::kDesignWidth, AppDelegate::kDesignHeight),
        options_.windowScale);
    if (!window_->hasScreen()) {
        eng::logError("no display to open the game window on (flows run without one: --flow FILE)");
        return 1;
    }
    if (!window_->isOpen()) return 1;
    if (!options_.mute) {
        audio_ = std::make_unique<eng::SdlAudio>();
        eng::Audio::setInstance(audio_.get());
    }
    eng::Director::getInstance()->setDevice(&window_->device());
    nameWindow();
    if (options_.seed) app_.setSeed(*options_.seed);
    if (!app_.applicationDidFinishLaunching()) return 1;
    window_->run(app_);
    return 0;
}

// The window opens under the engine's own title; once it is the game's view it takes the game's name.
void DesktopGame::nameWindow() {
    window_->device().setTitle(kWindowName);
    window_->device().setIcon(eng::ImageIO::loadImage(kIconPicture));
}
