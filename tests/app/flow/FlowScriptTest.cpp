#include "app/flow/FlowScript.h"

#include <gtest/gtest.h>

namespace {

TEST(FlowScript, ReadsStepsWithQuotesCommentsAndBlankLines) {
    const std::string text =
        "# a whole journey\n"
        "\n"
        "tap beganBg.png\r\n"
        "  tap-text \"点击 屏幕\" 2   # second one\n"
        "expect-profile ownedShoe \"\"\n"
        "expect-profile missionState.MBegan2 0\n"
        "type \"a # b\"\n"
        "drag 1 2 3.5 4 0.25\n";
    std::vector<FlowStep> steps;
    std::string error;
    int errorLine = 0;
    ASSERT_TRUE(FlowScript::parse("x.flow", text, steps, error, errorLine)) << error;
    ASSERT_EQ(steps.size(), 6u);
    EXPECT_EQ(steps[0].line, 3);
    EXPECT_EQ(steps[0].source, "tap beganBg.png");
    EXPECT_EQ(steps[1].line, 4);
    EXPECT_EQ(steps[1].args, (std::vector<std::string>{"点击 屏幕", "2"}));
    EXPECT_EQ(steps[1].source, "tap-text \"点击 屏幕\" 2");
    EXPECT_EQ(steps[2].args, (std::vector<std::string>{"ownedShoe", ""}));
    EXPECT_EQ(steps[4].args, (std::vector<std::string>{"a # b"}));
    EXPECT_EQ(steps[5].name, "drag");
}

TEST(FlowScript, RejectsBadLinesNamingFileAndLine) {
    struct Case {
        const char* line;
        const char* reason;
    };
    const Case cases[] = {
        {"jump 3", "unknown step \"jump\""},
        {"tap", "tap takes 1 to 2 arguments, not 0"},
        {"tap a.png 0", "argument 2 must be a count"},
        {"tap-at 10", "tap-at takes 2 arguments, not 1"},
        {"wait -1", "seconds"},
        {"wait soon", "seconds"},
        {"key space", "return or escape"},
        {"choose 4", "a choice 1 to 3"},
        {"host c2d_canEveryDay yes", "0 or 1"},
        {"host c2d_showTV 1", "a yes/no host method"},
        {"host-call redeemcoin", "needs an amount"},
        {"host-call refund 5", "redeemcoin, redeempower, cactive or comment"},
        {"expect-music one", "a whole number"},
        {"restart now", "restart takes 0 arguments, not 1"},
        {"type \"unclosed", "a double quote is not closed"},
        {"expect-profile wealth 5", "the profile has no field \"wealth\""},
        {"expect-profile outfit 5", "outfit is a map; name one entry as outfit.KEY"},
        {"expect-profile gold.x 5", "gold is not a map"},
    };
    for (const Case& c : cases) {
        std::vector<FlowStep> steps;
        std::string error;
        int errorLine = 0;
        EXPECT_FALSE(FlowScript::parse("f.flow", "wait 1\n" + std::string(c.line) + "\n", steps, error, errorLine))
            << c.line;
        EXPECT_EQ(error.rfind("f.flow:2: ", 0), 0u) << error;
        EXPECT_EQ(errorLine, 2);
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.line << " -> " << error;
    }
}

TEST(FlowScript, QuotedTextTakesLineBreaksQuotesAndBackslashes) {
    const std::string text =
        "expect-text \"你的脚越来越疼，\\n只好回家了。\"\n"
        "type \"say \\\"hi\\\" # not a comment\"\n"
        "expect-log \"a\\\\b\"\n"
        "tap back\\slash.png\n";
    std::vector<FlowStep> steps;
    std::string error;
    int errorLine = 0;
    ASSERT_TRUE(FlowScript::parse("x.flow", text, steps, error, errorLine)) << error;
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[0].arg(0), "你的脚越来越疼，\n只好回家了。");
    EXPECT_EQ(steps[1].arg(0), "say \"hi\" # not a comment");
    EXPECT_EQ(steps[2].arg(0), "a\\b");
    EXPECT_EQ(steps[3].arg(0), "back\\slash.png") << "outside quotes a backslash is itself";
    EXPECT_EQ(steps[0].source, "expect-text \"你的脚越来越疼，\\n只好回家了。\"")
        << "messages show the line as written";
}

TEST(FlowScript, ChecksTheNewStepsArgumentsAndMarks) {
    const std::pair<const char*, const char*> bad[] = {
        {"type \"a\\tb\"", "unknown escape \\t in quotes"},
        {"type \"ends\\", "a backslash ends the line inside quotes"},
        {"type \"open\\\"", "a double quote is not closed"},
        {"seed -1", "a seed"},
        {"seed 18446744073709551616", "a seed"},
        {"seed", "seed takes 1 argument, not 0"},
        {"expect-opacity a.png 0 256", "an opacity from 0 to 255"},
        {"expect-opacity a.png 200 100", "the least opacity 200 is above the most 100"},
        {"expect-at a.png 10", "expect-at takes 3 to 4 arguments, not 2"},
        {"expect-at a.png 10 20 -1", "a distance in points"},
        {"mark \"two words\"", "a mark name"},
        {"expect-no-log boom later", "no mark \"later\" is set on an earlier line"},
        {"expect-log boom later", "no mark \"later\" is set on an earlier line"},
    };
    for (const auto& [line, reason] : bad) {
        std::vector<FlowStep> steps;
        std::string error;
        int errorLine = 0;
        EXPECT_FALSE(
            FlowScript::parse("f.flow", "wait 1\n" + std::string(line) + "\nmark later\n", steps, error, errorLine))
            << line;
        EXPECT_NE(error.find(reason), std::string::npos) << line << " -> " << error;
        EXPECT_EQ(errorLine, 2) << line;
    }
    std::vector<FlowStep> steps;
    std::string error;
    int errorLine = 0;
    EXPECT_TRUE(FlowScript::parse("f.flow",
                                  "seed 18446744073709551615\nexpect-no-log boom\nmark here\nexpect-no-log boom here\n"
                                  "expect-log boom here\nexpect-opacity a.png 0 255\nexpect-at a.png 1.5 -2\n"
                                  "expect-at a.png 1 2 0.5\n",
                                  steps, error, errorLine))
        << error;
    EXPECT_EQ(steps.size(), 8u);
}

TEST(FlowScript, AFlowWithoutStepsIsRejected) {
    for (const char* text : {"", "\n\n", "# only a comment\n   # and another\n", "\r\n"}) {
        std::vector<FlowStep> steps;
        std::string error;
        int errorLine = -1;
        EXPECT_FALSE(FlowScript::parse("f.flow", text, steps, error, errorLine)) << text;
        EXPECT_EQ(error, "f.flow:0: the flow has no steps");
        EXPECT_EQ(errorLine, 0);
    }
}

TEST(FlowScript, AcceptsOptionalArgumentsLeftOut) {
    std::vector<FlowStep> steps;
    std::string error;
    int errorLine = 0;
    EXPECT_TRUE(FlowScript::parse("f.flow", "play-events\nwait-for a.png\nhost-call cactive\nrestart\n", steps, error,
                                  errorLine))
        << error;
    EXPECT_EQ(steps.size(), 4u);
}

}  // namespace
