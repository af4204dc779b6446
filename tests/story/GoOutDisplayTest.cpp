/*
 * Enters the map, lets a chatter event rebuild it, and then checks what the player sees and is
 * paid. Two of the tests change the player's model directly and post the resource notification, so
 * whichever displays are listening answer it. They compare gold before and after, so a reward paid
 * by more than one display shows up as a wrong sum.
 */
#include <algorithm>

#include "eng/NotificationCenter.h"
#include "eng/Sprite.h"
#include "ui/GoldAndEnergy.h"
#include "GoOutFixture.h"

// The map rebuilds itself after every chatter event; the player must still see one resource
// display, and only what she has earned.
class GoOutDisplayTest : public GoOutFixture {
protected:
    // Enters the map and plays one chatter event at the park, which rebuilds the map.
    void enterAndRebuild() {
        enterMap();
        // A failed ASSERT returns from this helper only; the calling test still runs on.
        ASSERT_TRUE(press(1));
        ASSERT_EQ(eventOnStage(), 2001);
        playEvents();
        harness->advance(1.5);
    }

    int displaysOnMap() const {
        const auto& children = map->getChildren();
        return static_cast<int>(std::count_if(children.begin(), children.end(), [](eng::Node* child) {
            return dynamic_cast<GoldAndEnergy*>(child) != nullptr;
        }));
    }

    void changeResource() {
        eng::NotificationCenter::getInstance()->postNotification(GoldAndEnergy::kChangeResource);
        harness->advance(0.5);  // the notices pop in
    }

    size_t notices(const char* title) const { return harness->findPicture(title).size(); }
};

TEST_F(GoOutDisplayTest, RebuildKeepsOneDisplayTheNewest) {
    enterAndRebuild();
    EXPECT_EQ(displaysOnMap(), 1);
    EXPECT_EQ(harness->findPicture("button_coin.png").size(), 1u);
    ASSERT_NE(map->hud, nullptr);
    EXPECT_EQ(map->hud->getParent(), map);
}

TEST_F(GoOutDisplayTest, LevelCrossedAfterRebuildIsGainedOnce) {
    enterAndRebuild();
    BoPlayerModel& p = player->boPlayermodel;
    p.experience = 30;  // level 2; level 3 needs 97
    changeResource();
    ASSERT_EQ(notices("pop_update.png"), 1u);
    EXPECT_EQ(p.level, 2);
    // Read while the notice is open and the level is already 2, so the 400 checked below has to
    // arrive with the confirmation.
    const int gold = p.gold;
    ASSERT_TRUE(harness->tapPicture("button_confirm.png"));
    harness->advance(0.5);
    EXPECT_EQ(p.level, 2) << "a stale display gave a level she has not earned";
    EXPECT_EQ(notices("pop_update.png"), 0u);
    EXPECT_EQ(p.gold, gold + 400);
}

TEST_F(GoOutDisplayTest, RankReachedAfterRebuildIsAnnouncedAndPaidOnce) {
    enterAndRebuild();
    BoPlayerModel& p = player->boPlayermodel;
    const int gold = p.gold;
    p.popularity = 50;
    changeResource();
    EXPECT_EQ(notices("pop_newrank.png"), 1u);
    // Taps until no notice is left, at most three times. A second notice under the first would be
    // confirmed too, and its payment would break the gold check below.
    for (int tap = 0; tap < 3 && notices("pop_newrank.png") > 0; ++tap) {
        harness->tapPicture("pop_newrank.png");
        harness->advance(0.5);

    }
    EXPECT_EQ(p.popularityRank, 1);
    EXPECT_EQ(p.gold, gold + 500);
}

TEST_F(GoOutDisplayTest, LeavingTheMapTakesEveryPlateAlong) {
    enterAndRebuild();
    ASSERT_TRUE(press(8));
    // The map is still the running scene at this moment, so its plates can be found and measured.
    harness->advance(0.7);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    for (eng::Node* plate : harness->findPicture("button_coin.png")) {
        const eng::Vec2 centre = eng::Harness::centreOf(plate);
        EXPECT_GT(centre.x, win.width) << "a resource display stayed on the screen";
    }
}
