#include "app/LaunchOptions.h"

#include <cerrno>
#include <cstdlib>
#include <limits>
#include <map>

namespace {

// Both ends are allowed, so 0.1 and 4 pass and 4.5 does not. The default 0, which means fit the
// screen, lies outside the range and cannot be asked for. nan fails both comparisons.
bool parseScale(const std::string& text, double& scale) {
    char* end = nullptr;
    scale = std::strtod(text.c_str(), &end);
    return !text.empty() && *end == '\0' && scale >= 0.1 && scale <= 4;
}

// A decimal whole number from 0 to the type's largest, nothing else.
template <class Whole>
bool parseWhole(const std::string& text, std::optional<Whole>& value) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    errno = 0;
    char* end = nullptr;
    const unsigned long long read = std::strtoull(text.c_str(), &end, 10);
    if (errno == ERANGE || read > static_cast<unsigned long long>(std::numeric_limits<Whole>::max())) return false;
    value = static_cast<Whole>(read);
    return true;
}

}  // namespace

bool LaunchOptions::parse(int argc, const char* const* argv, LaunchOptions& options, std::string& error) {
    const std::map<std::string, std::string LaunchOptions::*> valued = {
        {"--data", &LaunchOptions::dataDir},
        {"--save-dir", &LaunchOptions::saveDir},
        {"--host", &LaunchOptions::hostList},
        {"--flow", &LaunchOptions::flowFile},
        {"--screenshot-dir", &LaunchOptions::screenshotDir},
        {"--frame-log", &LaunchOptions::frameLog},
    };
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string value;
        size_t eq = arg.find('=');
        bool inlineValue = arg.rfind("--", 0) == 0 && eq != std::string::npos;
        if (inlineValue) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
        }
        auto needValue = [&]() {
            if (inlineValue) return true;
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            value = argv[++i];
            return true;
        };
        if (auto it = valued.find(arg); it != valued.end()) {
            if (!needValue()) return false;
            options.*(it->second) = value;
        } else if (arg == "--window-scale") {
            if (!needValue()) return false;
            if (!parseScale(value, options.windowScale)) {
                error = "--window-scale needs a number from 0.1 to 4, not \"" + value + "\"";
                return false;
            }
        } else if (arg == "--seed") {
            if (!needValue()) return false;
            if (!parseWhole(value, options.seed)) {
                error = "--seed needs a whole number from 0 to 18446744073709551615, not \"" + value + "\"";
                return false;
            }
        } else if (arg == "--start-time") {
            if (!needValue()) return false;
            if (!parseWhole(value, options.startTime)) {
                error =
                    "--start-time needs seconds since 1970 (a whole number up to 2147483647), not \"" + value + "\"";
                return false;
            }
        } else if (arg == "--mute" && !inlineValue) {
            options.mute = true;
        } else if (arg == "--verbose" && !inlineValue) {
            options.verbose = true;
        } else if (arg == "--draw-frames" && !inlineValue) {
            options.drawFrames = true;
        } else if (arg == "--version" && !inlineValue) {
            options.showVersion = true;
        } else if ((arg == "--help" || arg == "-h") && !inlineValue) {
            options.showHelp = true;
        } else {
            error = "unknown option \"" + std::string(argv[i]) + "\" (try --help)";
            return false;
        }
    }
    if (options.startTime && options.flowFile.empty()) {
        error = "--start-time sets a flow's clock; it needs --flow FILE";
        return false;
    }
    return true;
}

std::string LaunchOptions::usage(const std::string& program) {
    return "usage: " + program +
           " [options]\n"
           "  --data DIR            read the content pack from DIR first\n"
           "                        (then $PELLOWIN_DATA, then the data folder beside the game,\n"
           "                        then the pack installed with the game)\n"
           "  --save-dir DIR        keep the save store in DIR\n"
           "                        (default $XDG_DATA_HOME/pellowin, i.e. ~/.local/share/pellowin)\n"
           "  --host LIST           what the host offers, e.g. c2d_canshowTV=1,canShareALert=0\n"
           "                        (c2d_canEveryDay, canShareALert, c2d_canshowOw, c2d_canshowTV;\n"
           "                        =absent makes the method unknown)\n"
           "  --mute                play no sound\n"
           "  --verbose             print every log line, not only warnings and errors\n"
           "                        and log the whole profile at each save (the whole log is\n"
           "                        pellowin.log in $XDG_STATE_HOME/pellowin, i.e.\n"
           "                        ~/.local/state/pellowin, or in the --save-dir DIR)\n"
           "  --window-scale S      window size as a fraction of 640 x 1136 (default: fit the screen)\n"
           "  --seed N              draw every chance of the game from seed N (default: the clock;\n"
           "                        the log names the seed of every launch)\n"
           "  --frame-log FILE      append every frame's update and total time to FILE (benchmarks)\n"
           "  --flow FILE           play a scripted flow headless and exit 0 when it held\n"
           "  --screenshot-dir DIR  where a flow saves its screenshots\n"
           "  --start-time S        a flow's wall clock starts at S seconds since 1970, not now\n"
           "  --draw-frames         a flow draws every frame, as the window does (slower; for\n"
           "                        measuring frames)\n"
           "  --version             print the version\n"
           "  --help                print this help\n";
}
