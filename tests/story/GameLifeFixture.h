#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../SceneFixture.h"
#include "core/BoPoint.h"
#include "core/GameManager.h"
#include "core/Player.h"
#include "core/Scenes.h"
#include "core/WhyUserDefault.h"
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
#include "ui/GoldAndEnergy.h"

// The outing day on the harness over the real content pack, with one-row story scripts of the
// tests' own in front of it, a fresh save folder and a new-game profile whose opening is over and
// whose first-time bubble hint has been seen.
class GameLifeFixture : public SceneFixture {
protected:
    static constexpr int kScripts[] = {5, 231, 427, 1003, 1103, 803, 903, 222};

    void SetUp() override {
        SceneFixture::SetUp();
        launchState();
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
        SceneFixture::TearDown();
    }

    void resetRun() {
        startNewGame();
        BoPlayerModel& p = player->boPlayermodel;
        p.firstTimeFlags["fistbouble"] = "1";
        const auto& files = eng::FileUtils::getInstance();
        BoStoreModel& tables = player->boStoremodel;
        tables.missions = files.getValueMapFromFile("data/MissionPlist.plist");
        tables.missionBubbles = files.getValueMapFromFile("data/MissionBubblePlist.plist");
        tables.bubblePositions = files.getValueVectorFromFile("data/bobulePosion.plist");
        tables.phoneTaskTable.clear();
        p.phoneTasksInUse.clear();
    }

    // Opens the day as the going-out map does and lets its pictures settle.
    GameLife* open(const std::string& kind, int place, int stage, int eventId = 0, double settle = 1.5) {
        manager->outingKind = kind;
        manager->currentPlace = place;
        eng::ValueMap request{{"stage", stage}};
        if (kind != "work") request["eventId"] = eventId;
        eng::Scene* scene = Scenes::outingDay(request);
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
    BobuleMenuItem* bubble(int slot) const { return day->bubbleLayer->bubbleInSlot(slot); }
    void tap(const eng::Node* node) { harness->tap(eng::Harness::centreOf(node)); }

    size_t shown(const std::string& picture) const { return harness->findPicture(picture).size(); }

    // Lines that read `text` to the letter.
    int logCount(const std::string& text) const {
        const auto& lines = harness->logLines();
        return static_cast<int>(std::count(lines.begin(), lines.end(), text));
    }

    void screenshot(const std::string& name) const { saveScreenshot("outing-" + name); }

    GameLife* day = nullptr;
    int resourceChanges = 0;

private:
    struct Observer : eng::Ref {};
    Observer observer_;
};
