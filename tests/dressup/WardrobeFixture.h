#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>
#include <unistd.h>

#include "core/DesktopHost.h"
#include "core/GameManager.h"
#include "core/Player.h"
#include "core/WhyUserDefault.h"
#include "dressup/ChestLayer.h"
#include "dressup/DressMenuItemSprite.h"
#include "dressup/finalyScrollviewLayer.h"
#include "eng/AutoreleasePool.h"
#include "eng/Director.h"
#include "eng/FileUtils.h"
#include "eng/Log.h"
#include "eng/RecordingAudio.h"
#include "eng/Scene.h"
#include "eng/SpriteFrameCache.h"
#include "testing/Harness.h"

// The wardrobe on the harness over the real content pack and its clothing tables, with a fresh
// save folder and a new game whose opening story is over.
class WardrobeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        std::replace(name.begin(), name.end(), '/', '_');
        root_ = std::filesystem::temp_directory_path() / ("pellowin-wardrobe-" + std::to_string(getpid()) + "-" + name);
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        auto& files = eng::FileUtils::getInstance();
        savedSearchPaths_ = files.getSearchPaths();
        files.setSearchPaths({PELLOWIN_BUILD_DATA});
        files.setWritablePath(root_.string());
        WhyUserDefault::purgeShared();
        WhyUserDefault::shared()->saveBool("ismusic", true);
        eng::LogCapture::setQuiet(true);
        DesktopHost::getInstance().reset();
        harness = std::make_unique<eng::Harness>();
        eng::SpriteFrameCache::getInstance()->removeSpriteFrames();
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("Tcomon_default.plist");
        manager = GameManager::shareGameManager();
        player = manager->player;
        player->newGameFile();
        player->loadAllCSV();
        player->boPlayermodel.tutorialDone = 1;
        manager->sharePromptPending = false;
        manager->newClothesBadge = manager->cameFromSubScene = false;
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

    bool effectPlayed(int n) const {
        const auto& effects = harness->audio().effectsPlayed();
        const std::string file = "sound_" + std::to_string(n) + ".mp3";
        return std::any_of(effects.begin(), effects.end(),
                           [&](const std::string& f) { return f.find(file) != std::string::npos; });
    }

    bool shows(const std::string& picture) const { return !harness->findPicture(picture).empty(); }

    // The profile as the settings store holds it on disk.
    static BoPlayerModel savedProfile() {
        WhyUserDefault::purgeShared();
        BoPlayerModel saved;
        const std::string text = WhyUserDefault::shared()->loadString(Player::kProfileKey);
        if (!text.empty()) Player::readProfileText(saved, text);
        return saved;
    }

    std::filesystem::path saveDir() const { return root_; }

    std::string runningLayerClass() const {
        eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
        if (!scene || scene->getChildren().empty()) return "";
        eng::Node* top = scene->getChildren().front();
        if (dynamic_cast<ChestLayer*>(top)) return "ChestLayer";
        return "other";
    }

    void screenshot(const std::string& name) const {
        const std::filesystem::path dir = std::filesystem::path(PELLOWIN_BUILD_DATA) / ".." / "screenshots";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(harness->saveScreenshot((dir / ("wardrobe-" + name + ".png")).string()));
    }

    std::unique_ptr<eng::Harness> harness;
    GameManager* manager = nullptr;
    Player* player = nullptr;
    ChestLayer* wardrobe = nullptr;

private:
    std::filesystem::path root_;
    std::vector<std::string> savedSearchPaths_;
};
