#include <gtest/gtest.h>

#include <string>

#include "../PanelLayout.h"
#include "GameLifeFixture.h"
#include "eng/Director.h"
#include "eng/Label.h"
#include "eng/LabelAtlas.h"
#include "eng/ProgressTimer.h"
#include "eng/Scene.h"
#include "story/GoOutLaye.h"
#include "ui/MaskLayer.h"
#include "ui/ResultPanel.h"
#include "ui/StoreAlert.h"

namespace {

// Looks at direct children alone and keeps their order, which resultNumbers relies on.
template <class T>
std::vector<T*> childrenOf(const eng::Node* node) {
    std::vector<T*> found;
    for (eng::Node* child : node->getChildren())
        if (auto* typed = dynamic_cast<T*>(child)) found.push_back(typed);
    return found;
}

// The numbers of the result panel, in the order they were placed.
std::vector<std::string> resultNumbers(const MaskLayer* panel) {
    // The labels sit two levels down, inside the pictures on the panel, so both levels are walked
    // in child order.
    std::vector<std::string> numbers;
    for (eng::Node* picture : panel->getChildren())
        for (auto* label : childrenOf<eng::LabelAtlas>(picture)) numbers.push_back(label->getString());
    return numbers;
}

bool goingOutOnStage() {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    // The scene and its child list are checked before front(), which is undefined on an empty
    // vector.
    return scene && !scene->getChildren().empty() && dynamic_cast<GoOutLaye*>(scene->getChildren().front());
}

}  // namespace

class GameLifeTest : public GameLifeFixture {};

TEST_F(GameLifeTest, WorkShiftEndsAtSixHundredSecondsAndNotBefore) {
    open("work", 2, 0);
    const int began = BoPoint::toInt(state("DBegan%d", 2));
    EXPECT_NEAR(began, now(), 2);
    EXPECT_TRUE(harness->logged("进入gamelife"));
    EXPECT_EQ(shown("main_work_2.png"), 1u);
    EXPECT_EQ(shown("btn_endwork.png"), 1u);
    EXPECT_EQ(shown("player.png"), 1u) << "she works the shift in the place";

    clockAt(began, 599);
    EXPECT_FALSE(day->checkEndTime());
    EXPECT_EQ(day->timeLabel->getString(), "00:00:01");
    EXPECT_NEAR(day->timeBar->getPercentage(), 99.83f, 0.01f);
    EXPECT_EQ(eventOnStage(), -1);

    harness->moveClock(1);
    harness->advance(1.05);  // the next tick of the 1 s clock
    EXPECT_EQ(eventOnStage(), 427);
    EXPECT_TRUE(day->ended);
    EXPECT_FALSE(day->timeFrame->isVisible());
    EXPECT_EQ(day->resultMask, nullptr);
    playEvents();
    ASSERT_NE(day->resultMask, nullptr);
    EXPECT_EQ(shown("pop_work.png"), 1u);
}

TEST_F(GameLifeTest, CountdownStartsFullAndTicksEverySecond) {
    // The short settle reads the label before its first tick, while it still shows the full ten
    // minutes.
    open("work", 3, 0, 0, 0.1);
    EXPECT_EQ(day->timeLabel->getString(), "00:10:00");
    EXPECT_FLOAT_EQ(day->timeBar->getPercentage(), 0);
    harness->advance(3.0);
    EXPECT_EQ(day->timeLabel->getString(), "00:09:57");
    // The bar fills as time passes: 3 of 600 seconds is 0.5%.
    EXPECT_NEAR(day->timeBar->getPercentage(), 0.5f, 0.01f);
}

