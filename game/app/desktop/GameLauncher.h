#pragma once

// The command line of `pellowin`: options, paths, then the desktop window or a scripted flow.
class GameLauncher {
public:
    static int main(int argc, const char* const* argv);

    static constexpr int kBadUsage = 2;
    static constexpr int kCannotStart = 1;
};
