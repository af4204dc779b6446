#include "core/GameManager.h"

#include "CoreTest.h"
#include "core/BoPoint.h"
#include "core/Player.h"

namespace {

TEST(GameManagerCompireSecond, FormatsHoursMinutesSeconds) {
    const std::pair<int, const char*> cases[] = {
        {59, "00:00:59"},
        {3600, "01:00:00"},
        {61 * 60 + 5, "01:01:05"},
        {-5, "00:00:00"},
        {-3661, "00:00:00"},
        {100 * 3600, "100:00:00"},
        {10 * 3600 + 10 * 60 + 10, "10:10:10"},
        {0, "00:00:00"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(GameManager::compireSecond(seconds), text) << seconds;
}

eng::Value phoneRow(const char* phone, const char* place) {
    return eng::ValueMap{{"phone", phone}, {"place", place}, {"word", "w"}};
}

// The shared state on a small phone-task table: phone 11 at places 3 and 5, phone 12 at place 2.
class GameManagerTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        manager = GameManager::shareGameManager();
        static_cast<GameRunValues&>(*manager) = GameRunValues{};  // earlier tests of the process ran on
        player = manager->player;
        player->newGameFile();
        player->boStoremodel.phoneTaskTable = {phoneRow("11", "3"), phoneRow("12", "2"), phoneRow("11", "5")};
        player->boStoremodel.missions = {{"701", eng::ValueMap{{"time", 30}}}, {"702", eng::ValueMap{{"time", "5"}}}};
    }

    // A slot is the number of the place less one. A mission at place 3 is kept under "MBegan2" and
    // "Mid2", with the start time as text.
    void startMission(int slot, const char* id, int began) {
        auto& state = player->boPlayermodel.missionState;
        state["MBegan" + std::to_string(slot)] = std::to_string(began);
        state["Mid" + std::to_string(slot)] = id;
    }

    GameManager* manager = nullptr;
    Player* player = nullptr;
};

TEST_F(GameManagerTest, CheckEndTimeIsFalseWithoutStartedMission) {
    // Phones 11 and 12 have rows but no started mission; phone 13 has no row at all.
    for (int phone : {11, 12, 13}) EXPECT_FALSE(manager->checkEndTime(phone)) << phone;
}

TEST_F(GameManagerTest, CheckEndTimeEndsWhenTheMissionTimeHasRunOut) {
    int began = BoPoint::getNowTime();
    startMission(2, "701", began);  // place 3 is slot 2; 30 minutes
    EXPECT_FALSE(manager->checkEndTime(11));
    // 30 minutes are 1800 seconds: after 1799 the mission still runs, and one second later it has
    // ended.
    eng::Clock::advance(1799);
    EXPECT_FALSE(manager->checkEndTime(11));
    eng::Clock::advance(1);
    EXPECT_TRUE(manager->checkEndTime(11));
    EXPECT_FALSE(manager->checkEndTime(12));
}

// The first row with a started mission decides. The ended one at place 5 counts while place 3 is
// idle, and no longer once place 3 has a running mission.
TEST_F(GameManagerTest, CheckEndTimeUsesTheFirstRowWithAStartedMission) {
    int now = BoPoint::getNowTime();
    startMission(4, "702", now - 5 * 60);  // place 5: ended
    EXPECT_TRUE(manager->checkEndTime(11));
    startMission(2, "701", now);  // place 3 comes first and still runs
    EXPECT_FALSE(manager->checkEndTime(11));
}

// There is no time to wait for when the id is not in the mission table, so the answer is true,
// with a log line.
TEST_F(GameManagerTest, CheckEndTimeTreatsAnUnknownMissionAsEnded) {
    startMission(1, "999", BoPoint::getNowTime());  // phone 12, place 2
    EXPECT_TRUE(manager->checkEndTime(12));
    EXPECT_TRUE(eng::LogCapture::contains("checkEndTime: no mission 999"));
}

TEST_F(GameManagerTest, DeteletUsePhoneTaskDropsTheTasksOfThePlaceAndUnknownOnes) {
    player->boPlayermodel.tutorialDone = 1;
    struct Case {
        int place;
        TextList expected;
    };
    const Case cases[] = {
        {2, {"11", "12"}},  // place 3: phone 11 also lives at place 5
        {1, {"11"}},        // place 2: phone 12 goes
        {4, {"11", "12"}},  // place 5: phone 11 also lives at place 3
    };
    for (const Case& c : cases) {
        player->boPlayermodel.phoneTasksInUse = {"11", "99", "12", "11"};
        manager->deteletUsePhoneTask(c.place);
        EXPECT_EQ(player->boPlayermodel.phoneTasksInUse, c.expected) << c.place;
    }
    EXPECT_TRUE(eng::LogCapture::contains("_whichplace = 2"));
    EXPECT_TRUE(eng::LogCapture::contains("phone is 11,place is3"));
    EXPECT_EQ(WhyUserDefault::shared()->loadString(Player::kProfileKey), Player::profileText(player->boPlayermodel));
}

// Having nothing to remove is no reason to skip saving: the flag is set and the save file exists
// afterwards.
TEST_F(GameManagerTest, DeteletUsePhoneTaskSavesEvenAnEmptyList) {
    player->boPlayermodel.tutorialDone = 1;
    player->boPlayermodel.phoneTasksInUse.clear();
    manager->deteletUsePhoneTask(0);
    EXPECT_TRUE(player->boPlayermodel.phoneTasksInUse.empty());
    EXPECT_TRUE(WhyUserDefault::shared()->loadBool("playerInfo"));
    EXPECT_TRUE(std::filesystem::exists(savePath("WUD_Default.bin")));
}

// Describes the state right after the fixture's reset. Asking for the manager again returns the
// same object.
TEST_F(GameManagerTest, StartsWithTheTransientValuesOfANewRun) {
    EXPECT_NE(manager->audio, nullptr);
    EXPECT_NE(manager->host, nullptr);
    EXPECT_TRUE(manager->sharePromptPending);
    EXPECT_FALSE(manager->titleTapped);
    EXPECT_EQ(manager->currentPlace, 0);
    EXPECT_EQ(manager->outingKind, "");
    EXPECT_EQ(GameManager::shareGameManager(), manager);
}

}  // namespace
