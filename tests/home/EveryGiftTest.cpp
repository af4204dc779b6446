#include "home/EveryGift.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HubFixture.h"
#include "core/BoPoint.h"
#include "eng/Clock.h"
#include "eng/Director.h"
#include "eng/EventDispatcher.h"
#include "eng/EventListenerTouchOneByOne.h"
#include "eng/LabelAtlas.h"
#include "eng/Layer.h"
#include "eng/Menu.h"
#include "eng/MenuItemSprite.h"
#include "eng/NotificationCenter.h"
#include "eng/RecordingAudio.h"
#include "eng/Sprite.h"
#include "ui/StoreAlert.h"

namespace {

// The board over an empty scene, with the hub's atlas loaded as the hub would have it.
class EveryGiftTest : public HubFixture {
protected:
    // The base fixture comes first because the harness is needed right after it. The atlas is
    // loaded by hand since no hub is entered here, and the board's pictures come from it.
    void SetUp() override {
        HubFixture::SetUp();
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("TMain_default.plist");
        scene = eng::Scene::create();
        harness->runScene(scene);
        harness->advance(0.6);
        // The name must match the posted one letter for letter, odd spelling included, or
        // resourcePosts stays 0.
        eng::NotificationCenter::getInstance()->addObserver(
            &observer, [this](eng::Ref*) { ++resourcePosts; }, "changeResourece");
    }

    // The observer and the counter are members of this fixture, so the registration has to go
    // before they do.
    void TearDown() override {
        eng::NotificationCenter::getInstance()->removeAllObservers(&observer);
        HubFixture::TearDown();
    }

    // The profile is filled in before the board is made, so the board opens on these values.
    // dayCount is the number of sign-ins already done. With deanUnlocked left at 1 the Dean notice
    // stays away, but low day counts still bring up the day-count notice, which covers the board
    // until it is closed.
    EveryGift* open(int dayCount, int deanUnlocked = 1) {
        player->boPlayermodel.signInDays = dayCount;
        player->boPlayermodel.deanUnlocked = deanUnlocked;
        gift = EveryGift::create();
        scene->addChild(gift, MainLayer::kDailyGiftZ);
        harness->advance(0.5);
        return gift;
    }

    // Cycle days whose cells carry a check mark, in the order they were put there.
    std::vector<int> markedDays() const {
        // Works back from position to day by comparing each check mark with all the cell centres.
        // A mark that sits on no cell is left out, so a misplaced one shows as a missing day.
        std::vector<int> days;
        for (eng::Node* child : gift->getBoard()->getChildren()) {
            if (child->getPictureName() != "signin_btn_check.png") continue;
            for (int day = 1; day <= EveryGift::kCycleDays; ++day)
                if (child->getPosition() == EveryGift::cellCentre(day)) days.push_back(day);
        }
        return days;
    }

    // The first alert among the board's direct children, or null when no notice is open.
    StoreAlert* notice() const {
        for (eng::Node* child : gift->getChildren())
            if (auto* alert = dynamic_cast<StoreAlert*>(child)) return alert;
        return nullptr;
    }

    // Clearing the recorded sounds first makes effectsPlayed cover this tap alone. The assertion
    // returns from this helper only; a calling test goes on with its next line.
    void signIn() {
        harness->audio().clearCalls();
        ASSERT_TRUE(harness->tapPicture("signin_btn_today.png"));
    }

    std::string todayPicture() const { return gift->getTodayItem()->getNormalImage()->getPictureName(); }

    void screenshot(const std::string& name) const {
        std::filesystem::create_directories(PELLOWIN_BUILD_DATA "/../screenshots");
        ASSERT_TRUE(harness->saveScreenshot(PELLOWIN_BUILD_DATA "/../screenshots/" + name + ".png"));
    }

