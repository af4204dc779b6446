#include "ui/GoldAndEnergy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <string>
#include <vector>

#include "../ScratchFixture.h"
#include "core/BoPoint.h"
#include "core/GameManager.h"
#include "core/Player.h"
#include "eng/ImageIO.h"
#include "eng/LabelAtlas.h"
#include "eng/NotificationCenter.h"
#include "eng/ProgressTimer.h"
#include "eng/RefPtr.h"
#include "eng/Scene.h"
#include "eng/Sprite.h"
#include "eng/SpriteFrameCache.h"
#include "testing/Harness.h"
#include "ui/StoreAlert.h"

namespace {

// Level L of the fixture table: reached at 100·(L−1) experience, energy cap 11 + L, gold 10·L,
// popularity L.
int levelExperience(int level) { return 100 * (level - 1); }
// Level 1 gives 12, the cap of a new profile; level 2 gives 13 and level 60 gives 71.
int levelCap(int level) { return 11 + level; }

// Without the rows of `missing`.
std::string levelTableXml(std::vector<int> missing = {}) {
    std::string xml = R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>)";
    for (int level = 1; level <= 60; ++level) {
        if (std::find(missing.begin(), missing.end(), level) != missing.end()) continue;
        xml += "<key>" + std::to_string(level) + "</key><array>";
        for (int value : {levelExperience(level), levelCap(level), 10 * level, level})
            xml += "<integer>" + std::to_string(value) + "</integer>";
        xml += "</array>";
    }
    return xml + "</dict></plist>";
}

eng::PixelImage solid(int width, int height) {
    eng::PixelImage image;
    image.width = width;
    image.height = height;
    // Four bytes per pixel, all 200. The cast comes first so that the product is computed as
    // size_t, not int.
    image.rgba.assign(static_cast<size_t>(width) * height * 4, 200);
    return image;
}

// The display on a scene of the harness, with hand-made pictures and level table, the shared
// profile reset to a new game that saves (the opening story is over).
class GoldAndEnergyTest : public ScratchFixture {
protected:
    void SetUp() override {
        ScratchFixture::SetUp();
        // The temporary stream closes at the end of this statement, so the table is complete on
        // disk before anything reads it.
        std::ofstream(dataFolder() / "data" / "Levelplist.plist") << levelTableXml();
        // Each strip has room for twelve cells 16 wide. The digits, ':' and ';' are twelve
        // consecutive characters in ASCII, and the energy label does print ';'.
        for (const char* charMap : {"num_general1.png", "num_general2.png"})
            ASSERT_TRUE(eng::ImageIO::savePng(solid(16 * 12, 40), (dataFolder() / charMap).string()));
        ASSERT_TRUE(eng::ImageIO::savePng(solid(400, 300), (dataFolder() / "bg_pop1.png").string()));
        addFrame("button_energy.png", 200, 60);
        addFrame("button_level.png", 200, 60);
        addFrame("button_coin.png", 230, 60);
        addFrame("button_energy_bar.png", 120, 20);
        addFrame("button_confirm.png", 200, 84);

        manager = GameManager::shareGameManager();
        player = manager->player;
        player->newGameFile();
        player->boPlayermodel.tutorialDone = 1;
        // Resets the run values, levelUpPending among them if it is kept there, without touching
        // the manager's own members.
        static_cast<GameRunValues&>(*manager) = GameRunValues{};
        scene = eng::Scene::create();
        harness.runScene(scene);
        harness.advance(0.6);  // past the first scene's fade, which ignores touches
    }

    void TearDown() override {
        // The frame cache is shared, so the hand-made frames are dropped before another fixture
        // loads its own.
        eng::SpriteFrameCache::getInstance()->removeSpriteFrames();
        ScratchFixture::TearDown();
    }

    static void addFrame(const std::string& name, int width, int height) {
        eng::Texture2D* texture = eng::Texture2D::create(solid(width, height), name);
        eng::SpriteFrameCache::getInstance()->addSpriteFrame(eng::SpriteFrame::createWithTexture(texture), name);
    }

    // Adds a new display to the current scene and runs one frame, so it is on stage and receives
    // notifications.
    GoldAndEnergy* show(bool slideIn = false) {
        GoldAndEnergy* display = GoldAndEnergy::createWithAction(slideIn);
        // ASSERT_NE returns without a value and so cannot be used in a function that returns a
        // pointer.
        EXPECT_NE(display, nullptr);
        scene->addChild(display);
        harness.step();
        return display;
    }

