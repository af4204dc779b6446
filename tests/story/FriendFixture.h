#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/CipherText.h"
#include "core/DesktopHost.h"
#include "core/GameManager.h"
#include "core/Player.h"
#include "core/WhyUserDefault.h"
#include "eng/AutoreleasePool.h"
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
#include "testing/Harness.h"
#include "ui/MaskLayer.h"
#include "../ScratchFolder.h"

// The friends scene on the harness over the real content pack, with the date events replaced by
// one-row scripts of the tests' own, a fresh save folder and a new-game profile whose opening is over.
class FriendFixture : public ::testing::Test {
protected:
    static constexpr int kDateEvents[] = {3021, 3022, 3023, 3031, 3032, 3033, 3041, 3042, 3043,
                                          3051, 3052, 3053, 3061, 3062, 3063, 3071, 3072, 3073};

    void SetUp() override {
        root_ = freshScratchFolder("pellowin-friends");
        std::filesystem::create_directories(root_ / "data" / "csv");
        std::filesystem::create_directories(root_ / "save");
        auto& files = eng::FileUtils::getInstance();
        savedSearchPaths_ = files.getSearchPaths();
        files.setSearchPaths({(root_ / "data").string(), PELLOWIN_BUILD_DATA});
        files.setWritablePath((root_ / "save").string());
        WhyUserDefault::purgeShared();
        WhyUserDefault::shared()->saveBool("ismusic", true);
        eng::LogCapture::setQuiet(true);
        DesktopHost::getInstance().reset();
        harness = std::make_unique<eng::Harness>();
        eng::SpriteFrameCache::getInstance()->removeSpriteFrames();
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("Tcomon_default.plist");
        for (int id : kDateEvents) putScript(id, {"1,coins,,,0", "2,fin"});
        resetRun();
    }

    void TearDown() override {
        harness.reset();
        eng::AutoreleasePool::getInstance().drain();
        eng::LogCapture::setQuiet(false);
        DesktopHost::getInstance().reset();
        WhyUserDefault::purgeShared();
        eng::FileUtils::getInstance().setSearchPaths(savedSearchPaths_);
        std::filesystem::remove_all(root_);
    }

    // Only the always-present friend (row 5) and no first-date hint, so taps reach the list.
    void resetRun() {
        manager = GameManager::shareGameManager();
        static_cast<GameRunValues&>(*manager) = GameRunValues{};
        player = manager->player;
        player->newGameFile();
        player->boStoremodel.noTaskTalkTable = Player::loadTable("csv/noTaskTalk.csv", "number");
        BoPlayerModel& p = player->boPlayermodel;
        p.tutorialDone = 1;
        p.energy = 10;
        p.firstTimeFlags["fisttyue"] = "1";
    }

    void putScript(int id, const std::vector<std::string>& lines) const {
        std::string text;
        for (const std::string& line : lines) text += line + "\r\n";
        std::ofstream(root_ / "data" / "csv" / (std::to_string(id) + ".csv"), std::ios::binary)
            << CipherText::seal(text, CipherText::dataKey());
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

    bool shows(const std::string& picture) const { return !harness->findPicture(picture).empty(); }
    int count(const std::string& picture) const { return static_cast<int>(harness->findPicture(picture).size()); }

    bool hubOnStage() const {
        eng::Scene* running = eng::Director::getInstance()->getRunningScene();
        return running && !running->getChildren().empty() &&
               dynamic_cast<MainLayer*>(running->getChildren().front()) != nullptr;
    }

    bool effectPlayed(int n) const {
        const auto& effects = harness->audio().effectsPlayed();
        const std::string file = "sound_" + std::to_string(n) + ".mp3";
        return std::any_of(effects.begin(), effects.end(),
                           [&](const std::string& f) { return f.find(file) != std::string::npos; });
    }

    // The profile as the store holds it now.
    BoPlayerModel saved() const {
        BoPlayerModel model;
        Player::readProfileText(model, WhyUserDefault::shared()->loadString(Player::kProfileKey));
        return model;
    }

    void screenshot(const std::string& name) const {
        const std::filesystem::path dir = std::filesystem::path(PELLOWIN_BUILD_DATA) / ".." / "screenshots";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(harness->saveScreenshot((dir / ("friends-" + name + ".png")).string()));
    }

    std::unique_ptr<eng::Harness> harness;
    GameManager* manager = nullptr;
    Player* player = nullptr;
    FriendLayer* friends = nullptr;

private:
    std::filesystem::path root_;
    std::vector<std::string> savedSearchPaths_;
};