    eng::Scene* scene = nullptr;
    EveryGift* gift = nullptr;
    struct Observer : eng::Ref {
    } observer;
    int resourcePosts = 0;
};

// One expected payment. owned points to the profile list that receives the item; on a gold day it
// is null and item is "".
struct RewardCase {
    int dayCount;
    int gold;
    TextList BoPlayerModel::*owned;
    const char* item;
};

// Both calendars, at the edges of every run of equal rewards.
const RewardCase kRewards[] = {
    {1, 0, &BoPlayerModel::ownedEye, "13"},
    {2, 0, &BoPlayerModel::ownedHair, "3"},
    {3, 100, nullptr, ""},
    {6, 100, nullptr, ""},
    {7, 0, &BoPlayerModel::ownedSuit, "70"},
    {8, 200, nullptr, ""},
    {11, 200, nullptr, ""},
    {12, 0, &BoPlayerModel::ownedNeck, "1"},
    {13, 300, nullptr, ""},
    {17, 300, nullptr, ""},
    {18, 0, &BoPlayerModel::ownedShoe, "5"},
    {19, 400, nullptr, ""},
    {23, 400, nullptr, ""},
    {24, 0, &BoPlayerModel::ownedBody, "7"},
    {25, 500, nullptr, ""},
    {29, 500, nullptr, ""},
    {30, 0, &BoPlayerModel::ownedSuit, "76"},
    {31, 100, nullptr, ""},
    {35, 100, nullptr, ""},
    {36, 200, nullptr, ""},
    {41, 200, nullptr, ""},
    {42, 400, nullptr, ""},
    {43, 300, nullptr, ""},
    {47, 300, nullptr, ""},
    {48, 600, nullptr, ""},
    {49, 400, nullptr, ""},
    {53, 400, nullptr, ""},
    {54, 800, nullptr, ""},
    {55, 500, nullptr, ""},
    {59, 500, nullptr, ""},
    {60, 1000, nullptr, ""},
    {61, 100, nullptr, ""},
    {72, 400, nullptr, ""},
    {90, 1000, nullptr, ""},
};

// From day 31 on all rewards are gold: day 12 pays a necklace, day 42 pays 400. Days past 60
// repeat the second calendar, so 61 pays like 31, 72 like 42 and 90 like 60.
TEST(EveryGiftCalendar, PaysEachDayOfBothCalendars) {
    for (const RewardCase& c : kRewards) {
        const EveryGift::Reward reward = EveryGift::rewardFor(c.dayCount);
        EXPECT_EQ(reward.gold, c.gold) << "day count " << c.dayCount;
        EXPECT_EQ(reward.owned, c.owned) << "day count " << c.dayCount;
        // Compares characters, and a null pointer does not equal "", so a gold day must still
        // return an empty string.
        EXPECT_STREQ(reward.item, c.item) << "day count " << c.dayCount;
    }
}

// Cells fill rows of six from the top left, 96 apart across and 112 apart down. Day 30 is the
// sixth in the fifth row: x = 80 + 5 × 96 = 560, y = 672 − 4 × 112 = 224.
TEST(EveryGiftCalendar, CellsAndMarksFollowTheCycle) {
    EXPECT_EQ(EveryGift::cellCentre(1), eng::Vec2(80, 672));
    EXPECT_EQ(EveryGift::cellCentre(6), eng::Vec2(560, 672));
    EXPECT_EQ(EveryGift::cellCentre(7), eng::Vec2(80, 560));
    EXPECT_EQ(EveryGift::cellCentre(30), eng::Vec2(560, 224));
    // The day within the cycle runs from 1 to 30, so 30 stays 30 and 31 starts again at 1.
    const std::pair<int, int> cycleDays[] = {{1, 1}, {29, 29}, {30, 30}, {31, 1}, {42, 12}, {60, 30}, {61, 1}};
    for (auto [count, day] : cycleDays) EXPECT_EQ(EveryGift::cycleDay(count), day) << count;
    // The marks to show on opening run from 0 to 29: after 30 sign-ins the next board starts
    // empty. This is where it differs from cycleDay, which gives 30 for the same count.
    const std::pair<int, int> marks[] = {{0, 0}, {5, 5}, {29, 29}, {30, 0}, {35, 5}, {59, 29}, {60, 0}, {61, 1}};
    for (auto [count, shown] : marks) EXPECT_EQ(EveryGift::markedDays(count), shown) << count;
}

TEST_F(EveryGiftTest, TheFirstSignInPaysTheEyesAndMarksDayOne) {
    const int gold = player->boPlayermodel.gold;
    open(0);
    EXPECT_TRUE(shows("signin_bg.png"));
    EXPECT_TRUE(markedDays().empty());
    ASSERT_NE(notice(), nullptr) << "the day-count notice";
    // The notice has to go before the sign-in button is tapped, and its removal is given two
    // frames.
    harness->tapPicture("button_close.png");
    harness->step(2);
    ASSERT_EQ(notice(), nullptr);

    signIn();
    harness->advance(0.6);
    const BoPlayerModel& profile = player->boPlayermodel;
    EXPECT_EQ(profile.signInDays, 1);
    // The new profile already owns "1"; the first day's item is added behind it. Gold stays as it
    // was, since a day pays either an item or gold.
    EXPECT_EQ(profile.ownedEye, (TextList{"1", "13"}));
    EXPECT_EQ(profile.gold, gold);
    EXPECT_EQ(markedDays(), std::vector<int>{1});
    screenshot("every-gift-first-day");
}

TEST_F(EveryGiftTest, SigningInPaysSavesAndTurnsTheButtonIntoClose) {
    const int gold = player->boPlayermodel.gold;
    open(9);
    // Time passes between opening and signing in, so a sign-in time taken when the board opened
    // would be 1234 seconds off below.
    harness->moveClock(1234);
    signIn();

    // A reference to the live profile, so the checks further down see later changes too.
    const BoPlayerModel& profile = player->boPlayermodel;
    EXPECT_EQ(profile.signInDays, 10);
    EXPECT_EQ(profile.gold, gold + 200);
    EXPECT_EQ(profile.lastSignInTime, BoPoint::getNowTime());
    EXPECT_EQ(resourcePosts, 1);
    EXPECT_EQ(harness->audio().effectsPlayed(), (std::vector<std::string>{"sound_1.mp3", "sound_2.mp3"}));
    // Reads the stored text into a fresh model while the mark is still growing, so the save cannot
    // be waiting for the animation or for closing.
    const BoPlayerModel saved = [] {
        BoPlayerModel model;
        Player::readProfileText(model, WhyUserDefault::shared()->loadString(Player::kProfileKey));
        return model;
    }();
    EXPECT_EQ(saved.signInDays, 10);
    EXPECT_EQ(saved.gold, gold + 200);
    EXPECT_EQ(saved.lastSignInTime, profile.lastSignInTime);

    EXPECT_EQ(todayPicture(), "signin_btn_close.png");
    // The one button changes its picture at once but takes no taps until the mark has grown; a
    // quick second tap can then neither pay again nor close the board.
    EXPECT_FALSE(gift->getTodayItem()->isEnabled()) << "while the mark grows";
    harness->tapPicture("signin_btn_close.png");
    EXPECT_EQ(profile.signInDays, 10) << "a tap while the mark grows does nothing";
    harness->advance(0.5);
    EXPECT_TRUE(gift->getTodayItem()->isEnabled());
    EXPECT_EQ(markedDays(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    screenshot("every-gift-day-10");

    // Closing takes the board out of the scene, which could free it; this reference keeps it alive
    // for the getParent check.
    eng::RefPtr<EveryGift> kept(gift);
    harness->audio().clearCalls();
    ASSERT_TRUE(harness->tapPicture("signin_btn_close.png"));
    EXPECT_EQ(gift->getParent(), nullptr) << "closing removes the board";
    EXPECT_EQ(profile.signInDays, 10) << "closing pays nothing";
    EXPECT_EQ(harness->audio().effectsPlayed(), std::vector<std::string>{"sound_1.mp3"});
}

TEST_F(EveryGiftTest, TheThirtiethDayEndsTheFirstCalendar) {
    // Opens with 29 marks; the thirtieth completes the grid and pays the suit.
    open(29);
    EXPECT_TRUE(shows("signin_bg.png"));
    EXPECT_EQ(markedDays().size(), 29u);
    signIn();
    harness->advance(0.6);
    EXPECT_EQ(player->boPlayermodel.ownedSuit, (TextList{"0", "76"}));
    EXPECT_EQ(markedDays().size(), 30u);
    harness->tapPicture("signin_btn_close.png");

    // Opening again with a count of 30 must show the second calendar's background and an empty
    // grid, not thirty marks.
    open(player->boPlayermodel.signInDays);
    EXPECT_TRUE(shows("signin_bg2.png"));
    EXPECT_FALSE(shows("signin_bg.png"));
    EXPECT_TRUE(markedDays().empty());
    screenshot("every-gift-second-calendar");
}

TEST_F(EveryGiftTest, LaterCyclesPayGoldAndMarkTheirOwnDay) {
    struct Case {
        int before, gold, day;
    };
    // Counts before signing in. 59 leads to day count 60, cell 30 and 1000 gold; 41 to 42, cell 12
    // and 400 gold; 30 to 31, cell 1 and 100 gold.
    for (const Case c : {Case{59, 1000, 30}, Case{41, 400, 12}, Case{30, 100, 1}}) {
        // Read anew in each pass, because the gold from earlier passes stays in the profile.
        const int gold = player->boPlayermodel.gold;
        const TextList suits = player->boPlayermodel.ownedSuit;
        open(c.before);
        EXPECT_TRUE(shows("signin_bg2.png")) << c.before;
        signIn();
        harness->advance(0.6);
        EXPECT_EQ(player->boPlayermodel.gold, gold + c.gold) << c.before;
        EXPECT_EQ(player->boPlayermodel.ownedSuit, suits) << c.before;
        // The new mark is added after those shown on opening, so it comes last in the list. For 41
        // that makes 11 marks plus 1, ending at day 12.
        EXPECT_EQ(markedDays().back(), c.day) << c.before;
        EXPECT_EQ(static_cast<int>(markedDays().size()), EveryGift::markedDays(c.before) + 1) << c.before;
        harness->tapPicture("signin_btn_close.png");
        harness->step();
    }
}

// The count of 11 makes this sign-in day 12, which lies between runs of 200 and 300 gold but pays
// an item.
TEST_F(EveryGiftTest, TheTwelfthDayOfTheFirstCalendarPaysANecklaceNotGold) {
    const int gold = player->boPlayermodel.gold;
    open(11);
    signIn();
    EXPECT_EQ(player->boPlayermodel.gold, gold);
    EXPECT_EQ(player->boPlayermodel.ownedNeck, (TextList{"0", "1"}));
}

TEST_F(EveryGiftTest, AnItemAlreadyOwnedIsNotListedTwice) {
    // Day 2 pays hair item "3", which is put in the list beforehand. The sign-in must still count
    // as a day, and the log tells that the item was already there.
    player->boPlayermodel.ownedHair = {"1", "3"};
    open(1);
    harness->tapPicture("button_close.png");
    harness->step(2);
    signIn();
    EXPECT_EQ(player->boPlayermodel.ownedHair, (TextList{"1", "3"}));
    EXPECT_EQ(player->boPlayermodel.signInDays, 2);
    EXPECT_TRUE(harness->logged("EveryGift: item 3 of day 2 is already owned"));
}

TEST_F(EveryGiftTest, NoticesOnOpening) {
    // Four sign-ins with Dean still locked bring up the plain notice, whose number is expected as
    // the panel's first child.
    open(4, 0);
    ASSERT_NE(notice(), nullptr);
    const auto* days = dynamic_cast<eng::LabelAtlas*>(notice()->getPanel()->getChildren().front());
    ASSERT_NE(days, nullptr);
    EXPECT_EQ(days->getString(), "4");
    EXPECT_EQ(player->boPlayermodel.deanUnlocked, 0) << "Dean waits for the sixth day";
    screenshot("every-gift-day-count-notice");
    // Takes this board away so the next one does not open on top of it.
    gift->removeFromParentAndCleanup(true);

    // At six sign-ins with Dean locked, opening alone unlocks him; no sign-in is made, so the save
    // checked below must come from the opening.
    open(6, 0);
    EXPECT_FALSE(harness->findText("新人物迪恩解锁，外出去酒吧触发你的美丽邂逅吧!").empty());
    EXPECT_EQ(player->boPlayermodel.deanUnlocked, 1);
    BoPlayerModel saved;
    Player::readProfileText(saved, WhyUserDefault::shared()->loadString(Player::kProfileKey));
    EXPECT_EQ(saved.deanUnlocked, 1) << "the unlock is saved at once";
    gift->removeFromParentAndCleanup(true);

    open(6, 1);
    EXPECT_EQ(notice(), nullptr) << "Dean is announced once";
}

TEST_F(EveryGiftTest, NothingBeneathTheBoardTakesATouch) {
    int touchesBeneath = 0;
    auto* listener = eng::EventListenerTouchOneByOne::create();
    // Counts the touch and claims it by returning true, so a touch let through by the board would
    // be seen here.
    listener->onTouchBegan = [&](eng::Touch*, eng::Event*) { return ++touchesBeneath, true; };
    eng::Layer* beneath = eng::Layer::create();
    scene->addChild(beneath);
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, beneath);
    // Opened after the layer was added, so the board lies above it. The two taps fall below and
    // above the rows of cells, where the board must still keep them from passing through.
    open(12);
    harness->tap({40, 40});
    harness->tap({320, 1100});
    EXPECT_EQ(touchesBeneath, 0);
}

// The board as the hub offers it, with the wall clock moved by hand between visits.
class EveryGiftAtHubTest : public HubFixture {
protected:
    // Null when the hub has not offered the board, which is how the tests tell whether a sign-in
    // is due.
    EveryGift* board() const {
        for (eng::Node* child : hub->getChildren())
            if (auto* gift = dynamic_cast<EveryGift*>(child)) return gift;
        return nullptr;
    }

    // As going elsewhere does: the hub takes its atlas with it when it leaves.
    void leaveHub() {
        harness->runScene(eng::Scene::create());
        harness->step();
    }

    // Frames move the wall clock too, so visits are timed from the clock itself.
    void clockTo(int64_t seconds) {
        // moveClock takes a distance, so the target is turned into one. The subtraction is done in
        // whole microseconds before dividing: from 5.25 s to 6 s is 750000 / 1e6 = 0.75.
        harness->moveClock(static_cast<double>(seconds * 1000000 - eng::Clock::nowMicroseconds()) / 1e6);
    }

    // Enters the hub; when the board is offered, signs in and closes it.
    bool collectAtHub(const std::string& screenshotName = "") {
        // Leaving first makes every call a fresh visit, also when the hub is already open. The
        // result is false when no board is offered, and then nothing was tapped.
        leaveHub();
        enterHub();
        if (!board()) return false;
        // Up to this count a notice may cover the board. The tap's result is not checked, as there
        // may be none to close.
        if (player->boPlayermodel.signInDays <= EveryGift::kDeanAfterDays) harness->tapPicture("button_close.png");
        harness->step(2);
        EXPECT_TRUE(harness->tapPicture("signin_btn_today.png"));
        // The close button is disabled while the mark grows, so tapping it earlier would leave the
        // board open.
        harness->advance(0.6);
        if (!screenshotName.empty()) {
            std::filesystem::create_directories(PELLOWIN_BUILD_DATA "/../screenshots");
            harness->saveScreenshot(PELLOWIN_BUILD_DATA "/../screenshots/" + screenshotName + ".png");
        }
        harness->tapPicture("signin_btn_close.png");
        harness->step();
        EXPECT_EQ(board(), nullptr) << "closed";
        return true;
    }
};

TEST_F(EveryGiftAtHubTest, OneSignInADayAndAGapSkipsNoReward) {
    BoPlayerModel& profile = player->boPlayermodel;
    // A last sign-in at time 0 lies more than a day back, so the first visit offers the board.
    profile.lastSignInTime = 0;
    const int gold = profile.gold;
    ASSERT_TRUE(collectAtHub("every-gift-over-hub"));
    EXPECT_EQ(profile.signInDays, 1);
    EXPECT_EQ(profile.ownedEye, (TextList{"1", "13"}));

    harness->moveClock(3600);
    EXPECT_FALSE(collectAtHub()) << "not twice in one day";
    // Sets the clock to an exact distance from the stored sign-in time: 86399 seconds are too few,
    // and the full 86400 below are enough.
    clockTo(profile.lastSignInTime + 86400 - 1);
    EXPECT_FALSE(collectAtHub()) << "a second short of a day";
    EXPECT_EQ(profile.signInDays, 1);

    clockTo(profile.lastSignInTime + 86400);
    ASSERT_TRUE(collectAtHub()) << "the next day";
    EXPECT_EQ(profile.signInDays, 2);
    EXPECT_EQ(profile.ownedHair, (TextList{"1", "3"}));

    harness->moveClock(10 * 86400);
    ASSERT_TRUE(collectAtHub()) << "after ten days away";
    EXPECT_EQ(profile.signInDays, 3) << "missed days are neither paid nor counted";
    // The sum over all three sign-ins: days 1 and 2 paid items, and day 3 paid 100 gold despite
    // the ten days away.
    EXPECT_EQ(profile.gold, gold + 100);
}

TEST_F(EveryGiftAtHubTest, DayThirtyEndsTheCycleAndTheNextIsTheGoldCalendar) {
    BoPlayerModel& profile = player->boPlayermodel;
    profile.signInDays = 29;
    profile.deanUnlocked = 1;
    // A full day back, so the hub offers the thirtieth sign-in at once.
    profile.lastSignInTime = BoPoint::getNowTime() - 86400;
    const int gold = profile.gold;
    ASSERT_TRUE(collectAtHub());
    EXPECT_EQ(profile.ownedSuit, (TextList{"0", "76"}));

    harness->moveClock(86400);
    leaveHub();
    enterHub();
    ASSERT_NE(board(), nullptr);
    EXPECT_TRUE(shows("signin_bg2.png"));
    EXPECT_TRUE(harness->findPicture("signin_btn_check.png").empty());
    harness->tapPicture("signin_btn_today.png");
    harness->advance(0.6);
    EXPECT_EQ(profile.signInDays, 31);
    // gold was read before day 30, so a difference of 100 shows that day 30 paid its suit alone
    // and day 31 paid from the second calendar.
    EXPECT_EQ(profile.gold, gold + 100);
    const std::vector<eng::Node*> marks = harness->findPicture("signin_btn_check.png");
    // The one mark belongs to the sign-in just made and sits on the first cell, which shows that
    // the thirty of the finished calendar were not carried over.
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0]->getPosition(), EveryGift::cellCentre(1));
}

}  // namespace
