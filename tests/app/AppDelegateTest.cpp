/*
 * Checks that a launch replaces the display settings it finds and fades in the first scene, and
 * that frames stop in the background and go on in the foreground. The app gets its first scene
 * from a callback, which also keeps the pointer for the test to compare.
 */
#include "app/AppDelegate.h"

#include <gtest/gtest.h>

#include "eng/Director.h"
#include "eng/Scene.h"
#include "testing/Harness.h"

namespace {

class AppDelegateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each setting here differs from the one the launch test expects, so a launch that left it
        // alone would fail.
        director->setDesignResolutionSize(320, 480, eng::ResolutionPolicy::SHOW_ALL);
        director->setAnimationInterval(1.0 / 30);
        director->setDisplayStats(true);
    }

    eng::Harness harness;
    eng::Director* director = eng::Director::getInstance();
    eng::Scene* first = nullptr;
    AppDelegate app{[this] { return first = eng::Scene::create(); }};
};

TEST_F(AppDelegateTest, LaunchSetsTheDisplayAndFadesInTheFirstScene) {
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    EXPECT_EQ(director->getWinSize(), eng::Size(640, 1136));
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60);
    EXPECT_FALSE(director->isDisplayStats());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(director->getRunningScene(), first);
    EXPECT_TRUE(director->isInTransition());
    // The waits add up to 0.5 s: the fade must outlast the first 0.45 s and be over after the next
    // 0.05 s.
    harness.advance(0.45);
    EXPECT_TRUE(director->isInTransition());
    harness.advance(0.05);
    EXPECT_FALSE(director->isInTransition());
}

TEST_F(AppDelegateTest, BackgroundStopsFramesAndForegroundStartsThem) {
    app.applicationDidFinishLaunching();
    harness.step(3);
    const uint64_t frames = director->getTotalFrames();
    app.applicationDidEnterBackground();
    harness.step(10);
    EXPECT_EQ(director->getTotalFrames(), frames);
    app.applicationWillEnterForeground();
    harness.step(2);
    EXPECT_EQ(director->getTotalFrames(), frames + 2);
    EXPECT_FLOAT_EQ(director->getDeltaTime(), eng::Harness::FRAME);
}

}  // namespace
