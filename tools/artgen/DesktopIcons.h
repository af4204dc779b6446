#pragma once
#include <string>

namespace artgen {

// The game's icon for the desktop's icon theme, drawn from the recipe of the window's icon:
// OUT/hicolor/NxN/apps/pellowin.png at each size and OUT/hicolor/scalable/apps/pellowin.svg.
class DesktopIcons {
public:
    static constexpr const char* kRecipe = "pellowin_icon.png";
    static constexpr int kSizes[] = {48, 64, 128, 256, 512};

    // The number of files written.
    static size_t write(const std::string& contentDir, const std::string& outDir);
};

}  // namespace artgen
