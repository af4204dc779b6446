#pragma once
#include "app/FlowRunner.h"

namespace eng {
class Harness;
}

// The flow steps that drive a story event on stage: play-events and choose.
class FlowStorySteps {
public:
    explicit FlowStorySteps(eng::Harness& harness) : harness_(harness) {}

    // Taps what the event waits on until no event is on stage; fails after maxTaps taps.
    FlowRunner::Verdict playEvents(int maxTaps);
    // Taps choice k (1 to 3) of the event on stage.
    FlowRunner::Verdict choose(int k);

private:
    eng::Harness& harness_;
};
