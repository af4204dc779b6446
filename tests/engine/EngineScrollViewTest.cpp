/*
 * Checks how a scroll view turns touches into content offsets, and when it reports them. The
 * fixture is itself the delegate and counts the reports in `scrolled`. An offset of -400 (600 -
 * 1000) shows the top of the list and 0 its bottom, so a finger moving up raises the offset.
 */
#include <vector>

#include "EngineFixture.h"
#include "eng/Device.h"
#include "eng/EventDispatcher.h"
#include "eng/EventListenerTouchOneByOne.h"
#include "eng/ScrollView.h"
#include "eng/ScrollViewDelegate.h"

using namespace eng;

// A vertical 400 x 600 view at (100, 100) on a 400 x 1000 list, showing the top of the list.
class EngineScrollViewTest : public EngineFixture, public ScrollViewDelegate {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Device::setDPI(160);
        Device::setPixelsPerPoint(1);  // 7/160 inch = 7 points
        view = ScrollView::create(Size(400, 600));
        view->setDirection(ScrollView::Direction::VERTICAL);
        view->setContentSize(Size(400, 1000));
        view->setContentOffset(Vec2(0, -400));
        view->setPosition(100, 100);
        view->setDelegate(this);
        layer->addChild(view);
        // Placing the content above may already have been reported, so counting starts here.
        scrolled = 0;
    }
    void TearDown() override {
        Device::setPixelsPerPoint(0);
        EngineFixture::TearDown();
    }
    void scrollViewDidScroll(ScrollView*) override { ++scrolled; }
    // Runs a frame after each step, so that time passes between the finger's positions. `ys` must
    // not be empty, and the lift repeats the last position.
    void drag(std::vector<float> ys) {
        director->touchBegan(1, {300, ys.front()});
        frames(1);
        for (size_t i = 1; i < ys.size(); ++i) {
            director->touchMoved(1, {300, ys[i]});
            frames(1);
        }
        director->touchEnded(1, {300, ys.back()});
        frames(1);
    }
    float offsetY() const { return view->getContentOffset().y; }
    ScrollView* view = nullptr;
    int scrolled = 0;
};

TEST_F(EngineScrollViewTest, ATapBelowTheThresholdNeverMovesTheList) {
    // The step from 405 to 394 is 11 points, but neither point is more than 6 from the start at
    // 400. The threshold of 7 is therefore measured from the start of the touch.
    drag({400, 405, 394});
    frames(30);
    EXPECT_EQ(offsetY(), -400);
    EXPECT_EQ(scrolled, 0);
}

TEST_F(EngineScrollViewTest, DragMovesByTheFingerAfterTheThreshold) {
    director->touchBegan(1, {300, 300});
    director->touchMoved(1, {300, 310});  // passes the threshold: counts as no movement
    director->touchMoved(1, {300, 360});
    frames(1);
    // Just the 50 points from 310 to 360 count: -400 + 50 = -350.
    EXPECT_EQ(offsetY(), -350);
    EXPECT_TRUE(view->isTouchMoved());
    director->touchCancelled(1, {300, 360});
    frames(30);
    EXPECT_EQ(offsetY(), -350);  // a cancelled touch does not glide
}

TEST_F(EngineScrollViewTest, DraggedPastTheEndItGlidesBackIntoRange) {
    drag({300, 290, 240});  // pulls the list down past its top
    // No exact value, because the frame after the lift may already have begun the way back.
    EXPECT_LT(offsetY(), -400);
    frames(60);
    EXPECT_FLOAT_EQ(offsetY(), -400);
    EXPECT_GT(scrolled, 2);
}

TEST_F(EngineScrollViewTest, TouchesOutsideTheViewAreLeftToOthers) {
    int below = 0;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch*, Event*) { return ++below, true; };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, layer);
    director->touchBegan(1, {300, 50});
    director->touchEnded(1, {300, 50});
    // This touch is inside the view, which sits above the layer and keeps it, so `below` stays at
    // 1.
    director->touchBegan(2, {300, 300});
    director->touchEnded(2, {300, 300});
    frames(1);
    EXPECT_EQ(below, 1);
}

TEST_F(EngineScrollViewTest, AnimatedOffsetArrivesAfterTheBounceDuration) {
    view->setContentOffset(Vec2(0, 0), true);
    // Nine frames are 0.15 s: after eight the offset is still on its way, and the ninth lands
    // exactly on 0. No further reports may follow.
    frames(8);
    EXPECT_GT(offsetY(), -400);
    EXPECT_LT(offsetY(), 0);
    frames(1);
    EXPECT_EQ(offsetY(), 0);
    int seen = scrolled;
    frames(5);
    EXPECT_EQ(scrolled, seen);
}
