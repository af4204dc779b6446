#include <gtest/gtest.h>

#include "MediaTestSupport.h"
#include "eng/ProgressTimer.h"
#include "eng/ProgressTo.h"
#include "eng/Sprite.h"

using namespace eng;
using namespace media_test;

namespace {

class ProgressTimerTest : public MediaTest {
protected:
    // Which 4-pixel columns of a 40 × 10 bar show ink, and which 2-pixel rows (bottom up).
    std::pair<std::string, std::string> shown(ProgressTimer* bar) {
        SdlOffscreenDevice device(40, 10);
        PixelImage image = drawn(device, bar);
        // Gives '#' as soon as one pixel in the area has any alpha. The right and upper bounds are
        // exclusive.
        auto inked = [&](int x0, int y0, int x1, int y1) {
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    if (pixelAt(image, x, y).a) return '#';
            return '.';
        };
        std::string columns, rows;
        // Samples the two inner pixels of each column, so rounding at a fill edge on a multiple of
        // 4 cannot flip a mark. At 30 percent the bar shows 12 of 40 pixels, which is three
        // columns.
        for (int x = 0; x < 40; x += 4) columns += inked(x + 1, 0, x + 3, 10);
        for (int y = 0; y < 10; y += 2) rows += inked(0, y, 40, y + 1);
        return {columns, rows};
    }
};

TEST_F(ProgressTimerTest, BarShowsThePartTheMidpointAndRateSay) {
    savePicture("bar.png", filled(40, 10, kGreen));
    struct Case {
        Vec2 midpoint, rate;
        float percent;
        const char* columns;
        const char* rows;
    } cases[] = {
        {{0, 0.5f}, {1, 0}, 50, "#####.....", "#####"},  // from the left
        {{0, 0.5f}, {1, 0}, 100, "##########", "#####"},   {{0, 0.5f}, {1, 0}, 0, "..........", "....."},
        {{1, 0.5f}, {1, 0}, 30, ".......###", "#####"},     // from the right
        {{0.5f, 0.5f}, {1, 0}, 60, "..######..", "#####"},  // from the middle
        {{0.5f, 0}, {0, 1}, 40, "##########", "##..."},     // from the bottom (rows listed bottom up)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.columns);
        ProgressTimer* bar = ProgressTimer::create(Sprite::create("bar.png"));
        ASSERT_NE(bar, nullptr);
        bar->setType(ProgressTimer::Type::BAR);
        bar->setMidpoint(c.midpoint);
        bar->setBarChangeRate(c.rate);
        bar->setPercentage(c.percent);
        bar->setAnchorPoint(Vec2::ZERO);
        EXPECT_EQ(bar->getContentSize(), Size(40, 10));
        auto [columns, rows] = shown(bar);
        EXPECT_EQ(columns, c.columns);
        EXPECT_EQ(rows, c.rows);
    }
}

TEST_F(ProgressTimerTest, PartOfAnAtlasFrameStaysInsideTheFrame) {
    // A 40 × 10 green frame beside red in a 64 × 16 texture: no red may leak in.
    PixelImage sheet = filled(64, 16, kRed);
    // The frame has red on each side of it, so a sampling error in any direction would bring red
    // in.
    paint(sheet, 10, 3, 40, 10, kGreen);
    savePicture("bars.png", sheet);
    saveText("bars.plist",
             "<plist><dict><key>frames</key><dict><key>bar_frame.png</key><dict>"
             "<key>frame</key><string>{{10,3},{40,10}}</string><key>offset</key><string>{0,0}</string>"
             "<key>rotated</key><false/><key>sourceSize</key><string>{40,10}</string></dict></dict></dict></plist>");
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("bars.plist");
    ProgressTimer* bar = ProgressTimer::create(Sprite::createWithSpriteFrameName("bar_frame.png"));
    ASSERT_NE(bar, nullptr);
    bar->setMidpoint(Vec2(0, 0.5f));
    bar->setBarChangeRate(Vec2(1, 0));
    bar->setPercentage(25);
    bar->setAnchorPoint(Vec2::ZERO);
    EXPECT_EQ(bar->getPictureName(), "bar_frame.png");
    SdlOffscreenDevice device(40, 10);
    PixelImage image = drawn(device, bar);
    // A quarter of 40 is 10 pixels, so 0 to 9 are green. Pixel 10 is left unchecked because it
    // touches the cut.
    for (int x = 0; x < 10; ++x) EXPECT_EQ(pixelAt(image, x, 5), kGreen) << x;
    EXPECT_EQ(pixelAt(image, 11, 5), kClear);
}

TEST_F(ProgressTimerTest, PercentageIsClampedAndNullSpriteRefused) {
    savePicture("bar.png", filled(4, 4, kGreen));
    ProgressTimer* bar = ProgressTimer::create(Sprite::create("bar.png"));
    bar->setPercentage(140);
    EXPECT_EQ(bar->getPercentage(), 100);
    bar->setPercentage(-3);
    EXPECT_EQ(bar->getPercentage(), 0);
    EXPECT_EQ(ProgressTimer::create(nullptr), nullptr);
}

TEST_F(ProgressTimerTest, ProgressToMovesTheBar) {
    savePicture("bar.png", filled(4, 4, kGreen));
    RefPtr<ProgressTimer> bar = ProgressTimer::create(Sprite::create("bar.png"));
    bar->setPercentage(20);
    RefPtr<ProgressTo> move = ProgressTo::create(0.5f, 80);
    move->startWithTarget(bar.get());
    // update takes the share of the way gone, not seconds: halfway from 20 to 80 is 50. A start
    // from 0 instead of the bar's own value would give 40.
    move->update(0.5f);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 50);
    move->update(1);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 80);
}

}  // namespace
