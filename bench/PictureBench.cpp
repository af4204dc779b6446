// The picture path, step by step, over the content pack beside this program: reading the largest
// atlas, decoding it, uploading it to the off-screen device, and decoding every atlas of the pack
// one after another against handing them all to the picture loader's workers.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "backend/sdl/SdlOffscreenDevice.h"
#include "eng/FileUtils.h"
#include "eng/ImageIO.h"
#include "eng/Log.h"
#include "eng/PictureLoader.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> atlasPaths() {
    std::vector<std::string> paths;
    const fs::path data = fs::read_symlink("/proc/self/exe").parent_path() / "data";
    for (const auto& entry : fs::directory_iterator(data))
        if (entry.path().extension() == ".plist") {
            fs::path picture = entry.path();
            picture.replace_extension(".png");
            if (fs::exists(picture)) paths.push_back(picture.string());
        }
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::string largestAtlas() {
    std::string largest;
    for (const std::string& path : atlasPaths())
        if (largest.empty() || fs::file_size(path) > fs::file_size(largest)) largest = path;
    return largest;
}

std::string bytesOf(const std::string& path) {
    eng::LogCapture::setQuiet(true);
    return eng::FileUtils::getInstance().getDataFromFile(path).value_or(std::string());
}

void BM_ReadLargestAtlas(benchmark::State& state) {
    const std::string path = largestAtlas();
    for (auto _ : state) benchmark::DoNotOptimize(bytesOf(path));
    state.SetLabel(fs::path(path).filename().string());
}
BENCHMARK(BM_ReadLargestAtlas)->Unit(benchmark::kMillisecond);

void BM_DecodeLargestAtlas(benchmark::State& state) {
    const std::string bytes = bytesOf(largestAtlas());
    for (auto _ : state) benchmark::DoNotOptimize(eng::ImageIO::decode(bytes, "atlas"));
}
BENCHMARK(BM_DecodeLargestAtlas)->Unit(benchmark::kMillisecond);

// As a scene load does it: a freshly decoded picture into a new texture that is kept (the pictures
// of a scene stay while it plays), so neither the picture's memory nor the texture's is warm.
void BM_UploadLargestAtlas(benchmark::State& state) {
    const std::string bytes = bytesOf(largestAtlas());
    eng::SdlOffscreenDevice device(640, 1136);
    constexpr size_t kKept = 6;  // about the atlases and backgrounds a scene holds
    std::vector<eng::TextureId> kept;
    for (auto _ : state) {
        state.PauseTiming();
        eng::PixelImage image = eng::ImageIO::decode(bytes, "atlas");
        if (kept.size() == kKept) {
            for (eng::TextureId id : kept) device.destroyTexture(id);
            kept.clear();
        }
        state.ResumeTiming();
        kept.push_back(device.createTexture(image));
    }
    for (eng::TextureId id : kept) device.destroyTexture(id);
}
BENCHMARK(BM_UploadLargestAtlas)->Unit(benchmark::kMillisecond);

// Every atlas: loader:0 decodes them one after another on this thread, loader:1 hands them all to
// the picture loader and waits for its workers.
void BM_DecodeEveryAtlas(benchmark::State& state) {
    std::vector<std::string> encoded;
    for (const std::string& path : atlasPaths()) encoded.push_back(bytesOf(path));
    eng::PictureLoader& loader = eng::PictureLoader::getInstance();
    for (auto _ : state) {
        if (state.range(0) == 0) {
            for (const std::string& bytes : encoded) benchmark::DoNotOptimize(eng::ImageIO::decode(bytes, "atlas"));
            continue;
        }
        std::vector<eng::PictureLoader::Ticket> tickets;
        for (const std::string& bytes : encoded) tickets.push_back(loader.submit(bytes, "atlas"));
        loader.waitUntilIdle(60);
        for (const auto& ticket : tickets) benchmark::DoNotOptimize(loader.take(ticket));
    }
    state.counters["atlases"] = static_cast<double>(encoded.size());
}
BENCHMARK(BM_DecodeEveryAtlas)->ArgName("loader")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
