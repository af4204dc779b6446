#include <gtest/gtest.h>

#include "../PanelLayout.h"
#include "StateLayerFixture.h"
#include "ui/MaskLayer.h"
#include "ui/ResultPanel.h"

namespace {

// The result panel draws its frame and the dashed line inside it within 36 points of its edge.
constexpr float kPanelFrame = 36;

class PhoneRewardPanelTest : public StateLayerFixture {};

// The three stars, the title, the amounts and the confirm button lie on the panel's face.
TEST_F(PhoneRewardPanelTest, ThePhoneTasksRewardLiesTidilyOnThePanel) {
    player->boPlayermodel.phoneTasksInUse = {"230"};
    startMission(2, 3600, 6);
    openList();
    eng::MenuItemSprite* row = rowWithText("拍摄杂志封面");
    ASSERT_NE(row, nullptr);
    harness->tap(eng::Harness::centreOf(row));
    harness->advance(1.5);  // the panel pops in and the stars land
    ASSERT_NE(stateLayer()->getRewardMask(), nullptr);
    eng::Node* panel = nullptr;
    for (eng::Node* child : stateLayer()->getRewardMask()->getChildren())
        if (child->getPictureName() == ResultPanel::kPicture) panel = child;
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(harness->findPicture("button_star.png").size(), 3u);
    panel_layout::expectTidy(panel, kPanelFrame);
    screenshot("phone-reward");
}

}  // namespace