    // Real time passes on the hand-moved clock; the last second runs as frames, so the tick fires.
    void wait(double seconds) {
        // wait(181) jumps 180 s and then runs one second of frames. Pass at least 1, or the clock
        // would be moved backwards.
        harness.moveClock(seconds - 1);
        harness.advance(1);
    }

    // Writing to the profile tells the display nothing; this notification makes it look again.
    void postChange() {
        eng::NotificationCenter::getInstance()->postNotification(GoldAndEnergy::kChangeResource);
        harness.step();
    }

    // Finds the notices among the scene's direct children. The pointers are not owned and must not
    // be kept past the closing of a notice.
    std::vector<StoreAlert*> notices() const {
        std::vector<StoreAlert*> found;
        for (eng::Node* child : scene->getChildren())
            if (auto* alert = dynamic_cast<StoreAlert*>(child)) found.push_back(alert);
        return found;
    }

    static bool ticking(const GoldAndEnergy* display) { return display->isScheduled(GoldAndEnergy::kEnergyTick); }

    // What the settings store on disk holds for the profile.
    static BoPlayerModel savedProfile() {
        // Drops the store held in memory so that the next access loads the file; otherwise unsaved
        // values could pass for saved ones.
        WhyUserDefault::purgeShared();
        BoPlayerModel saved;
        Player::readProfileText(saved, WhyUserDefault::shared()->loadString(Player::kProfileKey));
        return saved;
    }

    // The live shared profile, not a copy: what a test writes here is what the display reads.
    BoPlayerModel& profile() { return player->boPlayermodel; }

    eng::Harness harness;
    GameManager* manager = nullptr;
    Player* player = nullptr;
    eng::Scene* scene = nullptr;
};

// ---- energy ----

TEST_F(GoldAndEnergyTest, NewProfileShowsFullEnergyAndRunsNoTick) {
    GoldAndEnergy* display = show();
    EXPECT_EQ(display->getEnergyLabel()->getString(), "12");
    EXPECT_FLOAT_EQ(display->getEnergyBar()->getPercentage(), 100);
    EXPECT_FALSE(ticking(display));
    // More than two intervals of 180 s pass, yet at the cap nothing is added and the start time
    // stays 0, the value for no running interval.
    wait(400);
    EXPECT_EQ(profile().energy, 12);
    EXPECT_EQ(profile().energyTimerStart, 0);
    EXPECT_EQ(display->getEnergyLabel()->getString(), "12");
}

TEST_F(GoldAndEnergyTest, CatchesUpOnTimeAwayAndKeepsTheRestOfTheInterval) {
    // 420 s are two intervals of 180 and 60 left over: energy goes from 5 to 7, the start moves on
    // by 360, and the bar shows 60 / 180, a third.
    const int started = BoPoint::getNowTime() - 7 * 60;
    profile().energy = 5;
    profile().energyTimerStart = started;
    GoldAndEnergy* display = show();
    EXPECT_EQ(profile().energy, 7);
    EXPECT_EQ(profile().energyTimerStart, started + 360);
    EXPECT_EQ(display->getEnergyLabel()->getString(), "7");
    EXPECT_NEAR(display->getEnergyBar()->getPercentage(), 60.0f / 180 * 100, 0.01f);
    EXPECT_TRUE(ticking(display));
    // The catch-up on creation is written to disk at once, without waiting for a tick.
    EXPECT_EQ(savedProfile().energy, 7);

    // With the 60 s left over this makes 181, just past the third interval.
    wait(121);  // the interval completed 180 s after it began
    EXPECT_EQ(profile().energy, 8);
    EXPECT_EQ(profile().energyTimerStart, started + 540);
    EXPECT_EQ(display->getEnergyLabel()->getString(), "8");
    harness.advance(1);  // the tick that added the point drew the bar full
    EXPECT_LT(display->getEnergyBar()->getPercentage(), 2);
    EXPECT_EQ(savedProfile().energy, 8);
}

TEST_F(GoldAndEnergyTest, LongAbsenceFillsToTheCapAndEndsTheInterval) {
    profile().energy = 2;
    // 36000 s hold 200 intervals, far more than the 10 points missing, so energy must stop at 12.
    profile().energyTimerStart = BoPoint::getNowTime() - 10 * 3600;
    GoldAndEnergy* display = show();
    EXPECT_EQ(profile().energy, 12);
    EXPECT_EQ(profile().energyTimerStart, 0);
    EXPECT_EQ(display->getEnergyLabel()->getString(), "12");
    EXPECT_FALSE(ticking(display));
}

