#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../PanelLayout.h"
#include "StateLayerFixture.h"
#include "core/GameManager.h"
#include "core/Player.h"
#include "core/WhyUserDefault.h"
#include "eng/Director.h"
#include "eng/LabelAtlas.h"
#include "eng/Menu.h"
#include "eng/MenuItem.h"
#include "eng/Scene.h"
#include "eng/Sprite.h"
#include "home/MainLayer.h"
#include "home/StateLayer.h"
#include "story/EventLayer.h"
#include "story/GoOutLaye.h"
#include "ui/BoScrollview.h"
#include "ui/MaskLayer.h"
#include "ui/ResultPanel.h"
#include "ui/StoreAlert.h"
#include "ui/playerModelSprite.h"

namespace {

template <class T>
T* childOf(eng::Node* parent) {
    for (eng::Node* child : parent->getChildren())
        if (auto* found = dynamic_cast<T*>(child)) return found;
    return nullptr;
}

// Reads the stored profile text into a fresh model, so the result shows what was saved and not
// what the player object holds in memory.
TextList savedPhoneTasks() {
    BoPlayerModel saved;
    Player::readProfileText(saved, WhyUserDefault::shared()->loadString(Player::kProfileKey));
    return saved.phoneTasksInUse;
}

}  // namespace

class StateLayerSceneTest : public StateLayerFixture {
protected:
    // The jacket stays on, so this leaves an outfit that is incomplete rather than empty.
    void undress() { player->boPlayermodel.outfit["ptrouser"] = "0"; }

    // Tapping the row's state picture presses the row.
    bool tapRow(eng::MenuItemSprite* row) {
        // True means that the tap was sent, not that the row reacted; a disabled row gives true
        // too. A null row gives false, so asserting on the result reports a row that rowWithText
        // did not find.
        if (!row) return false;
        harness->tap(eng::Harness::centreOf(row));
        return true;
    }

    // Walks the whole tree under the reward mask with a stack of open nodes, so the numbers are
    // found at any depth. The mask must exist, so tap a finished row first.
    std::vector<std::string> rewardNumbers() const {
        std::vector<std::string> numbers;
        std::vector<eng::Node*> open = {stateLayer()->getRewardMask()};
        while (!open.empty()) {
            eng::Node* node = open.back();
            open.pop_back();
            if (auto* atlas = dynamic_cast<eng::LabelAtlas*>(node)) numbers.push_back(atlas->getString());
            for (eng::Node* child : node->getChildren()) open.push_back(child);
        }
        // Sorted as text, which makes the result independent of the walk's order: "30", "300", "5"
        // is in order because '3' comes before '5'.
        std::sort(numbers.begin(), numbers.end());
        return numbers;
    }
};

// ---- opening and the rows -----------------------------------------------------------------------

TEST_F(StateLayerSceneTest, TheListSlidesInWithPhoneRowsAboveTheNormalTasks) {
    // One row of each kind: task 4 can be claimed, 11 is under way and 23 is a social row.
    addTask(4, 500, 1, "欢迎礼物");
    addTask(11, 800, 1, "小有名气");
    addTask(23, 0, 0, "关注我们");
    player->boPlayermodel.phoneTasksInUse = {"230", "530"};
    startMission(4, 30, 0);  // 530 is at place 5, slot 4
    openList();

    ASSERT_NE(stateLayer(), nullptr);
    EXPECT_EQ(stateLayer()->getPanelLayer()->getPosition(), eng::Vec2(0, 0));
    ASSERT_EQ(stateLayer()->getPhoneItems().size(), 2u);
    // Two phone rows and three normal tasks, 104 high each.
    EXPECT_EQ(stateLayer()->getScrollView()->getContentSize().height, 104 * 5);

    eng::MenuItemSprite* waiting = rowWithText("电话任务230");
    ASSERT_NE(waiting, nullptr) << "a task whose mission has not started shows the call's words";
    EXPECT_EQ(waiting->getTag(), 1000);
    // A waiting row and a running one wear the same picture; the tag it sits under tells them
    // apart.
    EXPECT_EQ(stateOf(waiting, StateLayer::kNotStartedTag), "button_under way2.png");
    eng::MenuItemSprite* running = rowWithText("拍摄杂志封面");
    ASSERT_NE(running, nullptr) << "a started one shows its mission's words";
    EXPECT_EQ(running->getTag(), 1001);
    // The mission lasts 2 x 60 = 120 seconds and began 30 ago, which left 90 when it was set up;
    // the second that passes while the list opens makes it 89.
    EXPECT_EQ(countdownOf(running), "00:01:29") << "built 1.2 s after the 90 s left";
    EXPECT_EQ(stateOf(running, StateLayer::kStateTag), "button_under way2.png");

    EXPECT_GT(eng::Harness::centreOf(waiting).y, eng::Harness::centreOf(running).y);
    EXPECT_GT(eng::Harness::centreOf(running).y, eng::Harness::centreOf(rowWithText("欢迎礼物")).y);
    EXPECT_TRUE(rowWithText("欢迎礼物")->isEnabled());
    EXPECT_FALSE(rowWithText("小有名气")->isEnabled()) << "under way";
    EXPECT_TRUE(shows("button_finish.png"));
    EXPECT_TRUE(shows("button_under way.png"));
    EXPECT_TRUE(shows("button_follow.png"));
    EXPECT_FALSE(harness->findText("奖励：800金").empty());
    screenshot("list");
}

