#include "app/desktop/FlowCommand.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/GamePaths.h"
#include "app/flow/FlowRunner.h"
#include "app/flow/FlowScript.h"
#include "eng/Clock.h"

namespace fs = std::filesystem;

namespace {

std::string escapeLine(const std::string& line) {
    std::string out;
    for (char c : line) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

std::string unescapeLine(const std::string& line) {
    std::string out;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\\' && i + 1 < line.size()) {
            ++i;
            out += line[i] == 'n' ? '\n' : line[i];
        } else {
            out += line[i];
        }
    }
    return out;
}

std::string defaultScreenshotDir(const std::string& flowFile) {
    return (fs::current_path() / "flow-screenshots" / fs::path(flowFile).stem()).string();
}

}  // namespace

FlowCommand::FlowCommand(LaunchOptions options) : options_(std::move(options)) {}

int FlowCommand::run() {
    std::string error;
    int errorLine = 0;
    if (!load(error, errorLine)) {
        std::printf("%s\nflow failed at line %d\n", error.c_str(), errorLine);
        return kMalformed;
    }
    if (!prepareDirectories(error)) {
        std::printf("%s\nflow failed at line 0\n", error.c_str());
        return kFailed;
    }
    // Held here for the whole flow: the launches this process forks share it.
    if (!saveLock_.take(saveDir_, error)) {
        if (saveLock_.inUse()) std::printf("%s\n", SaveFolderLock::kInUse);
        std::printf("%s\nflow failed at line 0\n", error.c_str());
        return kFailed;
    }
    if (!GamePaths::apply(options_.dataDir, saveDir_, error)) {
        std::printf("%s\nflow failed at line 0\n", error.c_str());
        return kFailed;
    }
    FlowLaunch launch;
    launch.clockMicros = options_.startTime ? *options_.startTime * int64_t{1000000} : eng::Clock::nowMicroseconds();
    launch.seed = options_.seed;
    for (;;) {
        FlowOutcome outcome = runLaunch(launch);
        if (outcome.kind == FlowOutcome::Kind::Restart) {
            launch = std::move(outcome.next);
            continue;
        }
        if (outcome.kind == FlowOutcome::Kind::Failed) {
            int line = outcome.step < steps_.size() ? steps_[outcome.step].line : 0;
            if (ownSaveDir_) std::printf("the save directory is kept: %s\n", saveDir_.c_str());
            std::printf("flow failed at line %d\n", line);
            return kFailed;
        }
        if (ownSaveDir_) fs::remove_all(saveDir_);
        std::printf("flow passed: %zu steps\n", steps_.size());
        return kPassed;
    }
}

bool FlowCommand::load(std::string& error, int& errorLine) {
    std::error_code ec;
    if (fs::is_directory(options_.flowFile, ec)) {
        error = options_.flowFile + ":0: a directory, not a flow file";
        return false;
    }
    std::ifstream in(options_.flowFile, std::ios::binary);
    if (!in) {
        error = options_.flowFile + ":0: cannot read the flow file";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return FlowScript::parse(options_.flowFile, text.str(), steps_, error, errorLine);
}

bool FlowCommand::prepareDirectories(std::string& error) {
    if (options_.screenshotDir.empty()) options_.screenshotDir = defaultScreenshotDir(options_.flowFile);
    std::error_code ec;
    fs::create_directories(options_.screenshotDir, ec);
    if (ec) {
        error = "cannot create the screenshot directory " + options_.screenshotDir + ": " + ec.message();
        return false;
    }
    if (!options_.saveDir.empty()) {
        saveDir_ = options_.saveDir;
        return true;
    }
    std::string pattern = (fs::temp_directory_path() / "pellowin-flow-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        error = "cannot create a temporary save directory: " + std::string(std::strerror(errno));
        return false;
    }
    saveDir_ = pattern;
    ownSaveDir_ = true;
    return true;
}

FlowOutcome FlowCommand::runLaunch(const FlowLaunch& launch) {
    int fds[2];
    FlowOutcome outcome;
    outcome.step = launch.firstStep;
    if (pipe(fds) != 0) {
        std::printf("cannot start the game: %s\n", std::strerror(errno));
        return outcome;
    }
    std::fflush(stdout);
    std::fflush(stderr);
    pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        FILE* report = fdopen(fds[1], "w");
        runChild(launch, report);
        std::fclose(report);
        std::fflush(stdout);
        std::fflush(stderr);
        _exit(0);  // a process that ends: nothing more is written
    }
    close(fds[1]);
    if (child < 0) {
        close(fds[0]);
        std::printf("cannot start the game: %s\n", std::strerror(errno));
        return outcome;
    }
    FILE* report = fdopen(fds[0], "r");
    size_t lastStarted = launch.firstStep;
    bool complete = readReport(report, outcome, lastStarted);
    std::fclose(report);
    int status = 0;
    waitpid(child, &status, 0);
    if (!complete) {
        std::string how = WIFSIGNALED(status) ? "killed by signal " + std::to_string(WTERMSIG(status))
                                              : "exit " + std::to_string(WEXITSTATUS(status));
        FlowStep step = lastStarted < steps_.size() ? steps_[lastStarted] : FlowStep{};
        std::printf("%s:%d: %s: the game running / the game ended (%s)\n", options_.flowFile.c_str(), step.line,
                    step.source.empty() ? "launch" : step.source.c_str(), how.c_str());
        outcome.kind = FlowOutcome::Kind::Failed;
        outcome.step = lastStarted;
    }
    return outcome;
}

