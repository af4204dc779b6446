#include "DataTool.h"

#include <algorithm>
#include <ostream>

#include "ContentChecker.h"
#include "PackBuilder.h"
#include "PackChecker.h"
#include "SceneFiles.h"
#include "StoreCommand.h"
#include "TableCommand.h"
#include "ToolError.h"
#include "eng/Log.h"

namespace {
// The count includes args[0], the command or verb itself, so "check DIR" expects 2. Code 2 makes
// run add the hint about --help.
void expectArguments(const std::vector<std::string>& args, size_t count) {
    if (args.size() != count) throw ToolError("wrong number of arguments for \"" + args[0] + "\"", 2);
}

// Removes a "--name VALUE" option; empty when absent.
std::string takeOption(std::vector<std::string>& args, const std::string& name) {
    // Takes the first match wherever it stands and accepts whatever follows as its value. A
    // repeated option stays in args and then fails the argument count.
    auto it = std::find(args.begin(), args.end(), name);
    if (it == args.end()) return {};
    if (it + 1 == args.end()) throw ToolError(name + " needs a value", 2);
    // Copied before the erase, which shifts the later elements over this one.
    std::string value = *(it + 1);
    args.erase(it, it + 2);
    return value;
}

bool takeFlag(std::vector<std::string>& args, const std::string& name) {
    auto it = std::find(args.begin(), args.end(), name);
    if (it == args.end()) return false;
    args.erase(it);
    return true;
}
}  // namespace

namespace {
// Each command's lines of the help, in the order the full help lists them.
struct CommandHelp {
    const char* command;
    const char* lines;
};
const CommandHelp kCommands[] = {
    {"table",
     "  table encrypt IN OUT        encrypt a plain table (UTF-8 CSV) with the data key\n"
     "  table decrypt IN            print the plain text of an encrypted table\n"
     "  table rows FILE [--key K]   print the rows the game loads, one JSON object a line;\n"
     "                              K is the key column (default: number, bg for feihua.csv,\n"
     "                              phone for renwu1.csv)\n"},
    {"store",
     "  store decode FILE           print the JSON text of a settings store file\n"
     "  store encode JSON OUT       write OUT and OUT.bac exactly as the game saves them\n"
     "  store profile FILE          print the profile in a store, one field a line\n"},
    {"pack",
     "  pack SRC DST                build a data folder: SRC/csv/*.csv encrypted into DST/csv,\n"
     "                              every other file copied, SRC/art left out\n"},
    {"check", "  check DIR                   validate a data folder; lists every problem\n"},
    {"scene-files",
     "  scene-files DIR             list the files of a data folder each scene reads first,\n"
     "                              as SCENE<TAB>FILE lines, the title's launch first\n"},
};
const char* kFooter = "--verbose shows the game's own log lines. Exit status: 0 done, 1 failed, 2 wrong usage.\n";

bool isHelp(const std::string& arg) { return arg == "--help" || arg == "-h"; }
}  // namespace

std::string DataTool::usage() {
    std::string text =
        "usage: pellowin-data [--verbose] COMMAND ...\n       pellowin-data --version\n"
        "       pellowin-data COMMAND --help\n\n";
    for (const auto& c : kCommands) text += c.lines;
    return text + "\n" + kFooter;
}

std::string DataTool::commandUsage(const std::string& command) {
    for (const auto& c : kCommands)
        if (command == c.command)
            return "usage: pellowin-data [--verbose] " + command + " ...\n\n" + c.lines + "\n" + kFooter;
    throw ToolError("unknown command \"" + command + "\"", 2);
}

int DataTool::run(std::vector<std::string> args) {
    try {
        bool verbose = takeFlag(args, "--verbose");
        eng::LogCapture::setQuiet(!verbose);
        if (verbose) eng::setTerminalLevel(eng::LogLevel::Info);
        if (args.size() == 1 && args[0] == "--version") {
            out << "pellowin-data " << PELLOWIN_VERSION << "\n";
            return 0;
        }
        // "COMMAND ... --help" and "help COMMAND" print that command's help.
        if (args.size() == 2 && args[0] == "help") {
            out << commandUsage(args[1]);
            return 0;
        }
        if (args.size() > 1 && std::any_of(args.begin() + 1, args.end(), isHelp)) {
            out << commandUsage(args[0]);
            return 0;
        }
        if (args.empty() || isHelp(args[0]) || args[0] == "help") {
            (args.empty() ? err : out) << usage();
            return args.empty() ? 2 : 0;
        }
        if (args[0] == "check") {
            expectArguments(args, 2);
            return check(args[1]);
        }
        dispatch(args);
        return 0;
    } catch (const ToolError& e) {
        err << "pellowin-data: " << e.what() << "\n";
        if (e.exitCode == 2) err << "run \"pellowin-data --help\" for the commands\n";
        return e.exitCode;
    }
}

void DataTool::dispatch(const std::vector<std::string>& all) {
    std::vector<std::string> args = all;
    std::string command = args[0];
    if (command == "pack") {
        expectArguments(args, 3);
        PackBuilder(args[1], args[2], out).build();
        return;
    }
    if (command == "scene-files") {
        expectArguments(args, 2);
        SceneFiles(args[1], out).list();
        return;
    }
    if (command != "table" && command != "store") throw ToolError("unknown command \"" + command + "\"", 2);
    if (args.size() < 2)
        throw ToolError("\"" + command + "\" needs one of: " +
                            (command == "table" ? "encrypt, decrypt, rows" : "decode, encode, profile"),
                        2);
    args.erase(args.begin());
    const std::string& verb = args[0];
    if (command == "table") {
        TableCommand table(out);
        std::string key = takeOption(args, "--key");
        if (verb == "encrypt") return expectArguments(args, 3), table.encrypt(args[1], args[2]);
        if (verb == "decrypt") return expectArguments(args, 2), table.decrypt(args[1]);
        if (verb == "rows") return expectArguments(args, 2), table.rows(args[1], key);
    } else {
        StoreCommand store(out);
        if (verb == "decode") return expectArguments(args, 2), store.decode(args[1]);
        if (verb == "encode") return expectArguments(args, 3), store.encode(args[1], args[2]);
        if (verb == "profile") return expectArguments(args, 2), store.profile(args[1]);
    }
    throw ToolError("unknown command \"" + command + " " + verb + "\"", 2);
}

int DataTool::check(const std::string& dir) {
    PackChecker checker(dir);
    std::vector<std::string> problems = checker.run();
    // Both checkers feed one list, so the exit status and the count cover tables and pictures
    // together. A folder without drawn art skips the second checker.
    if (ContentChecker::isDrawnPack(dir))
        for (auto& p : ContentChecker(dir).run()) problems.push_back(std::move(p));
    for (const auto& problem : problems) out << problem << "\n";
    if (!problems.empty()) {
        err << "pellowin-data: check found " << problems.size() << " problem(s) in " << dir << "\n";
        return 1;
    }
    out << "check passed: " << checker.tablesChecked() << " tables, " << checker.propertyListsChecked()
        << " property lists in " << dir << "\n";
    return 0;
}