TEST_F(StateLayerSceneTest, TheContentsTasksFitTheirRows) {
    // Puts back the real table, which the fixture's SetUp had saved and emptied.
    player->boStoremodel.taskList = contentTasks();
    player->boPlayermodel.doneTasks = {"57", "58"};  // the list shows the two later guide tasks first
    player->boPlayermodel.phoneTasksInUse = {"230"};
    openList();
    for (size_t j = 0; j < stateLayer()->getListedTasks().size(); ++j) {
        const eng::ValueMap& task = stateLayer()->getListedTasks()[j];
        eng::MenuItemSprite* row = rowWithText(task.at("Name").asString());
        ASSERT_NE(row, nullptr) << task.at("Name").asString();
        const eng::Node *name = nullptr, *reward = nullptr;
        for (eng::Node* child : row->getChildren()) {
            auto* label = dynamic_cast<eng::Label*>(child);
            if (label && label->getString() == task.at("Name").asString()) name = label;
            if (label && label->getString() == "奖励：" + task.at("Gold").asString() + "金") reward = label;
        }
        ASSERT_TRUE(name && reward);
        EXPECT_LT(name->getBoundingBox().getMaxX(), reward->getBoundingBox().getMinX()) << task.at("Name").asString();
        EXPECT_LT(reward->getBoundingBox().getMaxX(), 420) << "clear of the state picture";
    }
    screenshot("content-list");
}

TEST_F(StateLayerSceneTest, TheHubBeneathCannotBeTouchedWhileTheListIsOpen) {
    addTask(11, 800, 1);
    openList();
    int presses = 0;
    eng::MenuItem* probe = eng::MenuItem::create([&presses](eng::Ref*) { ++presses; });
    probe->setContentSize({640, 1136});
    probe->setPosition(320, 568);
    eng::Menu* menu = eng::Menu::create(probe);
    menu->setPosition(0, 0);
    hub->addChild(menu, 50);  // under the list, over everything else of the hub

    harness->tap({320, 60});    // below the panel
    harness->tap({320, 1100});  // above it
    EXPECT_EQ(presses, 0);
    ASSERT_TRUE(harness->tapPicture("button_close.png"));
    harness->advance(1.0);
    harness->tap({320, 60});
    EXPECT_EQ(presses, 1) << "once closed the list blocks nothing";
}

// ---- normal tasks -------------------------------------------------------------------------------

