#include "app/desktop/GameLauncher.h"

#include <malloc.h>

#include <cstdio>
#include <string>

#include "app/GamePaths.h"
#include "app/LaunchOptions.h"
#include "app/desktop/DesktopGame.h"
#include "app/desktop/FlowCommand.h"
#include "app/desktop/SaveFolderLock.h"
#include "backend/sdl/SdlWindow.h"
#include "core/DesktopHost.h"
#include "eng/Log.h"
#include "eng/LogFile.h"

namespace {

// Without its file the game still plays; the terminal says why the log is missing.
void openLog(eng::LogFile& file, const std::string& saveOption) {
    std::string error;
    const std::string path = GamePaths::logFile(saveOption, error);
    if (!path.empty() && file.open(path, eng::LogFile::kDefaultLimit, error))
        eng::setLogFile(&file);
    else
        eng::logWarning("%s", error.c_str());
}

}  // namespace

int GameLauncher::main(int argc, const char* const* argv) {
    // One heap for every thread: a picture's buffer, decoded on a worker and freed on this thread
    // once uploaded, goes back where this thread's next texture and the workers' next picture
    // find it, instead of staying in a worker's own heap for good.
    mallopt(M_ARENA_MAX, 1);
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
    if (options.verbose) eng::setTerminalLevel(eng::LogLevel::Info);
    if (!options.flowFile.empty()) return FlowCommand(options).run();
    // The pictures' decoders may report before the log file opens.
    eng::holdLinesForLogFile();
    // Before anything reads or writes the folder, the log file included. Without a folder at all
    // the paths below say why.
    SaveFolderLock saveLock;
    const std::string saveDir = GamePaths::saveDirectory(options.saveDir);
    if (!saveDir.empty() && !saveLock.take(saveDir, error)) {
        if (!saveLock.inUse()) {
            std::fprintf(stderr, "pellowin: %s\n", error.c_str());
            return kCannotStart;
        }
        std::fprintf(stderr, "pellowin: %s\n", SaveFolderLock::kInUse);
        eng::logError("%s", error.c_str());
        eng::SdlWindow::showMessage(DesktopGame::kWindowName, SaveFolderLock::kInUse);
        return kCannotStart;
    }
    if (!GamePaths::apply(options.dataDir, options.saveDir, error)) {
        std::fprintf(stderr, "pellowin: %s\n", error.c_str());
        return kCannotStart;
    }
    // Only once the game is sure to run: a launch refused above leaves nothing decoding.
    DesktopGame::startLoading();
    eng::LogFile logFile;
    openLog(logFile, options.saveDir);
    int code = DesktopGame(options).run();
    eng::setLogFile(nullptr);
    return code;
}
