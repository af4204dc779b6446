#include <functional>
#include <vector>

#include "EngineFixture.h"
#include "eng/Blink.h"
#include "eng/CallFunc.h"
#include "eng/DelayTime.h"
#include "eng/EaseBackIn.h"
#include "eng/EaseBackInOut.h"
#include "eng/EaseBackOut.h"
#include "eng/EaseBounceIn.h"
#include "eng/EaseBounceOut.h"
#include "eng/EaseSineInOut.h"
#include "eng/FadeTo.h"
#include "eng/MoveBy.h"
#include "eng/MoveTo.h"
#include "eng/OrbitCamera.h"
#include "eng/RefPtr.h"
#include "eng/RemoveSelf.h"
#include "eng/Repeat.h"
#include "eng/RepeatForever.h"
#include "eng/RotateTo.h"
#include "eng/Sequence.h"
#include "eng/Spawn.h"

using namespace eng;

using EngineActionTest = EngineFixture;

// Every shape of action that lasts 0.5 s must show its end state on frame 30, not 29 or 31.
TEST_F(EngineActionTest, ReachesEndStateOnTheFrameItsDurationElapses) {
    struct Case {
        const char* name;
        std::function<Action*()> make;
    };
    const Case cases[] = {
        {"MoveTo",
         [] {
             return MoveTo::create(0.5f, {100, 0});
         }},
        {"MoveBy sequence",
         [] {
             return Sequence::create(MoveBy::create(0.25f, {50, 0}), MoveBy::create(0.25f, {50, 0}));
         }},
        {"Repeat",
         [] {
             return Repeat::create(MoveBy::create(0.1f, {20, 0}), 5);
         }},
        {"Spawn",
         [] {
             return Spawn::create(MoveTo::create(0.5f, {100, 0}), DelayTime::create(0.2f));
         }},
        {"eased",
         [] {
             return EaseBackOut::create(MoveTo::create(0.5f, {100, 0}));
         }},
        {"delay then move",
         [] {
             return Sequence::create(DelayTime::create(0.3f), MoveTo::create(0.2f, {100, 0}), nullptr);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = Node::create();
        layer->addChild(n);
        n->runAction(c.make());
        frames(29);
        EXPECT_NE(n->getPositionX(), 100);
        EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
        frames(1);
        EXPECT_FLOAT_EQ(n->getPositionX(), 100);
        EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
        n->removeFromParent();
    }
}

TEST_F(EngineActionTest, StartedInAFrameCountsFromTheNextFrame) {
    Node* n = Node::create();
    layer->addChild(n);
    frames(1);
    // Started from inside a frame, as a touch handler would.
    n->scheduleOnce([n](float) { n->runAction(MoveTo::create(0.5f, {100, 0})); }, 0, "start");
    // The frame that starts the move does not advance it. Its 0.5 s are the 30 frames that follow.
    frames(1);
    EXPECT_EQ(n->getPositionX(), 0);
    frames(29);
    EXPECT_NE(n->getPositionX(), 100);
    frames(1);
    EXPECT_EQ(n->getPositionX(), 100);
}

TEST_F(EngineActionTest, EasingCurvesFollowTheStandardEquations) {
    struct Case {
        const char* name;
        float (*curve)(float);
        float t, expected;
    };
    // Back in at 0.5 is 0.25 * (2.70158 * 0.5 - 1.70158) = -0.0876975. Bounce out is sampled once
    // in each of its four arcs, which meet at 1/2.75, 2/2.75 and 2.5/2.75, and bounce in at 0.5 is
    // 1 - 0.765625.
    const Case cases[] = {
        {"sine in-out 0.25", EaseSineInOut::curve, 0.25f, 0.1464466f},
        {"sine in-out 0.5", EaseSineInOut::curve, 0.5f, 0.5f},
        {"back in 0.5", EaseBackIn::curve, 0.5f, -0.0876975f},
        {"back out 0.5", EaseBackOut::curve, 0.5f, 1.0876975f},
        {"back in-out 0.25", EaseBackInOut::curve, 0.25f, -0.0996818f},
        {"back in-out 0.75", EaseBackInOut::curve, 0.75f, 1.0996818f},
        {"bounce out 0.2", EaseBounceOut::curve, 0.2f, 0.3025f},
        {"bounce out 0.5", EaseBounceOut::curve, 0.5f, 0.765625f},
        {"bounce out 0.8", EaseBounceOut::curve, 0.8f, 0.94f},
        {"bounce out 0.95", EaseBounceOut::curve, 0.95f, 0.9845313f},
        {"bounce in 0.5", EaseBounceIn::curve, 0.5f, 0.234375f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve(c.t), c.expected, 1e-5f) << c.name;
    // However far a curve swings in between, it has to start at 0 and end at 1, or an eased action
    // would miss its end state.
    for (auto curve : {EaseSineInOut::curve, EaseBackIn::curve, EaseBackOut::curve, EaseBackInOut::curve,
                       EaseBounceIn::curve, EaseBounceOut::curve}) {
        EXPECT_NEAR(curve(0), 0, 1e-6f);
        EXPECT_NEAR(curve(1), 1, 1e-6f);
    }
}

TEST_F(EngineActionTest, CallFuncInASequenceRunsOnceOnTheFrameItsTurnComes) {
    std::vector<uint64_t> calledOn;
    auto mark = [&] { calledOn.push_back(director->getTotalFrames()); };
    uint64_t start = director->getTotalFrames();
    layer->runAction(Sequence::create(CallFunc::create(mark), DelayTime::create(0.5f), CallFunc::create(mark),
                                      DelayTime::create(0.5f), CallFunc::create(mark), CallFunc::create(mark)));
    frames(120);
    // The first call waits for the first frame. The last two share a frame because a call takes no
    // time in the sequence.
    EXPECT_EQ(calledOn, (std::vector<uint64_t>{start + 1, start + 30, start + 60, start + 60}));
}

TEST_F(EngineActionTest, RepeatForeverKeepsTimeWithUnevenFrames) {
    int rounds = 0;
    layer->runAction(
        RepeatForever::create(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++rounds; }))));
    // 0.07 s frames: a round that dropped its overshoot would need two frames (0.14 s) every time.
    frames(100, 0.07f);
    // 100 frames of 0.07 s make 7 s, which is 70 rounds of 0.1 s. Rounds of two frames would give
    // 50.
    EXPECT_EQ(rounds, 70);
}

