#pragma once
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "../SceneFixture.h"
#include "core/BoPoint.h"
#include "core/GameManager.h"
#include "core/Player.h"
#include "eng/Scene.h"
#include "home/MainLayer.h"
#include "story/EventLayer.h"

// The hub on the harness over the real content pack, with a folder in front of it that holds
// short story scripts and chatter lines of the tests' own, a fresh save folder, a new-game
// profile and the shared state of a fresh run.
class HubFixture : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        launchState();
        for (int id : {1, 2, 3, 8, 9, 230}) putScript(id, {"1,reward,0,,", "2,fin,0,,"});
        putTalks({"今天也要元气满满！"});
        resetRun();
    }

    // A new game whose opening story is over, and the shared state as a launch leaves it.
    void resetRun() {
        startNewGame();
        // Signed in today: no daily-gift board covers the hub.
        player->boPlayermodel.lastSignInTime = BoPoint::getNowTime();
        player->boStoremodel.phoneTaskTable.clear();
    }

    void putTalks(const std::vector<std::string>& lines) const {
        std::string xml = R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><array>)";
        for (const std::string& line : lines) xml += "<string>" + line + "</string>";
        std::ofstream(dataFolder() / "data" / "talks.plist") << xml << "</array></plist>";
    }

    // Enters the hub as a scene replacement does, and lets its buttons slide in.
    MainLayer* enterHub() {
        eng::Scene* scene = MainLayer::createScene();
        hub = dynamic_cast<MainLayer*>(scene->getChildren().front());
        harness->runScene(scene);
        harness->advance(0.6);
        return hub;
    }

    bool hasGuideStep(const std::string& key) const {
        const auto& steps = manager->guideSteps;
        return std::find(steps.begin(), steps.end(), key) != steps.end();
    }

    MainLayer* hub = nullptr;
};
