#include "app/web/WebGame.h"

#include <string>

#include "app/GamePaths.h"
#include "app/web/WebPage.h"
#include "app/web/WebSaveLock.h"
#include "app/web/WebSaves.h"
#include "backend/web/WebAudio.h"
#include "backend/web/WebPack.h"
#include "backend/web/WebStorage.h"
#include "backend/web/WebWindow.h"
#include "eng/Director.h"
#include "eng/FileUtils.h"
#include "eng/Log.h"

WebGame::WebGame() = default;

// The engine's audio and device pointers lead into members of this object, so they are withdrawn
// before those members are destroyed.
WebGame::~WebGame() {
    eng::Audio::setInstance(nullptr);
    eng::Director::getInstance()->setDevice(nullptr);
}

void WebGame::start() {
    WebSaveLock::take(std::string("pellowin-saves:") + kSaveDir, [this](bool held) {
        if (!held) {
            eng::logError("the saves are in use by another tab: this one does not start");
            WebPage::showProblem("inUse");
            return;
        }
        eng::WebStorage::open(kSaveDir, [this] { launch(); });
    });
}

void WebGame::launch() {
    std::string error;
    eng::WebPack::announceRemoteFiles();
    if (!GamePaths::apply(kDataDir, kSaveDir, error)) {
        eng::logError("%s", error.c_str());
        WebPage::showProblem("cannotStart", error);
        return;
    }
    eng::FileUtils::getInstance().setWriteListener([](const std::string& path) {
        if (path.rfind(kSaveDir, 0) == 0) eng::WebStorage::flush();
    });
    window_ = std::make_unique<eng::WebWindow>("#canvas", AppDelegate::kDesignWidth, AppDelegate::kDesignHeight);
    if (!window_->isOpen()) {
        WebPage::showProblem("noWebGL");
        return;
    }
    if (WebPage::query("mute") != "1") {
        audio_ = std::make_unique<eng::WebAudio>();
        eng::Audio::setInstance(audio_.get());
    }
    eng::Director::getInstance()->setDevice(&window_->device());
    WebSaves::install();
    if (!app_.applicationDidFinishLaunching()) return;
    window_->run(app_);
}
