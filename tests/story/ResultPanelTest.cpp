#include <gtest/gtest.h>

#include <string>

#include "../PanelLayout.h"
#include "GameLifeFixture.h"
#include "ui/MaskLayer.h"

namespace {

// "bg_pop1.png" draws its frame 18 points wide around the face.
constexpr float kPanelFrame = 18;

class ResultPanelTest : public GameLifeFixture {
protected:
    eng::Node* resultPanel() const {
        if (!day->resultMask) return nullptr;
        for (eng::Node* child : day->resultMask->getChildren())
            if (child->getPictureName() == "bg_pop1.png") return child;
        return nullptr;
    }
};

// Stars, title, amounts and the confirm button lie on the panel's face, none over another.
TEST_F(ResultPanelTest, AMissionsResultsLieTidilyOnThePanel) {
    state("MBegan%d", 5) = std::to_string(now() - 31 * 60);
    state("Mid%d", 5) = "231";
    state("Mmpao%d", 5) = "8";
    open("mission", 5, 1, 231, 2.0);
    ASSERT_NE(resultPanel(), nullptr);
    ASSERT_EQ(harness->findPicture("button_star.png").size(), 3u);
    panel_layout::expectTidy(resultPanel(), kPanelFrame);
    screenshot("mission-result-panel");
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
