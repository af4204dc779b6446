#include "app/flow/FlowStorySteps.h"

#include <string>

#include "story/EventLayer.h"
#include "testing/Harness.h"

namespace {

// No row animates this long; an event that does is stuck.
constexpr int kMostFramesWithoutTap = 120 * 60;

}  // namespace

FlowStorySteps::Progress FlowStorySteps::advanceUntil(const std::function<bool(EventLayer*)>& done, int maxTaps) {
    int taps = 0, framesWaiting = 0;
    while (EventLayer* event = EventLayer::onStage()) {
        if (done(event)) return Progress::DONE;
        eng::Node* target = event->tapTarget();
        if (!target) {
            if (++framesWaiting > kMostFramesWithoutTap) return Progress::STUCK;
            harness_.step();
            continue;
        }
        if (++taps > maxTaps) return Progress::TOO_MANY_TAPS;
        framesWaiting = 0;
        harness_.tap(eng::Harness::centreOf(target));
    }
    return Progress::ENDED;
}

FlowRunner::Verdict FlowStorySteps::playEvents(int maxTaps) {
    switch (advanceUntil([](EventLayer*) { return false; }, maxTaps)) {
        case Progress::ENDED: return {};
        case Progress::STUCK: return FlowRunner::fail("the story event to go on", "it waits for nothing");
        default:
            return FlowRunner::fail("no story event after " + std::to_string(maxTaps) + " taps",
                                    "event " + std::to_string(EventLayer::onStage()->eventId));
    }
}

FlowRunner::Verdict FlowStorySteps::choose(int k) {
    if (!EventLayer::onStage()) return FlowRunner::fail("a story event on stage", "none");
    auto choosing = [](EventLayer* event) { return event->choiceMenu != nullptr; };
    if (advanceUntil(choosing, kDefaultTaps) != Progress::DONE)
        return FlowRunner::fail("a story event offering a choice", "none");
    EventLayer* event = EventLayer::onStage();
    eng::Node* button = event->choiceButton(k);
    if (!button) return FlowRunner::fail("choice " + std::to_string(k), "no such option");
    harness_.tap(eng::Harness::centreOf(button));
    return {};
}
