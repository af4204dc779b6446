/*
 * Checks the scale animation a button runs when pressed and released, and that a disabled button
 * runs none. The fixture places one button in a plain eng::Menu, and tests either touch it through
 * the harness or call selected() and unselected() directly. Time must advance before a scale is
 * read, because it changes over several frames.
 */
#include "ui/CCMenuItemSpriteScale.h"

#include <vector>

#include "ListFixture.h"

namespace {

constexpr eng::Vec2 kCentre{320, 568};

class CCMenuItemSpriteScaleTest : public ListFixture {
protected:
    void SetUp() override {
        ListFixture::SetUp();
        item = button(presses, 0, 200, 100);
        item->setPosition(kCentre);
        auto* menu = eng::Menu::create(item);
        menu->setPosition(0, 0);
        layer->addChild(menu);
        harness.step();
    }

    CCMenuItemSpriteScale* item = nullptr;
    std::vector<int> presses;
};

TEST_F(CCMenuItemSpriteScaleTest, GrowsWhilePressedAndShrinksBackOnRelease) {
    harness.press(kCentre);
    ASSERT_NE(item->getActionByTag(CCMenuItemSpriteScale::kScaleActionTag), nullptr);
    EXPECT_TRUE(item->getSelectedImage()->isVisible());
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    // 0.05 s is enough for the scale to reach its target.
    harness.advance(0.05);
    EXPECT_FLOAT_EQ(item->getScale(), 1.25f);
    harness.release(kCentre);
    harness.advance(0.05);
    EXPECT_FLOAT_EQ(item->getScale(), 1.0f);
    EXPECT_TRUE(item->getNormalImage()->isVisible());
    EXPECT_EQ(presses.size(), 1u);
}

TEST_F(CCMenuItemSpriteScaleTest, SetScalesReplaceTheDefaults) {
    item->setNormalScale(0.8f);
    item->setPressedScale(1.5f);
    item->selected();
    harness.advance(0.05);
    EXPECT_FLOAT_EQ(item->getScale(), 1.5f);
    item->unselected();
    harness.advance(0.05);
    EXPECT_FLOAT_EQ(item->getScale(), 0.8f);
}

TEST_F(CCMenuItemSpriteScaleTest, ANewPressReplacesTheRunningScale) {
    item->selected();
    harness.step();
    item->unselected();
    // One action, not two: the shrink takes the place of the unfinished growth, so they cannot
    // both set the scale.
    EXPECT_EQ(item->getNumberOfRunningActions(), 1u);
    harness.advance(0.05);
    EXPECT_FLOAT_EQ(item->getScale(), 1.0f);
}

TEST_F(CCMenuItemSpriteScaleTest, DisabledButtonDoesNotScale) {
    item->setEnabled(false);
    item->selected();
    harness.advance(0.1);
    EXPECT_FLOAT_EQ(item->getScale(), 1.0f);
    EXPECT_FALSE(item->isSelected());
    // 1.1 is neither the normal nor the pressed scale, so any animation started by unselected()
    // would show.
    item->setScale(1.1f);
    item->unselected();
    harness.advance(0.1);
    EXPECT_FLOAT_EQ(item->getScale(), 1.1f);
    harness.tap(kCentre);
    EXPECT_TRUE(presses.empty());
}

}  // namespace
