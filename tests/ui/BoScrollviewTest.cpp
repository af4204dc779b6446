#include "ui/BoScrollview.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "ListFixture.h"
#include "eng/Touch.h"

namespace {

constexpr float kViewWidth = 200, kViewHeight = 600, kContentHeight = 2000;
constexpr eng::Vec2 kViewPlace{100, 200};                   // the view covers x 100 … 300, y 200 … 800
// 600 − 2000 = −1400: the content hangs 1400 points below the view's lower edge.
constexpr float kTopOffset = kViewHeight - kContentHeight;  // shows the top of the list
constexpr int kRows = 16;

// A list of 16 buttons, 120 points apart, in a BoMenu inside the view, showing its top: button i
// sits at window y 740 − 120 i.
class BoScrollviewTest : public ListFixture {
protected:
    void SetUp() override {
        ListFixture::SetUp();
        view = BoScrollview::create({kViewWidth, kViewHeight});
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs on a
        // null view.
        ASSERT_NE(view, nullptr);
        view->setDirection(eng::ScrollView::Direction::VERTICAL);
        view->setPosition(kViewPlace);
        view->setContentSize({kViewWidth, kContentHeight});
        view->setContentOffset({0, kTopOffset});
        menu = BoMenu::create();
        // At the container's origin, item positions are content coordinates.
        menu->setPosition(0, 0);
        view->getContainer()->addChild(menu);
        for (int i = 0; i < kRows; ++i) {
            auto* item = button(presses, i);
            item->setPosition(100, kContentHeight - 60 - 120 * i);
            menu->addChild(item, i);
        }
        layer->addChild(view);
        harness.step();
    }

    // Row i has content y 1940 − 120i; adding the offset −1400 and the view's y 200 gives 740 −
    // 120i. This holds while the list shows its top, so tests that scroll add the difference
    // themselves.
    static eng::Vec2 rowPoint(int row) { return {200, 740 - 120.0f * row}; }
    float offsetY() const { return view->getContentOffset().y; }