TEST_F(GameLifeTest, EndButtonPaysWhatTheShiftSpentAndSettlesIntoTheProfile) {
    open("work", 4, 0);
    // Power spent during the shift sets the pay: 5 gives 5 gold and 5 experience, with no
    // popularity and no stars.
    state("Dmpower%d", 4) = "5";
    const BoPlayerModel before = player->boPlayermodel;
    ASSERT_TRUE(harness->tapPicture("btn_endwork.png"));
    harness->advance(1.0);
    ASSERT_NE(day->resultMask, nullptr);
    EXPECT_TRUE(effectPlayed(1));
    EXPECT_EQ(resultNumbers(day->resultMask), (std::vector<std::string>{"5", "5"}));
    EXPECT_EQ(shown("button_star.png"), 0u);

    // The shift is over: the clock does not end it a second time.
    harness->moveClock(700);
    // 700 seconds would be past the end of the shift, and the frames run here give the tick a
    // chance to react.
    harness->advance(1.5);
    EXPECT_EQ(eventOnStage(), -1);

    // Counted right before the tap, so that the settlement alone accounts for the one notification
    // expected below.
    const int changesBefore = resourceChanges;
    ASSERT_TRUE(harness->tapPicture("button_confirm.png"));
    harness->step(2);
    const BoPlayerModel& after = player->boPlayermodel;
    EXPECT_EQ(after.gold, before.gold + 5);
    EXPECT_EQ(after.experience, before.experience + 5);
    EXPECT_EQ(after.popularity, before.popularity);
    EXPECT_EQ(BoPoint::toInt(state("DEnd%d", 4)), now());
    // "0" means that no shift is running at this place.
    EXPECT_EQ(state("DBegan%d", 4), "0");
    EXPECT_EQ(state("Dmpower%d", 4), "0");
    EXPECT_EQ(resourceChanges, changesBefore + 1);
    EXPECT_TRUE(harness->logged("任务获得了金币5,获得了经验5,获得了知名度0"));
    EXPECT_TRUE(goingOutOnStage());
    // Saved: a reload reads the settled profile.
    Player::readProfileText(player->boPlayermodel, WhyUserDefault::shared()->loadString(Player::kProfileKey));
    EXPECT_EQ(player->boPlayermodel.gold, before.gold + 5);
    EXPECT_EQ(state("DBegan%d", 4), "0");
}

TEST_F(GameLifeTest, NewMissionPlaysItsStoryThenStartsTheClock) {
    open("mission", 5, 0, 231, 0.1);
    EXPECT_EQ(eventOnStage(), 231);
    EXPECT_EQ(state("MBegan%d", 5), "0");
    EXPECT_EQ(day->bubbleLayer, nullptr);
    playEvents();
    EXPECT_NEAR(BoPoint::toInt(state("MBegan%d", 5)), now(), 1);
    EXPECT_EQ(state("Mid%d", 5), "231");
    EXPECT_EQ(shown("out_tips.png"), 1u);
    EXPECT_EQ(shown("button_quit.png"), 1u);
    EXPECT_EQ(shown("player.png"), 0u) << "a mission's day shows the place, not her at work";
    ASSERT_NE(day->missionBanner, nullptr);
    EXPECT_EQ(day->timeLabel->getString(), "00:30:00");
    // The banner crosses the window, then the bubbles come.
    EXPECT_EQ(day->bubbleLayer, nullptr);
    harness->advance(3.2);
    ASSERT_NE(day->bubbleLayer, nullptr);
    EXPECT_LT(day->missionBanner->getPositionX(), 0);
}

TEST_F(GameLifeTest, ResumedMissionKeepsItsTimeAndEndsEarlyWithThreeStars) {
    const int began = now() - 600;
    state("MBegan%d", 5) = std::to_string(began);
    state("Mid%d", 5) = "231";
    for (int k = 1; k <= 3; ++k) state("MB%db%d", 5, k) = std::to_string(k + 4);
    open("mission", 5, 1, 231, 4.0);
    EXPECT_EQ(eventOnStage(), -1);
    EXPECT_EQ(state("MBegan%d", 5), std::to_string(began));
    EXPECT_EQ(day->timeLabel->getString().substr(0, 5), "00:19");
    ASSERT_NE(day->bubbleLayer, nullptr);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(bubble(k)->bubbleId, std::to_string(k + 5));
    EXPECT_EQ(day->resultMask, nullptr);
    const eng::Label* progress = day->starProgress;
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->getString(), "完成0个泡泡 | " + day->data["star2"].asString() + "个两星 · 8个三星");
    state("Mmpao%d", 5) = "5";
    harness->advance(1.05);
    EXPECT_EQ(progress->getString().substr(0, progress->getString().find(' ')), "完成5个泡泡") << "within a second";

    state("Mmpao%d", 5) = "8";  // star3 of mission 231
    harness->advance(1.05);
    ASSERT_NE(day->resultMask, nullptr);
    EXPECT_EQ(shown("pop_task.png"), 1u);
    harness->advance(1.5);
    EXPECT_EQ(shown("button_star.png"), 3u);
    EXPECT_EQ(resultNumbers(day->resultMask), (std::vector<std::string>{"100", "500", "5"}));
    screenshot("mission-result");
}

