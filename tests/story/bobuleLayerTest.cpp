#include <set>

#include "GameLifeFixture.h"

#include "eng/Label.h"
#include "eng/Menu.h"
#include "eng/ProgressTimer.h"
#include "eng/RefPtr.h"
#include "ui/StoreAlert.h"

namespace {

// A bubble without a normal image yields an empty string, so a comparison fails with a readable
// message instead of dereferencing null. The bubble itself must not be null.
std::string pictureOf(const BobuleMenuItem* bubble) {
    return bubble->getNormalImage() ? bubble->getNormalImage()->getPictureName() : "";
}

}  // namespace

// Work at place 2 with the three slots holding bubbles of the tests' own.
class BubbleTest : public GameLifeFixture {
protected:
    // Bubble 200, with the given power and energy, goes to slot 1 and is what bubble(0) returns;
    // 201 and 202 fill the others. The slots are written before open(), because a day that finds
    // none recorded draws ids of its own.
    void openWork(int power1, int energy1 = 0) {
        putBubble("200", power1, energy1);
        putBubble("201", 2, 0);
        putBubble("202", 2, 0);
        for (int k = 1; k <= 3; ++k) state("DB%db%d", 2, k) = std::to_string(199 + k);
        open("work", 2, 0);
    }

    // Opens the bubble of the slot and spends `taps` energy on it.
    void spend(int slot, int taps) {
        // Expects a closed bubble: the first tap opens it and each later one spends, so spend(0,
        // 0) merely opens. On a bubble already open the first tap would spend as well. A failed
        // ASSERT here leaves this helper, not the calling test.
        BobuleMenuItem* target = bubble(slot);
        ASSERT_NE(target, nullptr);
        tap(target);
        harness->step(2);
        for (int i = 0; i < taps; ++i) {
            tap(target);
            harness->step(2);
        }
    }
};

TEST_F(BubbleTest, ThreeTapsCompleteABubbleOfPowerThreeAndTheSlotRefills) {
    openWork(3);
    // A copy, so it keeps the old numbers; `after` below is a reference and shows the live ones.
    const BoPlayerModel before = player->boPlayermodel;
    // Held: the old bubble is freed once it leaves, and the test still reads it.
    eng::RefPtr<BobuleMenuItem> first = bubble(0);
    spend(0, 3);
    const BoPlayerModel& after = player->boPlayermodel;
    EXPECT_EQ(after.energy, before.energy - 3);
    EXPECT_EQ(after.experience, before.experience + 6);
    EXPECT_EQ(after.gold, before.gold + 12);
    EXPECT_EQ(state("Dmpower%d", 2), "3");
    EXPECT_EQ(state("Mmpao%d", 2), "0");  // work does not count bubbles
    EXPECT_EQ(first->progress, 3);
    // The menu is off between the completing tap and the refill, and is checked to be on again
    // once the new bubble stands in the slot.
    EXPECT_FALSE(day->bubbleLayer->bubbleMenu->isEnabled());

    harness->advance(0.6);
    EXPECT_EQ(pictureOf(first.get()), "blank.png");
    EXPECT_FALSE(first->isEnabled());
    harness->advance(0.5);  // 1 s after the completing tap
    EXPECT_TRUE(harness->logged("这里到底有没有刷新！！！！！！！！！！！！！！！！！！！！"));
    BobuleMenuItem* refill = bubble(0);
    ASSERT_NE(refill, nullptr);
    // Comparing addresses means something because `first` is still held: a freed bubble's address
    // could be given to the new one.
    ASSERT_NE(refill, first.get());
    EXPECT_TRUE(day->bubbleLayer->bubbleMenu->isEnabled());
    const TextList& shownIds = day->bubbleLayer->shownIds;
    // The new id must differ from all three ids shown at opening, the completed one included.
    EXPECT_NE(refill->bubbleId, "200");
    EXPECT_NE(refill->bubbleId, "201");
    EXPECT_NE(refill->bubbleId, "202");
    // shownIds counts slots from 0 and the stored entries from 1, so shownIds[0] pairs with slot
    // 1.
    EXPECT_EQ(shownIds[0], refill->bubbleId);
    EXPECT_EQ(state("DB%db%d", 2, 1), refill->bubbleId);
    EXPECT_NE(day->bubbleLayer->positions[0], day->bubbleLayer->positions[1]);
    EXPECT_NE(day->bubbleLayer->positions[0], day->bubbleLayer->positions[2]);

    // Every icon lands: 2 experience and 4 coins a tap; the last coin takes the old bubble away.
    harness->advance(2.5);
    // Three taps of 2 + 4 icons make 18 changes, one for each landing.
    EXPECT_EQ(resourceChanges, 18);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_TRUE(effectPlayed(4));
    EXPECT_TRUE(effectPlayed(5));
}