TEST_F(StateLayerSceneTest, AClaimedTaskPaysItsGoldOnceAndLeavesTheList) {
    addTask(4, 500, 1, "欢迎礼物");
    addTask(11, 800, 1, "小有名气");
    openList();
    const int gold = player->boPlayermodel.gold;

    ASSERT_TRUE(tapRow(rowWithText("欢迎礼物")));
    EXPECT_EQ(player->boPlayermodel.gold, gold + 500);
    // A task with `only` set to 1 is noted as done when paid, which keeps it off the list from
    // then on.
    EXPECT_EQ(player->boPlayermodel.doneTasks, TextList{"4"});
    EXPECT_TRUE(effectPlayed(2));
    StoreAlert* notice = childOf<StoreAlert>(stateLayer());
    ASSERT_NE(notice, nullptr);
    harness->advance(0.5);
    EXPECT_FALSE(harness->findText("500").empty()) << "the notice shows the gold";
    EXPECT_EQ(rowWithText("欢迎礼物"), nullptr);
    ASSERT_TRUE(harness->tapPicture("button_confirm.png"));

    ASSERT_TRUE(tapRow(rowWithText("小有名气")));
    EXPECT_EQ(player->boPlayermodel.gold, gold + 500) << "a task under way pays nothing";
    // The claim has to save the profile itself; nothing in this test asks for it.
    BoPlayerModel saved;
    Player::readProfileText(saved, WhyUserDefault::shared()->loadString(Player::kProfileKey));
    EXPECT_EQ(saved.gold, gold + 500);
}

TEST_F(StateLayerSceneTest, TheHubMarksItsTasksButtonWhileATaskCanBeClaimed) {
    addTask(4, 500, 1, "欢迎礼物");
    addTask(11, 800, 1, "小有名气");
    openList();
    EXPECT_TRUE(manager->taskDoneBadge);
    harness->step();
    // The tasks button is the one without a tag; the status button has tag 3.
    const auto markedWithTag = [this](int tag) {
        for (eng::Node* child : hub->getMainMenu()->getChildren())
            if (child->getTag() == tag && child->getChildByTag(MainLayer::kMarkerTag)) return true;
        return false;
    };
    const auto marked = [&] { return markedWithTag(-1); };
    EXPECT_TRUE(marked());
    EXPECT_FALSE(markedWithTag(3)) << "not the status button";
    ASSERT_TRUE(tapRow(rowWithText("欢迎礼物")));
    harness->step();
    EXPECT_FALSE(manager->taskDoneBadge) << "nothing left to claim";
    EXPECT_FALSE(marked());
}

TEST_F(StateLayerSceneTest, ATaskPaidMoreThanOnceStaysAndPaysAgain) {
    addTask(4, 300, 0, "欢迎礼物");
    openList();
    const int gold = player->boPlayermodel.gold;
    for (int claim = 0; claim < 2; ++claim) {
        // With `only` at 0 the task is not added to doneTasks, so its row is still there after the
        // first claim, and two claims pay 2 x 300 = 600.
        ASSERT_TRUE(tapRow(rowWithText("欢迎礼物")));
        harness->advance(0.5);
        ASSERT_TRUE(harness->tapPicture("button_confirm.png"));
    }
    EXPECT_EQ(player->boPlayermodel.gold, gold + 600);
    EXPECT_TRUE(player->boPlayermodel.doneTasks.empty());
}

TEST_F(StateLayerSceneTest, ClaimingTheShareTaskHidesItForADay) {
    addTask(StateLayer::kShareTask, 200, 0, "分享美照");
    addTask(4, 100, 1, "欢迎礼物");
    player->boPlayermodel.shareRewardsLeft = 0;  // a photo was shared
    openList();
    ASSERT_TRUE(tapRow(rowWithText("分享美照")));
    EXPECT_EQ(player->boPlayermodel.lastShareTime, BoPoint::getNowTime());
    EXPECT_EQ(rowWithText("分享美照"), nullptr);

    // The task is hidden for 86400 seconds from the claim. At 86399 the list still holds task 4
    // alone; one second more brings the share task back. initDate() rebuilds the list against the
    // moved clock.
    harness->moveClock(86399);
    stateLayer()->initDate();
    EXPECT_EQ(stateLayer()->getListedTasks().size(), 1u);
    harness->moveClock(1);
    stateLayer()->initDate();
    EXPECT_EQ(stateLayer()->getListedTasks().size(), 2u);
}

TEST_F(StateLayerSceneTest, TheSocialRowsDoNothing) {
    addTask(23, 0, 0, "关注我们");
    openList();
    const int gold = player->boPlayermodel.gold;
    ASSERT_TRUE(tapRow(rowWithText("关注我们")));
    EXPECT_EQ(player->boPlayermodel.gold, gold);
    EXPECT_EQ(childOf<StoreAlert>(stateLayer()), nullptr);
    EXPECT_FALSE(harness->logged("真到这里就出错拉"));
}

