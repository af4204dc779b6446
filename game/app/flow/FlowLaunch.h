#pragma once
#include <cstdint>
#include <string>
#include <vector>

// What one launch of the game inside a flow starts from and how it ended. A flow runs every
// launch in a process of its own, so a restart loses exactly what a real one would.
struct FlowLaunch {
    size_t firstStep = 0;
    int64_t clockMicros = 0;
    std::vector<std::string> earlierLog;  // lines logged by the launches before this one
};

struct FlowOutcome {
    enum class Kind { Restart, Passed, Failed };
    Kind kind = Kind::Failed;
    size_t step = 0;  // Restart: the step to go on with; Failed: the step that failed
    int64_t clockMicros = 0;
    std::vector<std::string> log;  // Restart: everything logged so far
};
