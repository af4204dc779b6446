#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ScratchFixture.h"
#include "app/AppDelegate.h"
#include "core/CipherText.h"
#include "core/DesktopHost.h"
#include "core/GameManager.h"
#include "core/Player.h"
#include "core/WhyUserDefault.h"
#include "eng/RecordingAudio.h"
#include "eng/Scene.h"
#include "eng/Sprite.h"
#include "eng/SpriteFrameCache.h"
#include "story/EventLayer.h"
#include "testing/Harness.h"

// What a scene test stands on: a harness on the off-screen backend, the test's own folders with the
// built content pack behind its data folder, a fresh settings store and desktop host, and story
// events played as a launch plays them.
class SceneFixture : public ScratchFixture {
protected:
    void SetUp() override {
        useScratchFolder();
        startFresh();
        AppDelegate::installStoryEvents();
    }

    void TearDown() override {
        harness.reset();
        DesktopHost::getInstance().reset();
        ScratchFixture::TearDown();
    }

    // The test's data folder, then the content pack.
    std::vector<std::string> searchPaths() const override { return {dataFolder().string(), PELLOWIN_BUILD_DATA}; }

    void startFresh() {
        forgetStore();
        DesktopHost::getInstance().reset();
        harness = std::make_unique<eng::Harness>();
    }

    // A new game whose opening story is over, and the run's shared values as a launch leaves them.
    void startNewGame() {
        manager = GameManager::shareGameManager();
        static_cast<GameRunValues&>(*manager) = GameRunValues{};
        player = manager->player;
        player->newGameFile();
        player->boPlayermodel.tutorialDone = 1;
    }

    // Music on and the common atlas alone in the frame cache, as the title leaves them.
    static void launchState() {
        WhyUserDefault::shared()->saveBool("ismusic", true);
        eng::SpriteFrameCache::getInstance()->removeSpriteFrames();
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("Tcomon_default.plist");
    }

    // An empty scene on the hub's backdrop, past the first scene's fade (which ignores touches).
    eng::Scene* runBackdropScene() {
        eng::Scene* scene = eng::Scene::create();
        if (eng::Sprite* backdrop = eng::Sprite::create("bg_1.jpg")) {
            backdrop->setPosition(320, 568);
            scene->addChild(backdrop);
        }
        harness->runScene(scene);
        harness->advance(0.6);
        return scene;
    }

    // Rows joined with CR LF and encrypted, as the content pack keeps its scripts.
    void putScript(int id, const std::vector<std::string>& lines) const {
        std::string text;
        for (const std::string& line : lines) text += line + "\r\n";
        std::ofstream(dataFolder() / "csv" / (std::to_string(id) + ".csv"), std::ios::binary)
            << CipherText::seal(text, CipherText::dataKey());
    }

    // Into the build's screenshots folder, for a person to look at.
    void saveScreenshot(const std::string& name) const {
        const std::filesystem::path dir = std::filesystem::path(PELLOWIN_BUILD_DATA) / ".." / "screenshots";
        std::filesystem::create_directories(dir);
        ASSERT_TRUE(harness->saveScreenshot((dir / (name + ".png")).string()));
    }

    // Taps whatever the event on stage waits for until it ends.
    void playEvents() {
        for (int frame = 0; frame < 60 * 30 && EventLayer::onStage(); ++frame) {
            if (eng::Node* target = EventLayer::onStage()->tapTarget())
                harness->tap(eng::Harness::centreOf(target));
            else
                harness->step();
        }
        ASSERT_EQ(EventLayer::onStage(), nullptr) << "the event did not end";
    }

    static int eventOnStage() { return EventLayer::onStage() ? EventLayer::onStage()->eventId : -1; }

    bool shows(const std::string& picture) const { return !harness->findPicture(picture).empty(); }

    bool effectPlayed(int n) const {
        const auto& effects = harness->audio().effectsPlayed();
        const std::string file = "sound_" + std::to_string(n) + ".mp3";
        return std::any_of(effects.begin(), effects.end(),
                           [&](const std::string& f) { return f.find(file) != std::string::npos; });
    }

    // Log lines that contain `text`.
    int logCount(const std::string& text) const {
        const auto& lines = harness->logLines();
        return static_cast<int>(std::count_if(
            lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

    std::unique_ptr<eng::Harness> harness;
    GameManager* manager = nullptr;
    Player* player = nullptr;
};