TEST_F(EngineActionTest, RotateToTakesTheShorterWayRound) {
    struct Case {
        float from, to, halfway;
    };
    // From 350 to 10 is 20 degrees forward, so halfway is 360; from 0 to 270 is 90 back, so
    // halfway is -45. An exact half turn from -90 goes forward through 0. From 720 the nearest
    // angle equal to 30 is 750, hence 735.
    const Case cases[] = {{350, 10, 360}, {10, 350, 0}, {0, 270, -45}, {-90, 90, 0}, {720, 30, 735}};
    for (const Case& c : cases) {
        Node* n = Node::create();
        layer->addChild(n);
        n->setRotation(c.from);
        n->runAction(RotateTo::create(1.0f, c.to));
        frames(30);
        EXPECT_NEAR(n->getRotation(), c.halfway, 1e-3f) << c.from << " -> " << c.to;
        frames(30);
        // Compares angles modulo 360, as 370 is as good an end as 10.
        EXPECT_NEAR(std::remainder(n->getRotation() - c.to, 360.0f), 0, 1e-3f);
        n->removeFromParent();
    }
}

TEST_F(EngineActionTest, StoppingFromInsideASequenceEndsItThere) {
    int after = 0;
    Node* n = Node::create();
    layer->addChild(n);
    n->runAction(Sequence::create(CallFunc::create([n] { n->stopAllActions(); }), CallFunc::create([&] { ++after; })));
    RefPtr<Node> gone(Node::create());  // removed from its parent, it would be freed
    layer->addChild(gone.get());
    gone->runAction(Sequence::create(RemoveSelf::create(), CallFunc::create([&] { ++after; })));
    frames(3);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(gone->getParent(), nullptr);
}

TEST_F(EngineActionTest, BlinkRestoresVisibilityAndOrbitFoldsTheNode) {
    Node* n = Node::create();
    layer->addChild(n);
    n->runAction(Blink::create(1.0f, 4));
    frames(10);  // 1/6 s: in the second half of the first slice
    EXPECT_TRUE(n->isVisible());
    frames(8);  // 0.3 s: first half of the second slice
    EXPECT_FALSE(n->isVisible());
    frames(42);
    EXPECT_TRUE(n->isVisible());

    n->runAction(
        Sequence::create(OrbitCamera::create(0.5f, 1, 0, 0, 90, 0, 0), OrbitCamera::create(0.5f, 1, 0, 270, 90, 0, 0)));
    frames(15);
    EXPECT_NEAR(n->getCameraScaleX(), std::cos(45 * 3.14159265f / 180), 1e-4f);
    frames(15);
    EXPECT_EQ(n->getCameraScaleX(), 0);
    frames(30);
    EXPECT_NEAR(n->getCameraScaleX(), 1, 1e-6f);
}

TEST_F(EngineActionTest, ActionsWaitWhileTheNodeIsOffStage) {
    Node* n = Node::create();
    // Without a parent the node is held by the autorelease pool alone, and the first frame would
    // free it. The release at the end balances this.
    n->retain();
    n->runAction(FadeTo::create(0.5f, 0));
    frames(60);
    // Twice the fade's duration has passed, yet none of it counts until the node is on stage.
    EXPECT_EQ(n->getOpacity(), 255);
    layer->addChild(n);
    frames(30);
    EXPECT_EQ(n->getOpacity(), 0);
    n->release();
}
