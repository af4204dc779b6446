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
    ASSERT_TRUE(parse({"--data", "/d", "--save-dir=/s", "--host", "c2d_canshowTV=1", "--mute", "--window-scale", "0.5",
                       "--flow", "a.flow", "--screenshot-dir", "/shots", "--verbose", "--seed", "18446744073709551615",
                       "--start-time=1700000000"},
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
    EXPECT_EQ(o.seed, 18446744073709551615ULL);
    EXPECT_EQ(o.startTime, 1700000000);
    LaunchOptions v;
    ASSERT_TRUE(parse({"--version", "--help"}, v, error));
    EXPECT_TRUE(v.showVersion);
    EXPECT_TRUE(v.showHelp);
    EXPECT_FALSE(v.verbose);
    EXPECT_EQ(v.windowScale, 0);
    EXPECT_FALSE(v.seed) << "without --seed the launch takes the clock";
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
        {{"--seed", "-5"}, "--seed needs a whole number"},
        {{"--seed", "18446744073709551616"}, "--seed needs a whole number"},
        {{"--seed", "12x"}, "--seed needs a whole number"},
        {{"--flow", "a.flow", "--start-time", "2147483648"}, "--start-time needs seconds since 1970"},
        {{"--start-time", "1700000000"}, "--start-time sets a flow's clock; it needs --flow FILE"},
    };
    for (const auto& [args, reason] : cases) {
        LaunchOptions o;
        std::string error;
        EXPECT_FALSE(parse(args, o, error)) << args[0];
        EXPECT_NE(error.find(reason), std::string::npos) << error;
    }
}

}  // namespace
