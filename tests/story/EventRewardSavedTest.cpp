/*
 * Plays a three-row script for four kinds of reward: the reward itself, a line of speech that
 * holds the event on stage, and the end. While the event still waits on its second row, the
 * profile is read back from the store into a fresh model and compared as text.
 */
#include <functional>
#include <string>

#include "EventFixture.h"

// What a story's reward row pays lasts: it is in the save the moment it is paid, before the
// event goes on.
namespace {

struct RewardCase {
    const char* name;
    const char* row;
    std::function<std::string(const BoPlayerModel&)> read;
    const char* expected;
};

BoPlayerModel saved() {
    // The store object the game wrote through is dropped first, so the check does not lean on its
    // memory.
    WhyUserDefault::purgeShared();
    BoPlayerModel model;
    Player::readProfileText(model, WhyUserDefault::shared()->loadString(Player::kProfileKey));
    return model;
}

void PrintTo(const RewardCase& c, std::ostream* out) { *out << c.name; }

}  // namespace

class EventRewardSaved : public EventFixture, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(EventRewardSaved, ThePaidRowIsInTheSave) {
    const RewardCase& c = GetParam();
    BoPlayerModel& p = player->boPlayermodel;
    p.tutorialDone = 1;
    p.gold = 100;
    // Energy starts at its maximum, so the expected 13 (10 + 3) shows that a reward may exceed
    // maxEnergy.
    p.energy = p.maxEnergy = 10;
    p.popularity = 4;
    // With the starting values stored first, a reward that changed memory alone would read back as
    // 100 gold, not 105.
    player->saveProfile();
    start(9101, {std::string("1,") + c.row, "2,say,,,aside,嗯", "3,fin"});
    seconds(2.0);
    ASSERT_NE(EventLayer::onStage(), nullptr) << "the event waits on its second row";
    EXPECT_EQ(c.read(saved()), c.expected);
}

// The heart row holds points and then a friend number two above the affinity index: 3|4 puts 3 at
// index 2.
INSTANTIATE_TEST_SUITE_P(
    Rows, EventRewardSaved,
    ::testing::Values(
        RewardCase{"Coins", "coins,,,5", [](const BoPlayerModel& m) { return std::to_string(m.gold); }, "105"},
        RewardCase{"Energy", "energy,,,3", [](const BoPlayerModel& m) { return std::to_string(m.energy); }, "13"},
        RewardCase{"Popularity", "popular,,,6",
                   [](const BoPlayerModel& m) { return std::to_string(m.popularity); }, "10"},
        RewardCase{"Affinity", "heart,,,3|4", [](const BoPlayerModel& m) { return m.npcAffinity.at(2); }, "3"}),
    [](const auto& info) { return std::string(info.param.name); });
