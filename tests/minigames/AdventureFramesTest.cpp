#include <gtest/gtest.h>

#include <string>

#include "../PanelLayout.h"
#include "MiniGameFixture.h"
#include "core/BoPoint.h"
#include "eng/FileUtils.h"
#include "eng/ImageIO.h"
#include "eng/Label.h"
#include "eng/Sprite.h"
#include "minigames/GameAdventure.h"
#include "ui/MaskLayer.h"

namespace {

bool light(const eng::PixelImage& image, int x, int y) {
    const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
    return p[3] > 150 && p[0] > 200 && p[1] > 200 && p[2] > 200;
}

// How deep the white frame and the dashed line inside it reach in from the picture's left edge:
// the last light column of the second light run met along the rows of its middle third.
int dashedDepth(const eng::PixelImage& image) {
    int depth = 0;
    for (int y = image.height / 3; y < 2 * image.height / 3; ++y) {
        int x = 0;
        while (x < image.width / 4 && light(image, x, y)) ++x;  // the frame
        while (x < image.width / 4 && !light(image, x, y)) ++x;  // the face
        if (x >= image.width / 4) continue;                      // between two dashes
        while (x < image.width / 4 && light(image, x, y)) ++x;
        depth = std::max(depth, x);
    }
    return depth;
}

// The box of the pixels of one colour, in the picture's points with y up; zero when none.
eng::Rect inkOf(const eng::PixelImage& image, eng::Color3B colour, int tolerance) {
    int x0 = image.width, x1 = -1, y0 = image.height, y1 = -1;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
            if (p[3] < 200 || std::abs(p[0] - colour.r) > tolerance || std::abs(p[1] - colour.g) > tolerance ||
                std::abs(p[2] - colour.b) > tolerance)
                continue;
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    if (x1 < 0) return eng::Rect::ZERO;
    return {static_cast<float>(x0), static_cast<float>(image.height - 1 - y1), static_cast<float>(x1 - x0 + 1),
            static_cast<float>(y1 - y0 + 1)};
}

eng::PixelImage packPicture(const std::string& name) {
    return eng::ImageIO::loadImage(eng::FileUtils::getInstance().fullPathForFilename(name));
}

class AdventureFramesTest : public MiniGameFixture {};

// The page's text begins inside the dashed line of the frame drawn around it.
TEST_F(AdventureFramesTest, ThePageTextStartsInsideTheFramesDashedBorder) {
    auto* game = start<GameAdventure>();
    ASSERT_NE(game->page, nullptr);
    const auto frames = harness->findPicture("wordLabel.png");
    ASSERT_EQ(frames.size(), 1u);
    const std::string detail = BoPoint::getFromMapV(game->current, "detail");
    eng::Label* text = nullptr;
    for (eng::Node* node : harness->findText(BoPoint::m_replace(detail, "\n", "S"))) text = dynamic_cast<eng::Label*>(node);
    ASSERT_NE(text, nullptr);
    const eng::PixelImage picture = packPicture("wordLabel.png");
    const int depth = dashedDepth(picture);
    ASSERT_GT(depth, 4) << "the frame has a dashed line";
    const eng::Rect frame = panel_layout::worldBox(frames.front());
    const eng::Rect page = panel_layout::worldBox(text);
    EXPECT_GE(page.getMinX(), frame.getMinX() + depth);
    EXPECT_LE(page.getMaxX(), frame.getMaxX() - depth);
    EXPECT_LE(page.getMaxY(), frame.getMaxY() - depth);
    shot("adventure-page");
}

// The price of continuing, printed on the offer's panel, is not hidden by its two buttons.
TEST_F(AdventureFramesTest, TheContinueOfferShowsItsPriceAboveItsButtons) {
    auto* game = start<GameAdventure>();
    game->nextIndex = 0;
    game->SuccessToNext();
    harness->advance(1.1);
    ASSERT_TRUE(harness->tapPicture("gameover1.jpg"));
    harness->advance(0.5);
    const auto panels = harness->findPicture("Resbg.png");
    ASSERT_EQ(panels.size(), 1u);
    const eng::Rect words = inkOf(packPicture("Resbg.png"), {207, 53, 144}, 30);
    ASSERT_GT(words.size.width, 200) << "the panel prints its price";
    const eng::Rect panel = panel_layout::worldBox(panels.front());
    const eng::Rect onScreen{panel.origin + words.origin, words.size};
    for (const char* button : {"ResY1.png", "ResN1.png"}) {
        const auto found = harness->findPicture(button);
        ASSERT_EQ(found.size(), 1u) << button;
        EXPECT_FALSE(panel_layout::overlaps(onScreen, panel_layout::worldBox(found.front()))) << button;
    }
    shot("adventure-continue");
}

}  // namespace