// ---- phone tasks --------------------------------------------------------------------------------

TEST_F(StateLayerSceneTest, AWaitingPhoneTaskNeedsTheHeroineDressedToGoOut) {
    player->boPlayermodel.phoneTasksInUse = {"230"};
    undress();
    openList();
    ASSERT_TRUE(tapRow(rowWithText("电话任务230")));
    StoreAlert* notice = childOf<StoreAlert>(stateLayer());
    ASSERT_NE(notice, nullptr) << "a jacket without trousers";
    harness->advance(0.5);
    EXPECT_FALSE(harness->findText(BoPoint::RB(9)).empty());
}

TEST_F(StateLayerSceneTest, ADressedHeroineGoesOutForAPhoneTask) {
    player->boPlayermodel.phoneTasksInUse = {"230"};  // the new profile wears trousers and a jacket
    openList();
    ASSERT_TRUE(tapRow(rowWithText("电话任务230")));
    harness->step();
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    EXPECT_NE(dynamic_cast<GoOutLaye*>(scene->getChildren().front()), nullptr);
}

TEST_F(StateLayerSceneTest, ACountdownReachingZeroTurnsTheRowIntoAClaimWithinASecond) {
    player->boPlayermodel.phoneTasksInUse = {"230"};
    startMission(2, 60 * kMissionMinutes - 5, 0);
    // The mission began 120 - 5 = 115 seconds ago, so 5 remain. The end is worked out before
    // openList(), because opening the list uses up part of them.
    const int end = BoPoint::getNowTime() + 5;
    openList();
    eng::MenuItemSprite* row = rowWithText("拍摄杂志封面");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(stateOf(row, StateLayer::kStateTag), "button_under way2.png");
    // Goes frame by frame, so a countdown that ended even slightly early would be caught.
    while (BoPoint::getNowTime() < end) {
        ASSERT_NE(countdownOf(row), "00:00:00");
        ASSERT_EQ(stateOf(row, StateLayer::kFinishedTag), "") << "finished early";
        harness->step();
    }
    // The row may lag the clock by up to a second, so the change is not expected in the very frame
    // the time runs out.
    harness->advance(1.0);
    EXPECT_EQ(countdownOf(row), "00:00:00");
    // The row is changed in place: the finished picture comes under its own tag and the old state
    // picture is removed.
    EXPECT_EQ(stateOf(row, StateLayer::kFinishedTag), "button_finish2.png");
    EXPECT_EQ(row->getChildByTag(StateLayer::kStateTag), nullptr);
    harness->advance(2.0);
    EXPECT_EQ(countdownOf(row), "00:00:00") << "never below zero";

    ASSERT_TRUE(tapRow(row));
    EXPECT_NE(stateLayer()->getRewardMask(), nullptr);
}

TEST_F(StateLayerSceneTest, AMissionThatRanOutWhileAwayIsClaimableAtOnce) {
    player->boPlayermodel.phoneTasksInUse = {"230"};
    startMission(2, 60 * kMissionMinutes + 500, 0);
    openList();
    eng::MenuItemSprite* row = rowWithText("拍摄杂志封面");
    EXPECT_EQ(countdownOf(row), "00:00:00");
    // A row built after the end carries the finished picture under kStateTag, unlike one that
    // finishes while the list is open, which uses kFinishedTag.
    EXPECT_EQ(stateOf(row, StateLayer::kStateTag), "button_finish2.png");
}

struct StarCase {
    const char* name;
    int score;
    int stars;
    std::vector<std::string> numbers;  // sorted: experience, gold, popularity
};

class PhoneRewardTest : public StateLayerSceneTest, public ::testing::WithParamInterface<StarCase> {};

TEST_P(PhoneRewardTest, TheScoreGradesTheRewardInStars) {
    const StarCase& c = GetParam();
    player->boPlayermodel.phoneTasksInUse = {"230"};
    startMission(2, 3600, c.score);
    openList();
    ASSERT_TRUE(tapRow(rowWithText("拍摄杂志封面")));
    harness->advance(1.5);  // the panel pops in and the stars land
    // Slot 2 belongs to place 3: places count from one, slots from zero.
    EXPECT_EQ(stateLayer()->getPlace(), 3);
    EXPECT_EQ(stateLayer()->getRewardPopularity(), 5);
    EXPECT_EQ(static_cast<int>(harness->findPicture("button_star.png").size()), c.stars);
    EXPECT_EQ(rewardNumbers(), c.numbers);
    EXPECT_TRUE(harness->logged("给的popular是多少 5"));
    if (c.stars == 3) screenshot("phone-reward");
}