TEST_F(GameLifeTest, MissionWhoseTimeRanOutWhileAwayOpensTheResultsOnce) {
    state("MBegan%d", 5) = std::to_string(now() - 31 * 60);
    state("Mid%d", 5) = "231";
    state("Mmpao%d", 5) = "5";
    open("mission", 5, 1, 231, 2.0);
    ASSERT_NE(day->resultMask, nullptr);
    EXPECT_TRUE(day->ended);
    EXPECT_EQ(shown(ResultPanel::kPicture), 1u);
    EXPECT_EQ(shown("button_star.png"), 2u);
    EXPECT_EQ(resultNumbers(day->resultMask), (std::vector<std::string>{"70", "350", "5"}));
    EXPECT_FALSE(day->timeFrame->isVisible());
}

TEST_F(GameLifeTest, ConfirmedMissionClearsItsKeysAndPhoneTask) {
    // Phone task 7 is put in use under the table's place 6 while the outing runs at place 5;
    // confirming must release it.
    player->boStoremodel.phoneTaskTable.push_back(eng::ValueMap{{"phone", "7"}, {"place", "6"}});
    player->boPlayermodel.phoneTasksInUse = {"7"};
    state("MBegan%d", 5) = std::to_string(now() - 31 * 60);
    state("Mid%d", 5) = "231";
    state("Mmpower%d", 5) = "9";
    const BoPlayerModel before = player->boPlayermodel;
    open("mission", 5, 1, 231, 2.0);
    ASSERT_TRUE(harness->tapPicture("button_confirm.png"));
    harness->step(2);
    EXPECT_EQ(state("MBegan%d", 5), "0");
    EXPECT_EQ(state("Mmpao%d", 5), "0");
    EXPECT_EQ(state("Mmpower%d", 5), "0");
    EXPECT_TRUE(player->boPlayermodel.phoneTasksInUse.empty());
    // No bubble count was stored for this mission, so it pays the lowest share seen here, 40%: 200
    // of 500 gold and 40 of 100 experience.
    EXPECT_EQ(player->boPlayermodel.gold, before.gold + 200);
    EXPECT_EQ(player->boPlayermodel.experience, before.experience + 40);
    EXPECT_EQ(player->boPlayermodel.popularity, before.popularity + 5);
    EXPECT_TRUE(goingOutOnStage());
}

TEST_F(GameLifeTest, QuitButtonLeavesTheMissionRunning) {
    // Kept as text to show that quitting leaves the very same begin time, so the countdown goes on
    // while the player is away.
    const std::string began = std::to_string(now() - 60);
    state("MBegan%d", 5) = began;
    state("Mid%d", 5) = "231";
    open("mission", 5, 1, 231, 4.0);
    ASSERT_TRUE(harness->tapPicture("button_quit.png"));
    harness->step(2);
    EXPECT_TRUE(goingOutOnStage());
    EXPECT_EQ(state("MBegan%d", 5), began);
    EXPECT_EQ(state("Mid%d", 5), "231");
}

TEST_F(GameLifeTest, FirstDayShowsTheHintOnceAndBubblesAfterIt) {
    // Undoes the fixture's setting, which marks the hint as seen. Until the hint is tapped away,
    // neither the bubbles nor the shift may begin.
    player->boPlayermodel.firstTimeFlags["fistbouble"] = "0";
    open("work", 2, 0, 0, 1.0);
    EXPECT_EQ(player->boPlayermodel.firstTimeFlags["fistbouble"], "1");
    ASSERT_NE(day->hintMask, nullptr);
    EXPECT_EQ(day->bubbleLayer, nullptr);
    EXPECT_EQ(state("DBegan%d", 2), "0");  // the shift starts with the first tap
    EXPECT_FALSE(harness->findText("点击泡泡开始行动吧~加油！").empty());
    screenshot("hint");
    ASSERT_TRUE(harness->tapPicture("bg_pop3.png"));
    harness->step(2);
    EXPECT_EQ(day->hintMask, nullptr);
    EXPECT_EQ(shown("bg_pop3.png"), 0u);
    ASSERT_NE(day->bubbleLayer, nullptr);
    EXPECT_NE(state("DBegan%d", 2), "0");
}

TEST_F(GameLifeTest, NoPowerShowsTheEnergyNoticeWhileOnStageOnly) {
    open("work", 2, 0);
    eng::NotificationCenter::getInstance()->postNotification(GameLife::kNoPower);
    const auto alerts = childrenOf<StoreAlert>(day);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0]->getLocalZOrder(), GameLife::kNoticeZ);
    EXPECT_EQ(alerts[0]->getPosition(), eng::Vec2::ZERO);

    eng::Scene* other = eng::Scene::create();
    // Replacing the scene takes the day off stage. The second notification must then add nothing
    // to the scene now showing.
    harness->runScene(other);
    harness->step(2);
    eng::NotificationCenter::getInstance()->postNotification(GameLife::kNoPower);
    EXPECT_EQ(other->getChildrenCount(), 0u);
}

