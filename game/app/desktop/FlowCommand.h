#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "app/LaunchOptions.h"
#include "app/desktop/SaveFolderLock.h"
#include "app/flow/FlowLaunch.h"
#include "app/flow/FlowStep.h"

// `pellowin --flow FILE`: checks the whole flow, then plays it launch by launch, each launch in a
// child process, and prints the verdict. Exit 0 passed, 1 a step failed, 2 the flow is malformed.
class FlowCommand {
public:
    explicit FlowCommand(LaunchOptions options);
    int run();

    static constexpr int kPassed = 0;
    static constexpr int kFailed = 1;
    static constexpr int kMalformed = 2;

private:
    bool load(std::string& error, int& errorLine);
    bool prepareDirectories(std::string& error);
    // Runs one launch in a child process; a child that dies fails at the step it was on.
    FlowOutcome runLaunch(const FlowLaunch& launch);
    void runChild(const FlowLaunch& launch, FILE* report);
    static void writeOutcome(FILE* report, const FlowOutcome& outcome);
    static bool readReport(FILE* report, FlowOutcome& outcome, size_t& lastStarted);

    LaunchOptions options_;
    std::vector<FlowStep> steps_;
    std::string saveDir_;
    SaveFolderLock saveLock_;
    bool ownSaveDir_ = false;
};
