#include "home/StateLayer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "StateLayerFixture.h"
#include "core/GameManager.h"
#include "core/Player.h"

namespace {

// Gives n distinct texts, so items(3) is {"1", "2", "3"} and items(0) is empty. The ownership
// conditions below vary nothing but this length.
TextList items(size_t n) {
    TextList list;
    for (size_t i = 0; i < n; ++i) list.push_back(std::to_string(i + 1));
    return list;
}

using Setup = std::function<void(BoPlayerModel&, GameManager&)>;

// A condition on each side of its boundary.
struct ConditionCase {
    // Becomes part of the generated test's name, so it has to be unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    int id;
    // A null setup skips its half of the test. "Always" has no unmet side, and "UnknownTask" has
    // no met one.
    Setup met;
    Setup notMet;
};

// The index counts from zero, so SixthFriendAboveTen uses 5. The value is stored as text, and at()
// throws if the player has no entry at that index.
Setup affinity(size_t i, int value) {
    return [=](BoPlayerModel& p, GameManager&) { p.npcAffinity.at(i) = std::to_string(value); };
}
Setup popularity(int value) {
    return [=](BoPlayerModel& p, GameManager&) { p.popularity = value; };
}
// Replaces the whole list. FlagOne relies on that: {"7", "1"} meets it while {"11"} must not, so a
// flag has to match a complete entry and not just a part of one.
Setup flags(TextList list) {
    return [=](BoPlayerModel& p, GameManager&) { p.taskFlags = list; };
}
// Takes a pointer to member, so one helper can fill whichever list of the model a row names.
Setup owned(TextList BoPlayerModel::*list, size_t n) {
    return [=](BoPlayerModel& p, GameManager&) { p.*list = items(n); };
}
// Differs from a null setup: the player stays as the fixture made it, but the check still runs. It
// stands above the table because the table copies it during initialisation, which follows the
// order of definition.
const Setup nothing = [](BoPlayerModel&, GameManager&) {};

const ConditionCase kConditions[] = {
    {"Always", 4, nothing, nullptr},
    {"FirstFriendMet", 5, affinity(0, 1), affinity(0, 0)},
    {"SecondFriendMet", 18, affinity(1, 1), affinity(1, 0)},
    {"FifthFriendMet", 12, affinity(4, 1), affinity(4, 0)},
    {"FirstFriendAboveTen", 10, affinity(0, 11), affinity(0, 10)},
    {"SixthFriendAboveTen", 9, affinity(5, 11), affinity(5, 10)},
    {"FirstFriendAbove549", 47, affinity(0, 550), affinity(0, 549)},
    {"PopularityAbove9", 11, popularity(10), popularity(9)},
    {"PopularityAbove99", 20, popularity(100), popularity(99)},
    {"PopularityAbove999", 46, popularity(1000), popularity(999)},
    {"FlagOne", 6, flags({"7", "1"}), flags({"11"})},
    {"FlagThirteen", 33, flags({"13"}), flags({"1", "3"})},
    {"FlagSixForAccessories", 28, flags({"6"}), flags({"7"})},
    {"FlagEightForAccessories", 28, flags({"8"}), flags({})},
    {"FlagEightOnly", 30, flags({"8"}), flags({"6"})},
    {"CosPack", 32, [](BoPlayerModel& p, GameManager&) { p.packFlags["cos"] = "1"; },
     [](BoPlayerModel& p, GameManager&) { p.packFlags["cos"] = "0"; }},
    {"TenUnderwear", 34, owned(&BoPlayerModel::ownedUnder, 10), owned(&BoPlayerModel::ownedUnder, 9)},
    {"TenDresses", 35, owned(&BoPlayerModel::ownedSuit, 10), owned(&BoPlayerModel::ownedSuit, 9)},
    {"TwentySocksOrRich", 37, owned(&BoPlayerModel::ownedSock, 20), owned(&BoPlayerModel::ownedSock, 19)},
    {"RichOrTwentySocks", 37, [](BoPlayerModel& p, GameManager&) { p.rankNumber = 100000; },
     [](BoPlayerModel& p, GameManager&) { p.rankNumber = 99999; }},
    {"TwentySocks", 38, owned(&BoPlayerModel::ownedSock, 20), owned(&BoPlayerModel::ownedSock, 19)},
    {"TwentyShoes", 39, owned(&BoPlayerModel::ownedShoe, 20), owned(&BoPlayerModel::ownedShoe, 19)},
    {"TwentyBags", 48, owned(&BoPlayerModel::ownedBag, 20), owned(&BoPlayerModel::ownedBag, 19)},
    {"TenEyes", 40, owned(&BoPlayerModel::ownedEye, 10), owned(&BoPlayerModel::ownedEye, 9)},
    {"TenEarrings", 45, owned(&BoPlayerModel::ownedEar, 10), owned(&BoPlayerModel::ownedEar, 9)},
    {"ThirtyHeadwear", 49, owned(&BoPlayerModel::ownedHead, 30), owned(&BoPlayerModel::ownedHead, 29)},
    {"ThirtyEarrings", 52, owned(&BoPlayerModel::ownedEar, 30), owned(&BoPlayerModel::ownedEar, 29)},
    {"FiftyDresses", 53, owned(&BoPlayerModel::ownedSuit, 50), owned(&BoPlayerModel::ownedSuit, 49)},
    {"FiftyHairstyles", 56, owned(&BoPlayerModel::ownedHair, 50), owned(&BoPlayerModel::ownedHair, 49)},
    {"GuideReachedItsEnd", 57,
     [](BoPlayerModel&, GameManager& m) {
         m.guideSteps = {"guide5", "guide6"};
     },
     [](BoPlayerModel&, GameManager& m) {
         m.guideSteps = {"guide1", "guide5"};
     }},
    {"LastGuideTask", 60, [](BoPlayerModel&, GameManager& m) { m.guideSteps = {"guide6"}; }, nothing},
    {"UnknownTask", 99, nullptr, popularity(100000)},
};

}  // namespace

