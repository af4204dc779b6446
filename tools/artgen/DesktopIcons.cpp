#include "DesktopIcons.h"

#include <filesystem>
#include <stdexcept>

#include "Canvas.h"
#include "RecipeReader.h"
#include "UiPainter.h"

namespace artgen {

namespace {

Recipe iconRecipe(const std::string& contentDir) {
    for (const auto& r : RecipeReader::readFolder(contentDir + "/art"))
        if (r.name == DesktopIcons::kRecipe) return r;
    throw std::runtime_error(contentDir + "/art draws no " + DesktopIcons::kRecipe);
}

std::string themeFolder(const std::string& outDir, const std::string& size) {
    const std::string dir = outDir + "/hicolor/" + size + "/apps";
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace

size_t DesktopIcons::write(const std::string& contentDir, const std::string& outDir) {
    Recipe recipe = iconRecipe(contentDir);
    for (int size : kSizes) {
        recipe.width = recipe.height = size;
        Canvas canvas(size, size);
        UiPainter::drawIcon(canvas, recipe);
        canvas.savePng(themeFolder(outDir, std::to_string(size) + "x" + std::to_string(size)) + "/pellowin.png");
    }
    // The scalable one keeps the proportions of the recipe's own size.
    recipe.width = recipe.height = 128;
    const auto svg = Canvas::svg(themeFolder(outDir, "scalable") + "/pellowin.svg", 128, 128);
    UiPainter::drawIcon(*svg, recipe);
    svg->saveSvg();
    return std::size(kSizes) + 1;
}

}  // namespace artgen
