#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../ScratchFolder.h"
#include "backend/sdl/SdlRendererDevice.h"
#include "eng/Clock.h"
#include "eng/Director.h"
#include "eng/ImageIO.h"
#include "eng/Label.h"
#include "eng/LayerColor.h"
#include "eng/Log.h"
#include "eng/Menu.h"
#include "eng/MenuItemSprite.h"
#include "eng/RecordingAudio.h"
#include "eng/Scene.h"
#include "testing/Harness.h"

using namespace eng;

namespace {
// Stands in for a sprite: a 40 x 40 node that names a picture.
class Picture : public Node {
public:
    static Picture* create(std::string name, Vec2 centre) {
        auto* p = new Picture();
        p->name_ = std::move(name);
        p->setContentSize({40, 40});
        p->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        p->setPosition(centre);
        p->autorelease();
        return p;
    }
    // Lets findPicture and tapPicture match this node by name, as they would a sprite.
    std::string getPictureName() const override { return name_; }

private:
    std::string name_;
};
}  // namespace

class EngineHarnessTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        harness.runScene(scene);
        harness.advance(0.5);  // the launch fade
    }
    Harness harness;
    Scene* scene = nullptr;
};

TEST_F(EngineHarnessTest, FindsVisibleOnStageNodesInReadingOrder) {
    const std::vector<Vec2> spots = {{500, 300}, {100, 305}, {300, 296}, {50, 700}, {600, 800}};
    std::vector<Node*> made;
    for (Vec2 p : spots) {
        made.push_back(Picture::create("icon.png", p));
        scene->addChild(made.back());
    }
    Node* hiddenParent = Node::create();
    hiddenParent->setVisible(false);
    hiddenParent->addChild(Picture::create("icon.png", {0, 0}));
    scene->addChild(hiddenParent);
    Picture::create("icon.png", {1, 1});  // never on stage
    EXPECT_EQ(harness.findPicture("icon.png"), (std::vector<Node*>{made[4], made[3], made[1], made[2], made[0]}));
    EXPECT_TRUE(harness.findPicture("other.png").empty());
}

TEST_F(EngineHarnessTest, TapsAButtonByItsPictureAndALabelByItsText) {
    std::vector<std::string> pressed;
    auto* button =
        MenuItemSprite::create(Picture::create("button_out.png", {0, 0}), Picture::create("button_out2.png", {0, 0}),
                               [&](Ref*) { pressed.push_back("button"); });
    button->setPosition(320, 200);
    Label* label = Label::createWithSystemFont("确定", "Helvetica", 30);
    auto* labelled = MenuItem::create([&](Ref*) { pressed.push_back("label"); });
    labelled->setContentSize({200, 60});
    labelled->setPosition(320, 600);
    label->setPosition(100, 30);
    label->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    labelled->addChild(label);
    Menu* menu = Menu::create(button, labelled, nullptr);
    menu->setPosition(0, 0);
    scene->addChild(menu);
    EXPECT_TRUE(harness.tapPicture("button_out.png"));
    EXPECT_TRUE(harness.tapText("确定"));
    EXPECT_FALSE(harness.tapPicture("button_out.png", 2));
    EXPECT_FALSE(harness.tapText("取消"));
    EXPECT_EQ(pressed, (std::vector<std::string>{"button", "label"}));
}

TEST_F(EngineHarnessTest, FramesMoveTheWallClockExactly) {
    int64_t before = Clock::nowMicroseconds();
    uint64_t frames = harness.framesRun();
    harness.advance(10.0);
    EXPECT_EQ(harness.framesRun() - frames, 600u);
    // A frame is 16666.67 microseconds. Rounding it to 16667 on each of the 600 frames would put
    // the clock 200 microseconds ahead.
    EXPECT_EQ(Clock::nowMicroseconds() - before, 10000000);
    // Moves the wall clock by an hour without running a frame, so timers and actions stay where
    // they are.
    harness.moveClock(3600);
    EXPECT_EQ(harness.framesRun() - frames, 600u);
    EXPECT_EQ(Clock::nowMicroseconds() - before, 3610000000LL);
}

TEST_F(EngineHarnessTest, CapturesLogAndAudio) {
    log("进入gamelife");
    Audio::getInstance()->playEffect("sound_1.mp3");
    EXPECT_TRUE(harness.logged("进入gamelife"));
    EXPECT_EQ(harness.audio().effectsPlayed(), (std::vector<std::string>{"sound_1.mp3"}));
}

TEST_F(EngineHarnessTest, ScreenshotShowsTheDrawnFrame) {
    scene->addChild(LayerColor::create(Color4B{255, 0, 0, 255}, 320, 1136));
    harness.step();
    const std::filesystem::path folder = freshScratchFolder("pellowin-harness");
    const std::string path = (folder / "shot.png").string();
    ASSERT_TRUE(harness.saveScreenshot(path));
    PixelImage shot = ImageIO::loadImage(path);
    std::filesystem::remove_all(folder);
    ASSERT_EQ(shot.width, 640);
    ASSERT_EQ(shot.height, 1136);
    auto pixel = [&](int x, int y) { return &shot.rgba[(static_cast<size_t>(y) * 640 + x) * 4]; };
    EXPECT_EQ(pixel(100, 500)[0], 255);  // left half red
    EXPECT_EQ(pixel(100, 500)[1], 0);
    EXPECT_EQ(pixel(500, 500)[0], 0);  // right half the black clear colour
}

// Frames nobody looks at are not drawn; whatever reads the screen sees the frame as it is now.
TEST_F(EngineHarnessTest, DrawsOnlyWhenTheScreenIsRead) {
    // The cast to a reference throws if the harness uses another device, so the test cannot go on
    // without the frame counter.
    auto& device = dynamic_cast<SdlRendererDevice&>(harness.device());
    LayerColor* red = LayerColor::create(Color4B{255, 0, 0, 255}, 320, 1136);
    scene->addChild(red);
    const uint64_t drawn = device.framesDrawn();
    harness.step(30);
    EXPECT_EQ(device.framesDrawn(), drawn);
    red->setPosition(320, 0);  // now the right half
    // Reading the screen draws the scene as it is now, with the red layer already moved, and adds
    // exactly one to the count.
    PixelImage screen = harness.screen();
    auto redAt = [&](int x) { return screen.rgba[(static_cast<size_t>(500) * 640 + x) * 4]; };
    EXPECT_EQ(redAt(100), 0);
    EXPECT_EQ(redAt(500), 255);
    EXPECT_EQ(device.framesDrawn(), drawn + 1);

    harness.setDrawsEveryFrame(true);
    red->setPosition(0, 0);
    harness.step(3);  // one change, then two frames like it
    // One of the two comes from the earlier screen read and the other from the first of these
    // three frames. The two frames that repeat it are not drawn again.
    EXPECT_EQ(device.framesDrawn(), drawn + 2);
    harness.setDrawsEveryFrame(false);
}
