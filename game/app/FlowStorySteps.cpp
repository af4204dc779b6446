#include "app/FlowStorySteps.h"

// The story event player is not part of the game yet; until it is, these steps cannot hold.
FlowRunner::Verdict FlowStorySteps::playEvents(int maxTaps) {
    return FlowRunner::fail("a story event player", "none in the game yet");
}

FlowRunner::Verdict FlowStorySteps::choose(int k) {
    return FlowRunner::fail("a story event player", "none in the game yet");
}