void FlowCommand::runChild(const FlowLaunch& launch, FILE* report) {
    FlowRunner runner(options_, steps_, saveDir_);
    runner.setStepStarted([report](size_t step) {
        std::fprintf(report, "S %zu\n", step);
        std::fflush(report);
    });
    writeOutcome(report, runner.run(launch));
}

void FlowCommand::writeOutcome(FILE* report, const FlowOutcome& outcome) {
    const FlowLaunch& next = outcome.next;
    for (const auto& line : next.earlierLog) std::fprintf(report, "L %s\n", escapeLine(line).c_str());
    for (const auto& [name, lines] : next.marks) std::fprintf(report, "M %zu %s\n", lines, name.c_str());
    switch (outcome.kind) {
        case FlowOutcome::Kind::Restart:
            // A seed of "-" leaves the next launch to seed itself from the clock.
            std::fprintf(report, "R %zu %lld %s %llu\n", next.firstStep, static_cast<long long>(next.clockMicros),
                         next.seed ? std::to_string(*next.seed).c_str() : "-",
                         static_cast<unsigned long long>(next.restartsSinceSeed));
            break;
        case FlowOutcome::Kind::Passed: std::fprintf(report, "P\n"); break;
        case FlowOutcome::Kind::Failed: std::fprintf(report, "F %zu\n", outcome.step); break;
    }
    std::fflush(report);
}

bool FlowCommand::readReport(FILE* report, FlowOutcome& outcome, size_t& lastStarted) {
    char* buffer = nullptr;
    size_t capacity = 0;
    bool complete = false;
    for (ssize_t n; (n = getline(&buffer, &capacity, report)) > 0;) {
        std::string line(buffer, static_cast<size_t>(n));
        if (line.back() == '\n') line.pop_back();
        std::string rest = line.size() > 2 ? line.substr(2) : "";
        switch (line[0]) {
            case 'S': lastStarted = std::strtoul(rest.c_str(), nullptr, 10); break;
            case 'L': outcome.next.earlierLog.push_back(unescapeLine(rest)); break;
            case 'M': {
                std::istringstream in(rest);
                size_t lines = 0;
                std::string name;
                in >> lines >> name;
                outcome.next.marks[name] = lines;
                break;
            }
            case 'R': {
                outcome.kind = FlowOutcome::Kind::Restart;
                std::istringstream in(rest);
                long long clock = 0;
                std::string seed;
                unsigned long long restarts = 0;
                in >> outcome.next.firstStep >> clock >> seed >> restarts;
                outcome.next.clockMicros = clock;
                if (seed != "-") outcome.next.seed = std::strtoull(seed.c_str(), nullptr, 10);
                outcome.next.restartsSinceSeed = restarts;
                complete = true;
                break;
            }
            case 'P':
                outcome.kind = FlowOutcome::Kind::Passed;
                complete = true;
                break;
            case 'F':
                outcome.kind = FlowOutcome::Kind::Failed;
                outcome.step = std::strtoul(rest.c_str(), nullptr, 10);
                complete = true;
                break;
        }
    }
    std::free(buffer);
    return complete;
}
