#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/BoPoint.h"
#include "core/CipherText.h"
#include "core/GameManager.h"
#include "core/Player.h"
#include "core/WhyUserDefault.h"
#include "eng/AutoreleasePool.h"
#include "eng/Director.h"
#include "eng/FileUtils.h"
#include "eng/Log.h"
#include "eng/NotificationCenter.h"
#include "eng/RecordingAudio.h"
#include "eng/Scene.h"
#include "eng/SpriteFrameCache.h"
#include "story/BobuleMenuItem.h"
#include "story/EventLayer.h"
#include "story/GameLife.h"
#include "story/bobuleLayer.h"
#include "testing/Harness.h"
#include "ui/GoldAndEnergy.h"

// The outing day on the harness over the real content pack, with one-row story scripts of the
// tests' own in front of it, a fresh save folder and a new-game profile whose opening is over and
// whose first-time bubble hint has been seen.
class GameLifeFixture : public ::testing::Test {
protected:
    static constexpr int kScripts[] = {5, 231, 427, 1003, 1103, 803, 903, 222};

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        std::replace(name.begin(), name.end(), '/', '_');
        root_ = std::filesystem::temp_directory_path() /
                ("pellowin-outing-" + std::to_string(getpid()) + "-" + name);
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "data" / "csv");
        std::filesystem::create_directories(root_ / "save");
        auto& files = eng::FileUtils::getInstance();
        savedSearchPaths_ = files.getSearchPaths();
        files.setSearchPaths({(root_ / "data").string(), PELLOWIN_BUILD_DATA});
        files.setWritablePath((root_ / "save").string());
        WhyUserDefault::purgeShared();
        WhyUserDefault::shared()->saveBool("ismusic", true);
        eng::LogCapture::setQuiet(true);
        harness = std::make_unique<eng::Harness>();
        eng::SpriteFrameCache::getInstance()->removeSpriteFrames();
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("Tcomon_default.plist");
        // Each story waits for one tap, so a test sees it on stage.
        for (int id : kScripts) putScript(id, {"1,say,,,aside,嗯", "2,fin"});
        resetRun();
        harness->runScene(eng::Scene::create());
        harness->advance(0.6);  // the first scene's fade
        eng::NotificationCenter::getInstance()->addObserver(
            &observer_, [this](eng::Ref*) { ++resourceChanges; }, GoldAndEnergy::kChangeResource);
    }

    void TearDown() override {
        eng::NotificationCenter::getInstance()->removeAllObservers(&observer_);
        harness.reset();
        eng::AutoreleasePool::getInstance().drain();
        eng::LogCapture::setQuiet(false);
        WhyUserDefault::purgeShared();
        eng::FileUtils::getInstance().setSearchPaths(savedSearchPaths_);
        std::filesystem::remove_all(root_);
    }

    void resetRun() {
        manager = GameManager::shareGameManager();
        player = manager->player;
        player->newGameFile();
        BoPlayerModel& p = player->boPlayermodel;
        p.tutorialDone = 1;
        p.firstTimeFlags["fistbouble"] = "1";
        const auto& files = eng::FileUtils::getInstance();
        BoStoreModel& tables = player->boStoremodel;
        tables.missions = files.getValueMapFromFile("data/MissionPlist.plist");
        tables.missionBubbles = files.getValueMapFromFile("data/MissionBubblePlist.plist");
        tables.bubblePositions = files.getValueVectorFromFile("data/bobulePosion.plist");
        tables.phoneTaskTable.clear();
        p.phoneTasksInUse.clear();
        manager->currentPlace = 0;
        manager->outingKind.clear();
        manager->guideSteps.clear();
    }

    void putScript(int id, const std::vector<std::string>& lines) const {
        std::string text;
        for (const std::string& line : lines) text += line + "\r\n";
        std::ofstream(root_ / "data" / "csv" / (std::to_string(id) + ".csv"), std::ios::binary)
            << CipherText::seal(text, CipherText::dataKey());
    }

    // Opens the day as the going-out map does and lets its pictures settle.
    GameLife* open(const std::string& kind, int place, int stage, int eventId = 0, double settle = 1.5) {
        manager->outingKind = kind;
        manager->currentPlace = place;
        eng::ValueMap request{{"stage", stage}};
        if (kind != "work") request["eventId"] = eventId;
        eng::Scene* scene = GameLife::createSceneWithType(request);
        day = dynamic_cast<GameLife*>(scene->getChildren().front());
        harness->runScene(scene);
        harness->advance(settle);
        return day;
    }

    std::string& state(const char* format, int place, int slot = 0) {
        return player->boPlayermodel.missionState[GameLife::outingKey(format, place, slot)];
    }

    // A bubble record of the test's own.
    void putBubble(const std::string& id, int power, int energy) {
        player->boStoremodel.missionBubbles[id] =
            eng::ValueMap{{"power", power}, {"details", "测试" + id}, {"energy", energy}};
    }

    // Moves the wall clock so that the stored times read `seconds` after `start`.
    void clockAt(int start, int seconds) { harness->moveClock(start + seconds - now()); }

    int now() const { return BoPoint::getNowTime(); }
    int eventOnStage() const { return EventLayer::onStage() ? EventLayer::onStage()->eventId : -1; }

    void playEvents() {
        for (int frame = 0; frame < 60 * 30 && EventLayer::onStage(); ++frame) {
            if (eng::Node* target = EventLayer::onStage()->tapTarget())
                harness->tap(eng::Harness::centreOf(target));
            else
                harness->step();
        }
        ASSERT_EQ(EventLayer::onStage(), nullptr) << "the event did not end";
    }

    BobuleMenuItem* bubble(int slot) const { return day->bubbleLayer->bubbleInSlot(slot); }
    void tap(const eng::Node* node) { harness->tap(eng::Harness::centreOf(node)); }

    size_t shown(const std::string& picture) const { return harness->findPicture(picture).size(); }

    bool effectPlayed(int n) const {
        const auto& effects = harness->audio().effectsPlayed();
        const std::string file = "sound_" + std::to_string(n) + ".mp3";
        return std::any_of(effects.begin(), effects.end(),
                           [&](const std::string& f) { return f.find(file) != std::string::npos; });
    }

    int logCount(const std::string& text) const {
        const auto& lines = harness->logLines();
        return static_cast<int>(std::count(lines.begin(), lines.end(), text));
    }

    void screenshot(const std::string& name) const {
        const std::filesystem::path dir = std::filesystem::path(PELLOWIN_BUILD_DATA) / ".." / "screenshots";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(harness->saveScreenshot((dir / ("outing-" + name + ".png")).string()));
    }

    std::unique_ptr<eng::Harness> harness;
    GameManager* manager = nullptr;
    Player* player = nullptr;
    GameLife* day = nullptr;
    int resourceChanges = 0;

private:
    struct Observer : eng::Ref {};
    Observer observer_;
    std::filesystem::path root_;
    std::vector<std::string> savedSearchPaths_;
};
