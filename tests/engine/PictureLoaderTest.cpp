#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <limits>
#include <vector>

#include "MediaTestSupport.h"
#include "eng/Director.h"
#include "eng/EventDispatcher.h"
#include "eng/EventListenerTouchOneByOne.h"
#include "eng/MoveBy.h"
#include "eng/PictureLoader.h"
#include "eng/Scene.h"
#include "eng/Sprite.h"
#include "eng/SpriteFrameCache.h"
#include "eng/TextureCache.h"
#include "testing/Harness.h"

using namespace eng;
using namespace media_test;

namespace {

Color4B firstPixel(const PixelImage& image) { return {image.rgba[0], image.rgba[1], image.rgba[2], image.rgba[3]}; }

struct Encoded {
    std::string bytes;
    int side;
    Color4B colour;
};

// Makes pictures that differ in both size and colour, so pixels handed to the wrong ticket show
// up. Picture 2, for example, is 88 pixels wide with colour (40, 215, 7). The colour channels fit
// a byte up to index 12, which gives 240 and 15; a longer list would wrap.
std::vector<Encoded> pictures(int count) {
    std::vector<Encoded> out;
    for (int i = 0; i < count; ++i) {
        const int side = 8 + 40 * i;
        const Color4B colour{static_cast<uint8_t>(20 * i), static_cast<uint8_t>(255 - 20 * i), 7, 255};
        out.push_back({ImageIO::encodePng(filled(side, side, colour)), side, colour});
    }
    return out;
}

TEST(PictureLoader, EveryJobGetsItsOwnPixelsWhateverOrderTheyAreTakenIn) {
    PictureLoader& loader = PictureLoader::getInstance();
    const std::vector<Encoded> encoded = pictures(12);
    std::vector<PictureLoader::Ticket> tickets;
    for (size_t i = 0; i < encoded.size(); ++i)
        tickets.push_back(loader.submit(encoded[i].bytes, "p" + std::to_string(i) + ".png"));
    // Counts down with an unsigned index: the test sees 12 and the body gets 11, and it ends once
    // 0 has been used. Taking in reverse means the first picture asked for is the last one
    // submitted, with the biggest side, 448.
    for (size_t i = encoded.size(); i-- > 0;) {
        SCOPED_TRACE(i);
        PixelImage image = loader.take(tickets[i]);
        ASSERT_EQ(image.width, encoded[i].side);
        EXPECT_EQ(image.height, encoded[i].side);
        EXPECT_EQ(firstPixel(image), encoded[i].colour);
    }
    // With each ticket taken, no job may be left behind.
    EXPECT_FALSE(loader.busy());
}

TEST(PictureLoader, FinishedJobsAreTakenWithoutAStallAndAbandonedOnesLeaveItIdle) {
    PictureLoader& loader = PictureLoader::getInstance();
    const std::vector<Encoded> encoded = pictures(6);
    std::vector<PictureLoader::Ticket> kept, dropped;
    for (const Encoded& e : encoded) {
        kept.push_back(loader.submit(e.bytes, "kept.png"));
        dropped.push_back(loader.submit(e.bytes, "dropped.png"));
    }
    // Abandoning comes before the wait, so the loader has to reach idle with tickets that nobody
    // will take.
    for (const auto& ticket : dropped) PictureLoader::abandon(ticket);
    ASSERT_TRUE(loader.waitUntilIdle(10));
    EXPECT_FALSE(loader.busy());
    // Read after the loader has gone idle, so a rise by the end can come only from the takes
    // below, which find their jobs finished.
    const size_t stalls = loader.stalls();
    for (size_t i = 0; i < kept.size(); ++i) {
        EXPECT_TRUE(loader.isDone(kept[i]));
        EXPECT_EQ(loader.take(kept[i]).width, encoded[i].side);
    }
    EXPECT_EQ(loader.stalls(), stalls);
}

TEST(PictureLoader, BytesThatDoNotDecodeGiveNoPixelsAndAreLogged) {
    LogCapture::setQuiet(true);
    LogCapture::start();
    PictureLoader& loader = PictureLoader::getInstance();
    // The bytes open with the PNG signature, so they pass for a PNG at first sight, but no chunk
    // follows it.
    auto ticket = loader.submit("\x89PNG\r\n\x1a\n and nothing that follows", "junk.png");
    EXPECT_EQ(loader.take(ticket).width, 0);
    // Checked after take has returned, because the job may still be undecoded before that.
    EXPECT_TRUE(LogCapture::contains("cannot decode picture junk.png"));
    LogCapture::stop();
    LogCapture::setQuiet(false);
}

// The workers do not follow a fork: the child decodes what was queued before it and starts its own.
TEST(PictureLoader, AForkedChildDecodesWithoutItsParentsWorkers) {
    PictureLoader& loader = PictureLoader::getInstance();
    const std::vector<Encoded> encoded = pictures(3);
    // One full round before the fork puts the parent's loader to work, so the child inherits a
    // loader already in use and not a fresh one.
    loader.take(loader.submit(encoded[0].bytes, "warm.png"));
    // May still be queued, be half decoded or be finished when the fork happens. Parent and child
    // each take it from their own copy of memory, so one take does not use up the other's ticket.
    auto before = loader.submit(encoded[2].bytes, "before.png");
    pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child reports through its exit status, since a failed expectation in its copy of the
    // test would never reach the parent. It leaves by _exit so that it neither goes on to run the
    // remaining tests nor flushes output buffers copied from the parent.
    if (child == 0) {
        bool ok = firstPixel(loader.take(before)) == encoded[2].colour;
        ok = ok && loader.take(loader.submit(encoded[1].bytes, "after.png")).width == encoded[1].side;
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child killed by a signal has no exit status to read, so a normal exit is checked first.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(firstPixel(loader.take(before)), encoded[2].colour);
}

// ---- the frame loop and the loader ----

class PictureWaitTest : public MediaTest {
protected:
    // The base set-up runs first, because savePicture belongs to the media support. Drawing is
    // switched on explicitly: these tests are about frames that need pixels.
    void SetUp() override {
        MediaTest::SetUp();
        director_->reset();
        director_->setDevice(&device_);
        director_->setDrawsFrames(true);
        // Big enough that decoding takes far longer than a frame's update.
        savePicture("big.png", filled(2048, 2048, kBlue));
    }
    // The director outlives the fixture, so it must drop its scenes and its pointer to device_
    // before that member is destroyed. The pool is drained before the base class tears down, so
    // objects released late still go while the media set-up stands.
    void TearDown() override {
        director_->reset();
        director_->setDevice(nullptr);
        AutoreleasePool::getInstance().drain();
        MediaTest::TearDown();
    }
    void frame() { director_->mainLoop(Harness::FRAME); }
    // As the window does: a waiting frame gives the loader up to a frame before the next one.
    void waitingFrame() {
        PictureLoader::getInstance().waitUntilIdle(Harness::FRAME);
        frame();
    }

    Director* director_ = Director::getInstance();
    SdlOffscreenDevice device_{64, 64};
};

TEST_F(PictureWaitTest, WaitingFramesMoveNothingKeepTouchesQueuedAndCountNoTime) {
    Scene* scene = Scene::create();
    Node* mover = Node::create();
    scene->addChild(mover);
    std::vector<float> touchedAt;
    auto* listener = EventListenerTouchOneByOne::create();
    // Notes where the mover stands when the touch arrives, which dates the delivery in game time.
    // Returning true claims the touch.
    listener->onTouchBegan = [&](Touch*, Event*) { return touchedAt.push_back(mover->getPositionX()), true; };
    director_->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, mover);
    director_->runWithScene(scene);
    for (int i = 0; i < 40; ++i) frame();  // the first scene's fade-in, which takes no touches
    // Sixty points in a second makes a distance of 1 stand for a sixtieth of a second, the step
    // the checks below expect of one frame.
    mover->runAction(MoveBy::create(1, Vec2(60, 0)));
    frame();
    const float before = mover->getPositionX();

    scene->addChild(Sprite::create("big.png"));
    frame();  // the frame that asked for the picture moves on but is not drawn
    const float asked = mover->getPositionX();
    EXPECT_NEAR(asked - before, 1, 1e-3);
    ASSERT_TRUE(director_->isWaitingForPictures());
    // Arrives while the director is waiting, so it has to be held back until a whole frame runs.
    director_->touchBegan(1, Vec2(10, 10));
    const size_t stalls = PictureLoader::getInstance().stalls();
    int waited = 0;
    for (; waited < 600 && director_->isWaitingForPictures(); ++waited) {
        waitingFrame();
        if (!director_->isWaitingForPictures()) break;  // that call went on to a whole frame
        EXPECT_EQ(mover->getPositionX(), asked);
        EXPECT_TRUE(touchedAt.empty());
    }
    ASSERT_FALSE(director_->isWaitingForPictures());
    EXPECT_NEAR(mover->getPositionX() - asked, 1, 1e-3);  // one frame's worth, however long it waited
    // One delivery, at the position from before the wait: the touch is handed out before that
    // frame moves the mover on to asked + 1.
    EXPECT_EQ(touchedAt, std::vector<float>{asked});
    EXPECT_EQ(PictureLoader::getInstance().stalls(), stalls);
    EXPECT_EQ(pixelAt(device_.readPixels(), 32, 32), kBlue);
}

// A still scene that waits for a picture is not idle: the window keeps running frames to upload it.
TEST_F(PictureWaitTest, FramesKeepComingWhileAStillSceneWaitsForItsPicture) {
    Scene* scene = Scene::create();
    director_->runWithScene(scene);
    for (int i = 0; i < 40; ++i) frame();
    // Infinity means that no change is due; it needs the fade-in to be over, hence the 40 frames
    // above.
    ASSERT_EQ(director_->secondsUntilNextChange(), std::numeric_limits<double>::infinity());
    scene->addChild(Sprite::create("big.png"));
    frame();
    ASSERT_TRUE(director_->isWaitingForPictures());
    // Zero asks for the next frame at once, although nothing in the scene moves.
    EXPECT_EQ(director_->secondsUntilNextChange(), 0);
    for (int i = 0; i < 600 && director_->isWaitingForPictures(); ++i) waitingFrame();
    EXPECT_FALSE(director_->isWaitingForPictures());
    EXPECT_EQ(director_->secondsUntilNextChange(), std::numeric_limits<double>::infinity());
}

// The harness runs waiting frames as the window does, without counting them as game time.
TEST_F(PictureWaitTest, AReplacedSceneIsOnStageAndDrawnWithoutAStallOnTheNextFrame) {
    Harness harness;
    harness.setDrawsEveryFrame(true);
    harness.runScene(Scene::create());
    harness.step();
    Scene* next = Scene::create();
    Sprite* big = Sprite::create("big.png");
    next->addChild(big);
    const size_t stalls = PictureLoader::getInstance().stalls();
    harness.runScene(next);
    // A single step has to be enough: the scene is swapped, its picture decoded and uploaded, and
    // the frame drawn.
    harness.step();
    EXPECT_EQ(director_->getRunningScene(), next);
    EXPECT_FALSE(director_->isWaitingForPictures());
    EXPECT_FALSE(big->getTexture()->awaitsUploadTo(*director_->getDevice()));
    EXPECT_EQ(PictureLoader::getInstance().stalls(), stalls);
}

// An atlas waits undecoded through frames that find nothing to upload; the first sprite of one of
// its frames still has it decoded and uploaded before it is drawn.
TEST_F(PictureWaitTest, AnAtlasFirstShownAfterQuietFramesIsUploadedBeforeItIsDrawn) {
    savePicture("sheet.png", filled(1024, 1024, kGreen));
    // Describes one frame, all.png, that covers the whole 1024 × 1024 sheet, so a sprite made from
    // it shows plain green.
    saveText("sheet.plist",
             "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>"
             "<key>all.png</key><dict><key>frame</key><string>{{0,0},{1024,1024}}</string>"
             "<key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
             "<key>sourceSize</key><string>{1024,1024}</string></dict></dict>"
             "<key>metadata</key><dict><key>format</key><integer>2</integer>"
             "<key>textureFileName</key><string>sheet.png</string></dict></dict></plist>");
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet.plist");
    Scene* scene = Scene::create();
    director_->runWithScene(scene);
    for (int i = 0; i < 40; ++i) frame();
    ASSERT_FALSE(director_->isWaitingForPictures());
    Sprite* sprite = Sprite::createWithSpriteFrameName("all.png");
    ASSERT_NE(sprite, nullptr);
    // The middle of a 640 × 1136 design area, which lands on the middle of the 64 × 64 device, the
    // pixel read at the end.
    sprite->setPosition(320, 568);
    scene->addChild(sprite);
    const size_t stalls = PictureLoader::getInstance().stalls();
    frame();
    for (int i = 0; i < 600 && director_->isWaitingForPictures(); ++i) waitingFrame();
    EXPECT_FALSE(sprite->getTexture()->awaitsUploadTo(device_));
    EXPECT_EQ(PictureLoader::getInstance().stalls(), stalls);
    EXPECT_EQ(pixelAt(device_.readPixels(), 32, 32), kGreen);
}

TEST_F(PictureWaitTest, APictureWhoseBodyDoesNotDecodeIsLoggedOnceAndDrawsNothing) {
    std::string png = ImageIO::encodePng(filled(32, 32, kRed));
    // Half the file keeps the size at its start, which is enough to create a sprite, but loses the
    // end of the pixel data.
    png.resize(png.size() / 2);
    saveText("cut.png", png);
    Scene* scene = Scene::create();
    Sprite* cut = Sprite::create("cut.png");
    ASSERT_NE(cut, nullptr);  // its header is whole
    cut->setAnchorPoint(Vec2::ZERO);
    scene->addChild(cut);
    director_->runWithScene(scene);
    // Runs at least 30 frames even when nothing is waiting, so that a failure logged again on a
    // later draw would be counted.
    for (int i = 0; i < 600 && (i < 30 || director_->isWaitingForPictures()); ++i) waitingFrame();
    EXPECT_FALSE(director_->isWaitingForPictures());
    EXPECT_EQ(logged("cannot decode picture"), 1u);
    EXPECT_EQ(pixelAt(device_.readPixels(), 5, 5), (Color4B{0, 0, 0, 255}));
}

// A scene change takes the old scene's pictures out of the cache at once; their memory goes back in
// the frames after it, and one still shown stays.
TEST_F(PictureWaitTest, PicturesOnlyTheOldSceneShowedLeaveWithItAndAreFreedInTheFramesAfter) {
    for (const char* name : {"a.png", "b.png", "kept.png"}) savePicture(name, filled(16, 16, kGreen));
    Scene* first = Scene::create();
    for (const char* name : {"a.png", "b.png", "kept.png"}) first->addChild(Sprite::create(name));
    director_->runWithScene(first);
    for (int i = 0; i < 600 && (i < 40 || director_->isWaitingForPictures()); ++i) waitingFrame();
    const size_t uploaded = device_.textureCount();
    ASSERT_GE(uploaded, 3u);

    Scene* second = Scene::create();
    second->addChild(Sprite::create("kept.png"));
    director_->replaceScene(second);
    frame();
    ASSERT_EQ(director_->getRunningScene(), second);
    TextureCache* cache = TextureCache::getInstance();
    EXPECT_EQ(cache->getTextureForKey("a.png"), nullptr);
    EXPECT_EQ(cache->getTextureForKey("b.png"), nullptr);
    EXPECT_NE(cache->getTextureForKey("kept.png"), nullptr);
    EXPECT_EQ(device_.textureCount(), uploaded);
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(device_.textureCount(), uploaded - 2);
}

// Tests that never draw decode nothing; reading the screen decodes what it shows.
TEST_F(PictureWaitTest, AHarnessThatDoesNotDrawDecodesOnlyWhenTheScreenIsRead) {
    Harness harness;
    Scene* scene = Scene::create();
    Sprite* big = Sprite::create("big.png");
    big->setPosition(320, 568);
    scene->addChild(big);
    harness.runScene(scene);
    harness.advance(1);
    EXPECT_FALSE(PictureLoader::getInstance().busy());
    // The texture holds no pixels after a second of game time; reading the screen below is what
    // brings the decoding about.
    EXPECT_TRUE(big->getTexture()->getImage().rgba.empty());
    EXPECT_EQ(pixelAt(harness.screen(), 320, 568), kBlue);
}

}  // namespace
