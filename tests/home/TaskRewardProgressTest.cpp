#include "StateLayerFixture.h"

// A phone task's reward may reach a level and a popularity rank at once: both are announced on
// the hub and each is paid once.
TEST_F(StateLayerFixture, LevelAndRankReachedByAPhoneRewardArePaidOnce) {
    BoPlayerModel& p = player->boPlayermodel;
    p.phoneTasksInUse = {"230"};
    p.popularity = 45;    // +5: rank 1, worth 500 gold and 2 energy
    p.experience = 0;     // +30: level 2, worth 400 gold and 2 popularity
    startMission(2, 3600, 6);
    openList();
    ASSERT_TRUE(harness->tapText("拍摄杂志封面"));
    harness->advance(1.5);
    const int gold = p.gold;
    ASSERT_TRUE(harness->tapPicture("button_confirm.png"));
    harness->advance(0.6);
    EXPECT_EQ(harness->findPicture("pop_newrank.png").size(), 1u);
    EXPECT_EQ(harness->findPicture("pop_update.png").size(), 1u);
    for (int tap = 0; tap < 4 && !harness->findPicture("pop_newrank.png").empty(); ++tap) {
        harness->tapPicture("pop_newrank.png");
        harness->advance(0.6);
    }
    for (int tap = 0; tap < 4 && !harness->findPicture("pop_update.png").empty(); ++tap) {
        harness->tapPicture("button_confirm.png");
        harness->advance(0.6);
    }
    EXPECT_EQ(p.level, 2);
    EXPECT_EQ(p.popularityRank, 1);
    EXPECT_EQ(p.gold, gold + 300 + 500 + 400);
    EXPECT_EQ(p.popularity, 45 + 5 + 2);
}
