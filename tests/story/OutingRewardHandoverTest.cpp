#include "eng/Director.h"
#include "eng/Scene.h"
#include "story/GoOutLaye.h"
#include "GameLifeFixture.h"

// Confirming the day's results leaves for the map at once; a level or rank the results reach
// must still be announced there, and paid once.
class OutingRewardHandoverTest : public GameLifeFixture {
protected:
    bool mapOnStage() const {
        eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
        return scene && !scene->getChildren().empty() && dynamic_cast<GoOutLaye*>(scene->getChildren().front());
    }

    void confirmAndReachTheMap() {
        ASSERT_TRUE(harness->tapPicture("button_confirm.png"));
        harness->step(2);
        ASSERT_TRUE(mapOnStage());
        harness->advance(2.0);  // the map fades in, then its display comes
    }

    // Taps every notice showing `title` until none is left; returns how many were tapped.
    int confirmAll(const char* title, const char* button) {
        int tapped = 0;
        while (tapped < 5 && !harness->findPicture(title).empty()) {
            harness->tapPicture(button);
            harness->advance(0.6);
            ++tapped;
        }
        return tapped;
    }
};

TEST_F(OutingRewardHandoverTest, LevelReachedByAWorkShiftIsAnnouncedOnTheMapAndPaidOnce) {
    open("work", 4, 0);
    state("Dmpower%d", 4) = "30";  // 30 experience: level 2, which pays 400 gold and 2 popularity
    ASSERT_TRUE(harness->tapPicture("btn_endwork.png"));
    harness->advance(1.0);
    BoPlayerModel& p = player->boPlayermodel;
    const int gold = p.gold;
    confirmAndReachTheMap();
    EXPECT_EQ(p.level, 2);
    EXPECT_EQ(harness->findPicture("pop_update.png").size(), 1u) << "the level notice was lost with the outing day";
    screenshot("level-notice-on-the-map");
    EXPECT_EQ(confirmAll("pop_update.png", "button_confirm.png"), 1);
    EXPECT_EQ(p.gold, gold + 30 + 400);
    EXPECT_EQ(p.popularity, 2);
    EXPECT_EQ(p.level, 2);
    harness->advance(2.0);
    EXPECT_TRUE(harness->findPicture("pop_update.png").empty());
}

TEST_F(OutingRewardHandoverTest, RankReachedByAMissionIsAnnouncedOnTheMapAndPaidOnce) {
    BoPlayerModel& p = player->boPlayermodel;
    p.popularity = 45;  // mission 231 pays 5 popularity: rank 1, worth 500 gold and 2 energy
    state("MBegan%d", 5) = std::to_string(now() - 3600);
    state("Mid%d", 5) = "231";
    open("mission", 5, 1, 231);
    ASSERT_NE(day->resultMask, nullptr);
    const int gold = p.gold;
    const int energy = p.energy;
    confirmAndReachTheMap();
    EXPECT_EQ(p.popularity, 50);
    EXPECT_EQ(harness->findPicture("pop_newrank.png").size(), 1u) << "the rank notice was lost with the outing day";
    EXPECT_EQ(confirmAll("pop_newrank.png", "pop_newrank.png"), 1);
    EXPECT_EQ(p.popularityRank, 1);
    EXPECT_EQ(p.gold, gold + 200 + 500);
    EXPECT_EQ(p.energy, energy + 2);
}
