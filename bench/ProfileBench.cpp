// Profile save with a full profile, as the game does it after every change, and its load from the
// store file, as at launch.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "core/Player.h"
#include "core/WhyUserDefault.h"
#include "eng/FileUtils.h"
#include "eng/Log.h"

namespace {

void fill(TextList& list, int count, int first) {
    for (int n = 0; n < count; ++n) list.push_back(std::to_string(first + n));
}

// A late-game heroine: many owned items, seen events and tasks, every mission key set.
Player* fullPlayer() {
    static const std::filesystem::path dir = std::filesystem::temp_directory_path() / "pellowin-bench";
    std::filesystem::create_directories(dir);
    eng::FileUtils::getInstance().setWritablePath(dir.string());
    eng::FileUtils::getInstance().setSearchPaths({dir.string()});
    eng::LogCapture::setQuiet(true);
    auto* player = new Player();
    player->newGameFile();
    BoPlayerModel& p = player->boPlayermodel;
    p.tutorialDone = 1;
    p.name = "小美美美美美美";
    for (TextList* owned : {&p.ownedUnder, &p.ownedJacket, &p.ownedTrouser, &p.ownedShoe, &p.ownedSuit, &p.ownedHair,
                            &p.ownedEye, &p.ownedLip, &p.ownedNeck, &p.ownedBag})
        fill(*owned, 40, 100);
    fill(p.seenEvents, 200, 1000);
    fill(p.doneTasks, 60, 1);
    fill(p.taskFlags, 30, 1);
    for (auto& [key, value] : p.missionState) value = "1700000000";
    return player;
}

void BM_SaveProfile(benchmark::State& state) {
    Player* player = fullPlayer();
    for (auto _ : state) player->saveProfile();
    state.counters["profile bytes"] = static_cast<double>(Player::profileText(player->boPlayermodel).size());
}
BENCHMARK(BM_SaveProfile)->Unit(benchmark::kMicrosecond);

// As at launch: the store file read and decoded, then the profile read from it.
void BM_LoadProfile(benchmark::State& state) {
    Player* player = fullPlayer();
    const std::string name = player->boPlayermodel.name;
    player->saveProfile();
    player->newGameFile();
    WhyUserDefault::purgeShared();
    player->loadProfile();
    const std::string loaded = Player::profileText(player->boPlayermodel);
    if (player->boPlayermodel.name != name) {
        state.SkipWithError("the saved profile is not read back");
        return;
    }
    for (auto _ : state) {
        WhyUserDefault::purgeShared();
        player->loadProfile();
    }
    if (Player::profileText(player->boPlayermodel) != loaded) state.SkipWithError("the profile read back differs");
}
BENCHMARK(BM_LoadProfile)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
