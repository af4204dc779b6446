#pragma once
#include <functional>

#include "app/flow/FlowRunner.h"

namespace eng {
class Harness;
}
class EventLayer;

// The flow steps that drive a story event on stage: play-events and choose.
class FlowStorySteps {
public:
    static constexpr int kDefaultTaps = 200;

    explicit FlowStorySteps(eng::Harness& harness) : harness_(harness) {}

    // Taps what the event waits on until no event is on stage; fails after maxTaps taps.
    FlowRunner::Verdict playEvents(int maxTaps);
    // Plays the event on stage up to its next choice and taps choice k (1 to 3).
    FlowRunner::Verdict choose(int k);

private:
    enum class Progress { DONE, ENDED, STUCK, TOO_MANY_TAPS };
    // Taps what the events on stage wait on, or runs frames while they animate, until `done` holds
    // for the one on stage or none is left.
    Progress advanceUntil(const std::function<bool(EventLayer*)>& done, int maxTaps);

    eng::Harness& harness_;
};
