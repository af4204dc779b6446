#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "eng/EventDispatcher.h"
#include "eng/EventListenerTouchOneByOne.h"
#include "eng/MoveTo.h"
#include "eng/RefPtr.h"
#include "eng/RenderDevice.h"

using namespace eng;

namespace {
// Records its stage callbacks into a shared log.
class LoggingScene : public Scene {
public:
    static LoggingScene* create(std::vector<std::string>* log, std::string name) {
        auto* s = new LoggingScene();
        s->init();
        s->log_ = log;
        s->name_ = std::move(name);
        s->autorelease();
        return s;
    }
    // Logs after the base class has entered, while onExit logs before the base class leaves, so
    // both lines fall between the two.
    void onEnter() override {
        Scene::onEnter();
        log_->push_back(name_ + " enter");
    }
    void onExit() override {
        log_->push_back(name_ + " exit");
        Scene::onExit();
    }

private:
    // Not owned; the log has to outlive the scene's last callback.
    std::vector<std::string>* log_ = nullptr;
    std::string name_;
};

// Adds itself to a caller's counter when created and takes itself off when destroyed, so a test
// can see when the memory is released. The counter must outlive the node.
class Counted : public Node {
public:
    static Counted* create(int* alive) {
        auto* n = new Counted();
        n->alive_ = alive;
        ++*alive;
        n->autorelease();
        return n;
    }
    ~Counted() override { --*alive_; }

private:
    int* alive_ = nullptr;
};
}  // namespace

using EngineDirectorTest = EngineFixture;

TEST_F(EngineDirectorTest, ReplacementTakesEffectAfterTheFramesTimers) {
    std::vector<std::string> log;
    RefPtr<Layer> oldLayer(layer);  // outlives the old scene, which the replacement frees
    Scene* next = LoggingScene::create(&log, "next");
    Node* trigger = Node::create();
    layer->addChild(trigger);
    trigger->scheduleOnce(
        [&](float) {
            director->replaceScene(next);
            log.push_back("asked");
        },
        0, "ask");
    layer->schedule(
        [&](float) { log.push_back(director->getRunningScene() == scene ? "timer on old" : "timer on new"); }, 0,
        "timer");
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"asked", "timer on old", "next enter"}));
    EXPECT_EQ(director->getRunningScene(), next);
    EXPECT_FALSE(oldLayer->isRunning());
    frames(1);
    EXPECT_EQ(log.size(), 3u);  // the old scene's timers went with it
    director->reset();          // the next scene leaves the stage while the log it writes into still exists
}

TEST_F(EngineDirectorTest, FirstSceneFadesInAndIgnoresInputMeanwhile) {
    // Takes away the fixture's scene, so that the next one counts as the first and gets the fade.
    director->reset();
    Scene* first = Scene::create();
    int touches = 0;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*) { return ++touches, true; };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, first);
    director->runWithScene(first);
    EXPECT_TRUE(director->isInTransition());
    director->touchBegan(1, {10, 10});
    director->touchEnded(1, {10, 10});
    // The fade takes 30 frames. The first touch comes before it has advanced and the second just
    // ahead of its last frame. Both are dropped and not kept for later, so the third is the first
    // to be counted.
    frames(29);
    EXPECT_TRUE(director->isInTransition());
    director->touchBegan(2, {10, 10});
    frames(1);
    EXPECT_EQ(touches, 0);
    EXPECT_FALSE(director->isInTransition());
    director->touchBegan(3, {10, 10});
    frames(1);
    EXPECT_EQ(touches, 1);
}

TEST_F(EngineDirectorTest, StoppedLoopRunsNoFramesAndRestartsWithOneFrameOfTime) {
    Node* n = Node::create();
    layer->addChild(n);
    n->runAction(MoveTo::create(1.0f, {60, 0}));
    frames(1);
    uint64_t count = director->getTotalFrames();
    director->stopAnimation();
    frames(10);
    EXPECT_EQ(director->getTotalFrames(), count);
    director->startAnimation();
    frames(1, 300.0f);  // the whole time in the background
    // The move runs at 60 units a second and stood at 1. The long gap counts as a single frame of
    // 1/60 s and brings it to 2, where the full 300 s would have ended it at 60.
    EXPECT_FLOAT_EQ(n->getPositionX(), 2);
    EXPECT_FLOAT_EQ(director->getDeltaTime(), kFrame);
}

TEST_F(EngineDirectorTest, PoolDrainsAtTheEndOfEveryFrame) {
    int alive = 0;
    // Belongs to the pool alone, so the end of the frame frees it.
    Counted::create(&alive);
    layer->addChild(Counted::create(&alive));
    EXPECT_EQ(alive, 2);
    frames(1);
    EXPECT_EQ(alive, 1);  // the one in the scene survives
    layer->removeAllChildren();
    // The layer held the last reference, so the node dies at once without another frame.
    EXPECT_EQ(alive, 0);
}

