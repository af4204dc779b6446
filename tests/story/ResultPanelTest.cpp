#include <gtest/gtest.h>

#include <string>

#include "../PanelLayout.h"
#include "GameLifeFixture.h"
#include "ui/MaskLayer.h"
#include "ui/ResultPanel.h"

namespace {

// The result panel draws its frame and the dashed line inside it within 36 points of its edge.
constexpr float kPanelFrame = 36;

class ResultPanelTest : public GameLifeFixture {
protected:
    eng::Node* resultPanel() const {
        if (!day->resultMask) return nullptr;
        for (eng::Node* child : day->resultMask->getChildren())
            if (child->getPictureName() == ResultPanel::kPicture) return child;
        return nullptr;
    }

    // Mission 231 at place 5, its time up, with `bubbles` done.
    void openMissionResult(int bubbles) {
        state("MBegan%d", 5) = std::to_string(now() - 31 * 60);
        state("Mid%d", 5) = "231";
        state("Mmpao%d", 5) = std::to_string(bubbles);
        open("mission", 5, 1, 231, 2.0);
        ASSERT_NE(resultPanel(), nullptr);
    }
};

// Stars, title, amounts and the confirm button lie on the panel's face, none over another.
TEST_F(ResultPanelTest, AMissionsResultsLieTidilyOnThePanel) {
    openMissionResult(8);
    ASSERT_EQ(harness->findPicture("button_star.png").size(), 3u);
    panel_layout::expectTidy(resultPanel(), kPanelFrame);
    screenshot("mission-result-panel");
}

// A single star stands in the middle of the panel, not in a corner.
TEST_F(ResultPanelTest, AOneStarResultCentresItsStar) {
    openMissionResult(0);
    const auto stars = harness->findPicture("button_star.png");
    ASSERT_EQ(stars.size(), 1u);
    EXPECT_NEAR(panel_layout::worldBox(stars.front()).getMidX(), panel_layout::worldBox(resultPanel()).getMidX(), 0.5f);
    panel_layout::expectTidy(resultPanel(), kPanelFrame);
}

TEST_F(ResultPanelTest, AWorkShiftsResultsLieTidilyOnThePanel) {
    open("work", 5, 0, 0, 2.0);
    ASSERT_TRUE(harness->tapPicture("btn_endwork.png"));
    harness->advance(1.0);
    ASSERT_NE(resultPanel(), nullptr);
    panel_layout::expectTidy(resultPanel(), kPanelFrame);
    screenshot("work-result-panel");
}

}  // namespace
