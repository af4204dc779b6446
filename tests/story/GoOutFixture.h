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
#include "core/DesktopHost.h"
#include "core/GameManager.h"
#include "core/Player.h"
#include "core/WhyUserDefault.h"
#include "eng/Director.h"
#include "eng/FileUtils.h"
#include "eng/Log.h"
#include "eng/RecordingAudio.h"
#include "eng/Scene.h"
#include "eng/SpriteFrameCache.h"
#include "story/EventLayer.h"
#include "story/GameLife.h"
#include "story/GoOutLaye.h"

// The going-out map on the harness over the real content pack, with a folder in front of it that
// holds one-row story scripts of the tests' own, a fresh save folder, a new-game profile whose
// opening is over, and tables the tests fill themselves.
class GoOutFixture : public SceneFixture {
protected:
    static constexpr int kScripts[] = {4,   6,   7,    200,  300,  400,  401,  426,  500,  600, 801,
                                       802, 902, 1001, 1002, 1101, 1102, 2000, 2001, 2002, 2003};

    void SetUp() override {
        SceneFixture::SetUp();
        launchState();
        for (int id : kScripts) putScript(id, {"1,reward,0,,", "2,fin,0,,"});
        resetRun();
    }

    // Every story event seen, no phone task, no mission table, chatter that always plays 2001.
    void resetRun() {
        startNewGame();
        BoPlayerModel& p = player->boPlayermodel;
        for (int id : {200, 300, 400, 401, 500, 600, 801, 1001, 1101}) p.seenEvents.push_back(std::to_string(id));
        BoStoreModel& tables = player->boStoremodel;
        tables.phoneTaskTable.clear();
        tables.searchMissions.clear();
        tables.feihuaTable.clear();
        for (int place = 1; place <= 6; ++place)
            tables.feihuaTable.push_back({{"bg", std::to_string(place)}, {"event0", "2000"}, {"event1", "2001"}});
    }

public:
    // A phone task in progress whose mission belongs to `place`.
    void runPhoneTask(int place, const std::string& phone = "7") {
        player->boStoremodel.phoneTaskTable.push_back(
            eng::ValueMap{{"phone", phone}, {"place", std::to_string(place + 1)}});
        player->boPlayermodel.phoneTasksInUse.push_back(phone);
    }

    void setMission(const char* format, int place, int value) {
        player->boPlayermodel.missionState[format_(format, place)] = std::to_string(value);
    }

    static std::string format_(const char* format, int place) {
        char key[32];
        std::snprintf(key, sizeof key, format, place);
        return key;
    }

    int now() const { return BoPoint::getNowTime(); }

protected:
    // Enters the map as a scene replacement does, and waits until its buttons take presses.
    GoOutLaye* enterMap() {
        // A map replacing a map would drop the atlas the new one has just loaded.
        if (eng::Director::getInstance()->getRunningScene()) {
            harness->runScene(eng::Scene::create());
            harness->step();
        }
        eng::Scene* scene = GoOutLaye::createScene();
        map = dynamic_cast<GoOutLaye*>(scene->getChildren().front());
        harness->runScene(scene);
        harness->advance(2.0);
        return map;
    }

    bool press(int button) { return harness->tapPicture("goout_" + std::to_string(button) + ".png"); }

    GameLife* outingDay() const {
        eng::Scene* running = eng::Director::getInstance()->getRunningScene();
        return running->getChildren().empty() ? nullptr : dynamic_cast<GameLife*>(running->getChildren().front());
    }

    // The outing day replaced the map with this request.
    void expectOutingDay(const std::string& kind, int place, int stage, int eventId) const {
        EXPECT_EQ(manager->outingKind, kind);
        EXPECT_EQ(manager->currentPlace, place);
        GameLife* day = outingDay();
        ASSERT_NE(day, nullptr) << "the outing day is not on stage";
        EXPECT_EQ(day->stage, stage);
        EXPECT_EQ(day->eventId, eventId);
    }

    void screenshot(const std::string& name) const { saveScreenshot("goout-" + name); }

    GoOutLaye* map = nullptr;
};
