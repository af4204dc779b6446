#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "MediaTestSupport.h"
#include "eng/Director.h"
#include "eng/Label.h"
#include "eng/LayerColor.h"
#include "eng/ProgressTimer.h"
#include "eng/RenderTexture.h"
#include "eng/Scene.h"
#include "eng/Sprite.h"

using namespace eng;
using namespace media_test;

namespace {

// Clips its children to its own rectangle, as a scroll view does.
class ClipBox : public Node {
public:
    // The new box is handed to the autorelease pool, so the caller does not own it. It has to be
    // added to a parent or retained to outlive the pool's next drain.
    static ClipBox* create(const Size& size) {
        auto* box = new ClipBox();
        box->setContentSize(size);
        box->autorelease();
        return box;
    }
    // Turns two opposite corners into device pixels, because clips are given in pixels and not in
    // the node's own units. They describe the box only while it is upright and not mirrored.
    void visit(RenderDevice& device, const VisitState& parent) override {
        AffineTransform toPixels = parent.parentToPixels.concat(getNodeToParentTransform());
        Vec2 a = toPixels.apply(Vec2::ZERO), b = toPixels.apply(Vec2(contentSize_.width, contentSize_.height));
        device.pushClip(Rect(a, Size(b.x - a.x, b.y - a.y)));
        Node::visit(device, parent);
        // Must follow the visit of the children: popped earlier, they would not be clipped, and
        // left out, the clip would cut the nodes drawn after this one.
        device.popClip();
    }
};

class ScreenshotTest : public MediaTest {
protected:
    // Saved files go to a folder under the test's own path, so they do not mix with real saves.
    void SetUp() override {
        MediaTest::SetUp();
        Director::getInstance()->setDevice(&device_);
        Director::getInstance()->setDesignResolutionSize(320, 240, ResolutionPolicy::SHOW_ALL);
        FileUtils::getInstance().setWritablePath(path("save"));
    }
    // Director and FileUtils outlive the test. The director lets go of its scene and of device_
    // before that member is destroyed, and the 640 × 1136 design size is set again for the tests
    // that follow.
    void TearDown() override {
        Director::getInstance()->reset();
        Director::getInstance()->setDevice(nullptr);
        Director::getInstance()->setDesignResolutionSize(640, 1136, ResolutionPolicy::SHOW_ALL);
        FileUtils::getInstance().setWritablePath(savedWritable_);
        MediaTest::TearDown();
    }

    // Background grey; a 40 × 40 red sprite centred at (60, 180); a label "你好世界" in yellow
    // turned 30° at (200, 180); a 100 × 20 green bar half full from the left at (20..120, 30..50);
    // a 60 × 40 clip box at (200, 30) over a 200 × 200 blue layer.
    Scene* buildScene() {
        // The pictures are written first, since the sprites below load them by name.
        savePicture("red.png", filled(40, 40, kRed));
        savePicture("bar.png", filled(100, 20, kGreen));
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create(Color4B{90, 90, 90, 255}));
        Sprite* sprite = Sprite::create("red.png");
        sprite->setPosition(60, 180);
        scene->addChild(sprite);
        Label* label = Label::createWithSystemFont("你好世界", "Helvetica-Bold", 32);
        label->setColor(Color3B::YELLOW);
        label->setRotation(30);
        label->setPosition(200, 180);
        scene->addChild(label);
        ProgressTimer* bar = ProgressTimer::create(Sprite::create("bar.png"));
        bar->setMidpoint(Vec2(0, 0.5f));
        bar->setBarChangeRate(Vec2(1, 0));
        bar->setPercentage(50);
        bar->setPosition(70, 40);
        scene->addChild(bar);
        ClipBox* clip = ClipBox::create(Size(60, 40));
        clip->setPosition(200, 30);
        LayerColor* content = LayerColor::create(Color4B{0, 0, 255, 255}, 200, 200);
        // Covers -50 to 150 on both axes of a 60 × 40 box, so it sticks out on all four sides and
        // an unclipped edge would show blue.
        content->setPosition(-50, -50);
        clip->addChild(content);
        scene->addChild(clip);
        return scene;
    }

    SdlOffscreenDevice device_{320, 240};
    // Read while the fixture is being constructed, before SetUp changes the path.
    std::string savedWritable_ = FileUtils::getInstance().getWritablePath();
};

constexpr Color4B kGrey{90, 90, 90, 255};