class StateLayerTest : public StateLayerFixture {
protected:
    // Creates the layer on first use, which lets a test prepare tasks and player before the layer
    // exists. Later calls return the same layer, so changes made after the first call are seen by
    // a layer already built.
    StateLayer* layer() {
        if (!layer_) layer_ = StateLayer::create4b(eng::Color4B{0, 0, 0, 0});
        return layer_;
    }

    // Keeps the order of the rows, so comparing the result with a vector checks the order as well
    // as the choice of tasks.
    std::vector<int> listedIds() {
        std::vector<int> ids;
        for (const eng::ValueMap& row : layer()->getListedTasks()) ids.push_back(row.at("ID").asInt());
        return ids;
    }

    // Returns -1 when no row has the id, and asks the layer again on each call, so it can be used
    // before and after a change.
    int successOf(int id) {
        for (const eng::ValueMap& row : layer()->getListedTasks())
            if (row.at("ID").asInt() == id) return row.at("success").asInt();
        return -1;
    }

private:
    StateLayer* layer_ = nullptr;
};

class ConditionTest : public StateLayerTest, public ::testing::WithParamInterface<ConditionCase> {};

// For id 11 the check must say false at popularity 9 and then true at 10 on the same layer, so the
// answer has to follow the player's present state and not the state at creation.
TEST_P(ConditionTest, HoldsOnlyPastItsBoundary) {
    const ConditionCase& c = GetParam();
    if (c.notMet) {
        c.notMet(player->boPlayermodel, *manager);
        EXPECT_FALSE(layer()->isTaskDone(c.id)) << "at the boundary";
    }
    if (c.met) {
        c.met(player->boPlayermodel, *manager);
        EXPECT_TRUE(layer()->isTaskDone(c.id)) << "past the boundary";
    }
}

INSTANTIATE_TEST_SUITE_P(Tasks, ConditionTest, ::testing::ValuesIn(kConditions),
                         [](const auto& info) { return std::string(info.param.name); });

