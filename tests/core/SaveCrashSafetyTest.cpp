#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "CoreTest.h"
#include "core/Player.h"

namespace {

// Save number k writes k into every field below, so a load tells which save it read and whether
// all of it came from that one save.
void stamp(BoPlayerModel& p, int k) {
    p.gold = k;
    p.experience = k;
    p.name = "小美" + std::to_string(k);
    p.doneTasks.clear();
    for (int n = 0; n < k % 40; ++n) p.doneTasks.push_back(std::to_string(1000 + n));
    p.missionState["MBegan2"] = std::to_string(k);
}

bool stampedWhole(const BoPlayerModel& p, int k) {
    BoPlayerModel expected = p;
    stamp(expected, k);
    return p.experience == expected.experience && p.name == expected.name && p.doneTasks == expected.doneTasks &&
           p.missionState == expected.missionState;
}

// The last save the store holds: 0 before the first.
int loadStamp(BoPlayerModel& model) {
    WhyUserDefault::purgeShared();
    if (!WhyUserDefault::shared()->loadBool("playerInfo")) return 0;
    Player::readProfileText(model, WhyUserDefault::shared()->loadString("0FileString"));
    Player::repairProfile(model);
    return model.gold;
}

// Saves k, k+1, ... for ever, telling the parent of every save that reported done.
[[noreturn]] void saveForEver(int report) {
    BoPlayerModel start;
    int k = loadStamp(start);
    Player player;
    player.newGameFile();
    player.boPlayermodel.tutorialDone = 1;
    for (;;) {
        stamp(player.boPlayermodel, ++k);
        if (player.saveProfile() && write(report, &k, sizeof k) != sizeof k) _exit(3);
    }
}

class SaveCrashSafetyTest : public CoreTest {};

TEST_F(SaveCrashSafetyTest, AKilledSaveLeavesTheOldProfileOrTheNewOneWhole) {
    std::mt19937 random(20261225);
    int lastDone = 0;
    for (int round = 0; round < 150; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            saveForEver(pipeEnds[1]);
        }
        close(pipeEnds[1]);
        // The kill falls among the saves, however long the saver takes to start.
        int first = 0;
        ASSERT_EQ(read(pipeEnds[0], &first, sizeof first), static_cast<ssize_t>(sizeof first)) << "round " << round;
        lastDone = first;
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<>(0, 5000)(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the saver ended on its own, status " << status;
        for (int k; read(pipeEnds[0], &k, sizeof k) == sizeof k;) lastDone = k;
        close(pipeEnds[0]);

        BoPlayerModel loaded;
        int k = loadStamp(loaded);
        ASSERT_TRUE(k == lastDone || k == lastDone + 1)
            << "round " << round << ": loaded save " << k << ", the last one done was " << lastDone;
        ASSERT_TRUE(k == 0 || stampedWhole(loaded, k)) << "round " << round << ": save " << k << " is mixed";
        lastDone = k;
    }
    EXPECT_GE(lastDone, 150) << "every round saves at least once";
}

}  // namespace