TEST_F(GoldAndEnergyTest, RegenerationAtTheCapStopsAtTheNextInterval) {
    const int started = BoPoint::getNowTime();
    profile().energy = 11;
    profile().energyTimerStart = started;
    GoldAndEnergy* display = show();
    wait(181);
    EXPECT_EQ(profile().energy, 12);
    // The point that reaches the cap moves the start on by 180 instead of clearing it, so one more
    // interval runs.
    EXPECT_EQ(profile().energyTimerStart, started + 180);
    EXPECT_TRUE(ticking(display)) << "equal to the cap keeps the bar filling";
    // At 361 s that interval ends too: it adds nothing, clears the start and stops the tick.
    wait(180);
    EXPECT_EQ(profile().energy, 12);
    EXPECT_EQ(profile().energyTimerStart, 0);
    EXPECT_FALSE(ticking(display));
    EXPECT_FLOAT_EQ(display->getEnergyBar()->getPercentage(), 100);
}

TEST_F(GoldAndEnergyTest, EnergyAboveTheCapShowsCapAndExcess) {
    // 15 is split into the cap and the excess, 12 and 3. The profile keeps all 15.
    profile().energy = 15;
    GoldAndEnergy* display = show();
    EXPECT_EQ(display->getEnergyLabel()->getString(), "12;3");
    EXPECT_FLOAT_EQ(display->getEnergyBar()->getPercentage(), 100);
    EXPECT_FALSE(ticking(display));
    EXPECT_EQ(profile().energy, 15);
}

// "12+2" is explained under the bar the first time it shows, and never again, even after a restart.
TEST_F(GoldAndEnergyTest, TheFirstEnergyAboveTheCapIsExplainedOnce) {
    const std::string hint = "“+”后面是超出上限的体力，一样能用哦~";
    profile().tutorialDone = 1;
    profile().energy = 12;
    show();
    EXPECT_TRUE(harness.findText(hint).empty()) << "nothing to explain at the cap";
    profile().energy = 14;
    postChange();
    EXPECT_EQ(harness.findText(hint).size(), 1u);
    EXPECT_EQ(savedProfile().firstTimeFlags["fistextra"], "1") << "remembered at once";
    harness.advance(6);
    EXPECT_TRUE(harness.findText(hint).empty()) << "it fades by itself";
    postChange();
    show();
    EXPECT_TRUE(harness.findText(hint).empty()) << "once only";
}

TEST_F(GoldAndEnergyTest, EnergyGrantedAboveTheCapIsNotCutByARunningInterval) {
    profile().energy = 10;
    profile().energyTimerStart = BoPoint::getNowTime();
    GoldAndEnergy* display = show();
    ASSERT_TRUE(ticking(display));
    // Energy rises past the cap in the middle of an interval. The change must stop the tick, or
    // the interval's end could cut 14 back to 12.
    profile().energy = 14;
    postChange();
    EXPECT_EQ(display->getEnergyLabel()->getString(), "12;2");
    EXPECT_FALSE(ticking(display));
    wait(400);
    EXPECT_EQ(profile().energy, 14);
}

TEST_F(GoldAndEnergyTest, SpendingAtTheCapRestartsTheInterval) {
    GoldAndEnergy* display = show();
    // Time spent at full energy must not count towards the next point.
    wait(100);
    player->addPower(-1);
    const int spentAt = BoPoint::getNowTime();
    // addPower sets the start itself, before the display hears of the change.
    EXPECT_EQ(profile().energyTimerStart, spentAt);
    postChange();
    EXPECT_EQ(display->getEnergyLabel()->getString(), "11");
    EXPECT_LT(display->getEnergyBar()->getPercentage(), 1);
    EXPECT_TRUE(ticking(display));
    // 170 s fall short of the interval; the 11 that follow bring it to 181.
    wait(170);
    EXPECT_EQ(profile().energy, 11);
    wait(11);
    EXPECT_EQ(profile().energy, 12);
    EXPECT_EQ(display->getEnergyLabel()->getString(), "12");
}

