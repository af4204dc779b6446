#include "core/BoPoint.h"

#include <gtest/gtest.h>

#include "CoreTest.h"
#include "eng/Director.h"

namespace {

// One row of the split table. The name becomes part of the test's name, so it must be unique and
// hold letters, digits or underscores only.
struct SplitCase {
    const char* name;
    std::string text, separator;
    TextList pieces;
};

class BoPointSplit : public ::testing::TestWithParam<SplitCase> {};

// Separators are found from the left without overlapping, and n of them give n + 1 pieces, empty
// ones included. An empty text therefore gives one empty piece, and an empty separator leaves the
// text whole.
TEST_P(BoPointSplit, KeepsEmptyPieces) {
    EXPECT_EQ(BoPoint::split(GetParam().text, GetParam().separator), GetParam().pieces);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoPointSplit,
    ::testing::Values(
        SplitCase{"TwoPieces", "1|2", "|", {"1", "2"}}, SplitCase{"EmptyText", "", ",", {""}},
        SplitCase{"EmptyMiddle", "a,,b", ",", {"a", "", "b"}}, SplitCase{"EmptyEnd", "a,", ",", {"a", ""}},
        SplitCase{"EmptyStart", ",a", ",", {"", "a"}}, SplitCase{"LongSeparator", "x<>y<>z", "<>", {"x", "y", "z"}},
        SplitCase{"LineBreakKept", "\n7,a", ",", {"\n7", "a"}}, SplitCase{"DoubleBarTextEndsInOne", "a|", "||", {"a|"}},
        SplitCase{"DoubleBarTextIsOne", "|", "||", {"|"}}, SplitCase{"DoubleBarThenOne", "a|||", "||", {"a", "|"}},
        SplitCase{"DoubleBarAtStart", "||a", "||", {"", "a"}}, SplitCase{"DoubleBarAtEnd", "a||", "||", {"a", ""}},
        SplitCase{"DoubleBarTwice", "a||||b", "||", {"a", "", "b"}},
        SplitCase{"DoubleBarOverlapsChinese", "去|||留|", "||", {"去", "|留|"}},
        SplitCase{"DoubleBarEmptyText", "", "||", {""}}, SplitCase{"EmptySeparator", "ab", "", {"ab"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The arguments are text, replacement, pattern. The search goes on behind each match: in "aaa" the
// first "aa" becomes "b" and the last "a" is left, giving "ba".
TEST(BoPoint, ReplacesEveryOccurrenceLeftToRight) {
    EXPECT_EQ(BoPoint::m_replace("$myname说：$myname来了", "小美", "$myname"), "小美说：小美来了");
    EXPECT_EQ(BoPoint::m_replace("没有名字", "小美", "$myname"), "没有名字");
    EXPECT_EQ(BoPoint::m_replace("aaa", "b", "aa"), "ba");
    EXPECT_EQ(BoPoint::m_replace("$myname", "", "$myname"), "");
}

// List entries are compared whole, so "7" is not found in "17". Both map lookups answer "0" for a
// missing key, and getFromMapV also turns the number 42 into text.
TEST(BoPoint, ListAndMapLookups) {
    EXPECT_FALSE(BoPoint::containWithVector("1", {}));
    EXPECT_TRUE(BoPoint::containWithVector("7", {"1", "7"}));
    EXPECT_FALSE(BoPoint::containWithVector("7", {"17"}));
    TextMap map{{"a", "5"}};
    EXPECT_TRUE(BoPoint::haveThisKey("a", map));
    EXPECT_FALSE(BoPoint::haveThisKey("b", map));

    // Quiet mode and capture are static and outlive the test, so both are undone at its end.
    eng::LogCapture::setQuiet(true);
    eng::LogCapture::start();
    EXPECT_EQ(BoPoint::getFromMap(map, "a"), "5");
    // Has to stand before the lookup of "b", whose warning would stay in the capture and make this
    // check fail.
    EXPECT_FALSE(eng::LogCapture::contains("出现崩溃现象"));
    EXPECT_EQ(BoPoint::getFromMap(map, "b"), "0");
    EXPECT_TRUE(eng::LogCapture::contains("警告！！！！！！！！！！！： 出现崩溃现象"));
    eng::ValueMap values{{"n", eng::Value(42)}, {"s", eng::Value("x")}};
    EXPECT_EQ(BoPoint::getFromMapV(values, "n"), "42");
    EXPECT_EQ(BoPoint::getFromMapV(values, "s"), "x");
    EXPECT_EQ(BoPoint::getFromMapV(values, "missing"), "0");
    eng::LogCapture::stop();
    eng::LogCapture::setQuiet(false);
}

// Leading white space is skipped, reading stops at the first character that is no digit, and no
// digits at all give 0. A number too large for an int ends at the largest one, 2147483647.
TEST(BoPoint, DecimalConversionReadsLikeTheCLibrary) {
    EXPECT_EQ(BoPoint::toInt("12abc"), 12);
    EXPECT_EQ(BoPoint::toInt("abc"), 0);
    EXPECT_EQ(BoPoint::toInt("\n7"), 7);
    EXPECT_EQ(BoPoint::toInt("-3"), -3);
    EXPECT_EQ(BoPoint::toInt(""), 0);
    EXPECT_EQ(BoPoint::toInt("99999999999"), 2147483647);
}

// The results depend on the design resolution, so it is set first. They fit a y scaled by 1136 /
// 960, which takes 480 to 568, and an addHeight of half the extra height, (1136 - 960) / 2 = 88.
TEST(BoPoint, ScreenAdaptationOnThePortraitWindow) {
    eng::Director::getInstance()->setDesignResolutionSize(640, 1136, eng::ResolutionPolicy::SHOW_ALL);
    EXPECT_EQ(BoPoint::spIOS1(320, 480), eng::Vec2(320, 568));
    EXPECT_EQ(BoPoint::spIOS1(640, 960), eng::Vec2(640, 1136));
    EXPECT_EQ(BoPoint::addHeight(), 88);
}

class BoPointData : public CoreTest {};

TEST_F(BoPointData, ClockIsTheEngineClockInWholeSeconds) {
    // One microsecond short of the next second, so rounding instead of cutting off would give
    // 1700000124.
    eng::Clock::setManual(1700000123LL * 1000000 + 999999);
    EXPECT_EQ(BoPoint::getNowTime(), 1700000123);
}

// The number counts from zero into the "ch" array, so 2 is its third string. With three strings, 3
// lies outside and gives an empty text and a log line.
TEST_F(BoPointData, NoticeTextsComeFromTheMessageTable) {
    putData("data/RBS.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>ch</key><array><string>零</string><string>一</string><string>二</string></array></dict></plist>)");
    EXPECT_EQ(BoPoint::RB(2), "二");
    EXPECT_TRUE(eng::LogCapture::contains("nowReturn is 二"));
    EXPECT_EQ(BoPoint::RB(3), "");
    EXPECT_TRUE(eng::LogCapture::contains("no notice text 3"));
    EXPECT_EQ(BoPoint::LB("csv/under.csv"), "csv/under.csv");
}

}  // namespace
