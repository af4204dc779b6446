/*
 * Runs LaunchOptions::parse on hand-written argument lists and checks both outcomes: the fields
 * filled in on success, and the reason left in the error string on refusal. The lists hold options
 * alone, because one helper puts the program name in front before it calls the parser.
 */
#include "app/LaunchOptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

bool parse(std::vector<const char*> args, LaunchOptions& options, std::string& error) {
    // By convention argv[0] is the program name, so a filler there puts the first real option at
    // index 1. The vector is a copy, so the caller's list keeps its own first entry.
    args.insert(args.begin(), "pellowin");
    return LaunchOptions::parse(static_cast<int>(args.size()), args.data(), options, error);
}

TEST(LaunchOptions, ReadsEveryOption) {
    LaunchOptions o;
    std::string error;
    // Values come in both forms, as a separate argument and joined with "=". The --host value
    // holds an "=" itself and must come through whole.
    ASSERT_TRUE(parse({"--data", "/d", "--save-dir=/s", "--host", "c2d_canshowTV=1", "--mute",
                       "--window-scale", "0.5", "--flow", "a.flow", "--screenshot-dir", "/shots", "--verbose"},
                      o, error))
        << error;
    EXPECT_EQ(o.dataDir, "/d");
    EXPECT_EQ(o.saveDir, "/s");
    EXPECT_EQ(o.hostList, "c2d_canshowTV=1");
    EXPECT_TRUE(o.mute);
    EXPECT_TRUE(o.verbose);
    EXPECT_DOUBLE_EQ(o.windowScale, 0.5);
    EXPECT_EQ(o.flowFile, "a.flow");
    EXPECT_EQ(o.screenshotDir, "/shots");
    EXPECT_FALSE(o.showHelp);
    LaunchOptions v;
    ASSERT_TRUE(parse({"--version", "--help"}, v, error));
    EXPECT_TRUE(v.showVersion);
    EXPECT_TRUE(v.showHelp);
    EXPECT_FALSE(v.verbose);
    // Without --window-scale the field stays 0, outside the accepted 0.1 to 4, so it cannot be
    // mistaken for a given scale.
    EXPECT_EQ(v.windowScale, 0);
}

TEST(LaunchOptions, RejectsWhatItDoesNotKnow) {
    const std::pair<std::vector<const char*>, const char*> cases[] = {
        {{"--fullscreen"}, "unknown option \"--fullscreen\""},
        {{"--data"}, "--data needs a value"},
        {{"--window-scale", "big"}, "--window-scale needs a number from 0.1 to 4"},
        {{"--window-scale", "0"}, "--window-scale needs a number from 0.1 to 4"},
        {{"--mute=1"}, "unknown option \"--mute=1\""},
        {{"--verbose=yes"}, "unknown option \"--verbose=yes\""},
        {{"game.flow"}, "unknown option \"game.flow\""},
    };
    for (const auto& [args, reason] : cases) {
        LaunchOptions o;
        std::string error;
        EXPECT_FALSE(parse(args, o, error)) << args[0];
        // A substring match lets the message carry more text around the reason.
        EXPECT_NE(error.find(reason), std::string::npos) << error;
    }
}

}  // namespace