TEST_F(GameLifeTest, WorkEndingEventsOfEachPlace) {
    struct Case {
        int place, background, endingEvent;
        const char* firstBubble;
        size_t bubbles;
    };
    // The first ids fit lists laid end to end: 200 + 22 = 222, 222 + 21 = 243, 243 + 19 = 262 and
    // 262 + 24 = 286. A bubble added to one place therefore affects the places after it.
    for (const Case& c : {Case{2, 3, 427, "200", 22}, Case{3, 4, 1003, "222", 21}, Case{4, 5, 1103, "243", 19},
                          Case{5, 11, 803, "262", 24}, Case{6, 13, 903, "286", 32}}) {
        // Names the place in a failure message, as the cases share one loop.
        SCOPED_TRACE(c.place);
        manager->outingKind = "work";
        manager->currentPlace = c.place;
        // The layer is created without being run in a scene, since the data filled in on creation
        // is what gets checked.
        GameLife* layer = GameLife::create_type({{"stage", 1}});
        EXPECT_EQ(layer->data["bg"].asInt(), c.background);
        ASSERT_EQ(layer->bubbleIds.size(), c.bubbles);
        EXPECT_EQ(layer->bubbleIds.front(), c.firstBubble);
        EXPECT_EQ(GameLife::workEndingEvent(c.place), c.endingEvent);
    }
    // A place without an ending story gives 0.
    EXPECT_EQ(GameLife::workEndingEvent(1), 0);
}

// Apart from finding the end button, nothing is asserted here; the test leaves two pictures, whose
// names get the fixture's "outing-" prefix.
TEST_F(GameLifeTest, ScreenshotOfAWorkDayAndItsResults) {
    open("work", 5, 0, 0, 2.0);
    tap(bubble(0));
    harness->step(2);
    tap(bubble(0));
    harness->advance(0.3);
    screenshot("work-day");
    harness->advance(2.0);
    ASSERT_TRUE(harness->tapPicture("btn_endwork.png"));
    harness->advance(1.0);
    screenshot("work-result");
}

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

namespace {

// The result panel draws its frame and the dashed line inside it within 36 points of its edge.
constexpr float kPanelFrame = 36;

class ResultPanelTest : public GameLifeFixture {
protected:
    eng::Node* resultPanel() const {
        if (!day->resultMask) return nullptr;
        for (eng::Node* child : day->resultMask->getChildren())
            if (child->getPictureName() == ResultPanel::kPicture) return child;
        return nullptr;
    }

    // Mission 231 at place 5, its time up, with `bubbles` done.
    void openMissionResult(int bubbles) {
        state("MBegan%d", 5) = std::to_string(now() - 31 * 60);
        state("Mid%d", 5) = "231";
        state("Mmpao%d", 5) = std::to_string(bubbles);
        open("mission", 5, 1, 231, 2.0);
        ASSERT_NE(resultPanel(), nullptr);
    }
};

// Stars, title, amounts and the confirm button lie on the panel's face, none over another.
TEST_F(ResultPanelTest, AMissionsResultsLieTidilyOnThePanel) {
    openMissionResult(8);
    ASSERT_EQ(harness->findPicture("button_star.png").size(), 3u);
    panel_layout::expectTidy(resultPanel(), kPanelFrame);
    screenshot("mission-result-panel");
}

// A single star stands in the middle of the panel, not in a corner.
TEST_F(ResultPanelTest, AOneStarResultCentresItsStar) {
    openMissionResult(0);
    const auto stars = harness->findPicture("button_star.png");
    ASSERT_EQ(stars.size(), 1u);
    EXPECT_NEAR(panel_layout::worldBox(stars.front()).getMidX(), panel_layout::worldBox(resultPanel()).getMidX(), 0.5f);
    panel_layout::expectTidy(resultPanel(), kPanelFrame);
}

TEST_F(ResultPanelTest, AWorkShiftsResultsLieTidilyOnThePanel) {
    open("work", 5, 0, 0, 2.0);
    ASSERT_TRUE(harness->tapPicture("btn_endwork.png"));
    harness->advance(1.0);
    ASSERT_NE(resultPanel(), nullptr);
    panel_layout::expectTidy(resultPanel(), kPanelFrame);
    screenshot("work-result-panel");
}

}  // namespace
