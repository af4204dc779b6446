#include "app/desktop/DesktopGame.h"

#include "backend/sdl/SdlAudio.h"
#include "backend/sdl/SdlWindow.h"
#include "core/GameManager.h"
#include "core/Player.h"
#include "eng/Director.h"
#include "eng/FontRenderer.h"
#include "eng/FrameLog.h"
#include "eng/ImageIO.h"
#include "eng/Log.h"
#include "opening/beganSecne.h"

DesktopGame::DesktopGame(const LaunchOptions& options) : options_(options) {}

DesktopGame::~DesktopGame() {
    eng::Audio::setInstance(nullptr);
    eng::Director::getInstance()->setDevice(nullptr);
}

int DesktopGame::run() {
    eng::FrameLog frames;
    if (!options_.frameLog.empty()) frames.open(options_.frameLog);
    window_ = std::make_unique<eng::SdlWindow>(AppDelegate::kWindowTitle,
                                               eng::Size(AppDelegate::kDesignWidth, AppDelegate::kDesignHeight),
                                               options_.windowScale);
    if (!window_->hasScreen()) {
        eng::logError("no display to open the game window on (flows run without one: --flow FILE)");
        return 1;
    }
    if (!options_.mute) {
        audio_ = std::make_unique<eng::SdlAudio>();
        eng::Audio::setInstance(audio_.get());
    }
    if (!window_->open()) return 1;
    eng::Director::getInstance()->setDevice(&window_->device());
    if (options_.seed) app_.setSeed(*options_.seed);
    Player::setLoadsTablesLater(true);
    if (!app_.applicationDidFinishLaunching()) return 1;
    // What the first frame does not show comes after it: the window's name and icon, the tables
    // (nothing reads them before the title is tapped, and taps wait for its fade), the sound device
    // and the sounds the title preloaded.
    window_->afterFirstFrame([this] {
        nameWindow();
        Player* player = GameManager::shareGameManager()->player;
        if (!player->hasTables()) player->loadAllCSV();
        if (audio_) audio_->start();
    });
    window_->run(app_);
    return 0;
}

void DesktopGame::startLoading() {
    // The font system takes longer to start than the window to open: it starts meanwhile.
    eng::FontRenderer::prepare(beganSecne::kHintFont);
    beganSecne::decodeAhead();
}

// The window opens under the engine's own title; once it is the game's view it takes the game's name.
void DesktopGame::nameWindow() {
    window_->device().setTitle(kWindowName);
    window_->device().setIcon(eng::ImageIO::loadImage(kIconPicture));
}
