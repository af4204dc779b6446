// Every frame of a tour through the game's scenes: each flow of tests/flows played from a fresh
// launch, as `pellowin --flow --draw-frames` plays it: every frame drawn on the off-screen device,
// frames that wait for pictures included. Reports the busiest frame (all of it: update, drawing,
// uploading and dropping pictures), the 99th percentile of the update alone, how many frames went
// over 1/60 s, and the peak resident memory of the largest launch.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/desktop/GameLauncher.h"
#include "eng/Director.h"

namespace fs = std::filesystem;

namespace {

constexpr double kFrameBudget = 1.0 / 60;

struct Frame {
    double update = 0, total = 0;
};

fs::path programDir() { return fs::read_symlink("/proc/self/exe").parent_path(); }

// Launches fork their own processes: every frame is appended to a file they all share.
void observeFrames(int fd) {
    eng::Director::getInstance()->setFrameObserver([fd](double update, double rest) {
        char line[64];
        int n = std::snprintf(line, sizeof line, "%.7f %.7f\n", update, update + rest);
        if (write(fd, line, static_cast<size_t>(n)) != n) std::perror("frame log");
    });
}

std::vector<Frame> readFrames(const fs::path& file) {
    std::vector<Frame> frames;
    std::ifstream in(file);
    Frame f;
    while (in >> f.update >> f.total) frames.push_back(f);
    return frames;
}

// Plays one flow; its store fixture, when it has one, is encoded into a fresh save folder first.
bool playFlow(const fs::path& flow, const fs::path& scratch, std::string& error) {
    const fs::path store = flow.parent_path() / "stores" / (flow.stem().string() + ".json");
    const fs::path save = scratch / ("save-" + flow.stem().string());
    fs::remove_all(save);
    fs::create_directories(save);
    if (fs::exists(store)) {
        const std::string encode = (programDir() / "pellowin-data").string() + " store encode " + store.string() +
                                   " " + (save / "WUD_Default.bin").string() + " >/dev/null";
        if (std::system(encode.c_str()) != 0) {
            error = "cannot encode " + store.string();
            return false;
        }
    }
    const std::string data = (programDir() / "data").string();
    const std::string shots = (scratch / "shots").string(), saveDir = save.string(), file = flow.string();
    const char* argv[] = {"pellowin",     "--flow",       file.c_str(),  "--data",        data.c_str(),
                          "--save-dir",   saveDir.c_str(), "--draw-frames", "--screenshot-dir", shots.c_str(),
                          nullptr};
    if (GameLauncher::main(10, argv) != 0) {
        error = "flow " + flow.filename().string() + " failed";
        return false;
    }
    return true;
}

void BM_SceneTour(benchmark::State& state) {
    std::vector<fs::path> flows;
    for (const auto& entry : fs::directory_iterator(fs::path(PELLOWIN_SOURCE_DIR) / "tests" / "flows"))
        if (entry.path().extension() == ".flow") flows.push_back(entry.path());
    std::sort(flows.begin(), flows.end());
    // Of this process alone: two benchmarks may run at once.
    const fs::path scratch = fs::temp_directory_path() / ("pellowin-bench-tour-" + std::to_string(getpid()));
    Frame busiest;
    double updateP99 = 0, overBudget = 0, frameCount = 0;
    for (auto _ : state) {
        fs::remove_all(scratch);
        fs::create_directories(scratch);
        const fs::path log = scratch / "frames.txt";
        int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        observeFrames(fd);
        const auto start = std::chrono::steady_clock::now();
        std::string error;
        for (const fs::path& flow : flows)
            if (!playFlow(flow, scratch, error)) break;
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        eng::Director::getInstance()->setFrameObserver(nullptr);
        close(fd);
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            break;
        }
        std::vector<Frame> frames = readFrames(log);
        if (frames.empty()) {
            state.SkipWithError("no frame was played");
            break;
        }
        for (const Frame& f : frames) {
            if (f.total > busiest.total) busiest = f;
            if (f.total > kFrameBudget) ++overBudget;
        }
        std::vector<double> updates;
        for (const Frame& f : frames) updates.push_back(f.update);
        std::sort(updates.begin(), updates.end());
        updateP99 = std::max(updateP99, updates[updates.size() * 99 / 100]);
        frameCount += static_cast<double>(frames.size());
    }
    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);
    state.counters["busiest_frame_ms"] = busiest.total * 1000;
    state.counters["busiest_update_ms"] = busiest.update * 1000;
    state.counters["update_p99_ms"] = updateP99 * 1000;
    state.counters["frames_over_budget"] = benchmark::Counter(overBudget, benchmark::Counter::kAvgIterations);
    state.counters["frames"] = benchmark::Counter(frameCount, benchmark::Counter::kAvgIterations);
    state.counters["peak_rss_mb"] = static_cast<double>(children.ru_maxrss) / 1024;
    fs::remove_all(scratch);
}
BENCHMARK(BM_SceneTour)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
