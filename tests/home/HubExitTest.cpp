/*
 * Taps hub buttons and samples the stage at chosen moments afterwards: what has left, what is
 * still in place, and when the next layer takes over. The waits within a test add up, so changing
 * one advance shifts each later check. Positions and opacities are read from the scene graph by
 * picture name, or through the hub pointer that the fixture keeps, which is read only while the
 * hub is still on stage.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "HubFixture.h"
#include "core/BoPoint.h"
#include "dressup/ChestLayer.h"
#include "eng/Director.h"
#include "eng/Menu.h"
#include "eng/MenuItemSprite.h"
#include "eng/RecordingAudio.h"
#include "eng/Sprite.h"
#include "home/MainLayer.h"
#include "story/FriendLayer.h"
#include "story/GoOutLaye.h"
#include "ui/playerModelSprite.h"

// What the player sees between a tap on the hub and the next scene: the hub leaves the way it came.
class HubExitTest : public HubFixture {
protected:
    // Looks only at the first child of the running scene, so a layer counts only if it was added
    // first. No scene or an empty one gives false.
    template <class Layer>
    static bool running() {
        eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
        return scene && !scene->getChildren().empty() && dynamic_cast<Layer*>(scene->getChildren().front());
    }

    eng::Node* shown(const std::string& picture) const {
        const auto found = harness->findPicture(picture);
        return found.empty() ? nullptr : found.front();
    }

    // A missing picture gives NAN, and since comparisons with NAN are false, both EXPECT_LT and
    // EXPECT_GT then fail instead of passing by accident.
    float xOf(const std::string& picture) const {
        eng::Node* node = shown(picture);
        return node ? eng::Harness::centreOf(node).x : NAN;
    }

    // Matches part of the file name, so a folder in front of it does not matter.
    bool clicked() const {
        const auto& effects = harness->audio().effectsPlayed();
        return std::any_of(effects.begin(), effects.end(),
                           [](const std::string& f) { return f.find("sound_1.mp3") != std::string::npos; });
    }
};

TEST_F(HubExitTest, GoingOutSlidesEverythingAwayAndDimsBeforeTheMapReplacesTheHub) {
    // A dress alone is enough to be let out; undressed, the tap would bring up a notice and no
    // exit.
    player->boPlayermodel.outfit["psuit"] = "78";
    enterHub();
    harness->advance(0.5);  // the rank badge has faded in
    eng::Node* badge = shown("main_rank_1.png");
    ASSERT_NE(badge, nullptr);
    ASSERT_EQ(badge->getOpacity(), 255);
    const float width = eng::Director::getInstance()->getWinSize().width;

    ASSERT_TRUE(harness->tapPicture("button_out.png"));
    EXPECT_FALSE(hub->getMainMenu()->isEnabled()) << "no second tap while the hub leaves";
    EXPECT_TRUE(running<MainLayer>());

    // 0.55 s after the tap: menu, resource display and badge are gone, but the hub still runs.
    harness->advance(0.55);
    EXPECT_TRUE(running<MainLayer>());
    EXPECT_LT(xOf("button_out.png"), 0) << "the menu slid out";
    EXPECT_GT(xOf("button_dress up.png"), width);
    EXPECT_LT(xOf("button_energy.png"), 0) << "the resource display slid out";
    EXPECT_GT(xOf("button_coin.png"), width);
    EXPECT_EQ(badge->getOpacity(), 0);

    // 0.95 s after the tap.
    harness->advance(0.4);
    ASSERT_TRUE(running<MainLayer>());
    EXPECT_GT(hub->getModel()->getPositionX(), BoPoint::spIOS1(316, 450).x + 100) << "the heroine leaves";
    EXPECT_EQ(hub->getBackground()->getOpacity(), 255) << "the light stays until she has gone";

    // 1.1 s after the tap: the heroine has stopped one screen width to the right of her usual x of
    // 316.
    harness->advance(0.15);
    EXPECT_NEAR(hub->getModel()->getPositionX(), BoPoint::spIOS1(width + 316, 450).x, 1);

    harness->advance(0.3);
    ASSERT_TRUE(running<MainLayer>());
    // At 1.4 s the two bounds catch the fade midway: clearly below the full 255, yet still above
    // 68.
    EXPECT_LT(hub->getBackground()->getOpacity(), 200) << "the background dims";
    EXPECT_GT(hub->getBackground()->getOpacity(), 68);

    harness->advance(0.15);
    EXPECT_TRUE(running<GoOutLaye>()) << "replaced once the exit is over, about 1.5 s after the tap";
}

TEST_F(HubExitTest, TheWardrobeClosesTheSubMenuAndSlidesTheMenuOutBeforeItOpens) {
    enterHub();
    ASSERT_TRUE(harness->tapPicture("button_dress up.png"));
    harness->advance(0.5);
    ASSERT_TRUE(harness->tapPicture("button_wardrobe.png"));
    EXPECT_FALSE(hub->isDressMenuOpen());
    EXPECT_EQ(hub->getDressItem()->getChildByTag(MainLayer::kDressMenuTag), nullptr);
    EXPECT_FALSE(hub->getMainMenu()->isEnabled());

    // 82 is the x at which the out button rests, so anything smaller means it is moving left.
    harness->advance(0.3);
    ASSERT_TRUE(running<MainLayer>());
    EXPECT_LT(xOf("button_out.png"), 82) << "the menu is on its way out";

    harness->advance(0.15);
    EXPECT_TRUE(running<ChestLayer>());
}

TEST_F(HubExitTest, TheDateButtonClicksAsItOpensTheFriends) {
    enterHub();
    // Forgets sounds from the entry, so that only the tap can satisfy clicked.
    harness->audio().clearCalls();
    ASSERT_TRUE(harness->tapPicture("main_btn_date.png"));
    harness->step();
    EXPECT_TRUE(clicked());
    EXPECT_TRUE(running<FriendLayer>());
}