TEST_F(BubbleTest, OpenBubbleShowsItsBarAndWhatIsLeft) {
    openWork(3);
    spend(0, 1);
    BobuleMenuItem* open = bubble(0);
    EXPECT_EQ(pictureOf(open), BobuleMenuItem::kOpenPicture);
    ASSERT_NE(open->remainLabel, nullptr);
    // Power 3 less one tap leaves 2. The label is right at once, while the bar is read after 0.6
    // s, when it has reached a third.
    EXPECT_EQ(open->remainLabel->getString(), "2");
    EXPECT_FALSE(harness->findText("测试200").empty());
    harness->advance(0.6);
    EXPECT_NEAR(open->progressBar->getPercentage(), 100.0f / 3, 0.01f);
    EXPECT_TRUE(effectPlayed(7));
}

TEST_F(BubbleTest, OpeningOneBubbleClosesTheOthers) {
    openWork(3);
    tap(bubble(0));
    harness->step(2);
    tap(bubble(1));
    harness->step(2);
    EXPECT_EQ(pictureOf(bubble(0)), BobuleMenuItem::kClosedPicture);
    // Closing a bubble clears its bar pointer, so progressBar may be read only while the bubble is
    // open.
    EXPECT_EQ(bubble(0)->progressBar, nullptr);
    EXPECT_EQ(pictureOf(bubble(1)), BobuleMenuItem::kOpenPicture);
    // The closed one opens again rather than spending.
    const int energy = player->boPlayermodel.energy;
    tap(bubble(0));
    harness->step(2);
    EXPECT_EQ(player->boPlayermodel.energy, energy);
    EXPECT_EQ(pictureOf(bubble(0)), BobuleMenuItem::kOpenPicture);
}

// With power 1 a single tap completes the bubble. Tapping a neighbour closes the other bubbles,
// and that must not give the blank one its closed picture back while it waits on stage for its
// icons.
TEST_F(BubbleTest, CompletedBubbleWaitingForItsIconsIsNotReopened) {
    openWork(1);
    BobuleMenuItem* first = bubble(0);
    spend(0, 1);
    harness->advance(1.2);  // refilled; the old one is still blank on stage
    ASSERT_NE(first->getParent(), nullptr);
    tap(bubble(1));
    harness->step(2);
    EXPECT_EQ(pictureOf(first), "blank.png");
    EXPECT_EQ(pictureOf(bubble(0)), BobuleMenuItem::kClosedPicture);
}

TEST_F(BubbleTest, WithoutEnergyATapPostsNoPowerAndChangesNothing) {
    openWork(3);
    player->boPlayermodel.energy = 0;
    // Opening costs nothing, so this works at zero energy; the tap after the copy is the one that
    // is refused.
    spend(0, 0);
    const BoPlayerModel before = player->boPlayermodel;
    tap(bubble(0));
    harness->advance(1.0);
    const BoPlayerModel& after = player->boPlayermodel;
    EXPECT_EQ(after.energy, 0);
    EXPECT_EQ(after.experience, before.experience);
    EXPECT_EQ(after.gold, before.gold);
    EXPECT_EQ(state("Dmpower%d", 2), "0");
    EXPECT_EQ(bubble(0)->progress, 0);
    EXPECT_FLOAT_EQ(bubble(0)->progressBar->getPercentage(), 0);
    EXPECT_EQ(resourceChanges, 0);
    int alerts = 0;
    // Each child adds 1 if it is a StoreAlert and 0 otherwise, so the sum shows that exactly one
    // alert was raised.
    for (eng::Node* child : day->getChildren()) alerts += dynamic_cast<StoreAlert*>(child) != nullptr;
    EXPECT_EQ(alerts, 1);
}