    BoScrollview* view = nullptr;
    BoMenu* menu = nullptr;
    std::vector<int> presses;
};

TEST_F(BoScrollviewTest, StartsWithTheDefaultsOfAList) {
    BoScrollview* fresh = BoScrollview::create({100, 100});
    EXPECT_TRUE(fresh->isBounceable());
    EXPECT_TRUE(fresh->isClippingToBounds());
    EXPECT_TRUE(fresh->isTouchEnabled());
    EXPECT_EQ(fresh->getDirection(), eng::ScrollView::Direction::BOTH);
    EXPECT_EQ(fresh->getContentOffset(), eng::Vec2::ZERO);
    // Equal limits leave no room for zooming.
    EXPECT_EQ(fresh->getMinScale(), 1);
    EXPECT_EQ(fresh->getMaxScale(), 1);
    EXPECT_EQ(fresh->getContainer()->getAnchorPoint(), eng::Vec2::ZERO);
}

TEST_F(BoScrollviewTest, TapBelowTheThresholdPressesTheButtonUnderIt) {
    harness.press(rowPoint(1));
    // 6 points stay under both the list's threshold of 10 and the menu's travel limit of 15, so
    // the list stands still and the button fires.
    harness.move(rowPoint(1) + eng::Vec2(0, 6));
    harness.release(rowPoint(1) + eng::Vec2(0, 6));
    EXPECT_EQ(presses, std::vector<int>{1});
    EXPECT_FLOAT_EQ(offsetY(), kTopOffset);
    EXPECT_FALSE(view->isTouchMoved());
}

TEST_F(BoScrollviewTest, DragScrollsTheListAndPressesNothing) {
    harness.press(rowPoint(2));
    slide(rowPoint(2), rowPoint(2) + eng::Vec2(0, 200), 20);
    // The first 10 points only reach the threshold; the list follows the other 190.
    EXPECT_FLOAT_EQ(offsetY(), kTopOffset + 190);
    harness.release(rowPoint(2) + eng::Vec2(0, 200));
    EXPECT_TRUE(presses.empty());
    const float released = offsetY();
    harness.advance(1);
    EXPECT_GT(offsetY(), released + 100) << "the list glides on after release";
    harness.advance(3);
    const float settled = offsetY();
    // A further second without change shows that the glide has really ended.
    harness.advance(1);
    EXPECT_FLOAT_EQ(offsetY(), settled);
    EXPECT_TRUE(presses.empty());
}

TEST_F(BoScrollviewTest, PastTheEndsTheListMovesAtAThirdOfTheFingerAndGlidesBack) {
    struct End {
        const char* name;
        float offset;  // the end the list starts at
        float finger;  // the way the finger moves, beyond that end
    };
    for (const End& end : {End{"top", kTopOffset, -1}, End{"bottom", 0, 1}}) {
        SCOPED_TRACE(end.name);
        // Both cases use the same view, so each first puts the list at its own end.
        view->setContentOffset({0, end.offset});
        harness.step();
        const eng::Vec2 start{200, 500};
        harness.press(start);
        harness.move(start + eng::Vec2(0, 10 * end.finger));  // the threshold
        harness.move(start + eng::Vec2(0, 20 * end.finger));  // at the end: moves in full
        // The first 10 points are used up by the threshold. The next 10 begin exactly at the end
        // and count in full, so the top case reads −1400 − 10 = −1410.
        EXPECT_FLOAT_EQ(offsetY(), end.offset + 10 * end.finger);
        for (int i = 3; i <= 6; ++i) {
            const float before = offsetY();
            harness.move(start + eng::Vec2(0, 10.0f * i * end.finger));
            // Once past the end, 10 points of finger move the list 3.5. The difference from the
            // previous offset is checked, so a factor applied to the whole distance would show up.
            EXPECT_NEAR(offsetY() - before, 3.5f * end.finger, 1e-3) << "move " << i;
        }
        harness.release(start + eng::Vec2(0, 60 * end.finger));
        harness.advance(1);
        EXPECT_FLOAT_EQ(offsetY(), end.offset);
    }
}

TEST_F(BoScrollviewTest, AFastFlickStopsGlidingAtTheInsetAndSettlesAtTheEnd) {
    // Starts 100 points short of the far end, so the flick carries the list past it.
    view->setContentOffset({0, -100});
    harness.step();
    harness.press({200, 300});
    harness.move({200, 310});
    harness.move({200, 380});  // 70 points a frame towards the far end
    harness.release({200, 380});
    float furthest = offsetY();
    // The largest offset is followed frame by frame because the final offset of 0 would hide how
    // far the list overshot.
    for (int frame = 0; frame < 60; ++frame) {
        harness.step();
        furthest = std::max(furthest, offsetY());
    }
    EXPECT_GE(furthest, 0.0f);
    // The inset is 0.2 × 600 = 120 points. The step that crosses it can add up to one frame's 70,
    // so the limit is 190.
    EXPECT_LE(furthest, 0.2f * kViewHeight + 70) << "gliding stops once past the inset";
    EXPECT_FLOAT_EQ(offsetY(), 0);
}

TEST_F(BoScrollviewTest, TouchOutsideTheViewIsNotTaken) {
    // Points to the left of, below and above the view.
    for (eng::Vec2 outside : {eng::Vec2(50, 500), eng::Vec2(200, 150), eng::Vec2(200, 850)}) {
        eng::Touch* touch = eng::Touch::create(90, outside);
        EXPECT_FALSE(view->onTouchBegan(touch, nullptr)) << outside.x << "," << outside.y;
    }
    // The same refusal through the dispatcher: a long slide that starts outside must not scroll
    // the list.
    harness.press({50, 500});
    slide({50, 500}, {50, 700}, 10);
    harness.release({50, 700});
    EXPECT_FLOAT_EQ(offsetY(), kTopOffset);
}

TEST_F(BoScrollviewTest, ButtonScrolledOutOfTheViewCannotBePressed) {
    harness.tap(rowPoint(5));  // y 140: below the view, where row 5 lies clipped away
    EXPECT_TRUE(presses.empty());
    // Raises row 5 from window y 140 to 380, inside the view's 200 … 800.
    view->setContentOffset({0, kTopOffset + 240});
    harness.step();
    harness.tap(rowPoint(5) + eng::Vec2(0, 240));
    EXPECT_EQ(presses, std::vector<int>{5}) << "scrolled into view, it is pressed";
}

TEST_F(BoScrollviewTest, HiddenViewTakesNoTouch) {
    view->setVisible(false);
    // The point lies within the view's bounds, so hiding is what causes the refusal.
    eng::Touch* touch = eng::Touch::create(91, {200, 500});
    EXPECT_FALSE(view->onTouchBegan(touch, nullptr));
}

TEST_F(BoScrollviewTest, FourthTouchIsRefusedAndTwoTouchesOnlyKeepZoomBookkeeping) {
    std::vector<eng::Touch*> touches;
    // All four touches lie inside the view, at x 150, 170, 190 and 210, so position is no reason
    // for a refusal.
    for (int i = 0; i < 4; ++i) touches.push_back(eng::Touch::create(100 + i, {150.0f + 20 * i, 500}));
    EXPECT_TRUE(view->onTouchBegan(touches[0], nullptr));
    EXPECT_TRUE(view->isDragging());
    EXPECT_TRUE(view->onTouchBegan(touches[1], nullptr));
    EXPECT_FALSE(view->isDragging()) << "two fingers zoom instead of dragging";
    // The distance between the two fingers grows from 20 to about 125 points, yet neither scale
    // nor offset may change.
    touches[1]->moveTo({260, 560});
    view->onTouchMoved(touches[1], nullptr);
    EXPECT_FLOAT_EQ(view->getZoomScale(), 1);
    EXPECT_FLOAT_EQ(offsetY(), kTopOffset);
    EXPECT_TRUE(view->onTouchBegan(touches[2], nullptr));
    EXPECT_FALSE(view->onTouchBegan(touches[3], nullptr));
    // Includes the fourth touch, which the view had refused.
    for (eng::Touch* touch : touches) view->onTouchEnded(touch, nullptr);
    EXPECT_FALSE(view->isDragging());
}

TEST_F(BoScrollviewTest, ATouchAfterTheDragMovedIsRefused) {
    harness.press(rowPoint(3));
    harness.move(rowPoint(3) + eng::Vec2(0, 20));
    // The refusal below depends on a drag that has moved; a second finger that lands before that
    // is accepted, as the previous test shows.
    ASSERT_TRUE(view->isTouchMoved());
    eng::Touch* second = eng::Touch::create(95, {200, 400});
    EXPECT_FALSE(view->onTouchBegan(second, nullptr));
    harness.release(rowPoint(3) + eng::Vec2(0, 20));
}

TEST_F(BoScrollviewTest, DisablingTouchesForgetsTheDrag) {
    harness.press(rowPoint(3));
    harness.move(rowPoint(3) + eng::Vec2(0, 20));
    view->setTouchEnabled(false);
    EXPECT_FALSE(view->isDragging());
    EXPECT_FALSE(view->isTouchMoved());
    EXPECT_FALSE(view->isTouchEnabled());
    // These 60 further points would scroll the list if the drag were still remembered.
    harness.move(rowPoint(3) + eng::Vec2(0, 80));
    harness.release(rowPoint(3) + eng::Vec2(0, 80));
    EXPECT_FLOAT_EQ(offsetY(), kTopOffset) << "the threshold move only started the drag";
}

// However the finger leaves a list it has dragged past an end, the list comes back into range.
enum class Leaving { Lifted, LiftedThenTappedWhileGliding, TakenAway };

struct Flick {
    float speed;     // points a frame
    float distance;  // points the finger travels, beyond the end the list starts at
    Leaving leaving;
};

std::string flickName(const ::testing::TestParamInfo<std::tuple<float, float, Leaving, bool>>& info) {
    const auto [speed, distance, leaving, top] = info.param;
    const char* how[] = {"Lifted", "TappedWhileGliding", "TakenAway"};
    return std::string(top ? "Top" : "Bottom") + std::to_string(static_cast<int>(speed)) + "PerFrame" +
           std::to_string(static_cast<int>(distance)) + how[static_cast<int>(leaving)];
}

class BoScrollviewFlick : public BoScrollviewTest,
                          public ::testing::WithParamInterface<std::tuple<float, float, Leaving, bool>> {};

TEST_P(BoScrollviewFlick, EndsBackInRange) {
    const auto [speed, distance, leaving, top] = GetParam();
    // At the top the finger pulls the list down, at the bottom it pushes it up.
    const float way = top ? -1 : 1;
    view->setContentOffset({0, top ? kTopOffset : 0});
    harness.step();
    const eng::Vec2 from{200, top ? 780.0f : 220.0f};
    const eng::Vec2 to = from + eng::Vec2(0, way * distance);
    harness.press(from);
    slide(from, to, std::max(1, static_cast<int>(std::lround(distance / speed))));
    if (leaving == Leaving::TakenAway) {
        harness.cancel(to);
    } else {
        harness.release(to);
        if (leaving == Leaving::LiftedThenTappedWhileGliding) {
            harness.step(2);
            harness.tap({200, 500});
        }
    }
    harness.advance(3);
    EXPECT_GE(offsetY(), kTopOffset - 0.01f);
    EXPECT_LE(offsetY(), 0.01f);
    const float settled = offsetY();
    harness.advance(1);
    EXPECT_FLOAT_EQ(offsetY(), settled) << "it stays where it settled";
}

INSTANTIATE_TEST_SUITE_P(
    SpeedsAndDistances, BoScrollviewFlick,
    ::testing::Combine(::testing::Values(5.0f, 20.0f, 60.0f, 150.0f, 400.0f), ::testing::Values(60.0f, 200.0f, 600.0f),
                       ::testing::Values(Leaving::Lifted, Leaving::LiftedThenTappedWhileGliding, Leaving::TakenAway),
                       ::testing::Bool()),
    flickName);

TEST_F(BoScrollviewTest, AFingerThatCatchesTheListSettlingBackHoldsIt) {
    view->setContentOffset({0, 100});
    view->relocateContainer(true);
    harness.step(2);
    const float caught = offsetY();
    ASSERT_GT(caught, 0);
    harness.press({200, 500});
    harness.step(20);
    EXPECT_FLOAT_EQ(offsetY(), caught) << "the finger holds it";
    harness.release({200, 500});
    harness.advance(1);
    EXPECT_FLOAT_EQ(offsetY(), 0) << "and lets it settle once lifted";
}

}  // namespace