TEST_F(GoldAndEnergyTest, SpendingFromAboveTheCapStartsAFreshInterval) {
    profile().energy = 15;
    GoldAndEnergy* display = show();
    // Starting above the cap, no start time exists to carry on from, so the interval must begin at
    // the moment of spending.
    player->addPower(-5);  // 10 of 12, and no interval was running
    postChange();
    EXPECT_EQ(profile().energy, 10);
    EXPECT_EQ(profile().energyTimerStart, BoPoint::getNowTime());
    EXPECT_EQ(display->getEnergyLabel()->getString(), "10");
    // 179 s and then 181 s lie on either side of the interval's end.
    wait(179);
    EXPECT_EQ(profile().energy, 10);
    wait(2);
    EXPECT_EQ(profile().energy, 11);
}

TEST_F(GoldAndEnergyTest, ClockSetBackTakesNoEnergy) {
    profile().energy = 5;
    // A start in the future makes the elapsed time negative; it must neither take energy away nor
    // give the bar a negative value.
    profile().energyTimerStart = BoPoint::getNowTime() + 1000;
    GoldAndEnergy* display = show();
    EXPECT_EQ(profile().energy, 5);
    EXPECT_FLOAT_EQ(display->getEnergyBar()->getPercentage(), 0);
}

// A stored start at the far end of int is a regeneration that began long ago, not one that never
// gives a point.
TEST_F(GoldAndEnergyTest, AStartAtTheLowestIntFillsEnergyToTheCap) {
    profile().energy = 5;
    profile().energyTimerStart = INT_MIN;
    GoldAndEnergy* display = show();
    EXPECT_EQ(profile().energy, 12);
    EXPECT_EQ(profile().energyTimerStart, 0);
    EXPECT_EQ(display->getEnergyLabel()->getString(), "12");
    EXPECT_FLOAT_EQ(display->getEnergyBar()->getPercentage(), 100);
    EXPECT_FALSE(ticking(display));
}

// ---- gold ----

TEST_F(GoldAndEnergyTest, GoldIsCutToTheCapWhenADisplayIsCreated) {
    profile().gold = 123456789;
    GoldAndEnergy* display = show();
    // The cut is made in the profile and saved, not just in the label.
    EXPECT_EQ(profile().gold, 99999999);
    EXPECT_EQ(display->getGoldLabel()->getString(), "99999999");
    EXPECT_EQ(savedProfile().gold, 99999999);
}

TEST_F(GoldAndEnergyTest, ChangesAreShownOnlyWhileOnStage) {
    // The reference keeps the display alive before it has a parent and after it is removed from
    // one.
    eng::RefPtr<GoldAndEnergy> display(GoldAndEnergy::create());
    profile().gold = 500;
    postChange();
    // Off stage the label still shows the gold of the new game, read when the display was created.
    EXPECT_EQ(display->getGoldLabel()->getString(), "20000");
    scene->addChild(display.get());
    postChange();
    EXPECT_EQ(display->getGoldLabel()->getString(), "500");
    display->removeFromParent();
    profile().gold = 600;
    postChange();
    EXPECT_EQ(display->getGoldLabel()->getString(), "500");
}

// ---- level ----

TEST_F(GoldAndEnergyTest, NewProfileShowsLevelOneRange) {
    GoldAndEnergy* display = show();
    EXPECT_EQ(display->getLevelLabel()->getString(), "1");
    EXPECT_EQ(display->getLevelStartExperience(), 0);
    EXPECT_EQ(display->getNextLevelExperience(), levelExperience(2));
    // Level 1 runs from 0 to 100 experience, so 50 fills half the bar.
    profile().experience = 50;
    postChange();
    EXPECT_FLOAT_EQ(display->getExperienceBar()->getPercentage(), 50);
    EXPECT_EQ(profile().level, 1);
}

