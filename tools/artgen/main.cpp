// artgen CONTENT_DIR OUT_DIR: draws the pictures, atlases and sounds of the content pack.
#include <chrono>
#include <cstdio>
#include <exception>

#include "ArtGenerator.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: artgen CONTENT_DIR OUT_DIR\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    try {
        const auto summary = artgen::ArtGenerator(argv[1], argv[2]).run();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("artgen: %zu pictures, %zu atlases, %zu sounds in %.2f s\n", summary.pictures, summary.atlases,
                    summary.sounds, seconds);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "artgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