TEST_F(EngineDirectorTest, ShowAllLetterboxesAndMapsPixelsBack) {
    struct FakeDevice : RenderDevice {
        int w, h;
        FakeDevice(int w_, int h_) : w(w_), h(h_) {}
        int pixelWidth() const override { return w; }
        int pixelHeight() const override { return h; }
        TextureId createTexture(const PixelImage&) override { return 1; }
        void destroyTexture(TextureId) override {}
        void clear(Color4B) override {}
        void drawTriangles(TextureId, const Vertex*, int) override {}
        void pushClip(const Rect&) override {}
        void popClip() override {}
        PixelImage readPixels() const override { return {}; }
        void present() override {}
    };
    struct Case {
        int w, h;
        Vec2 pixel, window;
    };
    const Case cases[] = {
        {640, 1136, {0, 0}, {0, 1136}},
        {320, 568, {160, 284}, {320, 568}},
        {1136, 1136, {248, 1136}, {0, 0}},     // wide: bars left and right
        {640, 1536, {320, 200}, {320, 1136}},  // tall: bars above and below
    };
    for (const Case& c : cases) {
        FakeDevice device(c.w, c.h);
        director->setDevice(&device);
        Vec2 got = director->convertPixelToWindow(c.pixel);
        EXPECT_NEAR(got.x, c.window.x, 1e-3f) << c.w << "x" << c.h;
        EXPECT_NEAR(got.y, c.window.y, 1e-3f) << c.w << "x" << c.h;
    }
    director->setDevice(nullptr);
}

TEST_F(EngineDirectorTest, IdleTimeRunsToTheNextTimerAndIsZeroWhileAnythingMoves) {
    constexpr double kNever = std::numeric_limits<double>::infinity();
    EXPECT_EQ(director->secondsUntilNextChange(), kNever);
    layer->schedule([](float) {}, 1.0f, "tick");
    layer->schedule([](float) {}, 0.25f, 0, 2.0f, "late");
    // The tick is due after 1 s and the late timer after its delay of 2 s, and the nearer one
    // counts.
    EXPECT_DOUBLE_EQ(director->secondsUntilNextChange(), 1.0);
    frames(30);
    EXPECT_NEAR(director->secondsUntilNextChange(), 0.5, 1e-5);

    Node* n = Node::create();
    layer->addChild(n);
    n->runAction(MoveTo::create(0.5f, {60, 0}));
    // A running action changes something in every frame, so there is no time to sleep however far
    // off the timers are.
    EXPECT_EQ(director->secondsUntilNextChange(), 0);
    frames(30);
    EXPECT_NEAR(director->secondsUntilNextChange(), 1.0, 1e-5);  // the tick has just fired

    layer->scheduleUpdate();
    EXPECT_EQ(director->secondsUntilNextChange(), 0);
    layer->unscheduleUpdate();
    // A touch waiting to be delivered also calls for a frame, and that frame uses it up.
    director->touchBegan(1, {10, 10});
    EXPECT_EQ(director->secondsUntilNextChange(), 0);
    frames(1);
    EXPECT_GT(director->secondsUntilNextChange(), 0);

    // Paused timers cannot fire, so they do not limit the sleep. A stopped loop gives the same
    // answer below.
    layer->pauseActionsAndSchedules();
    EXPECT_EQ(director->secondsUntilNextChange(), kNever);
    layer->resumeActionsAndSchedules();
    director->stopAnimation();
    EXPECT_EQ(director->secondsUntilNextChange(), kNever);
    director->startAnimation();
    director->replaceScene(Scene::create());
    EXPECT_EQ(director->secondsUntilNextChange(), kNever);  // the timers left with the old scene
}

TEST_F(EngineDirectorTest, TheFirstScenesFadeKeepsFramesComing) {
    director->reset();
    director->runWithScene(Scene::create());
    EXPECT_EQ(director->secondsUntilNextChange(), 0);
    // Enough frames to end the fade; the empty scene then has nothing left to wait for.
    frames(30);
    EXPECT_EQ(director->secondsUntilNextChange(), std::numeric_limits<double>::infinity());
}

// A loop that sleeps through the idle time and then runs one frame that long must fire the timers
// on the same second as one that ran every frame.
TEST_F(EngineDirectorTest, OneFrameAsLongAsTheIdleTimeFiresTheTimerOnTime) {
    std::vector<int> fired;
    double now = 0;
    // Times are noted in hundredths of a second, positive for the tick and negative for the single
    // timer, so one list shows both the order and the source.
    layer->schedule([&](float) { fired.push_back(static_cast<int>(std::lround(now * 100))); }, 1.0f, "tick");
    layer->scheduleOnce([&](float) { fired.push_back(-static_cast<int>(std::lround(now * 100))); }, 2.5f, "once");
    while (now < 4) {
        double idle = director->secondsUntilNextChange();
        // An idle time of 0 would leave the clock where it is and the loop would not end. The
        // expected steps are 1, 1, 0.5, 0.5 and 1 s.
        ASSERT_GT(idle, 0);
        now += idle;
        frames(1, static_cast<float>(idle));
    }
    EXPECT_EQ(fired, (std::vector<int>{100, 200, -250, 300, 400}));
}
