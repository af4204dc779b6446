#pragma once
#include <algorithm>
#include <string>

#include "../SceneFixture.h"
#include "core/GameManager.h"
#include "core/Player.h"
#include "dressup/ChestLayer.h"
#include "dressup/DressMenuItemSprite.h"
#include "dressup/finalyScrollviewLayer.h"
#include "eng/Director.h"
#include "eng/RecordingAudio.h"
#include "eng/Scene.h"

// The wardrobe on the harness over the real content pack and its clothing tables, with a fresh
// save folder and a new game whose opening story is over.
class WardrobeFixture : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        launchState();
        startNewGame();
        player->loadAllCSV();
        manager->sharePromptPending = false;
    }

    // Runs the wardrobe as the first scene and lets everything slide in.
    ChestLayer* enterWardrobe() {
        eng::Scene* scene = ChestLayer::createScene();
        wardrobe = dynamic_cast<ChestLayer*>(scene->getChildren().front());
        harness->runScene(scene);
        harness->advance(0.6);
        return wardrobe;
    }

    // Taps the category button by its caption and waits for the list.
    finalyScrollviewLayer* openCategory(const std::string& caption) {
        EXPECT_TRUE(harness->tapPicture(caption)) << caption;
        harness->advance(0.4);
        return wardrobe->getItemList();
    }

    // The button of an item, found by its icon.
    DressMenuItemSprite* itemButton(const std::string& icon) const {
        auto found = harness->findPicture(icon);
        if (found.empty()) return nullptr;
        return dynamic_cast<DressMenuItemSprite*>(found.front()->getParent());
    }

    // The profile as the settings store holds it on disk.
    static BoPlayerModel savedProfile() {
        WhyUserDefault::purgeShared();
        BoPlayerModel saved;
        const std::string text = WhyUserDefault::shared()->loadString(Player::kProfileKey);
        if (!text.empty()) Player::readProfileText(saved, text);
        return saved;
    }

    std::string runningLayerClass() const {
        eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
        if (!scene || scene->getChildren().empty()) return "";
        eng::Node* top = scene->getChildren().front();
        if (dynamic_cast<ChestLayer*>(top)) return "ChestLayer";
        return "other";
    }

    void screenshot(const std::string& name) const { saveScreenshot("wardrobe-" + name); }

    ChestLayer* wardrobe = nullptr;
};
