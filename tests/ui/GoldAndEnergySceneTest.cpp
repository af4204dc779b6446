#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../SceneFixture.h"
#include "core/GameManager.h"
#include "core/Player.h"
#include "eng/NotificationCenter.h"
#include "eng/Scene.h"
#include "eng/Sprite.h"
#include "eng/SpriteFrameCache.h"
#include "ui/GoldAndEnergy.h"

namespace {

// The display over the real content pack, on the hub's backdrop.
class GoldAndEnergySceneTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("Tcomon_default.plist");
        player = GameManager::shareGameManager()->player;
        player->newGameFile();
        // Assigns just the GameRunValues base of the shared manager, leaving the manager's own
        // members as they are.
        static_cast<GameRunValues&>(*GameManager::shareGameManager()) = GameRunValues{};
        scene = runBackdropScene();
    }

    eng::Scene* scene = nullptr;
};

TEST_F(GoldAndEnergySceneTest, EnergyAboveTheCapShowsBothNumbersOnTheRealPictures) {
    BoPlayerModel& p = player->boPlayermodel;
    // Three above the cap of 12, which the label shows as "12;3".
    p.energy = 15;
    p.gold = 123456;
    p.level = 7;
    p.experience = 720;  // about half way from level 7 to 8
    GoldAndEnergy* display = GoldAndEnergy::createWithAction(true);
    ASSERT_NE(display, nullptr);
    scene->addChild(display);
    // Lets the plates finish sliding in before they are looked for.
    harness->advance(0.6);
    for (const char* plate : {"button_energy.png", "button_level.png", "button_coin.png"})
        EXPECT_EQ(harness->findPicture(plate).size(), 1u) << plate;
    EXPECT_EQ(harness->findText("12;3").size(), 1u);
    EXPECT_EQ(harness->findText("123456").size(), 1u);
    EXPECT_EQ(harness->findText("7").size(), 1u);
    EXPECT_FALSE(harness->logged("missing picture"));
    saveScreenshot("hud-energy-above-cap");
}

// Two displays on one scene: only the newest turns experience into levels and popularity into
// ranks; the older one read its numbers when it was made.
class NewestDisplayJudgesTest : public GoldAndEnergySceneTest {
protected:
    void SetUp() override {
        GoldAndEnergySceneTest::SetUp();
        older = GoldAndEnergy::create();
        scene->addChild(older);
        newer = GoldAndEnergy::create();
        scene->addChild(newer);
    }

    void changeResource() {
        eng::NotificationCenter::getInstance()->postNotification(GoldAndEnergy::kChangeResource);
        harness->advance(0.5);
    }

    GoldAndEnergy* older = nullptr;
    GoldAndEnergy* newer = nullptr;
};

TEST_F(NewestDisplayJudgesTest, OnlyTheNewestGivesLevels) {
    EXPECT_FALSE(older->isJudge());
    EXPECT_TRUE(newer->isJudge());
    BoPlayerModel& p = player->boPlayermodel;
    p.experience = 30;  // level 2 at 30, level 3 at 97
    changeResource();
    ASSERT_EQ(p.level, 2);
    ASSERT_TRUE(harness->tapPicture("button_confirm.png"));
    harness->advance(0.5);
    EXPECT_EQ(p.level, 2) << "the older display still thought 30 reached the next level";
    EXPECT_TRUE(harness->findPicture("pop_update.png").empty());
}

TEST_F(NewestDisplayJudgesTest, OneRankNoticeWhateverTheDisplays) {
    player->boPlayermodel.popularity = 50;
    changeResource();
    EXPECT_EQ(harness->findPicture("pop_newrank.png").size(), 1u);
}

}  // namespace
