// Every frame of a tour through the game's scenes: each flow of tests/flows played from a fresh
// launch, as `pellowin --flow --draw-frames` plays it: every frame drawn on the off-screen device,
// frames that wait for pictures included. Reports the busiest frame that drew (all of it: update,
// drawing, uploading and dropping pictures), the longest stall (from the start of the first frame
// that waited for pictures to the end of the frame that drew at last: the time the screen stood
// still), the 99th percentile of the update alone, how many frames or stalls went over 1/60 s, and
// the peak resident memory of the largest launch. With PELLOWIN_TOUR_FRAMES=DIR every flow's
// frames are kept there ("UPDATE TOTAL WAITED END" lines, seconds), to see where a figure comes from.
#include <benchmark/benchmark.h>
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
#include "eng/FrameLog.h"

namespace fs = std::filesystem;

namespace {

constexpr double kFrameBudget = 1.0 / 60;

struct Frame {
    double update = 0, total = 0;
    bool waited = false;
    double end = 0;  // seconds on the steady clock
};

fs::path programDir() { return fs::read_symlink("/proc/self/exe").parent_path(); }

std::vector<Frame> readFrames(const fs::path& file) {
    std::vector<Frame> frames;
    std::ifstream in(file);
    Frame f;
    while (in >> f.update >> f.total >> f.waited >> f.end) frames.push_back(f);
    return frames;
}

// Each run of waiting frames with the frame that drew after it: seconds from the start of the first
// to the end of the last.
std::vector<double> stalls(const std::vector<Frame>& frames) {
    std::vector<double> found;
    double start = -1;
    for (const Frame& f : frames) {
        if (f.waited) {
            if (start < 0) start = f.end - f.total;
            continue;
        }
        if (start >= 0) found.push_back(f.end - start);
        start = -1;
    }
    return found;
}

// Plays one flow; its store fixture, when it has one, is encoded into a fresh save folder first.
bool playFlow(const fs::path& flow, const fs::path& scratch, std::string& error) {
    const fs::path store = flow.parent_path() / "stores" / (flow.stem().string() + ".json");
    const fs::path save = scratch / ("save-" + flow.stem().string());
    fs::remove_all(save);
    fs::create_directories(save);
    if (fs::exists(store)) {
        const std::string encode = (programDir() / "pellowin-data").string() + " store encode " + store.string() + " " +
                                   (save / "WUD_Default.bin").string() + " >/dev/null";
        if (std::system(encode.c_str()) != 0) {
            error = "cannot encode " + store.string();
            return false;
        }
    }
    const std::string data = (programDir() / "data").string();
    const std::string shots = (scratch / "shots").string(), saveDir = save.string(), file = flow.string();
    const char* argv[] = {"pellowin",         "--flow",      file.c_str(),    "--data",
                          data.c_str(),       "--save-dir",  saveDir.c_str(), "--draw-frames",
                          "--screenshot-dir", shots.c_str(), nullptr};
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
    double updateP99 = 0, overBudget = 0, frameCount = 0, longestStall = 0, stallsOverBudget = 0, stallCount = 0;
    std::string busiestFlow, stallFlow;
    for (auto _ : state) {
        fs::remove_all(scratch);
        fs::create_directories(scratch);
        std::vector<Frame> all;
        std::string error;
        double seconds = 0;
        for (const fs::path& flow : flows) {
            const fs::path log = scratch / ("frames-" + flow.stem().string() + ".txt");
            bool played = false;
            {
                // Launches fork their own processes: every frame goes to the file they all share.
                eng::FrameLog frameLog;
                frameLog.open(log.string());
                const auto start = std::chrono::steady_clock::now();
                played = playFlow(flow, scratch, error);
                seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            }
            if (!played) break;
            const std::vector<Frame> frames = readFrames(log);
            for (const Frame& f : frames) {
                if (f.waited) continue;
                if (f.total > busiest.total) busiest = f, busiestFlow = flow.filename().string();
                if (f.total > kFrameBudget) ++overBudget;
            }
            for (double stall : stalls(frames)) {
                if (stall > longestStall) longestStall = stall, stallFlow = flow.filename().string();
                stallsOverBudget += stall > kFrameBudget;
                ++stallCount;
            }
            all.insert(all.end(), frames.begin(), frames.end());
        }
        state.SetIterationTime(seconds);
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            break;
        }
        if (all.empty()) {
            state.SkipWithError("no frame was played");
            break;
        }
        std::vector<double> updates;
        for (const Frame& f : all) updates.push_back(f.update);
        std::sort(updates.begin(), updates.end());
        updateP99 = std::max(updateP99, updates[updates.size() * 99 / 100]);
        frameCount += static_cast<double>(all.size());
    }
    state.SetLabel("busiest frame in " + busiestFlow + ", longest stall in " + stallFlow);
    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);
    state.counters["busiest_frame_ms"] = busiest.total * 1000;
    state.counters["busiest_update_ms"] = busiest.update * 1000;
    state.counters["update_p99_ms"] = updateP99 * 1000;
    state.counters["longest_stall_ms"] = longestStall * 1000;
    state.counters["stalls_over_budget"] = benchmark::Counter(stallsOverBudget, benchmark::Counter::kAvgIterations);
    state.counters["stalls"] = benchmark::Counter(stallCount, benchmark::Counter::kAvgIterations);
    state.counters["frames_over_budget"] = benchmark::Counter(overBudget, benchmark::Counter::kAvgIterations);
    state.counters["frames"] = benchmark::Counter(frameCount, benchmark::Counter::kAvgIterations);
    state.counters["peak_rss_mb"] = static_cast<double>(children.ru_maxrss) / 1024;
    if (const char* keep = std::getenv("PELLOWIN_TOUR_FRAMES")) {
        fs::create_directories(keep);
        for (const auto& entry : fs::directory_iterator(scratch))
            if (entry.path().filename().string().starts_with("frames-"))
                fs::copy_file(entry.path(), fs::path(keep) / entry.path().filename(),
                              fs::copy_options::overwrite_existing);
    }
    fs::remove_all(scratch);
}
BENCHMARK(BM_SceneTour)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
