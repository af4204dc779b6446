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

// The text box's white border is as deep as the page leaves room for, on every side: the margins
// the page keeps round its text are counted from its inner edge.
TEST_F(AdventureFramesTest, TheTextBoxsBorderIsAsDeepAsThePageAllowsFor) {
    auto* game = start<GameAdventure>();
    ASSERT_NE(game->textFrame, nullptr);
    const eng::Rect frame = panel_layout::worldBox(game->textFrame);
    const eng::PixelImage screen = harness->screen();
    auto white = [&screen](int x, int y) {
        const uint8_t* p = &screen.rgba[(static_cast<size_t>(screen.height - 1 - y) * screen.width + x) * 4];
        return p[0] > 235 && p[1] > 235 && p[2] > 235;
    };
    const int midX = static_cast<int>(frame.getMidX()), midY = static_cast<int>(frame.getMidY());
    const int depth = static_cast<int>(GameAdventure::kFrameBorder);
    const struct {
        int x, y, dx, dy;
    } sides[] = {{static_cast<int>(frame.getMinX()) + 1, midY, 1, 0},
                 {static_cast<int>(frame.getMaxX()) - 2, midY, -1, 0},
                 {midX, static_cast<int>(frame.getMaxY()) - 2, 0, -1},
                 {midX, static_cast<int>(frame.getMinY()) + 1, 0, 1}};
    for (const auto& side : sides) {
        int run = 0;
        while (run < 20 && white(side.x + side.dx * run, side.y + side.dy * run)) ++run;
        EXPECT_NEAR(run, depth - 1, 1) << "side " << side.dx << "," << side.dy;
    }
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
