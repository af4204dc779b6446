#include "minigames/Gameturntable.h"

#include <gtest/gtest.h>

#include <string>

#include "MiniGameFixture.h"
#include "core/Player.h"
#include "eng/MenuItemToggle.h"
#include "eng/Sprite.h"
#include "story/GoOutLaye.h"
#include "ui/StoreAlert.h"

namespace {

class GameturntableTest : public MiniGameFixture {
protected:
    // Stops the disc at `angle` as the frame step would, and waits for the settling and highlight.
    void landAt(float angle) {
        // The rotation has to be set before canRolling, which works out the landing from the angle
        // the disc has at that moment. No spin is needed, so the prize depends on the angle alone.
        wheel->getDisc()->setRotation(angle);
        wheel->canRolling();
        // 3.6 seconds in all. The pop-up and the player's new values are checked only after this
        // wait; at 1.05 seconds the disc has just come to rest on its segment.
        harness->advance(1.0 + 2.1 + 0.5);
    }

    // Null until a test assigns it from start; landAt uses it without a check.
    Gameturntable* wheel = nullptr;
};

eng::ValueMap quarters() {
    eng::ValueMap table;
    for (int i = 0; i < 4; ++i) table[std::to_string(i)] = eng::ValueMap{{"range", 90 * (i + 1)}, {"ID", 10 + i}};
    return table;
}

TEST(GameturntableLanding, SegmentUnderThePointerDecides) {
    struct Case {
        float rotation;
        int prize, angle, target;
    };
    for (const Case& c : {Case{40, 10, 40, 0}, Case{320, 10, 320, 0}, Case{100, 11, 100, 90}, Case{765.7f, 10, 45, 0},
                          Case{220, 12, 220, 180}}) {
        SCOPED_TRACE(c.rotation);
        const Gameturntable::Landing landing = Gameturntable::landingFor(quarters(), c.rotation);
        EXPECT_EQ(landing.prize, c.prize);
        EXPECT_EQ(landing.angle, c.angle);
        EXPECT_EQ(landing.target, c.target);
    }
}

TEST(GameturntableLanding, BrokenTablesGiveNoPrize) {
    eng::ValueMap gap = quarters();
    // 100 plus 45 is 145, which only the erased entry "1" would cover. The neighbours must not
    // take it over.
    gap.erase("1");
    EXPECT_EQ(Gameturntable::landingFor(gap, 100).prize, Gameturntable::kNoPrize);
    eng::ValueMap shortTable = quarters();
    // The last range now ends at 300 instead of 360, so 300 plus 45 is past every segment.
    shortTable["3"] = eng::ValueMap{{"range", 300}, {"ID", 13}};
    EXPECT_EQ(Gameturntable::landingFor(shortTable, 300).prize, Gameturntable::kNoPrize);
    EXPECT_EQ(Gameturntable::landingFor({}, 10).prize, Gameturntable::kNoPrize);
}

TEST_F(GameturntableTest, TheMapTakesThePriceSavesAndOpensTheWheel) {
    player->boPlayermodel.gold = 1000;
    buyFromMap("goout_s5.png");
    EXPECT_EQ(player->boPlayermodel.gold, 700);
    ASSERT_NE(onStage<Gameturntable>(), nullptr);
    // A second Player reads the profile back from the store, which shows that the lower gold was
    // saved and not just changed in memory.
    Player saved;
    saved.loadProfile();
    EXPECT_EQ(saved.boPlayermodel.gold, 700);
}

TEST_F(GameturntableTest, PrizesLandWhereTheWheelStops) {
    struct Case {
        float angle;
        int prize, gold, energy;
        const char* icon;
        const char* amount;
    };
    // The pack's table: ranges 30 75 120 180 225 255 315 360, eight entries, so d = 22.
    for (const Case& c :
         {Case{40, 1, 0, 3, "work_img_energy.png", "3"}, Case{80, 2, 300, 0, "work_img_coin.png", "300"},
          Case{120, 3, 100, 0, "work_img_coin.png", "100"}, Case{200, 4, 0, 2, "work_img_energy.png", "2"},
          Case{225, 5, 500, 0, "work_img_coin.png", "500"}, Case{270, 6, 200, 0, "work_img_coin.png", "200"},
          Case{330, 7, 0, 1, "work_img_energy.png", "1"}}) {
        SCOPED_TRACE(c.angle);
        player->boPlayermodel.gold = 50;
        player->boPlayermodel.energy = player->boPlayermodel.maxEnergy;
        resourcePosts = 0;
        wheel = start<Gameturntable>();
        landAt(c.angle);
        EXPECT_EQ(wheel->getLastPrize(), c.prize);
        EXPECT_EQ(player->boPlayermodel.gold, 50 + c.gold);
        EXPECT_EQ(player->boPlayermodel.energy, player->boPlayermodel.maxEnergy + c.energy);
        EXPECT_EQ(resourcePosts, 1);
        ASSERT_NE(wheel->getAlert(), nullptr);
        EXPECT_TRUE(shows(c.icon));
        EXPECT_FALSE(harness->findText(c.amount).empty());
        EXPECT_TRUE(shows("button_again.png"));
        Player saved;
        saved.loadProfile();
        EXPECT_EQ(saved.boPlayermodel.gold, 50 + c.gold);
    }
}

TEST_F(GameturntableTest, TheDiscSettlesOnItsSegment) {
    wheel = start<Gameturntable>();
    // A full turn is added to show that it drops out: 440 counts as 80, and 80 + 22 = 102 is in
    // the range ending at 120.
    wheel->getDisc()->setRotation(80 + 360);
    wheel->canRolling();
    harness->advance(1.05);
    // The resting angle is the end of the range less twice d, 120 - 44 = 76, so the disc turns
    // back from 80 by 4 degrees.
    EXPECT_NEAR(wheel->getDisc()->getRotation(), 120 - 44, 0.5);
    EXPECT_TRUE(harness->logged("size = 8"));
    EXPECT_TRUE(harness->logged("ID is 2"));
}

TEST_F(GameturntableTest, FreeSpinCostsNothingAndBlinksTheStartButton) {
    player->boPlayermodel.gold = 1000;
    wheel = start<Gameturntable>();
    // 0 + 22 = 22 is inside the first range, which ends at 30, so the landing is entry 0, the free
    // spin.
    landAt(0);
    EXPECT_EQ(wheel->getLastPrize(), 0);
    EXPECT_EQ(wheel->getAlert(), nullptr);
    EXPECT_EQ(player->boPlayermodel.gold, 1000);
    EXPECT_EQ(resourcePosts, 0);
    EXPECT_EQ(wheel->getDisc()->getRotation(), 0);
    EXPECT_EQ(wheel->getToggle()->getSelectedIndex(), 0u);
    // Counts the frames in which the button has no opacity. Both bounds are needed: zero dark
    // frames would mean no blinking, and 60 would mean a button that stays hidden.
    int dark = 0;
    for (int frame = 0; frame < 60; ++frame, harness->step()) dark += wheel->getToggle()->getOpacity() == 0;
    EXPECT_GT(dark, 0);
    EXPECT_LT(dark, 60);
    while (wheel->getToggle()->getOpacity() == 0) harness->step();
    ASSERT_TRUE(harness->tapPicture("draw_button_begin.png"));
    EXPECT_TRUE(wheel->isSpinning());
    harness->advance(1.0);
    EXPECT_EQ(wheel->getToggle()->getOpacity(), 255) << "the blink stops with the spin";
}

TEST_F(GameturntableTest, TheBlinkingStartButtonTakesATapInItsDarkHalf) {
    wheel = start<Gameturntable>();
    landAt(0);
    ASSERT_EQ(wheel->getLastPrize(), 0);
    // The place is taken up front and tapped by coordinates, so the tap does not depend on finding
    // a picture that is transparent at that moment.
    const eng::Vec2 button = eng::Harness::centreOf(wheel->getToggle());
    // The dark half of a blink, whichever way the button blinks.
    for (int frame = 0; frame < 60 && wheel->getToggle()->isVisible() && wheel->getToggle()->getOpacity() > 0; ++frame)
        harness->step();
    harness->tap(button);
    EXPECT_TRUE(wheel->isSpinning()) << "the tap was dropped while the button blinked";
}

TEST_F(GameturntableTest, AnotherSpinTakesItsPriceWhenAffordable) {
    // One balance above the price and one below it: 1000 drops to 700 with one post, 250 stays as
    // it is with none. The checks after the price are the same for both.
    for (int gold : {1000, 250}) {
        SCOPED_TRACE(gold);
        wheel = start<Gameturntable>();
        landAt(40);
        // Set after the landing, so that neither the prize at 40 degrees nor its post counts
        // towards the price being checked.
        player->boPlayermodel.gold = gold;
        resourcePosts = 0;
        ASSERT_TRUE(harness->tapPicture("button_again.png"));
        const bool paid = gold >= Gameturntable::kSpinPrice;
        EXPECT_EQ(player->boPlayermodel.gold, paid ? gold - 300 : gold);
        EXPECT_EQ(resourcePosts, paid ? 1 : 0);
        EXPECT_EQ(wheel->getAlert(), nullptr);
        EXPECT_EQ(wheel->getDisc()->getRotation(), 0);
        EXPECT_TRUE(wheel->getToggle()->isVisible());
        EXPECT_TRUE(wheel->getToggle()->isEnabled());
        ASSERT_TRUE(harness->tapPicture("draw_button_begin.png"));
        EXPECT_TRUE(wheel->isSpinning());
    }
}

TEST_F(GameturntableTest, StartAndStopSpinThenSlowDownToAPrize) {
    wheel = start<Gameturntable>();
    shot("wheel-idle");
    ASSERT_TRUE(harness->tapPicture("draw_button_begin.png"));
    EXPECT_TRUE(wheel->isSpinning());
    harness->advance(0.5);
    EXPECT_GT(wheel->getDisc()->getRotation(), 0);
    EXPECT_FLOAT_EQ(wheel->getSpeed(), Gameturntable::kStartSpeed);
    ASSERT_TRUE(harness->tapPicture("draw_button_over.png"));
    EXPECT_FALSE(wheel->isSpinning());
    EXPECT_FALSE(wheel->getToggle()->isVisible());
    EXPECT_FALSE(wheel->getToggle()->isEnabled());
    harness->advance(0.5);
    // Half a second is 30 frames; at 0.05 a frame that is 1.5, and the speed must have dropped by
    // more than this.
    EXPECT_LT(wheel->getSpeed(), Gameturntable::kStartSpeed - 30 * 0.05f);
    // At most 15 / 0.05 frames of slowing down, then settling and the highlight.
    harness->advance(300 / 60.0 + 3.5);
    EXPECT_TRUE(harness->logged("size = 8"));
    // Where a real spin ends is not fixed, so both outcomes pass: the free spin without a pop-up,
    // or a prize with one.
    EXPECT_TRUE(wheel->getLastPrize() == 0 || wheel->getAlert() != nullptr);
}

TEST_F(GameturntableTest, PrizePopUpAndLeaving) {
    wheel = start<Gameturntable>();
    landAt(80);
    shot("wheel-prize");
    ASSERT_TRUE(harness->tapPicture("button_close.png"));
    harness->step();
    EXPECT_NE(onStage<GoOutLaye>(), nullptr);
}

}  // namespace
