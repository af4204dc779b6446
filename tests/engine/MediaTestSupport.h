#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../ScratchFolder.h"
#include "backend/sdl/SdlOffscreenDevice.h"
#include "eng/AutoreleasePool.h"
#include "eng/FileUtils.h"
#include "eng/ImageIO.h"
#include "eng/Log.h"
#include "eng/Node.h"
#include "eng/SpriteFrameCache.h"
#include "eng/TextureCache.h"

namespace media_test {

using namespace eng;

// Rows are stored top first while y counts upwards: in an image 12 high, y 0 reads row 11. The
// point must lie inside the image.
inline Color4B pixelAt(const PixelImage& image, int x, int yUp) {
    int row = image.height - 1 - yUp;
    const uint8_t* p = &image.rgba[(static_cast<size_t>(row) * image.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

inline PixelImage filled(int width, int height, Color4B color) {
    PixelImage image{width, height, {}};
    for (int i = 0; i < width * height; ++i) image.rgba.insert(image.rgba.end(), {color.r, color.g, color.b, color.a});
    return image;
}

// Here rows count from the top, the opposite of pixelAt(). The rectangle must lie inside the
// picture.
inline void paint(PixelImage& image, int x0, int top, int width, int height, Color4B color) {
    for (int y = top; y < top + height; ++y)
        for (int x = x0; x < x0 + width; ++x) {
            uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
            p[0] = color.r, p[1] = color.g, p[2] = color.b, p[3] = color.a;
        }
}

// Draws a node on the device with its own transform (one point = one pixel), as a scene would.
inline PixelImage drawn(SdlOffscreenDevice& device, Node* node) {
    // Clearing first lets one device serve several drawings without traces of the one before.
    device.clear({0, 0, 0, 0});
    node->visit(device, VisitState{});
    return device.readPixels();
}

constexpr Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kYellow{255, 255, 0, 255},
    kCyan{0, 255, 255, 255}, kMagenta{255, 0, 255, 255}, kClear{0, 0, 0, 0};

// A fresh folder of pictures put first on the search paths; logs captured quietly.
class MediaTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = freshScratchFolder("pellowin-media");
        // Read before the scratch folder is added, so that TearDown() puts back a list without it.
        savedPaths_ = FileUtils::getInstance().getSearchPaths();
        FileUtils::getInstance().addSearchPath(dir_.string(), true);
        LogCapture::setQuiet(true);
        LogCapture::start();
        emptyCaches();  // earlier tests of the process leave their atlases behind
    }
    void TearDown() override {
        emptyCaches();  // the pictures of this test's folder must not outlive it
        LogCapture::stop();
        LogCapture::setQuiet(false);
        FileUtils::getInstance().setSearchPaths(savedPaths_);
        std::filesystem::remove_all(dir_);
    }
    static void emptyCaches() {
        // The pool goes first, so that nodes waiting in it are released before the caches they
        // draw from are emptied.
        AutoreleasePool::getInstance().drain();
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        TextureCache::getInstance()->removeAllTextures();
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    void savePicture(const std::string& name, const PixelImage& image) const {
        // A failed ASSERT in a helper leaves only the helper; the test itself goes on and is
        // marked as failed.
        ASSERT_TRUE(ImageIO::savePng(image, path(name)));
    }
    void saveText(const std::string& name, const std::string& text) const {
        ASSERT_TRUE(FileUtils::getInstance().writeFileAtomically(path(name), text));
    }
    // Counts lines, not occurrences: a line that holds the text twice adds 1.
    size_t logged(const std::string& text) const {
        size_t n = 0;
        for (const auto& line : LogCapture::lines()) n += line.find(text) != std::string::npos;
        return n;
    }

    std::filesystem::path dir_;
    std::vector<std::string> savedPaths_;
};

}  // namespace media_test
