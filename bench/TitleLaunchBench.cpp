// Start of the game to its first frame shown, against the floor: a bare SDL program that opens the
// same window with the same flags and renderer and shows one frame (bench/launch/BareWindow).
// Both run as processes of their own on SDL's dummy video driver, over the content pack beside
// this program, and both are stamped the same way: bench/launch/FirstFrameStamp, loaded into the
// process, writes the moment the first surface update returns. The time runs from the spawn to
// that stamp; what the process does after it is not counted. The game and the floor take turns, so
// that the ratio of each pair holds while the machine's speed drifts.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/GamePaths.h"
#include "core/Player.h"
#include "core/WhyUserDefault.h"
#include "eng/Log.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr const char* kWindowSize[] = {"640", "1136"};  // the game's at --window-scale 1

fs::path programDir() { return fs::read_symlink("/proc/self/exe").parent_path(); }

long long monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

struct Launch {
    double ms = 0;     // spawn to the first frame shown
    double cpuMs = 0;  // CPU the process had used by then, all its threads
};

// Spawns `argv` with the stamp loaded and waits for its first frame; the process is then ended.
bool timeLaunch(const std::vector<std::string>& argv, Launch& launch, std::string& error) {
    int fds[2];
    if (pipe(fds) != 0) {
        error = std::string("pipe: ") + std::strerror(errno);
        return false;
    }
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.push_back("SDL_VIDEODRIVER=dummy");
    env.push_back("SDL_AUDIODRIVER=dummy");
    env.push_back("LD_PRELOAD=" + (programDir() / "libFirstFrameStamp.so").string());
    env.push_back("PELLOWIN_STAMP_FD=" + std::to_string(fds[1]));
    std::vector<char*> args, envp;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    args.push_back(nullptr);
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const long long start = monotonicNs();
    int spawned = posix_spawn(&child, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        error = argv[0] + ": " + std::strerror(spawned);
        return false;
    }
    char line[64] = "";
    ssize_t got = read(fds[0], line, sizeof line - 1);
    close(fds[0]);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    long long shown = 0, cpuUs = 0;
    if (got <= 0 || std::sscanf(line, "%lld %lld", &shown, &cpuUs) != 2) {
        error = argv[0] + " ended before showing a frame";
        return false;
    }
    launch.ms = static_cast<double>(shown - start) / 1e6;
    launch.cpuMs = static_cast<double>(cpuUs) / 1e3;
    return true;
}

// A store as a returning player leaves it: settings and a saved profile.
bool writeReturningStore(const std::string& saveDir, std::string& error) {
    if (!GamePaths::apply("", saveDir, error)) return false;
    eng::LogCapture::setQuiet(true);
    WhyUserDefault::purgeShared();
    Player player;
    player.newGameFile();
    player.boPlayermodel.tutorialDone = 1;
    player.saveProfile();
    WhyUserDefault::shared()->saveBool("playerInfo", true);
    // A store of this version: no earlier-version apology over the title.
    WhyUserDefault::shared()->saveBool("isOLDgame", true);
    WhyUserDefault::shared()->flush();
    WhyUserDefault::purgeShared();
    return true;
}

// The launch drew the title with every picture it asked for.
bool titleWasWhole(const fs::path& saveDir, std::string& error) {
    std::ifstream log(saveDir / GamePaths::kLogFile);
    for (std::string line; std::getline(log, line);)
        if (line.find("missing picture") != std::string::npos) {
            error = "the title misses a picture: " + line;
            return false;
        }
    return true;
}

// Arg 0: the very first launch (no store yet); 1: a returning player's launch.
void BM_StartToFirstTitleFrame(benchmark::State& state) {
    const bool returning = state.range(0) == 1;
    const fs::path saveDir = fs::temp_directory_path() / ("pellowin-bench-launch-" + std::to_string(getpid()));
    fs::remove_all(saveDir);
    fs::create_directories(saveDir);
    std::string error;
    if (returning && !writeReturningStore(saveDir.string(), error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    const std::vector<std::string> game = {(programDir() / "pellowin").string(),
                                           "--data",
                                           (programDir() / "data").string(),
                                           "--save-dir",
                                           saveDir.string(),
                                           "--window-scale",
                                           "1"};
    const std::vector<std::string> floor = {(programDir() / "BareWindow").string(), kWindowSize[0], kWindowSize[1]};
    std::vector<double> ratios;
    double floorMs = 0, cpuMs = 0, floorCpuMs = 0;
    for (auto _ : state) {
        if (!returning) {
            fs::remove_all(saveDir);
            fs::create_directories(saveDir);
        }
        Launch bare, launched;
        if (!timeLaunch(floor, bare, error) || !timeLaunch(game, launched, error) || !titleWasWhole(saveDir, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        state.SetIterationTime(launched.ms / 1000);
        ratios.push_back(launched.ms / bare.ms);
        floorMs += bare.ms;
        cpuMs += launched.cpuMs;
        floorCpuMs += bare.cpuMs;
    }
    fs::remove_all(saveDir);
    if (ratios.empty()) return;
    std::sort(ratios.begin(), ratios.end());
    state.counters["floor_ms"] = benchmark::Counter(floorMs, benchmark::Counter::kAvgIterations);
    // The median of the pairs' ratios: a pair shares the machine's mood.
    state.counters["ratio"] = ratios[ratios.size() / 2];
    state.counters["cpu_ms"] = benchmark::Counter(cpuMs, benchmark::Counter::kAvgIterations);
    state.counters["floor_cpu_ms"] = benchmark::Counter(floorCpuMs, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StartToFirstTitleFrame)
    ->ArgName("returning")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(11)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
