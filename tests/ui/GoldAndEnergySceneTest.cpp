#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/Player.h"
#include "core/WhyUserDefault.h"
#include "eng/FileUtils.h"
#include "eng/Log.h"
#include "eng/Scene.h"
#include "eng/Sprite.h"
#include "eng/SpriteFrameCache.h"
#include "testing/Harness.h"
#include "ui/GoldAndEnergy.h"
#include "../ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

// The display over the real content pack, on the hub's backdrop.
class GoldAndEnergySceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        saveDir = freshScratchFolder("pellowin-hud-scene");
        auto& files = eng::FileUtils::getInstance();
        savedSearchPaths = files.getSearchPaths();
        files.setSearchPaths({PELLOWIN_BUILD_DATA});
        files.setWritablePath(saveDir.string());
        WhyUserDefault::purgeShared();
        eng::LogCapture::setQuiet(true);
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("Tcomon_default.plist");
        player = GameManager::shareGameManager()->player;
        player->newGameFile();
        static_cast<GameRunValues&>(*GameManager::shareGameManager()) = GameRunValues{};
        scene = eng::Scene::create();
        if (eng::Sprite* backdrop = eng::Sprite::create("bg_1.jpg")) {
            backdrop->setPosition(320, 568);
            scene->addChild(backdrop);
        }
        harness.runScene(scene);
        harness.advance(0.6);
    }

    void TearDown() override {
        eng::LogCapture::setQuiet(false);
        WhyUserDefault::purgeShared();
        eng::FileUtils::getInstance().setSearchPaths(savedSearchPaths);
        fs::remove_all(saveDir);
    }

    void saveScreenshot(const std::string& name) {
        const fs::path dir = fs::path(PELLOWIN_BUILD_DATA).parent_path() / "screenshots";
        fs::create_directories(dir);
        EXPECT_TRUE(harness.saveScreenshot((dir / (name + ".png")).string()));
    }

    eng::Harness harness;
    fs::path saveDir;
    std::vector<std::string> savedSearchPaths;
    Player* player = nullptr;
    eng::Scene* scene = nullptr;
};

TEST_F(GoldAndEnergySceneTest, EnergyAboveTheCapShowsBothNumbersOnTheRealPictures) {
    BoPlayerModel& p = player->boPlayermodel;
    p.energy = 15;
    p.gold = 123456;
    p.level = 7;
    p.experience = 720;  // about half way from level 7 to 8
    GoldAndEnergy* display = GoldAndEnergy::createWithAction(true);
    ASSERT_NE(display, nullptr);
    scene->addChild(display);
    harness.advance(0.6);
    for (const char* plate : {"button_energy.png", "button_level.png", "button_coin.png"})
        EXPECT_EQ(harness.findPicture(plate).size(), 1u) << plate;
    EXPECT_EQ(harness.findText("12;3").size(), 1u);
    EXPECT_EQ(harness.findText("123456").size(), 1u);
    EXPECT_EQ(harness.findText("7").size(), 1u);
    EXPECT_FALSE(harness.logged("missing picture"));
    saveScreenshot("hud-energy-above-cap");
}

}  // namespace
