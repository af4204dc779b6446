#include <string>
#include <vector>

#include "../SceneFixture.h"
#include "core/GameManager.h"
#include "core/Player.h"
#include "eng/Scene.h"
#include "eng/Sprite.h"
#include "eng/SpriteFrameCache.h"
#include "ui/playerModelSprite.h"

// What the player sees of the generated pack: the heroine as the body model dresses her in the new
// game's outfit and in the guide's dress and shoes, and a notice panel with its Chinese caption.
// The screenshots go to <build>/screenshots/content-*.png.
namespace {

class HeroineLookTest : public SceneFixture {
protected:
    // Where the centre of the body picture stands on the 640 x 1136 stage. Both the placing of the
    // model and the colour lookup use it, so they move together.
    static constexpr float kModelX = 320, kModelY = 560;

    void SetUp() override {
        SceneFixture::SetUp();
        player = GameManager::shareGameManager()->player;
        player->loadAllCSV();
        player->newGameFile();
    }

    void TearDown() override {
        // The frame cache is a singleton, so frames added by one test would otherwise still be
        // there for the next.
        eng::SpriteFrameCache::getInstance()->removeSpriteFrames();
        SceneFixture::TearDown();
    }

    // A failed ASSERT here leaves only this helper, not the test that called it, so the checks
    // after the call still run.
    void showHeroine() {
        eng::Scene* scene = eng::Scene::create();
        eng::Sprite* room = eng::Sprite::create("bg_1.jpg");
        ASSERT_NE(room, nullptr);
        room->setPosition(320, 568);
        scene->addChild(room);
        playerModelSprite* model = playerModelSprite::newWithMap(player->boPlayermodel.outfit);
        ASSERT_NE(model, nullptr);
        model->setPosition(kModelX, kModelY);
        scene->addChild(model);
        harness->runScene(scene);
        harness->advance(0.6);
    }

    // The colour on screen at a point of the body picture (origin bottom left, 660 x 960).
    eng::Color4B atBody(int x, int y) const {
        const eng::PixelImage screen = harness->screen();
        // Goes from the picture's corner to the stage by taking off half of 660 x 960. For
        // example, body point (356, 580) becomes stage point (346, 660).
        const int wx = int(kModelX) - 330 + x, wy = int(kModelY) - 480 + y;
        // Stage y counts up from the bottom but pixel rows count down from the top, hence the
        // flip. On a 640 x 1136 screen (346, 660) is row 475, column 346. Multiplying before
        // dividing keeps the integer scaling exact at other sizes. Nothing is clamped, so x must
        // stay within 10 to 649.
        const int row = screen.height - 1 - wy * screen.height / 1136, col = wx * screen.width / 640;
        const uint8_t* p = &screen.rgba[(row * screen.width + col) * 4];
        return {p[0], p[1], p[2], p[3]};
    }

    // Exactly one match is required, so a picture drawn twice fails just as a missing one does.
    void expectShown(const std::vector<std::string>& pictures) const {
        for (const auto& picture : pictures) EXPECT_EQ(harness->findPicture(picture).size(), 1u) << picture;
    }

    void screenshot(const std::string& name) const { saveScreenshot("content-" + name); }

    // Stops at the first matching log line; the comma expression records that line as a failure
    // and then returns false.
    bool noPictureMissing() const {
        for (const auto& line : harness->logLines())
            if (line.find("missing picture") != std::string::npos) return ADD_FAILURE() << line, false;
        return true;
    }

    // Warm peach: red above green above blue, none of them grey.
    static bool skin(const eng::Color4B& c) {
        return c.r > 240 && c.g > 200 && c.g < 240 && c.b > 180 && c.b + 10 < c.g;
    }
};

TEST_F(HeroineLookTest, NewGameOutfit) {
    showHeroine();
    expectShown({"player.png", "under_4.png", "cloth_6.png", "trouser_1.png", "shoe_6.png", "hair_1_a.png",
                 "hair_1_b.png", "eye_1.png", "brow_1.png", "lip_1.png", "shadow_1.png"});
    EXPECT_TRUE(noPictureMissing());
    screenshot("heroine-newgame");
    const eng::Color4B top = atBody(356, 640), jeans = atBody(364, 380), shoe = atBody(412, 100);
    EXPECT_TRUE(top.b > 220 && top.r < 190) << "light blue T-shirt on the chest";
    EXPECT_TRUE(jeans.b > 150 && jeans.r < 130) << "denim over the left knee";
    EXPECT_TRUE(shoe.r > 220 && shoe.g > 220 && shoe.b > 220) << "white sneaker on the left foot";
    {
        const eng::Color4B c = atBody(306, 792);
        EXPECT_TRUE(skin(c)) << "bare cheek between the eye and the mouth " << int(c.r) << "," << int(c.g) << ","
                             << int(c.b);
    }
}

TEST_F(HeroineLookTest, GuideDressAndShoes) {
    player->boPlayermodel.outfit["psuit"] = "78";
    player->boPlayermodel.outfit["pshoe"] = "83";
    showHeroine();
    expectShown({"dress_78_a.png", "dress_78_b.png", "shoe_83.png", "under_4.png"});
    EXPECT_TRUE(harness->findPicture("cloth_6.png").empty());
    EXPECT_TRUE(harness->findPicture("trouser_1.png").empty());
    EXPECT_TRUE(noPictureMissing());
    screenshot("heroine-dress78-shoe83");
    const eng::Color4B skirt = atBody(312, 470), shoe = atBody(412, 100);
    EXPECT_TRUE(skirt.r > 220 && skirt.g < 200 && skirt.b > 150) << "pink skirt over the hips";
    EXPECT_TRUE(shoe.r > 180 && shoe.g < 120)
        << "red Mary Jane on the left foot " << int(shoe.r) << "," << int(shoe.g) << "," << int(shoe.b);
    EXPECT_TRUE(skin(atBody(366, 330))) << "bare knee below the hem";
}

TEST_F(HeroineLookTest, NoticePanelWithChineseCaption) {
    // The confirm button is created by frame name, so its atlas has to be loaded first. The panel
    // and title are created from picture files.
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("Tcomon_default.plist");
    eng::Scene* scene = eng::Scene::create();
    eng::Sprite* panel = eng::Sprite::create("bg_pop1.png");
    ASSERT_NE(panel, nullptr);
    panel->setPosition(320, 568);
    eng::Sprite* title = eng::Sprite::create("pop_update.png");
    eng::Sprite* confirm = eng::Sprite::createWithSpriteFrameName("button_confirm.png");
    ASSERT_NE(title, nullptr);
    ASSERT_NE(confirm, nullptr);
    // Children are placed in the panel's own space, where x 208 is the middle of its 416 width.
    title->setPosition(208, 248);
    confirm->setPosition(208, 80);
    panel->addChild(title);
    panel->addChild(confirm);
    scene->addChild(panel);
    harness->runScene(scene);
    harness->advance(0.6);
    expectShown({"bg_pop1.png", "pop_update.png", "button_confirm.png"});
    EXPECT_TRUE(noPictureMissing());
    screenshot("notice-panel");
}

}  // namespace
