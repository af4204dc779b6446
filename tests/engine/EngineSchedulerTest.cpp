#include <string>
#include <vector>

#include "EngineFixture.h"
#include "eng/Scheduler.h"

using namespace eng;

using EngineSchedulerTest = EngineFixture;

TEST_F(EngineSchedulerTest, IntervalTimerFiresOnTheFrameTheIntervalHasAccumulated) {
    std::vector<uint64_t> fired;
    uint64_t start = director->getTotalFrames();
    layer->schedule([&](float) { fired.push_back(director->getTotalFrames() - start); }, 1.0f, "tick");
    frames(180);
    EXPECT_EQ(fired, (std::vector<uint64_t>{60, 120, 180}));
}

TEST_F(EngineSchedulerTest, ALongFrameFiresATimerOnceNotTwice) {
    int fired = 0;
    float seen = 0;
    layer->schedule([&](float dt) { ++fired, seen = dt; }, 1.0f, "tick");
    // The callback gets the 2.5 s that really passed, not the interval. The 1.5 s beyond the
    // interval are dropped: the next call takes 60 more frames.
    frames(1, 2.5f);
    EXPECT_EQ(fired, 1);
    EXPECT_FLOAT_EQ(seen, 2.5f);
    frames(59);
    EXPECT_EQ(fired, 1);
    frames(1);
    EXPECT_EQ(fired, 2);
}

TEST_F(EngineSchedulerTest, OnceRepeatAndDelay) {
    int once = 0, repeated = 0;
    layer->scheduleOnce([&](float) { ++once; }, 0.5f, "once");
    // Two repeats after the first call make three: at 1.0 s, 1.25 s and 1.5 s, which are frames
    // 60, 75 and 90. The run goes on to frame 120 to show that no fourth comes.
    layer->schedule([&](float) { ++repeated; }, 0.25f, 2, 1.0f, "thrice");
    frames(29);
    EXPECT_EQ(once, 0);
    frames(1);
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(layer->isScheduled("once"));
    frames(30);  // 1.0 s: the delay is over
    EXPECT_EQ(repeated, 1);
    frames(60);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeated, 3);
}

TEST_F(EngineSchedulerTest, CallbacksMayChangeTheScheduleWhileItRuns) {
    std::vector<std::string> calls;
    Node* other = Node::create();
    layer->addChild(other);
    layer->schedule(
        [&](float) {
            calls.push_back("a");
            other->unschedule("b");  // b was due in this same frame
            layer->schedule([&](float) { calls.push_back("c"); }, 0, "c");
            layer->unschedule("a");
        },
        0.5f, "a");
    other->schedule([&](float) { calls.push_back("b"); }, 0.5f, "b");
    frames(30);
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));  // c starts counting with the next frame
    frames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c", "c"}));
}

TEST_F(EngineSchedulerTest, PausedTargetsStandStill) {
    int ticks = 0;
    layer->scheduleUpdate();
    layer->schedule([&](float) { ++ticks; }, 0, "every");
    frames(2);
    // The five frames spent paused are not made up for: resuming adds one tick for one frame.
    layer->pauseActionsAndSchedules();
    frames(5);
    EXPECT_EQ(ticks, 2);
    layer->resumeActionsAndSchedules();
    frames(1);
    EXPECT_EQ(ticks, 3);
    layer->removeFromParent();  // cleanup unschedules
    frames(3);
    EXPECT_EQ(ticks, 3);
}