// The mission's limits are star2 = 3 and star3 = 6, and a score equal to a limit meets it. A score
// of 5 is one short of three stars and pays exp2 and gold2, 20 and 200. Popularity is 5 at every
// grade.
INSTANTIATE_TEST_SUITE_P(Scores, PhoneRewardTest,
                         ::testing::Values(StarCase{"AtStarThree", 6, 3, {"30", "300", "5"}},
                                           StarCase{"OneBelowStarThree", 5, 2, {"20", "200", "5"}},
                                           StarCase{"AtStarTwo", 3, 2, {"20", "200", "5"}},
                                           StarCase{"BelowStarTwo", 2, 1, {"10", "100", "5"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StateLayerSceneTest, ConfirmingAPhoneRewardPaysOnceAndEndsTheTasksOfItsPlace) {
    BoPlayerModel& profile = player->boPlayermodel;
    profile.phoneTasksInUse = {"230", "530", "330"};  // 230 and 330 share place 3
    startMission(2, 3600, 6);
    profile.missionState["Mid2"] = kMission;
    openList();
    const int gold = profile.gold, experience = profile.experience, popularity = profile.popularity;
    ASSERT_TRUE(tapRow(rowWithText("拍摄杂志封面")));
    harness->advance(1.5);
    ASSERT_TRUE(harness->tapPicture("button_confirm.png"));

    EXPECT_EQ(profile.gold, gold + 300);
    EXPECT_EQ(profile.experience, experience + 30);
    EXPECT_EQ(profile.popularity, popularity + 5);
    for (const char* key : {"MBegan2", "Mmpao2", "Mmpower2"}) EXPECT_EQ(profile.missionState[key], "0") << key;
    // 330 goes with 230 although its own row was not tapped, as both belong to place 3; 530 is at
    // place 5 and stays.
    EXPECT_EQ(profile.phoneTasksInUse, TextList{"530"});
    EXPECT_EQ(savedPhoneTasks(), TextList{"530"});
    EXPECT_EQ(stateLayer()->getRewardMask(), nullptr);
    EXPECT_TRUE(harness->logged("任务获得了金币300,获得了经验30,获得了知名度5,这个的地方是3"));
    EXPECT_EQ(rowWithText("拍摄杂志封面"), nullptr) << "the claimed row is gone";
    ASSERT_EQ(stateLayer()->getPhoneItems().size(), 1u);
    EXPECT_NE(rowWithText("电话任务530"), nullptr);
}

// A phone task's reward may reach a level and a popularity rank at once: both are announced on
// the hub and each is paid once.
TEST_F(StateLayerFixture, LevelAndRankReachedByAPhoneRewardArePaidOnce) {
    BoPlayerModel& p = player->boPlayermodel;
    p.phoneTasksInUse = {"230"};
    p.popularity = 45;  // +5: rank 1, worth 500 gold and 2 energy
    p.experience = 0;   // +30: level 2, worth 400 gold and 2 popularity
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

TEST_F(StateLayerSceneTest, FourDrawnPhoneTasksAreCutToTheFirstThreeDistinct) {
    // Dropping the repeated 230 leaves four, and 630 is the one cut. Opening the list does this,
    // keeping the order drawn, and saves the result.
    player->boPlayermodel.phoneTasksInUse = {"230", "230", "530", "330", "630"};
    openList();
    const TextList expected = {"230", "530", "330"};
    EXPECT_EQ(player->boPlayermodel.phoneTasksInUse, expected);
    EXPECT_EQ(savedPhoneTasks(), expected);
    EXPECT_EQ(stateLayer()->getPhoneItems().size(), 3u);
}

// ---- closing and the guide ----------------------------------------------------------------------

TEST_F(StateLayerSceneTest, ClosingGivesTheHubBackItsMenuAndItsTouches) {
    addTask(11, 800, 1);
    player->boPlayermodel.phoneTasksInUse = {"230"};
    openList();
    EXPECT_EQ(hub->getModel()->getPosition(), BoPoint::spIOS1(416, 450));
    ASSERT_TRUE(harness->tapPicture("button_close.png"));
    EXPECT_TRUE(effectPlayed(1));
    harness->advance(1.0);

    // The StateLayer itself stays with the hub and just gives up its panel, so the list can be
    // opened again below.
    EXPECT_EQ(stateLayer()->getPanelLayer(), nullptr);
    EXPECT_FALSE(shows("bg_staste.png"));
    EXPECT_EQ(hub->getModel()->getPosition(), BoPoint::spIOS1(316, 450));
    EXPECT_EQ(hub->getBackground()->getPosition(), eng::Vec2(320, 568));
    // The countdown timer must stop with the panel, as the rows it updates are gone.
    EXPECT_FALSE(stateLayer()->isScheduled("updatePhone"));
    ASSERT_TRUE(harness->tapPicture("button_memo.png")) << "the hub's buttons are back";
    harness->advance(1.1);
    EXPECT_TRUE(shows("bg_staste.png")) << "and the list opens again";
}

class StateLayerGuideTest : public StateLayerSceneTest {
protected:
    // The tasks and the guide state have to be set before enterHub(). openList() does not fit
    // here, since it enters the hub and taps at once, with no room for playEvents() in between.
    void SetUp() override {
        StateLayerSceneTest::SetUp();
        for (int id : {57, 58, 59, 60}) addTask(id, 300, 1, "新手任务" + std::to_string(id));
        addTask(23, 0, 0, "关注我们");
        player->boPlayermodel.tutorialDone = 0;
        manager->guideSteps = {"guide1", "guide2", "guide3", "guide4", "guide5"};
        enterHub();
        playEvents();  // event 8 gives the hub its task list
        ASSERT_NE(stateLayer(), nullptr);
        ASSERT_TRUE(harness->tapPicture("button_memo.png"));
        harness->advance(1.1);
    }
};

TEST_F(StateLayerGuideTest, TheListCannotBeClosedUntilTheFourGuideTasksAreClaimed) {
    for (int id : {57, 58, 59, 60}) {
        // Checked before each claim, so the list must stay locked even with three of the four
        // tasks paid.
        EXPECT_FALSE(stateLayer()->getCloseItem()->isEnabled()) << "before claiming " << id;
        ASSERT_TRUE(tapRow(rowWithText("新手任务" + std::to_string(id))));
        harness->advance(0.5);
        ASSERT_TRUE(harness->tapPicture("button_confirm.png"));
    }
    EXPECT_TRUE(stateLayer()->getCloseItem()->isEnabled());
    EXPECT_TRUE(shows("button_finger.png"));
    screenshot("guide-done");

    ASSERT_TRUE(harness->tapPicture("button_close.png"));
    ASSERT_NE(EventLayer::onStage(), nullptr) << "closing plays the last guide event";
    EXPECT_EQ(EventLayer::onStage()->eventId, 9);
    playEvents();
    EXPECT_EQ(player->boPlayermodel.tutorialDone, 1);
}

namespace {

// The result panel draws its frame and the dashed line inside it within 36 points of its edge.
constexpr float kPanelFrame = 36;

class PhoneRewardPanelTest : public StateLayerFixture {};

// The three stars, the title, the amounts and the confirm button lie on the panel's face.
TEST_F(PhoneRewardPanelTest, ThePhoneTasksRewardLiesTidilyOnThePanel) {
    player->boPlayermodel.phoneTasksInUse = {"230"};
    startMission(2, 3600, 6);
    openList();
    eng::MenuItemSprite* row = rowWithText("拍摄杂志封面");
    ASSERT_NE(row, nullptr);
    harness->tap(eng::Harness::centreOf(row));
    harness->advance(1.5);  // the panel pops in and the stars land
    ASSERT_NE(stateLayer()->getRewardMask(), nullptr);
    eng::Node* panel = nullptr;
    for (eng::Node* child : stateLayer()->getRewardMask()->getChildren())
        if (child->getPictureName() == ResultPanel::kPicture) panel = child;
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(harness->findPicture("button_star.png").size(), 3u);
    panel_layout::expectTidy(panel, kPanelFrame);
    screenshot("phone-reward");
}

}  // namespace