TEST_F(BubbleTest, BubbleThatGivesEnergyBackSendsOneIconAPoint) {
    openWork(1, 2);
    const int energy = player->boPlayermodel.energy;
    // Held: the old bubble is freed once it leaves, and the test still reads it.
    eng::RefPtr<BobuleMenuItem> first = bubble(0);
    spend(0, 1);
    EXPECT_EQ(player->boPlayermodel.energy, energy - 1 + 2);
    harness->advance(1.5);
    EXPECT_NE(first->getParent(), nullptr);  // still waiting for the energy icons
    harness->advance(1.5);
    EXPECT_EQ(logCount("在这里进行判定后消除"), 2);
    // One tap sends 2 experience, 4 coin and 2 energy icons, 8 changes in all. The energy itself
    // was credited at the tap: 1 spent, 2 returned.
    EXPECT_EQ(resourceChanges, 2 + 4 + 2);
    EXPECT_TRUE(effectPlayed(3));
    EXPECT_EQ(first->getParent(), nullptr);
}

TEST_F(BubbleTest, BubblesStandAtDifferentSpotsOfThePositionList) {
    openWork(3);
    std::set<std::string> spots;
    for (const eng::Value& entry : player->boStoremodel.bubblePositions) spots.insert(entry.asString());
    const TextList& positions = day->bubbleLayer->positions;
    ASSERT_EQ(positions.size(), 3u);
    // A set drops duplicates, so a size of 3 proves that no two bubbles share a spot.
    EXPECT_EQ(std::set<std::string>(positions.begin(), positions.end()).size(), 3u);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(spots.contains(positions[k]));
        // An entry is text of the form "x|y"; both halves become integers and pass through spIOS1
        // before they are compared with the node's position.
        const TextList xy = BoPoint::split(positions[k], "|");
        EXPECT_EQ(bubble(k)->getPosition(), BoPoint::spIOS1(BoPoint::toInt(xy[0]), BoPoint::toInt(xy[1])));
        EXPECT_EQ(bubble(k)->getAnchorPoint(), eng::Vec2(0, 0.5f));
        EXPECT_EQ(bubble(k)->getOpacity(), 255);
    }
}

TEST_F(BubbleTest, FreshDayDrawsItsIdsAndRecordsThemInTheSlots) {
    // No slot is recorded for place 3 here, so the day has to draw. The ids must be distinct, lie
    // in 222 to 242 inclusive and be written back to the slots.
    open("work", 3, 0);
    const TextList& shownIds = day->bubbleLayer->shownIds;
    ASSERT_EQ(shownIds.size(), 3u);
    EXPECT_EQ(std::set<std::string>(shownIds.begin(), shownIds.end()).size(), 3u);
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        const int id = BoPoint::toInt(shownIds[k - 1]);
        EXPECT_GE(id, 222);
        EXPECT_LE(id, 242);
        EXPECT_EQ(state("DB%db%d", 3, k), shownIds[k - 1]);
    }
}

TEST_F(BubbleTest, ReopenedMissionShowsTheSameBubblesInTheSameSlots) {
    state("MBegan%d", 5) = std::to_string(now() - 60);
    state("Mid%d", 5) = "231";
    open("mission", 5, 1, 231, 4.0);
    // Copied by value, so the ids of the first opening are still there to compare after the day is
    // opened again.
    const TextList first = day->bubbleLayer->shownIds;
    spend(1, 1);
    harness->advance(0.6);
    open("mission", 5, 1, 231, 4.0);
    EXPECT_EQ(day->bubbleLayer->shownIds, first);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(bubble(k)->bubbleId, first[k]);
    // The power spent before the reopening is still counted afterwards.
    EXPECT_EQ(state("Mmpower%d", 5), "1");
}

TEST_F(BubbleTest, MissionCountsCompletedBubbles) {
    putBubble("1", 1, 0);
    state("MBegan%d", 5) = std::to_string(now() - 60);
    state("Mid%d", 5) = "231";
    for (int k = 1; k <= 3; ++k) state("MB%db%d", 5, k) = std::to_string(k);
    open("mission", 5, 1, 231, 4.0);
    spend(0, 1);
    // The same completion on a work day leaves this counter at 0.
    EXPECT_EQ(state("Mmpao%d", 5), "1");
    EXPECT_EQ(state("Mmpower%d", 5), "1");
}

