#include "FriendFixture.h"

// The rating's confirm leaves for the hub at once: a popularity rank it reaches is announced on
// the hub and paid once.
TEST_F(FriendFixture, RankReachedByADateRatingIsAnnouncedOnTheHubAndPaidOnce) {
    DesktopHost::getInstance().setAnswer("c2d_canEveryDay", "0");
    BoPlayerModel& p = player->boPlayermodel;
    p.popularity = 48;  // every rating pays at least 2: rank 1, worth 500 gold and 2 energy
    enterFriends();
    tapNode(dateButton(5));
    tapNode(popupButton("friend_btn_date.png"));
    playEvents();
    harness->advance(1.5);
    ASSERT_TRUE(harness->tapPicture("button_confirm.png"));
    harness->step();
    ASSERT_TRUE(hubOnStage());
    const int gold = p.gold;
    const int energy = p.energy;
    harness->advance(3.0);  // the hub fades in and builds its display
    EXPECT_EQ(count("pop_newrank.png"), 1) << "the rank reached by the date was not announced";
    for (int tap = 0; tap < 3 && shows("pop_newrank.png"); ++tap) {
        harness->tapPicture("pop_newrank.png");
        harness->advance(0.6);
    }
    EXPECT_EQ(p.popularityRank, 1);
    EXPECT_EQ(p.gold, gold + 500);
    EXPECT_EQ(p.energy, energy + 2);
    EXPECT_EQ(saved().popularityRank, 1);
}
