// artgen CONTENT_DIR OUT_DIR: draws the pictures, atlases and sounds of the content pack.
// artgen sheet OUT.png NAME=FILE.png ...: lays screenshots out as one contact sheet.
// artgen icons CONTENT_DIR OUT_DIR: draws the desktop's icons of the game (OUT_DIR/hicolor/...).
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>

#include "ArtGenerator.h"
#include "ContactSheet.h"
#include "DesktopIcons.h"

namespace {

// Failures arrive as exceptions and are left to main, so the summary line is printed only after
// run() has returned. The steady clock keeps the time right when the system clock is set
// meanwhile.
int generate(const char* content, const char* out) {
    const auto start = std::chrono::steady_clock::now();
    const auto summary = artgen::ArtGenerator(content, out).run();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("artgen: %zu pictures, %zu atlases, %zu sounds in %.2f s\n", summary.pictures, summary.atlases,
                summary.sounds, seconds);
    return 0;
}

// args starts after the word "sheet": args[0] is the output picture and the shots begin at
// args[1]. The first malformed shot returns 2 before the sheet is written.
int sheet(int count, char** args) {
    std::vector<artgen::ContactSheet::Shot> shots;
    for (int i = 1; i < count; ++i) {
        const char* arg = args[i];
        const char* eq = std::strchr(arg, '=');
        if (!eq) {
            std::fprintf(stderr, "artgen sheet: %s is not NAME=FILE\n", args[i]);
            return 2;
        }
        // Cut at the first '=', so a path may hold more of them: a=b=c.png gives the name a and
        // the path b=c.png.
        shots.emplace_back(std::string(arg, eq), eq + 1);
    }
    artgen::ContactSheet::write(shots, args[0]);
    std::printf("artgen: %zu screenshots on %s\n", shots.size(), args[0]);
    return 0;
}

int icons(const char* content, const char* out) {
    std::printf("artgen: %zu desktop icons in %s\n", artgen::DesktopIcons::write(content, out), out);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const bool isSheet = argc >= 3 && std::strcmp(argv[1], "sheet") == 0;
    const bool isIcons = argc == 4 && std::strcmp(argv[1], "icons") == 0;
    if (!isSheet && !isIcons && argc != 3) {
        std::fprintf(stderr,
                     "usage: artgen CONTENT_DIR OUT_DIR\n       artgen sheet OUT.png NAME=FILE.png ...\n"
                     "       artgen icons CONTENT_DIR OUT_DIR\n");
        return 2;
    }
    try {
        if (isIcons) return icons(argv[2], argv[3]);
        return isSheet ? sheet(argc - 2, argv + 2) : generate(argv[1], argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "artgen: %s\n", e.what());
        return 1;
    }
}
