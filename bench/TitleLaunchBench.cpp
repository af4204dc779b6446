// Start of the game to the first drawn frame of the title, over the content pack beside this program.
// Every launch is a process of its own (this program run again with kChildFlag), because what a
// launch loads stays loaded for the rest of a process. The time runs from the spawn to the child's
// report that its first frame is drawn; the child's exit is not counted. The child takes the launch
// path of `pellowin`, on the off-screen device the flows use instead of a window, with recorded
// audio instead of the sound device. Beside it, the floor: the time to read the files that launch
// read up to its first frame (the child lists them), read again warm, as the launch found them.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "app/GamePaths.h"
#include "core/DesktopHost.h"
#include "core/Player.h"
#include "core/WhyUserDefault.h"
#include "eng/Director.h"
#include "eng/FileUtils.h"
#include "eng/Log.h"
#include "eng/Scene.h"
#include "opening/beganSecne.h"
#include "testing/Harness.h"

extern char** environ;

namespace fs = std::filesystem;
using SteadyClock = std::chrono::steady_clock;

namespace {

constexpr const char* kChildFlag = "--launch-to-first-frame";

double msBetween(SteadyClock::time_point from, SteadyClock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

bool titleOnStage() {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    return scene && !scene->getChildren().empty() && dynamic_cast<beganSecne*>(scene->getChildren().front());
}

// The child: prints "paths launch frame" in milliseconds once the first frame is drawn, then the
// full path of every file it read, one a line.
int launchToFirstFrame(const std::string& saveDir) {
    const auto start = SteadyClock::now();
    std::vector<std::string> read;
    eng::FileUtils::getInstance().setReadListener([&read](const std::string& path) { read.push_back(path); });
    eng::LogCapture::setQuiet(true);
    std::string error;
    if (!DesktopHost::getInstance().configure("", error) || !GamePaths::apply("", saveDir, error)) {
        std::fprintf(stderr, "launch: %s\n", error.c_str());
        return 1;
    }
    const auto pathsSet = SteadyClock::now();
    eng::Harness harness;
    harness.setDrawsEveryFrame(true);  // the first frame is drawn, as in the window
    AppDelegate app;
    app.applicationDidFinishLaunching();
    const auto launched = SteadyClock::now();
    harness.step();
    const auto drawn = SteadyClock::now();
    if (!titleOnStage()) {
        std::fprintf(stderr, "launch: the first scene is not the title\n");
        return 1;
    }
    // A title without its pictures would launch faster than the real one.
    for (const std::string& line : harness.logLines()) {
        if (line.find("missing picture") == std::string::npos) continue;
        std::fprintf(stderr, "launch: %s\n", line.c_str());
        return 1;
    }
    std::printf("%f %f %f\n", msBetween(start, pathsSet), msBetween(pathsSet, launched), msBetween(launched, drawn));
    for (const std::string& path : read) std::printf("%s\n", path.c_str());
    std::fflush(stdout);
    return 0;
}

struct StageTimes {
    double paths = 0, launch = 0, frame = 0;
};

// The files a launch read, as its report lists them after the times.
std::vector<std::string> readPaths(FILE* report) {
    std::vector<std::string> paths;
    char* line = nullptr;
    size_t size = 0;
    ssize_t length;
    while ((length = getline(&line, &size, report)) > 0) {
        std::string path(line, static_cast<size_t>(length));
        while (!path.empty() && path.back() == '\n') path.pop_back();
        if (!path.empty()) paths.push_back(path);
    }
    std::free(line);
    return paths;
}

// Bytes of one file read whole into `buffer` (grown as needed), or -1 when it cannot be read.
long readWhole(const std::string& path, std::vector<char>& buffer) {
    int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0) return -1;
    long total = 0;
    for (;;) {
        if (static_cast<size_t>(total) == buffer.size()) buffer.resize(buffer.size() * 2 + 65536);
        ssize_t got = read(fd, buffer.data() + total, buffer.size() - static_cast<size_t>(total));
        if (got <= 0) {
            close(fd);
            return got < 0 ? -1 : total;
        }
        total += got;
    }
}

// Milliseconds to read the files whole into one buffer, at best of a few rounds: the floor a launch
// that reads them cannot go under (a round of a millisecond is at the mercy of the scheduler, and
// fresh allocations would measure the heap, not the reading). False when one is unreadable.
bool timeReading(const std::vector<std::string>& paths, double& ms, size_t& bytes) {
    constexpr int kRounds = 5;
    std::vector<char> buffer;
    ms = 0;
    for (int round = 0; round < kRounds; ++round) {
        bytes = 0;
        const auto start = SteadyClock::now();
        for (const std::string& path : paths) {
            long size = readWhole(path, buffer);
            if (size < 0) return false;
            bytes += static_cast<size_t>(size);
        }
        const double took = msBetween(start, SteadyClock::now());
        ms = round == 0 ? took : std::min(ms, took);
    }
    return true;
}

// Spawns one launch; false (with the reason in `error`) when it did not reach its first frame.
bool timeOneLaunch(const std::string& saveDir, double& seconds, StageTimes& stages, std::vector<std::string>& read,
                   std::string& error) {
    int fds[2];
    if (pipe(fds) != 0) {
        error = std::string("pipe: ") + std::strerror(errno);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::string self = fs::read_symlink("/proc/self/exe").string();
    const char* argv[] = {self.c_str(), kChildFlag, saveDir.c_str(), nullptr};
    pid_t child = 0;
    const auto start = SteadyClock::now();
    int spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        error = std::string("spawn: ") + std::strerror(spawned);
        return false;
    }
    FILE* report = fdopen(fds[0], "r");
    bool reported = std::fscanf(report, "%lf %lf %lf", &stages.paths, &stages.launch, &stages.frame) == 3;
    seconds = std::chrono::duration<double>(SteadyClock::now() - start).count();
    read = readPaths(report);
    std::fclose(report);
    int status = 0;
    waitpid(child, &status, 0);
    if (!reported || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = "the launch did not reach its first frame (see its message above)";
        return false;
    }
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

// Arg 0: the very first launch (no store yet); 1: a returning player's launch.
void BM_StartToFirstTitleFrame(benchmark::State& state) {
    const bool returning = state.range(0) == 1;
    const fs::path saveDir = fs::temp_directory_path() / (returning ? "pellowin-bench-returning" : "pellowin-bench-first");
    fs::remove_all(saveDir);
    fs::create_directories(saveDir);
    std::string error;
    if (returning && !writeReturningStore(saveDir.string(), error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    StageTimes sum;
    double readMs = 0, launchMs = 0;
    size_t files = 0, bytes = 0;
    for (auto _ : state) {
        if (!returning) {
            fs::remove_all(saveDir);
            fs::create_directories(saveDir);
        }
        double seconds = 0, ms = 0;
        StageTimes stages;
        std::vector<std::string> read;
        if (!timeOneLaunch(saveDir.string(), seconds, stages, read, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        state.SetIterationTime(seconds);
        if (!timeReading(read, ms, bytes)) {
            state.SkipWithError("a file the launch read cannot be read again");
            break;
        }
        readMs += ms;
        launchMs += seconds * 1000;
        files = read.size();
        sum.paths += stages.paths;
        sum.launch += stages.launch;
        sum.frame += stages.frame;
    }
    // Inside the child, from main: paths = content pack and save folder found; launch = the title
    // scene built (state, tables, atlases, pictures, text); frame = its first frame drawn.
    state.counters["paths_ms"] = benchmark::Counter(sum.paths, benchmark::Counter::kAvgIterations);
    state.counters["launch_ms"] = benchmark::Counter(sum.launch, benchmark::Counter::kAvgIterations);
    state.counters["frame_ms"] = benchmark::Counter(sum.frame, benchmark::Counter::kAvgIterations);
    // The floor: reading what the launch read; ratio = start to first frame over that.
    state.counters["files_read_ms"] = benchmark::Counter(readMs, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = readMs > 0 ? launchMs / readMs : 0;
    state.counters["files"] = static_cast<double>(files);
    state.counters["files_mb"] = static_cast<double>(bytes) / (1024 * 1024);
    fs::remove_all(saveDir);
}
BENCHMARK(BM_StartToFirstTitleFrame)->ArgName("returning")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], kChildFlag) == 0) return launchToFirstFrame(argv[2]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
