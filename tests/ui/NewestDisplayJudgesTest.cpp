/*
 * Puts two GoldAndEnergy displays into one scene and checks that a change in the player's numbers
 * is judged once. Each test edits the shared profile, calls changeResource() to notify the
 * displays, then looks at the level or at the notices on screen. The order of creation matters,
 * because the display made last is the judge.
 */
#include <gtest/gtest.h>

#include "../SceneFixture.h"
#include "core/GameManager.h"
#include "core/Player.h"
#include "eng/NotificationCenter.h"
#include "eng/Scene.h"
#include "eng/SpriteFrameCache.h"
#include "ui/GoldAndEnergy.h"

// Two displays on one scene: only the newest turns experience into levels and popularity into
// ranks; the older one read its numbers when it was made.
class NewestDisplayJudgesTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("Tcomon_default.plist");
        player = GameManager::shareGameManager()->player;
        player->newGameFile();
        // The cast to the base class resets just the GameRunValues part of the manager and leaves
        // its other members, such as player, alone.
        static_cast<GameRunValues&>(*GameManager::shareGameManager()) = GameRunValues{};
        scene = runBackdropScene();
        older = GoldAndEnergy::create();
        scene->addChild(older);
        newer = GoldAndEnergy::create();
        scene->addChild(newer);
    }

    void changeResource() {
        eng::NotificationCenter::getInstance()->postNotification(GoldAndEnergy::kChangeResource);
        // Gives a notice raised by the change time to open before the test looks for it or taps
        // it.
        harness->advance(0.5);
    }

    eng::Scene* scene = nullptr;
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
    // Time for a second level-up to show itself: 30 points are enough for level 2 but not for the
    // 97 of level 3.
    harness->advance(0.5);
    EXPECT_EQ(p.level, 2) << "the older display still thought 30 reached the next level";
    EXPECT_TRUE(harness->findPicture("pop_update.png").empty());
}

TEST_F(NewestDisplayJudgesTest, OneRankNoticeWhateverTheDisplays) {
    player->boPlayermodel.popularity = 50;
    changeResource();
    EXPECT_EQ(harness->findPicture("pop_newrank.png").size(), 1u);
}
