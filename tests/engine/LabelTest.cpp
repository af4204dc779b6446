#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "MediaTestSupport.h"
#include "eng/FontRenderer.h"
#include "eng/Label.h"
#include "eng/LabelAtlas.h"

using namespace eng;
using namespace media_test;

namespace {

// Bounding box of the ink (alpha > 128), in device pixels with y up; width 0 when there is none.
Rect inkBox(const PixelImage& image) {
    // The box starts inside out, so the first ink pixel sets all four sides. If x1 is still -1
    // after the scan, no pixel had ink.
    int x0 = image.width, y0 = image.height, x1 = -1, y1 = -1;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (pixelAt(image, x, y).a > 128) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    if (x1 < 0) return Rect::ZERO;
    // Both ends are inclusive: ink in columns 3 to 5 gives a width of 5 - 3 + 1 = 3.
    return Rect(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
}

// Steps from alpha byte to alpha byte, the fourth of each RGBA pixel, and adds the comparison as 0
// or 1. The threshold is the same as in inkBox(), so both agree on what counts as ink.
size_t inkPixels(const PixelImage& image) {
    size_t n = 0;
    for (size_t i = 3; i < image.rgba.size(); i += 4) n += image.rgba[i] > 128;
    return n;
}

class LabelTest : public MediaTest {};

TEST_F(LabelTest, ChineseTextIsDrawnInItsColour) {
    Label* label = Label::createWithSystemFont("点击打开箱子", "Helvetica-Bold", 28);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "点击打开箱子");
    Size size = label->getContentSize();
    // Six characters at 28 points come to about 168; the accepted range of 120 to 216 leaves room
    // for different fonts.
    EXPECT_GT(size.width, 6 * 20);  // six full-width characters of about 28 points
    EXPECT_LT(size.width, 6 * 36);
    EXPECT_GT(size.height, 24);
    label->setColor(Color3B{115, 67, 56});
    label->setAnchorPoint(Vec2::ZERO);
    // Wider than the 216 points allowed above, so the last glyph is not cut off at the right edge.
    SdlOffscreenDevice device(240, 60);
    PixelImage image = drawn(device, label);
    EXPECT_GT(inkPixels(image), 600u);  // glyphs, not boxes of nothing
    bool sawColour = false;
    // Looks at fully opaque pixels alone, since the colour at a glyph's soft edge may be stored
    // blended. One exact match is enough.
    for (size_t i = 0; i < image.rgba.size(); i += 4)
        if (image.rgba[i + 3] == 255)
            sawColour |= image.rgba[i] == 115 && image.rgba[i + 1] == 67 && image.rgba[i + 2] == 56;
    EXPECT_TRUE(sawColour);
    // The fixture has captured the log since SetUp(), so this covers creating, measuring and
    // drawing the label.
    EXPECT_TRUE(LogCapture::lines().empty());
}

// A label drawn while the fonts start may come a frame later, but it does come once they have.
TEST_F(LabelTest, DrawsOnceTheFontSystemHasStarted) {
    FontRenderer::prepare("Helvetica");
    for (int i = 0; i < 1000 && FontRenderer::isStarting(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_FALSE(FontRenderer::isStarting());
    Label* label = Label::createWithSystemFont("开始", "Helvetica", 28);
    label->setAnchorPoint(Vec2::ZERO);
    SdlOffscreenDevice device(120, 60);
    EXPECT_GT(inkPixels(drawn(device, label)), 100u);
}

TEST_F(LabelTest, BoldIsHeavierThanRegular) {
    SdlOffscreenDevice device(300, 60);
    size_t ink[2];
    const char* fonts[2] = {"Helvetica", "Helvetica-Bold"};
    for (int i = 0; i < 2; ++i) {
        Label* label = Label::createWithSystemFont("奖励：100金", fonts[i], 30);
        label->setAnchorPoint(Vec2::ZERO);
        ink[i] = inkPixels(drawn(device, label));
    }
    // Text, size and device are the same for both, so the font name alone makes the difference.
    // Bold needs over a tenth more ink: with 1000 pixels for regular it must exceed 1100.
    EXPECT_GT(ink[1], ink[0] * 11 / 10);
}

TEST_F(LabelTest, EveryFontTheGameNamesDrawsChinese) {
    SdlOffscreenDevice device(200, 60);
    // The last name belongs to no font and must still give Chinese glyphs, so an unknown name may
    // not end in blank text.
    for (const char* font : {"Helvetica", "Helvetica-Bold", "Arial", "Verdana-Bold", "NoSuchFont"}) {
        SCOPED_TRACE(font);
        Label* label = Label::createWithSystemFont("完成", font, 32);
        label->setAnchorPoint(Vec2::ZERO);
        EXPECT_GT(inkPixels(drawn(device, label)), 200u);
    }
}

TEST_F(LabelTest, WrapBoxBreaksLinesAndAligns) {
    // Twelve characters of 24 points in a box 100 wide: several lines.
    const std::string text = "一二三四五六七八九十百千";
    Label* wrapped = Label::createWithSystemFont(text, "Helvetica", 24, Size(100, 0));
    Label* single = Label::createWithSystemFont(text, "Helvetica", 24);
    EXPECT_EQ(wrapped->getContentSize().width, 100);
    EXPECT_GE(wrapped->getContentSize().height, 3 * single->getContentSize().height - 3);

    SdlOffscreenDevice device(200, 200);
    struct Case {
        TextHAlignment h;
        TextVAlignment v;
    } cases[] = {{TextHAlignment::LEFT, TextVAlignment::TOP},
                 {TextHAlignment::CENTER, TextVAlignment::CENTER},
                 {TextHAlignment::RIGHT, TextVAlignment::BOTTOM}};
    Rect boxes[3];
    for (int i = 0; i < 3; ++i) {
        Label* label = Label::createWithSystemFont("短", "Helvetica", 24, Size(180, 150), cases[i].h, cases[i].v);
        EXPECT_EQ(label->getContentSize(), Size(180, 150));
        label->setAnchorPoint(Vec2::ZERO);
        label->setPosition(10, 20);
        boxes[i] = inkBox(drawn(device, label));
        ASSERT_GT(boxes[i].size.width, 0);
    }
    EXPECT_LT(boxes[0].getMinX(), 20);             // left
    EXPECT_GT(boxes[0].getMaxY(), 20 + 150 - 12);  // top
    EXPECT_NEAR(boxes[1].getMidX(), 10 + 90, 4);   // centred
    EXPECT_NEAR(boxes[1].getMidY(), 20 + 75, 6);
    EXPECT_GT(boxes[2].getMaxX(), 10 + 180 - 6);  // right
    EXPECT_LT(boxes[2].getMinY(), 20 + 12);       // bottom
}

TEST_F(LabelTest, TextLinesAndSpacesBreakWhereTheyShould) {
    Label* two = Label::createWithSystemFont("甲\n乙", "Helvetica", 20);
    Label* one = Label::createWithSystemFont("甲", "Helvetica", 20);
    EXPECT_NEAR(two->getContentSize().height, 2 * one->getContentSize().height, 2);
    // Words stay whole: "hello world" in a box that fits one word breaks at the space.
    Label* words = Label::createWithSystemFont("hello world", "Arial", 20, Size(70, 0));
    Label* word = Label::createWithSystemFont("hello", "Arial", 20);
    EXPECT_NEAR(words->getContentSize().height, 2 * word->getContentSize().height, 2);
}

// Leftmost ink column of each line of a rendered text, top line first; -1 for a line without ink.
std::vector<int> lineStarts(const PixelImage& image, int lineSkip) {
    // The division drops an incomplete last line, and the loop below stops at the same row, which
    // keeps row / lineSkip inside the vector. For a height of 50 and a skip of 24 there are two
    // lines, and rows 48 and 49 are not read.
    std::vector<int> starts(image.height / lineSkip, -1);
    for (int row = 0; row < static_cast<int>(starts.size()) * lineSkip; ++row)
        for (int x = 0; x < image.width; ++x)
            if (image.rgba[(static_cast<size_t>(row) * image.width + x) * 4 + 3] > 128) {
                int& start = starts[row / lineSkip];
                if (start < 0 || x < start) start = x;
            }
    return starts;
}

TEST_F(LabelTest, WrappingKeepsIndentationAndBreaksByLinesSpacesAndCharacters) {
    TextStyle style;
    style.fontSize = 20;
    // The height of a single rendered line serves as the distance between lines, and one
    // full-width character as the unit of width. Both are taken before the first call of starts(),
    // which changes the shared style.
    const int skip = FontRenderer::render("甲", style).height;
    const int wide = FontRenderer::render("一", style).width;
    ASSERT_GT(skip, 0);
    auto starts = [&](const std::string& text, float boxWidth) {
        style.dimensions = Size(boxWidth, 0);
        PixelImage image = FontRenderer::render(text, style);
        // lineStarts() cuts the image into equal strips, so a height that is no multiple of the
        // line height would put ink into the wrong line.
        EXPECT_EQ(image.height % skip, 0) << text;
        return lineStarts(image, skip);
    };
    const std::string chinese = "一二三四五六七八九十百千";
    const auto plain = starts(chinese, 100);
    // Each of these characters takes 3 bytes in UTF-8, so 36 bytes are 12 characters. The rest is
    // a division rounded up: with a width of 20, five fit on a line and (12 + 5 - 1) / 5 = 3
    // lines. It is an ASSERT because the cases below read plain[0] and plain.size().
    ASSERT_EQ(plain.size(), (chinese.size() / 3 + 100 / wide - 1) / (100 / wide));  // by character
    for (int start : plain) EXPECT_GE(start, 0);

    struct Case {
        const char* name;
        std::string text;
        // 0 stands for no wrapping, so that newlines alone break the text.
        float boxWidth;
        size_t lines;   // 0: about as many as the plain Chinese text
        bool indented;  // the first line starts right of the plain text's
        int blankLine;  // the one line without ink, or -1
    } cases[] = {
        {"IndentedChinese", "    " + chinese, 100, 0, true, -1},
        {"IndentedLongWord", "  abcdefghijklmnopqrstuvwxyz", 100, 0, true, -1},
        {"WordsBreakAtTheSpaces", "hello    world", 70, 2, false, -1},
        {"NewlinesKeepEmptyLines", "甲\n\n乙", 0, 3, false, 1},
        {"NewlineAfterAWrappedParagraph", chinese + "\n甲", 100, plain.size() + 1, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto lines = starts(c.text, c.boxWidth);
        if (c.lines) {
            EXPECT_EQ(lines.size(), c.lines);
        } else {
            // The indentation may cost one line more than the plain text needs: with 3 plain
            // lines, 2 to 4 are accepted.
            EXPECT_GE(lines.size(), 2u);
            EXPECT_LE(lines.size(), plain.size() + 1);
        }
        ASSERT_FALSE(lines.empty());
        if (c.indented) { EXPECT_GE(lines[0], plain[0] + 4) << "the first line holds the indentation"; }
        for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
            if (i == c.blankLine) {
                EXPECT_EQ(lines[i], -1);
            } else {
                EXPECT_GE(lines[i], 0) << "line " << i << " has no ink";
                // Later lines must start within 2 pixels of the plain text's left edge; a space
                // carried over from the break would push the ink further right.
                if (i > 0) { EXPECT_LE(lines[i], plain[0] + 2) << "line " << i << " starts with a space"; }
            }
        }
    }
}

TEST_F(LabelTest, SetStringChangesSizeAndEmptyDrawsNothing) {
    Label* label = Label::createWithSystemFont("1", "Helvetica", 26);
    float narrow = label->getContentSize().width;
    label->setString("123456");
    EXPECT_EQ(label->getString(), "123456");
    // Six digits must be more than four times as wide as one, which shows that the old measurement
    // was dropped.
    EXPECT_GT(label->getContentSize().width, narrow * 4);
    label->setString("");
    EXPECT_EQ(label->getContentSize(), Size(0, 0));
    SdlOffscreenDevice device(20, 20);
    EXPECT_EQ(inkPixels(drawn(device, label)), 0u);
}

// However a label gets to its text and style, what it measures and draws is what a label made that
// way at once measures and draws, also after it was drawn before.
TEST_F(LabelTest, ChangesInABatchShowAsIfTheLabelWasMadeThatWay) {
    SdlOffscreenDevice device(200, 160);
    auto placed = [&](Label* label) {
        label->setAnchorPoint(Vec2::ZERO);
        label->setPosition(10, 10);
        return drawn(device, label);
    };
    Label* made =
        Label::createWithSystemFont("一二三四五六七八九", "Helvetica-Bold", 26, Size(120, 0), TextHAlignment::CENTER);
    const PixelImage expected = placed(made);
    ASSERT_GT(inkPixels(expected), 300u);
    struct Case {
        const char* name;
        bool drawnBefore;
    } cases[] = {{"ChangedBeforeItIsFirstDrawn", false}, {"ChangedAfterItWasDrawn", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Label* label = Label::createWithSystemFont("甲", "Helvetica", 20);
        if (c.drawnBefore) { ASSERT_GT(inkPixels(placed(label)), 0u); }
        label->setString("一二三四五六七八九");
        label->setSystemFontName("Helvetica-Bold");
        label->setSystemFontSize(26);
        label->setDimensions(120, 0);
        label->setHorizontalAlignment(TextHAlignment::CENTER);
        EXPECT_EQ(label->getContentSize(), made->getContentSize());
        EXPECT_EQ(placed(label).rgba, expected.rgba);
    }
}

// Whatever reads the size of a label whose text just changed (its box, its anchor in points, a
// touch turned into its space) sees the new text; a size set by hand holds until the text changes.
TEST_F(LabelTest, ItsSizeFollowsANewTextBeforeItIsDrawn) {
    Label* one = Label::createWithSystemFont("一", "Helvetica", 30);
    const float single = one->getBoundingBox().size.width;
    ASSERT_GT(single, 20);
    struct Case {
        const char* name;
        // Each reader is scaled to give the full width. The anchor is in the middle, so its x in
        // points is half the width; the label stands at the origin, so the origin turned into its
        // space is that same point.
        std::function<float(Label*)> width;
    } cases[] = {
        {"BoundingBox", [](Label* l) { return l->getBoundingBox().size.width; }},
        {"AnchorInPoints", [](Label* l) { return 2 * l->getAnchorPointInPoints().x; }},
        {"PointInItsSpace", [](Label* l) { return 2 * l->convertToNodeSpace(Vec2::ZERO).x; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Label* label = Label::createWithSystemFont("一", "Helvetica", 30);
        // Nothing draws or measures the label between this change and the reader, so the reader
        // itself has to bring the size up to date.
        label->setString("一二三四");
        EXPECT_NEAR(c.width(label), 4 * single, 4);
    }
    Label* label = Label::createWithSystemFont("一", "Helvetica", 30);
    label->setContentSize(Size(300, 40));
    EXPECT_EQ(label->getContentSize(), Size(300, 40));
    label->setString("一二");
    EXPECT_NEAR(label->getContentSize().width, 2 * single, 3);
}

// A character map of four 4 × 6 glyphs in two rows: 0 red, 1 green / 2 blue, 3 yellow.
PixelImage digitMap() {
    // paint() counts rows from the top, so the glyphs painted at 6 form the second row.
    PixelImage map = filled(8, 12, kRed);
    paint(map, 4, 0, 4, 6, kGreen);
    paint(map, 0, 6, 4, 6, kBlue);
    paint(map, 4, 6, 4, 6, kYellow);
    return map;
}

TEST_F(LabelTest, CharacterMapGlyphsRunLeftToRightAndRowByRow) {
    savePicture("digits.png", digitMap());
    // The map starts at '0' with two glyphs to a row, so '3' is index 3: column 3 % 2 = 1 and row
    // 3 / 2 = 1, the yellow one.
    LabelAtlas* label = LabelAtlas::create("3120", "digits.png", 4, 6, '0');
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), Size(16, 6));
    EXPECT_EQ(label->getString(), "3120");
    SdlOffscreenDevice device(24, 6);
    PixelImage image = drawn(device, label);
    // The samples lie one pixel inside each 4-wide glyph; 17 is past the end of the text at 16.
    EXPECT_EQ(pixelAt(image, 1, 3), kYellow);
    EXPECT_EQ(pixelAt(image, 5, 3), kGreen);
    EXPECT_EQ(pixelAt(image, 9, 3), kBlue);
    EXPECT_EQ(pixelAt(image, 13, 3), kRed);
    EXPECT_EQ(pixelAt(image, 17, 3), kClear);

    // Characters past the map leave a gap but keep their place.
    label->setString("0:1");
    // ':' is index 10 in a map of four glyphs, yet it still takes its 4 points: 3 × 4 = 12.
    EXPECT_EQ(label->getContentSize(), Size(12, 6));
    image = drawn(device, label);
    EXPECT_EQ(pixelAt(image, 1, 3), kRed);
    EXPECT_EQ(pixelAt(image, 5, 3), kClear);
    EXPECT_EQ(pixelAt(image, 9, 3), kGreen);
}

TEST_F(LabelTest, MissingCharacterMapGivesNull) {
    EXPECT_EQ(LabelAtlas::create("12", "num_nowhere.png", 16, 40, '0'), nullptr);
    // Exactly one line, so the failure is neither silent nor reported twice.
    EXPECT_EQ(logged("missing picture: num_nowhere.png"), 1u);
}

}  // namespace
