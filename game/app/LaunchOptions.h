#pragma once
#include <cstdint>
#include <optional>
#include <string>

// The command line of the desktop game.
struct LaunchOptions {
    std::string dataDir;               // --data
    std::string saveDir;               // --save-dir
    std::string hostList;              // --host
    std::string flowFile;              // --flow
    std::string screenshotDir;         // --screenshot-dir
    std::string frameLog;              // --frame-log: every frame's times appended to this file
    double windowScale = 0;            // --window-scale; 0 = fit the screen's height
    std::optional<uint64_t> seed;      // --seed; none = from the clock at launch
    std::optional<int32_t> startTime;  // --start-time, a flow's first wall-clock second (the save keeps 32-bit times)
    bool mute = false;
    bool verbose = false;     // every log line on the terminal, not only warnings and errors
    bool drawFrames = false;  // a flow draws every frame (and decodes pictures ahead)
    bool showVersion = false;
    bool showHelp = false;

    // False with a one-line reason for an unknown option or a bad value.
    static bool parse(int argc, const char* const* argv, LaunchOptions& options, std::string& error);
    static std::string usage(const std::string& program);
};