// The check itself changes the player: with a count of 0 it answers true and sets the count back
// to 1, so the next call answers false. An extra call between these lines would use up the one
// true answer.
TEST_F(StateLayerTest, TheShareTaskIsDoneOnceAfterASharePaidOut) {
    player->boPlayermodel.shareRewardsLeft = 1;
    EXPECT_FALSE(layer()->isTaskDone(StateLayer::kShareTask)) << "nothing shared yet";
    player->boPlayermodel.shareRewardsLeft = 0;
    EXPECT_TRUE(layer()->isTaskDone(StateLayer::kShareTask));
    EXPECT_EQ(player->boPlayermodel.shareRewardsLeft, 1) << "the check resets the count";
    EXPECT_FALSE(layer()->isTaskDone(StateLayer::kShareTask)) << "a second check without claiming";
}

// ---- the list -----------------------------------------------------------------------------------

TEST_F(StateLayerTest, OnlyTheFirstFiveEligibleTasksInTableOrderAreListed) {
    // Six tasks are added and 35, the sixth, is dropped. Having 11 before 5 shows that rows follow
    // the order of adding and not the id.
    for (int id : {4, 11, 5, 20, 34, 35}) addTask(id, 100, 1);
    EXPECT_EQ(listedIds(), (std::vector<int>{4, 11, 5, 20, 34}));
}

TEST_F(StateLayerTest, PaidTasksLeaveTheListButTheSocialTasksAlwaysStay) {
    for (int id : {4, 23, 11, 24, 5}) addTask(id, 100, 1);
    // Tasks 4 and 5 disappear once paid, while 23 and 24 stay although they are marked as done
    // too. Task 11 was never paid and keeps its place between them.
    player->boPlayermodel.doneTasks = {"4", "23", "24", "5"};
    EXPECT_EQ(listedIds(), (std::vector<int>{23, 11, 24}));
}

struct ShareCase {
    const char* name;
    bool hostCanShare;
    int lastShareAgo;  // seconds; -1 = never shared
    bool listed;
};

class ShareListingTest : public StateLayerTest, public ::testing::WithParamInterface<ShareCase> {};

TEST_P(ShareListingTest, NeedsTheHostAndADaySinceAClaim) {
    const ShareCase& c = GetParam();
    DesktopHost::getInstance().setAnswer("canShareALert", c.hostCanShare);
    // A negative age stores 0, meaning no share yet. Otherwise the time is counted back from now:
    // 86400 seconds is exactly a day and lists the task, 86399 does not.
    player->boPlayermodel.lastShareTime = c.lastShareAgo < 0 ? 0 : BoPoint::getNowTime() - c.lastShareAgo;
    player->boPlayermodel.doneTasks = {"2"};  // done tasks do not hide it
    addTask(StateLayer::kShareTask, 200, 0);
    // An ordinary task that is listed in each case, so a missing share row can't be confused with
    // an empty list.
    addTask(4, 100, 1);
    EXPECT_EQ(listedIds(), c.listed ? (std::vector<int>{2, 4}) : (std::vector<int>{4}));
}

INSTANTIATE_TEST_SUITE_P(Shares, ShareListingTest,
                         ::testing::Values(ShareCase{"NeverShared", true, -1, true},
                                           ShareCase{"ADayAgo", true, 86400, true},
                                           ShareCase{"ASecondShortOfADay", true, 86399, false},
                                           ShareCase{"HostCannotShare", false, -1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StateLayerTest, TheCheckMarksEachRowAndTheHubBadge) {
    addTask(23, 0, 0);
    addTask(24, 0, 0);
    addTask(11, 500, 1);
    addTask(4, 500, 1);
    // One short of what task 11 needs. Task 4 has its condition met at any time, but it is already
    // paid, so it must not make the check report something to claim.
    player->boPlayermodel.popularity = 9;
    player->boPlayermodel.doneTasks = {"4"};
    // Starts out set, so that the check has to clear it and not merely leave it alone.
    manager->taskDoneBadge = true;

    EXPECT_FALSE(layer()->chickMission());
    EXPECT_FALSE(manager->taskDoneBadge);
    EXPECT_EQ(successOf(23), StateLayer::kFollow);
    EXPECT_EQ(successOf(24), StateLayer::kRecommend);
    EXPECT_EQ(successOf(11), StateLayer::kUnderWay);

    player->boPlayermodel.popularity = 10;
    EXPECT_TRUE(layer()->chickMission());
    EXPECT_TRUE(manager->taskDoneBadge);
    EXPECT_EQ(successOf(11), StateLayer::kClaimable);
}
