#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// What one launch of the game inside a flow starts from and how it ended. A flow runs every
// launch in a process of its own, so a restart loses exactly what a real one would.
struct FlowLaunch {
    size_t firstStep = 0;
    int64_t clockMicros = 0;
    // The seed the flow gave last (--seed or a `seed` step); none: the launch seeds itself from the
    // clock, as the game does. A launch after restarts draws from the seed's series: the n-th
    // restart since the seed was given from Random::derive(seed, n), so a replay restarts alike.
    std::optional<uint64_t> seed;
    uint64_t restartsSinceSeed = 0;
    std::vector<std::string> earlierLog;  // lines logged by the launches before this one
    std::map<std::string, size_t> marks;  // `mark` name → lines logged before it
};

struct FlowOutcome {
    enum class Kind { Restart, Passed, Failed };
    Kind kind = Kind::Failed;
    size_t step = 0;  // Failed: the step that failed
    FlowLaunch next;  // Restart: where and how the next launch starts
};