// The opening's day: one bubble at a time, 23, 24, 25; three completions end it.
TEST_F(BubbleTest, TutorialDayWalksItsThreeBubblesAndEnds) {
    BoPlayerModel& profile = player->boPlayermodel;
    profile.tutorialDone = 0;
    for (const char* id : {"23", "24", "25"}) putBubble(id, 1, 0);
    open("mission", 5, 1, 5, 2.0);
    ASSERT_NE(day->bubbleLayer, nullptr);
    EXPECT_EQ(shown("button_quit.png"), 0u);
    EXPECT_EQ(day->timeFrame, nullptr);
    // Level requirement and gold are read before any tap, as the expected payouts below build on
    // them.
    const int nextLevel = day->hud->getNextLevelExperience();
    const int gold = profile.gold;
    for (const char* id : {"23", "24", "25"}) {
        SCOPED_TRACE(id);
        ASSERT_EQ(day->bubbleLayer->shownIds.size(), 1u);
        EXPECT_EQ(bubble(0)->bubbleId, id);
        EXPECT_EQ(day->resultMask, nullptr);
        spend(0, 1);
        harness->advance(1.2);
    }
    // The third completion brings no refill, so the slot still reports 25.
    EXPECT_EQ(bubble(0)->bubbleId, "25");
    harness->advance(2.5);
    EXPECT_EQ(state("Mmpao%d", 5), "3");
    ASSERT_NE(day->resultMask, nullptr);
    EXPECT_EQ(day->gainedExperience, nextLevel + 1);
    EXPECT_EQ(day->gainedGold, 100);
    EXPECT_EQ(day->gainedPopularity, 0);
    // Read after the bubbles have paid their experience, whereas `gold` was read before them. So
    // the gold check adds 3 * 4 from taps to the 100 reward, and the experience check adds the
    // reward alone.
    const int experience = profile.experience;
    ASSERT_TRUE(harness->tapPicture("button_confirm.png"));
    harness->step(2);
    EXPECT_EQ(profile.gold, gold + 3 * 4 + 100);
    EXPECT_EQ(profile.experience, experience + nextLevel + 1);
    EXPECT_EQ(state("Mmpao%d", 5), "0");
    EXPECT_EQ(manager->guideSteps, TextList{"guide4"});
    EXPECT_EQ(eng::Director::getInstance()->getRunningScene(), day->getParent());
}

TEST_F(BubbleTest, IconsLandOnTheirPlates) {
    openWork(3);
    spend(0, 1);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    // The first experience icon: 0.5 s out, 0.3 s of bobbing, 1 s of rest, 0.4 s to the plate.
    harness->advance(2.2 - 2 * eng::Harness::FRAME);
    // Several icons share a picture, so one of them within 2 points of the plate on both axes is
    // enough.
    const auto landed = [&](const char* picture, eng::Vec2 plate) {
        for (eng::Node* icon : harness->findPicture(picture)) {
            const eng::Vec2 at = eng::Harness::centreOf(icon);
            if (std::abs(at.x - plate.x) < 2 && std::abs(at.y - plate.y) < 2) return true;
        }
        return false;
    };
    EXPECT_TRUE(landed("work_img_lv.png", {216, win.height - 36}));
    harness->advance(0.2);  // the first coin
    EXPECT_TRUE(landed("work_img_coin.png", {win.width - 210, win.height - 36}));
}

// Closed, a bubble shows what it asks for as a pictogram: every bubble of the pack has one.
TEST_F(BubbleTest, EveryBubbleOfThePackShowsItsTaskWhileClosed) {
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("TBoble_default.plist");
    std::set<std::string> pictures;
    for (const auto& [id, record] : player->boStoremodel.missionBubbles) {
        eng::Sprite* closed = eng::Sprite::createWithSpriteFrameName(BobuleMenuItem::kClosedPicture);
        eng::RefPtr<BobuleMenuItem> item(BobuleMenuItem::create(closed, nullptr, nullptr, id, "DB2b1"));
        ASSERT_EQ(closed->getChildren().size(), 1u) << id;
        const std::string task = closed->getChildren().front()->getPictureName();
        EXPECT_EQ(task, item->taskPicture()) << id;
        EXPECT_NE(task, "bubble_sparkle.png") << "bubble " << id << " names no task";
        EXPECT_NE(eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(task), nullptr) << task;
        pictures.insert(task);
    }
    EXPECT_GT(pictures.size(), 40u);
}

TEST_F(BubbleTest, AClosedBubbleShowsItsTaskAgainAfterBeingOpen) {
    openWork(3);
    tap(bubble(0));
    harness->step(2);
    EXPECT_EQ(bubble(0)->getNormalImage()->getChildren().size(), 3u);  // bar, count, text
    tap(bubble(1));
    harness->step(2);
    const auto& closed = bubble(0)->getNormalImage()->getChildren();
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed.front()->getPictureName(), "bubble_sparkle.png");  // the test's own bubble names none
}