TEST_F(GoldAndEnergyTest, TwoThresholdsGiveOneLevelPerConfirmedNotice) {
    GoldAndEnergy* display = show();
    // 250 experience passes the thresholds of level 2 at 100 and level 3 at 200, but one change
    // may raise the level by one step.
    profile().experience = levelExperience(3) + 50;
    profile().energy = 4;
    profile().energyTimerStart = BoPoint::getNowTime();
    postChange();
    EXPECT_EQ(profile().level, 2);
    EXPECT_EQ(display->getLevelLabel()->getString(), "2");
    EXPECT_EQ(profile().maxEnergy, levelCap(2));
    EXPECT_EQ(profile().energy, levelCap(2)) << "a level-up refills energy to the new cap";
    ASSERT_EQ(notices().size(), 1u);
    StoreAlert* notice = notices()[0];
    EXPECT_EQ(notice->getLocalZOrder(), GoldAndEnergy::kLevelNoticeZ);
    // Level 2's row in the table: 10 × 2 gold and 2 popularity.
    EXPECT_EQ(notice->getRewardGold(), 20);
    EXPECT_EQ(notice->getRewardPopularity(), 2);
    EXPECT_TRUE(manager->levelUpPending);
    EXPECT_EQ(savedProfile().level, 2);

    // The open notice holds back level 3, although the experience for it is already there.
    postChange();  // another resource change while the notice is open
    EXPECT_EQ(profile().level, 2);
    EXPECT_EQ(notices().size(), 1u);

    harness.advance(0.5);  // the notice pops in
    // Read after the notice opened, so the difference shows that the gold is paid on confirming.
    const int goldBefore = profile().gold;
    ASSERT_TRUE(harness.tapPicture("button_confirm.png"));
    harness.step();
    EXPECT_EQ(profile().gold, goldBefore + 20);
    EXPECT_EQ(profile().level, 3);
    EXPECT_EQ(display->getNextLevelExperience(), levelExperience(4));
    // 250 lies halfway between level 3 at 200 and level 4 at 300.
    EXPECT_NEAR(display->getExperienceBar()->getPercentage(), 50, 0.01f);
    ASSERT_EQ(notices().size(), 1u) << "the first notice closed, the second opened";
    EXPECT_EQ(notices()[0]->getRewardGold(), 30);
}

TEST_F(GoldAndEnergyTest, TopLevelRepeatsItsRefreshWithoutANotice) {
    profile().level = 60;
    profile().experience = levelExperience(60) + 10;
    GoldAndEnergy* display = show();
    EXPECT_EQ(display->getNextLevelExperience(), -1);
    // Two rounds, because at the top level the same refresh runs on each change and must leave the
    // same state.
    for (int change = 0; change < 2; ++change) {
        eng::LogCapture::start();
        postChange();
        EXPECT_TRUE(eng::LogCapture::contains("等级提升"));
        EXPECT_EQ(profile().level, 60);
        // The cap is set to 71 although energy stays at 12.
        EXPECT_EQ(profile().maxEnergy, levelCap(60));
        EXPECT_EQ(display->getLevelStartExperience(), levelExperience(60));
        EXPECT_EQ(display->getNextLevelExperience(), -1);
        EXPECT_FLOAT_EQ(display->getExperienceBar()->getPercentage(), 0);
    }
    EXPECT_TRUE(notices().empty());
    EXPECT_EQ(profile().energy, 12) << "no refill at the top level";
}

TEST_F(GoldAndEnergyTest, ReachingTheTopLevelOpensNoNotice) {
    profile().level = 59;
    // Exactly the threshold of level 60, so reaching the value is enough to rise.
    profile().experience = levelExperience(60);
    show();
    postChange();
    EXPECT_EQ(profile().level, 60);
    EXPECT_TRUE(notices().empty());
}

TEST_F(GoldAndEnergyTest, TheHighestIntLevelStaysAtTheTopLevel) {
    profile().level = INT_MAX;
    profile().experience = INT_MAX;
    GoldAndEnergy* display = show();
    postChange();
    EXPECT_EQ(profile().level, 60);
    EXPECT_EQ(display->getLevelLabel()->getString(), "60");
    EXPECT_EQ(profile().maxEnergy, levelCap(60));
}

// A level the table does not describe is never reached, and its missing cap is not a cap of 0.
TEST_F(GoldAndEnergyTest, LevelsMissingFromTheTableAreNotGained) {
    std::ofstream(dataFolder() / "data" / "Levelplist.plist") << levelTableXml({2});
    eng::LogCapture::start();
    GoldAndEnergy* display = show();
    EXPECT_TRUE(eng::LogCapture::contains("data/Levelplist.plist: level 2 has no column 0"));
    profile().experience = 5000;
    postChange();
    EXPECT_EQ(profile().level, 1);
    EXPECT_EQ(profile().maxEnergy, 12);
    EXPECT_EQ(display->getLevelLabel()->getString(), "1");
    EXPECT_TRUE(notices().empty());

    // Level 3 is described but reached from level 2, whose cap the table does not give.
    profile().level = 2;
    profile().experience = levelExperience(3);
    show();
    postChange();
    EXPECT_EQ(profile().level, 3);
    EXPECT_EQ(profile().maxEnergy, levelCap(3));
    ASSERT_EQ(notices().size(), 1u);
    EXPECT_EQ(notices()[0]->getRewardGold(), 30);
}

