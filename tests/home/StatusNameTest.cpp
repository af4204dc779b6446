/*
 * Shows the status panel with names of two and seven characters and measures whether the drawn
 * name stays inside the panel's border. Each name gets a new layer on the same scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "../PanelLayout.h"
#include "HubFixture.h"
#include "eng/Label.h"
#include "eng/Sprite.h"
#include "home/MemoLayer.h"

namespace {

// "status_pop_bg.png" is framed by a border and a dashed line 18 points deep.
constexpr float kPanelBorder = 18;

class StatusNameTest : public HubFixture {};

// Names up to the longest the setup accepts stay inside the status panel's border.
TEST_F(StatusNameTest, EveryNameTheSetupAcceptsFitsThePanel) {
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("TMain_default.plist");
    eng::Scene* scene = eng::Scene::create();
    harness->runScene(scene);
    harness->advance(0.6);
    for (const std::string name : {"小雪", "一二三四五六七", "Abcdefg", "七个字的名字啊"}) {
        SCOPED_TRACE(name);
        player->boPlayermodel.name = name;
        MemoLayer* memo = MemoLayer::create4b({0, 0, 0, 0});
        scene->addChild(memo);
        harness->step();
        const auto labels = harness->findText(name);
        ASSERT_EQ(labels.size(), 1u);
        // Shrinks the panel's box by the 18 points of the border, so a name that touches the
        // dashed line already fails.
        const eng::Rect face = panel_layout::inset(panel_layout::worldBox(memo->getPanel()), kPanelBorder);
        EXPECT_TRUE(panel_layout::contains(face, panel_layout::worldBox(labels.front())));
        // A long name may be scaled down to fit, but not to 0.8 or less.
        EXPECT_GT(labels.front()->getScale(), 0.8f) << "still readable";
        if (name == "一二三四五六七") {
            std::filesystem::create_directories(PELLOWIN_BUILD_DATA "/../screenshots");
            EXPECT_TRUE(harness->saveScreenshot(PELLOWIN_BUILD_DATA "/../screenshots/memo-long-name.png"));
        }
        // Takes the old layer away before the next name, so that the search finds just one label.
        memo->removeFromParent();
        harness->step();
    }
}

}  // namespace
