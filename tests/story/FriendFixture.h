#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../SceneFixture.h"
#include "core/DesktopHost.h"
#include "core/GameManager.h"
#include "core/Player.h"
#include "core/WhyUserDefault.h"
#include "eng/Director.h"
#include "eng/FileUtils.h"
#include "eng/Log.h"
#include "eng/Menu.h"
#include "eng/RecordingAudio.h"
#include "eng/Scene.h"
#include "eng/SpriteFrameCache.h"
#include "home/MainLayer.h"
#include "story/EventLayer.h"
#include "story/FriendLayer.h"
#include "ui/MaskLayer.h"

// The friends scene on the harness over the real content pack, with the date events replaced by
// one-row scripts of the tests' own, a fresh save folder and a new-game profile whose opening is over.
class FriendFixture : public SceneFixture {
protected:
    static constexpr int kDateEvents[] = {3021, 3022, 3023, 3031, 3032, 3033, 3041, 3042, 3043,
                                          3051, 3052, 3053, 3061, 3062, 3063, 3071, 3072, 3073};

    void SetUp() override {
        SceneFixture::SetUp();
        launchState();
        for (int id : kDateEvents) putScript(id, {"1,coins,,,0", "2,fin"});
        resetRun();
    }

    // Only the always-present friend (row 5) and no first-date hint, so taps reach the list.
    void resetRun() {
        startNewGame();
        player->boStoremodel.noTaskTalkTable = Player::loadTable("csv/noTaskTalk.csv", "number");
        BoPlayerModel& p = player->boPlayermodel;
        p.energy = 10;
        p.firstTimeFlags["fisttyue"] = "1";
    }

    // Enters the scene as the hub's switch does and waits for the list to fade in.
    FriendLayer* enterFriends() {
        if (eng::Director::getInstance()->getRunningScene()) {
            harness->runScene(eng::Scene::create());
            harness->step();
        }
        eng::Scene* scene = FriendLayer::createScene();
        friends = dynamic_cast<FriendLayer*>(scene->getChildren().front());
        harness->runScene(scene);
        harness->advance(2.0);
        return friends;
    }

    // Date button of the friend row, found by its tag; null when the row has none.
    eng::Node* dateButton(int row) const {
        if (!friends->dateMenu) return nullptr;
        for (eng::Node* item : friends->dateMenu->getChildren())
            if (item->getTag() == FriendLayer::dateTag(row)) return item;
        return nullptr;
    }

    // The pop-up's button showing `frame`; the list's buttons show the same pictures beneath it.
    eng::Node* popupButton(const std::string& frame) const {
        for (eng::Node* node : harness->findPicture(frame))
            for (eng::Node* up = node; up; up = up->getParent())
                if (up == static_cast<eng::Node*>(friends->datePopup)) return node;
        ADD_FAILURE() << "no " << frame << " in the date pop-up";
        return friends;
    }

    void tapNode(eng::Node* node) { harness->tap(eng::Harness::centreOf(node)); }

    void playEvents() {
        for (int frame = 0; frame < 60 * 30 && EventLayer::onStage(); ++frame) {
            if (eng::Node* target = EventLayer::onStage()->tapTarget())
                tapNode(target);
            else
                harness->step();
        }
        ASSERT_EQ(EventLayer::onStage(), nullptr) << "the event did not end";
    }

    int count(const std::string& picture) const { return static_cast<int>(harness->findPicture(picture).size()); }

    bool hubOnStage() const {
        eng::Scene* running = eng::Director::getInstance()->getRunningScene();
        return running && !running->getChildren().empty() &&
               dynamic_cast<MainLayer*>(running->getChildren().front()) != nullptr;
    }

    // The profile as the store holds it now.
    BoPlayerModel saved() const {
        BoPlayerModel model;
        Player::readProfileText(model, WhyUserDefault::shared()->loadString(Player::kProfileKey));
        return model;
    }

    void screenshot(const std::string& name) const { saveScreenshot("friends-" + name); }

    FriendLayer* friends = nullptr;
};
