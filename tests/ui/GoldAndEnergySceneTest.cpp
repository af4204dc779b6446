/*
 * Draws the gold, level and energy display with the real pictures, checks its plates and numbers,
 * and saves a screenshot. The shared player and run values are reset first, and the profile is
 * filled in before the display is created from it.
 */
#include <string>
#include <vector>

#include "../SceneFixture.h"
#include "core/GameManager.h"
#include "core/Player.h"
#include "eng/Scene.h"
#include "eng/Sprite.h"
#include "eng/SpriteFrameCache.h"
#include "ui/GoldAndEnergy.h"

namespace {

// The display over the real content pack, on the hub's backdrop.
class GoldAndEnergySceneTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("Tcomon_default.plist");
        player = GameManager::shareGameManager()->player;
        player->newGameFile();
        // Assigns just the GameRunValues base of the shared manager, leaving the manager's own
        // members as they are.
        static_cast<GameRunValues&>(*GameManager::shareGameManager()) = GameRunValues{};
        scene = runBackdropScene();
    }

    eng::Scene* scene = nullptr;
};

TEST_F(GoldAndEnergySceneTest, EnergyAboveTheCapShowsBothNumbersOnTheRealPictures) {
    BoPlayerModel& p = player->boPlayermodel;
    // Three above the cap of 12, which the label shows as "12;3".
    p.energy = 15;
    p.gold = 123456;
    p.level = 7;
    p.experience = 720;  // about half way from level 7 to 8
    GoldAndEnergy* display = GoldAndEnergy::createWithAction(true);
    ASSERT_NE(display, nullptr);
    scene->addChild(display);
    // Lets the plates finish sliding in before they are looked for.
    harness->advance(0.6);
    for (const char* plate : {"button_energy.png", "button_level.png", "button_coin.png"})
        EXPECT_EQ(harness->findPicture(plate).size(), 1u) << plate;
    EXPECT_EQ(harness->findText("12;3").size(), 1u);
    EXPECT_EQ(harness->findText("123456").size(), 1u);
    EXPECT_EQ(harness->findText("7").size(), 1u);
    EXPECT_FALSE(harness->logged("missing picture"));
    saveScreenshot("hud-energy-above-cap");
}

}  // namespace
