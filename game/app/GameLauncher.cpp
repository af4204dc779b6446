#include "app/GameLauncher.h"

#include <cstdio>
#include <string>

#include "app/DesktopGame.h"
#include "app/FlowCommand.h"
#include "app/GamePaths.h"
#include "app/LaunchOptions.h"
#include "core/DesktopHost.h"

int GameLauncher::main(int argc, const char* const* argv) {
    LaunchOptions options;
    std::string error;
    if (!LaunchOptions::parse(argc, argv, options, error)) {
        std::fprintf(stderr, "pellowin: %s\n", error.c_str());
        return kBadUsage;
    }
    if (options.showHelp) {
        std::printf("%s", LaunchOptions::usage("pellowin").c_str());
        return 0;
    }
    if (options.showVersion) {
        std::printf("pellowin %s\n", PELLOWIN_VERSION);
        return 0;
    }
    if (!DesktopHost::getInstance().configure(options.hostList, error)) {
        std::fprintf(stderr, "pellowin: %s\n", error.c_str());
        return kBadUsage;
    }
    if (!options.flowFile.empty()) return FlowCommand(options).run();
    if (!GamePaths::apply(options.dataDir, options.saveDir, error)) {
        std::fprintf(stderr, "pellowin: %s\n", error.c_str());
        return kCannotStart;
    }
    return DesktopGame(options).run();
}