TEST_F(GoldAndEnergyTest, NegativeExperienceIsClearedOnAChange) {
    show();
    profile().experience = -30;
    postChange();
    EXPECT_EQ(profile().experience, 0);
}

// ---- popularity ----

TEST_F(GoldAndEnergyTest, PopularityRankNoticeOpensAtTheThresholdOncePerDisplay) {
    show();
    // One below the first threshold of 50.
    profile().popularity = 49;
    postChange();
    EXPECT_TRUE(notices().empty());

    profile().popularity = 50;
    postChange();
    ASSERT_EQ(notices().size(), 1u);
    EXPECT_EQ(notices()[0]->getLocalZOrder(), GoldAndEnergy::kPopularNoticeZ);
    EXPECT_EQ(notices()[0]->getRewardGold(), 500);
    EXPECT_EQ(notices()[0]->getRewardEnergy(), 2);

    // The notice needs time to pop in before it can be tapped.
    harness.advance(0.5);
    harness.tap({320, 568});  // the panel is the button
    harness.step();
    EXPECT_EQ(profile().popularityRank, 1);
    // The 20000 of a new game plus the reward of 500, paid on the tap.
    EXPECT_EQ(profile().gold, 20500);
    EXPECT_TRUE(notices().empty());

    profile().popularity = 100;  // the next rank's threshold
    postChange();
    EXPECT_TRUE(notices().empty()) << "one popularity notice per display";

    auto* next = eng::Scene::create();
    harness.runScene(next);
    harness.step();
    // show() and notices() work on this member, so it must follow the scene change; the old
    // display goes off stage with the old scene.
    scene = next;
    show();
    ASSERT_EQ(notices().size(), 0u) << "creating a display checks nothing";
    postChange();
    ASSERT_EQ(notices().size(), 1u);
    // Rank 1 was stored in the profile, so the new display offers the second rank's reward.
    EXPECT_EQ(notices()[0]->getRewardGold(), 1000);
    EXPECT_EQ(notices()[0]->getRewardEnergy(), 4);
}

TEST_F(GoldAndEnergyTest, TopPopularityRankHasNoNextRank) {
    // Rank 9 is the last, so even a huge popularity finds no threshold to pass.
    profile().popularityRank = 9;
    profile().popularity = 1000000;
    show();
    postChange();
    EXPECT_TRUE(notices().empty());
}

// ---- plates ----

TEST_F(GoldAndEnergyTest, PlatesSlideInAndOut) {
    GoldAndEnergy* display = show(true);
    // The plates' centres lie 36 points below the top of the 1136-point window.
    const float top = 1136 - 36;
    EXPECT_LT(display->getEnergyButton()->getPositionX(), 0);
    EXPECT_GT(display->getCoinButton()->getPositionX(), 640);
    harness.advance(0.5);
    EXPECT_EQ(display->getEnergyButton()->getPosition(), eng::Vec2(105, top));
    EXPECT_EQ(display->getLevelButton()->getPosition(), eng::Vec2(296, top));
    EXPECT_EQ(display->getCoinButton()->getPosition(), eng::Vec2(512, top));

    display->moveAllOut();
    harness.advance(0.5);
    // Half a window width beyond the edges: −320 on the left, and 640 + 320 = 960 on the right for
    // the coin plate.
    EXPECT_EQ(display->getEnergyButton()->getPosition(), eng::Vec2(-320, top));
    EXPECT_EQ(display->getLevelButton()->getPosition(), eng::Vec2(-320, top));
    EXPECT_EQ(display->getCoinButton()->getPosition(), eng::Vec2(960, top));
}

TEST_F(GoldAndEnergyTest, OnlyEnergyHidesLevelAndGold) {
    GoldAndEnergy* display = show();
    display->onlyEnergy();
    EXPECT_TRUE(display->getEnergyButton()->isVisible());
    EXPECT_FALSE(display->getLevelButton()->isVisible());
    EXPECT_FALSE(display->getCoinButton()->isVisible());
    // The gold number vanishes along with its plate, so no text is left hanging without a
    // background.
    EXPECT_EQ(harness.findText("20000").size(), 0u);
    EXPECT_EQ(harness.findText("12").size(), 1u);
}

}  // namespace
