#include <gtest/gtest.h>

#include "eng/TextLayout.h"

namespace {
using eng::TextHAlignment;
using eng::TextLayout;
using eng::TextStyle;
using eng::TextVAlignment;

// Every character 10 pixels wide, lines 20 apart: what the rules do shows in plain numbers.
int charsOf(const std::string& text) {
    int n = 0;
    // UTF-8 bytes of the form 10xxxxxx continue a character and are skipped, so a Chinese
    // character of three bytes counts once.
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
}
// How many characters fit, rounded down; a 5 pixel box gives 0, and place must still put one on
// the line.
int fitting(const std::string& text, int maxWidth) { return std::min(charsOf(text), maxWidth / 10); }
int width(const std::string& line) { return 10 * charsOf(line); }

struct Case {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    std::string text;
    float boxWidth, boxHeight;
    TextHAlignment h;
    TextVAlignment v;
    int width, height;
    std::vector<std::tuple<std::string, int, int>> lines;  // text, x, y
};

class TextLayoutCases : public ::testing::TestWithParam<Case> {};

TEST_P(TextLayoutCases, PlacesEveryLine) {
    const Case& c = GetParam();
    TextStyle style;
    style.dimensions = {c.boxWidth, c.boxHeight};
    style.hAlign = c.h;
    style.vAlign = c.v;
    TextLayout::Placement placed = TextLayout::place(c.text, style, 20, fitting, width);
    EXPECT_EQ(placed.width, c.width);
    EXPECT_EQ(placed.height, c.height);
    std::vector<std::tuple<std::string, int, int>> lines;
    for (const auto& line : placed.lines) lines.emplace_back(line.text, line.x, line.y);
    EXPECT_EQ(lines, c.lines);
}

using L = TextHAlignment;
using V = TextVAlignment;
INSTANTIATE_TEST_SUITE_P(
    Rules, TextLayoutCases,
    ::testing::Values(
        Case{
            "NoBoxIsAsWideAsTheWidestLine", "ab\r\nabcd", 0, 0, L::LEFT, V::TOP, 40, 40, {{"ab", 0, 0}, {"abcd", 0, 20}}},
        Case{
            "BreaksAtTheLastSpaceThatFits", "ab cd ef", 60, 0, L::LEFT, V::TOP, 60, 40, {{"ab cd", 0, 0}, {"ef", 0, 20}}},
        Case{"ChineseBreaksBetweenCharacters",
             "点击屏幕进入",
             40,
             0,
             L::LEFT,
             V::TOP,
             40,
             40,
             {{"点击屏幕", 0, 0}, {"进入", 0, 20}}},
        Case{"ACharacterWiderThanTheBoxStillGoes", "ab", 5, 0, L::LEFT, V::TOP, 5, 40, {{"a", 0, 0}, {"b", 0, 20}}},
        Case{
            "EmptyLinesTakeTheirRowButDrawNothing", "a\n\nb", 0, 0, L::LEFT, V::TOP, 10, 60, {{"a", 0, 0}, {"b", 0, 40}}},
        Case{"CentredAndRightAlignedInTheBox",
             "ab\nabcd",
             60,
             100,
             L::CENTER,
             V::CENTER,
             60,
             100,
             {{"ab", 20, 30}, {"abcd", 10, 50}}},
        Case{"RightAndBottom", "ab", 60, 100, L::RIGHT, V::BOTTOM, 60, 100, {{"ab", 40, 80}}},
        Case{"NothingToDraw", "", 0, 0, L::LEFT, V::TOP, 0, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
