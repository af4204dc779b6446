#include "ui/BoMenu.h"

#include <vector>

#include "ListFixture.h"
#include "eng/Director.h"
#include "eng/EventDispatcher.h"
#include "eng/EventListenerTouchOneByOne.h"
#include "eng/Touch.h"

namespace {

constexpr eng::Vec2 kCentre{320, 568};

// One 300 × 200 button at the window centre in a BoMenu placed at the origin.
class BoMenuTest : public ListFixture {
protected:
    void SetUp() override {
        ListFixture::SetUp();
        item = button(presses, 0, 300, 200);
        item->setPosition(kCentre);
        menu = BoMenu::create(item);
        // create() puts the menu at the window centre; at the origin, item positions equal window
        // positions.
        menu->setPosition(0, 0);
        layer->addChild(menu);
        harness.step();
    }

    CCMenuItemSpriteScale* item = nullptr;
    BoMenu* menu = nullptr;
    std::vector<int> presses;
};

TEST_F(BoMenuTest, FillsTheWindowAndHoldsItsItemsInOrder) {
    auto* second = button(presses, 1);
    // The nullptr ends the variable argument list.
    BoMenu* fresh = BoMenu::create(button(presses, 0), second, nullptr);
    EXPECT_EQ(fresh->getContentSize(), eng::Size(640, 1136));
    EXPECT_EQ(fresh->getPosition(), eng::Vec2(320, 568));
    EXPECT_TRUE(fresh->isIgnoreAnchorPointForPosition());
    EXPECT_TRUE(fresh->isCascadeOpacityEnabled());
    ASSERT_EQ(fresh->getChildrenCount(), 2u);
    EXPECT_EQ(second->getLocalZOrder(), 1);
}

TEST_F(BoMenuTest, ReleaseFiresOnlyWithinFifteenPointsOfThePress) {
    const struct {
        eng::Vec2 travel;
        bool fires;
    } cases[] = {{{0, 0}, true},   {{14, 0}, true},  {{0, -14}, true}, {{15, 0}, false},
                 {{0, 15}, false}, {{9, 12}, false}, {{8, 12}, true}};
    for (const auto& c : cases) {
        presses.clear();
        harness.press(kCentre);
        harness.release(kCentre + c.travel);
        EXPECT_EQ(presses.size(), c.fires ? 1u : 0u) << c.travel.x << "," << c.travel.y;
        EXPECT_FALSE(item->isSelected());
    }
}

TEST_F(BoMenuTest, BeginPointIsConvertedIntoTheMenuTwice) {
    menu->setPosition(10, 20);
    harness.press({200, 300});
    // The menu's position is subtracted twice: (200, 300) − 2 × (10, 20) = (180, 260).
    EXPECT_EQ(menu->getBeginPoint(), eng::Vec2(180, 260));
    harness.release({200, 300});
    // A menu moved under a still finger counts as travel, twice over.
    harness.press(kCentre);
    // The converted y goes from 568 − 40 = 528 to 568 − 56 = 512, a travel of 16; converted once
    // it would be 8 and the button would fire.
    menu->setPosition(10, 28);
    harness.release(kCentre);
    EXPECT_TRUE(presses.empty()) << "8 points of menu travel count as 16";
}

TEST_F(BoMenuTest, SlidingOffTheButtonUnselectsIt) {
    harness.press(kCentre);
    EXPECT_TRUE(item->isSelected());
    // The button reaches 100 points above its centre, so 300 is well outside.
    harness.move(kCentre + eng::Vec2(0, 300));
    EXPECT_FALSE(item->isSelected());
    harness.move(kCentre + eng::Vec2(0, 5));
    EXPECT_TRUE(item->isSelected());
    harness.release(kCentre + eng::Vec2(0, 5));
    EXPECT_EQ(presses.size(), 1u);
}

TEST_F(BoMenuTest, TouchesReachWhatLiesBeneath) {
    int beneath = 0;
    auto* below = eng::Layer::create();
    auto* listener = eng::EventListenerTouchOneByOne::create();
    // Claims the touch and counts it; a count of 1 shows that the menu above did not swallow it.
    listener->onTouchBegan = [&beneath](eng::Touch*, eng::Event*) { return ++beneath > 0; };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, below);
    layer->addChild(below, -1);
    harness.tap(kCentre);
    EXPECT_EQ(presses.size(), 1u);
    EXPECT_EQ(beneath, 1);
}

TEST_F(BoMenuTest, RefusesTouchesWhenHiddenDisabledOrOffItems) {
    // The button covers x 170 … 470 and y 468 … 668, so this tap misses it.
    harness.tap({50, 50});
    menu->setEnabled(false);
    harness.tap(kCentre);
    menu->setEnabled(true);
    // Hides the parent layer while the menu's own visible flag stays set.
    layer->setVisible(false);
    harness.tap(kCentre);
    layer->setVisible(true);
    item->setEnabled(false);
    harness.tap(kCentre);
    EXPECT_TRUE(presses.empty());
}

TEST_F(BoMenuTest, EventsOutOfTurnAreLogged) {
    // This touch never passed through onTouchBegan, so the menu is not following a finger when the
    // calls arrive.
    eng::Touch* touch = eng::Touch::create(80, kCentre);
    eng::LogCapture::start();
    menu->onTouchMoved(touch, nullptr);
    menu->onTouchEnded(touch, nullptr);
    menu->onTouchCancelled(touch, nullptr);
    EXPECT_TRUE(eng::LogCapture::contains("[Menu ccTouchMoved] -- invalid state"));
    EXPECT_TRUE(eng::LogCapture::contains("[Menu ccTouchEnded] -- invalid state"));
    EXPECT_TRUE(eng::LogCapture::contains("[Menu ccTouchCancelled] -- invalid state"));
    EXPECT_TRUE(presses.empty());
}

TEST_F(BoMenuTest, CancelledTouchFiresNothing) {
    harness.press(kCentre);
    eng::Director::getInstance()->touchCancelled(1, kCentre);
    harness.step();
    EXPECT_FALSE(item->isSelected());
    EXPECT_TRUE(presses.empty());
    harness.tap(kCentre);
    EXPECT_EQ(presses.size(), 1u) << "the menu waits for the next touch";
}

}  // namespace