TEST_F(ScreenshotTest, SceneRendersSpriteRotatedLabelBarAndClip) {
    RefPtr<RenderTexture> capture = RenderTexture::create(320, 240);
    ASSERT_TRUE(capture->render(buildScene()));
    const PixelImage& image = capture->getImage();
    ASSERT_EQ(image.width, 320);
    ASSERT_EQ(image.height, 240);

    std::filesystem::path shots = PELLOWIN_SCREENSHOT_DIR;
    std::filesystem::create_directories(shots);
    EXPECT_TRUE(ImageIO::savePng(image, (shots / "engine_scene.png").string()));

    EXPECT_EQ(pixelAt(image, 60, 180), kRed);
    EXPECT_EQ(pixelAt(image, 42, 180), kRed);
    EXPECT_EQ(pixelAt(image, 38, 180), kGrey);
    EXPECT_EQ(pixelAt(image, 25, 40), kGreen);  // left half of the bar
    EXPECT_EQ(pixelAt(image, 65, 40), kGreen);
    EXPECT_EQ(pixelAt(image, 75, 40), kGrey);   // right half is empty
    EXPECT_EQ(pixelAt(image, 230, 50), kBlue);  // inside the clip
    EXPECT_EQ(pixelAt(image, 265, 50), kGrey);  // blue layer cut off at the clip's edge
    EXPECT_EQ(pixelAt(image, 230, 75), kGrey);

    // The label's yellow ink lies along a line falling 30° to the right through (200, 180).
    int yellow = 0, alongLine = 0;
    for (int y = 120; y < 240; ++y)
        for (int x = 120; x < 290; ++x) {
            Color4B c = pixelAt(image, x, y);
            if (c.r > 200 && c.g > 200 && c.b < 60) {
                ++yellow;
                float expectedY = 180 - (x - 200) * std::tan(30 * 3.14159265f / 180);
                alongLine += std::abs(y - expectedY) < 16;
            }
        }
    EXPECT_GT(yellow, 300);
    EXPECT_GT(alongLine, yellow * 9 / 10);
}

TEST_F(ScreenshotTest, RunningSceneSavesAsPngAndJpegInTheWritableDirectory) {
    Director::getInstance()->runWithScene(buildScene());
    RefPtr<RenderTexture> capture = RenderTexture::create(320, 240);
    ASSERT_TRUE(capture->renderScene());
    ASSERT_TRUE(capture->saveToFile("sharephoto.png", RenderTexture::Format::PNG));
    ASSERT_TRUE(capture->saveToFile("sharephoto.jpg", RenderTexture::Format::JPEG));
    // The names are appended directly, so the path has to end in a separator.
    std::string dir = FileUtils::getInstance().getWritablePath();
    PixelImage png = ImageIO::loadImage(dir + "sharephoto.png");
    // PNG loses nothing and is compared byte for byte. JPEG is lossy, so for that file a clearly
    // red pixel is enough.
    EXPECT_EQ(png.rgba, capture->getImage().rgba);
    PixelImage jpg = ImageIO::loadImage(dir + "sharephoto.jpg");
    ASSERT_EQ(jpg.width, 320);
    ASSERT_EQ(jpg.height, 240);
    EXPECT_GT(pixelAt(jpg, 60, 180).r, 200);
    EXPECT_LT(pixelAt(jpg, 60, 180).g, 60);
}

TEST_F(ScreenshotTest, CaptureOfALetterboxedWindowKeepsTheDesignArea) {
    SdlOffscreenDevice wide(640, 320);  // twice the design height: 2× scale, 80-pixel bars
    Director::getInstance()->setDevice(&wide);
    RefPtr<RenderTexture> capture = RenderTexture::create(320, 240);
    ASSERT_TRUE(capture->render(buildScene()));
    // Scaled by 320 / 240 = 4/3, centred: the design area is 426 × 320.
    const PixelImage& image = capture->getImage();
    // The whole design area fits at the smaller of 640 / 320 = 2 and 320 / 240 = 4/3. Its width is
    // then 320 × 4/3, about 426.7, and the tolerance allows rounding either way.
    EXPECT_EQ(image.height, 320);
    EXPECT_NEAR(image.width, 427, 1);
    EXPECT_EQ(pixelAt(image, 80, 240), kRed);  // (60, 180) × 4/3
    EXPECT_EQ(pixelAt(image, 2, 2), kGrey);    // no bar inside the capture
}

// Fails in three ways, each returning false and logging one line: saving before anything was
// rendered, capturing with no running scene, and rendering with no device.
TEST_F(ScreenshotTest, NothingToRenderOrSaveFailsWithALogLine) {
    RefPtr<RenderTexture> capture = RenderTexture::create(320, 240);
    EXPECT_FALSE(capture->saveToFile("early.png", RenderTexture::Format::PNG));
    EXPECT_FALSE(capture->renderScene());  // no running scene
    Director::getInstance()->setDevice(nullptr);
    EXPECT_FALSE(capture->render(buildScene()));
    EXPECT_EQ(logged("render texture"), 3u);
    EXPECT_FALSE(std::filesystem::exists(FileUtils::getInstance().getWritablePath() + "early.png"));
}

}  // namespace
