/*
 * Checks where text is broken into lines, first with the breaker alone and then through the font
 * renderer. The breaker asks a callback how many leading bytes of a text fit on one line; the
 * table passes one that counts characters, so its expected lines are exact and need no font. The
 * long notice is measured with a real font at several widths and checked by rules instead, because
 * the exact breaks depend on the glyph widths.
 */
#include <gtest/gtest.h>

#include "MediaTestSupport.h"
#include "eng/FontRenderer.h"
#include "eng/LineBreaker.h"

using namespace eng;

namespace {

// Every character one unit wide: a line holds `width` characters.
LineBreaker::Fitting characters(size_t width) {
    // The width is captured by value because the callback outlives this call. It returns bytes,
    // not characters: for a width of 2, "一a" gives 3 + 1 = 4.
    return [width](std::string_view text) {
        size_t at = 0;
        for (size_t n = 0; n < width && at < text.size(); ++n) {
            const auto lead = static_cast<unsigned char>(text[at]);
            // The first byte of a UTF-8 sequence tells its length, so the step lands on the next
            // character.
            at += lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        }
        // A sequence cut short at the end of the text would carry the position past it.
        return std::min(at, text.size());
    };
}

TEST(LineBreakerTest, BreaksChineseAndLatinTextWhereATypesetterWould) {
    struct Case {
        const char* name;
        std::string text;
        size_t width;
        std::vector<std::string> lines;
    } cases[] = {
        {"BetweenAnyChineseCharacters", "一二三四五六", 4, {"一二三四", "五六"}},
        {"ACommaTakesTheCharacterBeforeIt", "一二三，四五", 3, {"一二", "三，四", "五"}},
        {"ALoneFullStopDoesNotWrap", "一二三四。", 4, {"一二三", "四。"}},
        {"ClosingMarksStayTogether", "一二三」。四", 3, {"一二", "三」。", "四"}},
        {"EveryClosingMark", "一二、三", 2, {"一", "二、", "三"}},
        {"QuestionAndExclamation", "一二？！", 3, {"一", "二？！"}},
        {"AnOpeningMarkGoesWithWhatItOpens", "一二「三四」", 3, {"一二", "「三", "四」"}},
        {"TitleMarks", "我们将《游戏》", 3, {"我们将", "《游", "戏》"}},
        {"NoLineEndsOnAnOpeningMark", "我们《游戏》", 3, {"我们", "《游", "戏》"}},
        {"ALatinWordMovesWhole", "这是cos装", 4, {"这是", "cos装"}},
        {"NumbersAreWords", "花费1000金币", 5, {"花费", "1000金", "币"}},
        {"AWordWiderThanALineIsCut", "一abcdefgh", 4, {"一abc", "defg", "h"}},
        {"WordsBreakAtSpaces", "hello world", 7, {"hello", "world"}},
        {"SpacesAtABreakBelongToNeitherLine", "hello   world", 9, {"hello", "world"}},
        {"IndentationStaysOnItsLine", "    一二三四五", 6, {"    一二", "三四五"}},
        {"IndentedWordIsCutRatherThanLeftAlone", "  abcdefgh", 5, {"  abc", "defgh"}},
        {"NowhereToBreakCutsAtTheEdge", "「「「「「", 3, {"「「「", "「「"}},
        {"ACharacterWiderThanTheLineStillGoes", "一二", 0, {"一", "二"}},
        {"TextThatFitsIsOneLine", "一二三", 3, {"一二三"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With a width of 0 the callback returns 0 bytes; wrap() must then still take one
        // character for each line, or it would not advance.
        EXPECT_EQ(LineBreaker::wrap(c.text, characters(c.width)), c.lines);
    }
}

class LineBreakerFontTest : public media_test::MediaTest {};

// The apology notice at its own size and narrower: no line opens with a closing mark or ends on an
// opening one, the Latin words stay whole, and nothing is lost.
TEST_F(LineBreakerFontTest, LabelsWrapTheApologyLikeATypesetter) {
    const std::string apology =
        "        尊敬的玩家您好，为了给您呈现更好的游戏体验，我们将《Pellowin》做了较大变动的改版，"
        "可能会导致您的部分游戏数据丢失，为此给您带来的不便我们深表歉意；作为补偿特意为您奉上泳装大礼包、"
        "制服大礼包、cos装大礼包和8888金币！感谢您对我们游戏的支持~祝您游戏愉快！";
    const std::vector<std::string> closing = {"，", "。", "、", "！", "；", "》", "~"};
    const std::vector<std::string> opening = {"《"};
    for (float width : {338.0f, 300.0f, 250.0f, 200.0f, 150.0f}) {
        SCOPED_TRACE(width);
        // The height of 0 leaves the box open downwards, so the width alone decides the breaks.
        const TextExtent text = FontRenderer::measure(apology, TextStyle{"Helvetica-Bold", 24, Size(width, 0)});
        ASSERT_GT(text.lines.size(), 3u);
        std::string joined;
        int wholeWords = 0;
        for (const std::string& line : text.lines) {
            SCOPED_TRACE(line);
            for (const std::string& mark : closing) EXPECT_FALSE(line.starts_with(mark));
            for (const std::string& mark : opening) EXPECT_FALSE(line.ends_with(mark));
            // Each of the three words occurs once in the notice and counts only on a line that
            // holds it whole. A word cut in two adds nothing, so the sum stays below 3.
            wholeWords += line.find("Pellowin") != std::string::npos;
            wholeWords += line.find("cos") != std::string::npos;
            wholeWords += line.find("8888") != std::string::npos;
            joined += line;
        }
        EXPECT_EQ(wholeWords, 3);
        // The lines join up without a separator because the notice has spaces only at its start,
        // where they stay as indentation; spaces at a break would be missing here.
        EXPECT_EQ(joined, apology);
        EXPECT_EQ(text.size.height, text.lineHeight * static_cast<float>(text.lines.size()));
        EXPECT_LE(text.size.width, width);
    }
}

}  // namespace
