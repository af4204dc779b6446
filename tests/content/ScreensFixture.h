#pragma once
#include <string>

#include "../home/HubFixture.h"
#include "core/BoPoint.h"
#include "core/DesktopHost.h"
#include "eng/Director.h"
#include "eng/FileUtils.h"
#include "eng/Scene.h"
#include "story/GameLife.h"

// Any scene of the game on the harness, over the real content pack, with the outing tables loaded
// and no daily gift in the way: for the tests that look at the screens as a player does.
class ScreensFixture : public HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        DesktopHost::getInstance().setAnswer("c2d_canEveryDay", false);
        const eng::FileUtils& files = eng::FileUtils::getInstance();
        BoStoreModel& tables = player->boStoremodel;
        tables.missions = files.getValueMapFromFile("data/MissionPlist.plist");
        tables.missionBubbles = files.getValueMapFromFile("data/MissionBubblePlist.plist");
        tables.bubblePositions = files.getValueVectorFromFile("data/bobulePosion.plist");
    }

    eng::Scene* run(eng::Scene* scene, double settle) {
        harness->runScene(scene);
        harness->advance(settle);
        return scene;
    }

    eng::Scene* running() const { return eng::Director::getInstance()->getRunningScene(); }

    // A mission of the pack begun at place 1 half a minute ago, its day opened again.
    void reopenMissionDay(double settle) {
        const std::string mission = player->boStoremodel.missions.begin()->first;
        manager->outingKind = "mission";
        manager->currentPlace = 1;
        player->boPlayermodel.missionState["MBegan1"] = std::to_string(BoPoint::getNowTime() - 30);
        player->boPlayermodel.missionState["Mid1"] = mission;
        run(GameLife::createSceneWithType(eng::ValueMap{{"stage", 1}, {"eventId", BoPoint::toInt(mission)}}), settle);
    }
};
