#include <gtest/gtest.h>

#include "MediaTestSupport.h"
#include "eng/Scene.h"
#include "eng/Sprite.h"
#include "eng/SpriteFrameCache.h"
#include "eng/TextureCache.h"
#include "testing/Harness.h"

using namespace eng;
using namespace media_test;

namespace {

// A 20 × 10 picture in four colours: top left blue, top right yellow, bottom left cyan, bottom right
// magenta.
PixelImage quarters() {
    // Blue fills the whole picture first and the three paints leave it only in the top left 10 ×
    // 5. Four different colours make a flip, a quarter turn or a half turn show up in the corner
    // samples.
    PixelImage image = filled(20, 10, kBlue);
    paint(image, 10, 0, 10, 5, kYellow);
    paint(image, 0, 5, 10, 5, kCyan);
    paint(image, 10, 5, 10, 5, kMagenta);
    return image;
}

// The picture turned 90° clockwise, as atlases store rotated frames.
PixelImage turnedClockwise(const PixelImage& in) {
    // Width and height swap: a 20 × 10 picture becomes 10 wide and 20 high, with the same number
    // of bytes.
    PixelImage out{in.height, in.width, std::vector<uint8_t>(in.rgba.size())};
    // The pixel at column x, row y lands at row x, column height − 1 − y. For the 20 × 10 picture
    // the top left pixel (0, 0) goes to column 9 of row 0, the new top right, which is what a
    // clockwise turn does.
    for (int y = 0; y < in.height; ++y)
        for (int x = 0; x < in.width; ++x)
            std::copy_n(&in.rgba[(static_cast<size_t>(y) * in.width + x) * 4], 4,
                        &out.rgba[(static_cast<size_t>(x) * out.width + (in.height - 1 - y)) * 4]);
    return out;
}

// Copies whole rows, replacing what was there, alpha included. x0 and top count from the top left
// of the target. Nothing is clipped, so the source must fit: a row that runs past the right edge
// would spill into the next one, and one past the bottom would write beyond the buffer.
void blit(PixelImage& to, const PixelImage& from, int x0, int top) {
    for (int y = 0; y < from.height; ++y)
        std::copy_n(&from.rgba[static_cast<size_t>(y) * from.width * 4], from.width * 4,
                    &to.rgba[(static_cast<size_t>(top + y) * to.width + x0) * 4]);
}

// Atlas texture: "plain" upright at (0, 0), "turned" rotated at (30, 0) covering 10 × 20,
// "trimmed" (10 × 10 green) at (0, 30).
PixelImage atlasPicture() {
    // The three areas do not overlap and the rest stays clear, so a frame cut from the wrong place
    // shows a wrong colour or nothing. The turned copy takes columns 30 to 39 and rows 0 to 19,
    // the green square rows 30 to 39.
    PixelImage atlas = filled(64, 64, kClear);
    blit(atlas, quarters(), 0, 0);
    blit(atlas, turnedClockwise(quarters()), 30, 0);
    paint(atlas, 0, 30, 10, 10, kGreen);
    return atlas;
}

std::string plist(const std::string& frames, const std::string& metadata) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>" + frames +
           "</dict>" + metadata + "</dict></plist>";
}

// A rotated frame states its upright size: "turned.png" says {20,10} although it covers 10 × 20 in
// the atlas. "trimmed.png" has 10 × 10 of ink left from a 30 × 20 original, and its offset says
// how far the ink's centre lies from the original's centre.
std::string format2Frames() {
    return "<key>plain.png</key><dict><key>frame</key><string>{{0,0},{20,10}}</string>"
           "<key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
           "<key>sourceSize</key><string>{20,10}</string></dict>"
           "<key>turned.png</key><dict><key>frame</key><string>{{30,0},{20,10}}</string>"
           "<key>offset</key><string>{0,0}</string><key>rotated</key><true/>"
           "<key>sourceSize</key><string>{20,10}</string></dict>"
           "<key>trimmed.png</key><dict><key>frame</key><string>{{0,30},{10,10}}</string>"
           "<key>offset</key><string>{5,3}</string><key>rotated</key><false/>"
           "<key>sourceSize</key><string>{30,20}</string></dict>";
}

// The same three frames under the key names of format 3, so one set of expectations serves both
// lists. The one addition is the alias "same.png" for "plain.png". Keep the numbers equal to those
// in format2Frames.
std::string format3Frames() {
    return "<key>plain.png</key><dict><key>aliases</key><array><string>same.png</string></array>"
           "<key>spriteOffset</key><string>{0,0}</string><key>spriteSize</key><string>{20,10}</string>"
           "<key>spriteSourceSize</key><string>{20,10}</string>"
           "<key>textureRect</key><string>{{0,0},{20,10}}</string><key>textureRotated</key><false/></dict>"
           "<key>turned.png</key><dict><key>aliases</key><array/>"
           "<key>spriteOffset</key><string>{0,0}</string><key>spriteSize</key><string>{20,10}</string>"
           "<key>spriteSourceSize</key><string>{20,10}</string>"
           "<key>textureRect</key><string>{{30,0},{20,10}}</string><key>textureRotated</key><true/></dict>"
           "<key>trimmed.png</key><dict><key>aliases</key><array/>"
           "<key>spriteOffset</key><string>{5,3}</string><key>spriteSize</key><string>{10,10}</string>"
           "<key>spriteSourceSize</key><string>{30,20}</string>"
           "<key>textureRect</key><string>{{0,30},{10,10}}</string><key>textureRotated</key><false/></dict>";
}

// The size is fixed at {64,64} to match atlasPicture; the format number must match the kind of
// frame entries it is joined with.
std::string metadata(int format, const std::string& texture) {
    return "<key>metadata</key><dict><key>format</key><integer>" + std::to_string(format) +
           "</integer><key>textureFileName</key><string>" + texture +
           "</string><key>size</key><string>{64,64}</string></dict>";
}

class SpriteAtlasTest : public MediaTest {};

TEST_F(SpriteAtlasTest, FramesOfBothFormatsHaveTheirRectangles) {
    savePicture("sheet.png", atlasPicture());
    saveText("two.plist", plist(format2Frames(), metadata(2, "sheet.png")));
    saveText("three.plist", plist(format3Frames(), metadata(3, "sheet.png")));
    auto* cache = SpriteFrameCache::getInstance();
    for (const char* file : {"two.plist", "three.plist"}) {
        SCOPED_TRACE(file);
        // Both lists use the same frame names, so without this the second pass could find frames
        // left by the first.
        cache->removeSpriteFrames();
        cache->addSpriteFramesWithFile(file);
        SpriteFrame* plain = cache->getSpriteFrameByName("plain.png");
        SpriteFrame* turned = cache->getSpriteFrameByName("turned.png");
        SpriteFrame* trimmed = cache->getSpriteFrameByName("trimmed.png");
        ASSERT_TRUE(plain && turned && trimmed);
        EXPECT_EQ(plain->getRect(), Rect(0, 0, 20, 10));
        EXPECT_FALSE(plain->isRotated());
        // The rectangle keeps the upright size from the list, and the rotated flag alone tells
        // that the atlas area is 10 wide and 20 high.
        EXPECT_EQ(turned->getRect(), Rect(30, 0, 20, 10));
        EXPECT_TRUE(turned->isRotated());
        EXPECT_EQ(trimmed->getRect(), Rect(0, 30, 10, 10));
        EXPECT_EQ(trimmed->getOffset(), Vec2(5, 3));
        EXPECT_EQ(trimmed->getOriginalSize(), Size(30, 20));
        EXPECT_EQ(plain->getTexture(), TextureCache::getInstance()->getTextureForKey("sheet.png"));
    }
    // The loop ends with the format 3 list loaded, so its frames are the ones in the cache here;
    // the format 2 list has no aliases.
    EXPECT_NE(cache->getSpriteFrameByName("same.png"), nullptr);  // format 3 alias
    EXPECT_TRUE(LogCapture::lines().empty());
}

TEST_F(SpriteAtlasTest, UprightRotatedAndTrimmedFramesDrawTheRightWayUp) {
    savePicture("sheet.png", atlasPicture());
    saveText("sheet.plist", plist(format2Frames(), ""));  // no metadata: the list's name with .png
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet.plist");
    SdlOffscreenDevice device(40, 30);
    // Both frames hold the same picture, one stored upright and one turned, so the same samples
    // must hold for both.
    for (const char* name : {"plain.png", "turned.png"}) {
        SCOPED_TRACE(name);
        Sprite* sprite = Sprite::createWithSpriteFrameName(name);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getContentSize(), Size(20, 10));
        sprite->setPosition(20, 15);  // anchor in the middle: covers x 10..30, y 10..20
        PixelImage image = drawn(device, sprite);
        // The four samples lie two pixels in from the left and right edges and near the top and
        // bottom, one in each quarter. The fifth, at x 5, lies outside the sprite.
        EXPECT_EQ(pixelAt(image, 12, 18), kBlue);
        EXPECT_EQ(pixelAt(image, 28, 18), kYellow);
        EXPECT_EQ(pixelAt(image, 12, 12), kCyan);
        EXPECT_EQ(pixelAt(image, 28, 12), kMagenta);
        EXPECT_EQ(pixelAt(image, 5, 15), kClear);

        // Flipping both ways is a half turn, so opposite corners trade places: magenta from the
        // bottom right shows at the top left, and blue at the bottom right. For the turned frame
        // this also shows that flips act on the upright picture, not on the stored one.
        sprite->setFlippedX(true);
        sprite->setFlippedY(true);
        image = drawn(device, sprite);
        EXPECT_EQ(pixelAt(image, 12, 18), kMagenta);
        EXPECT_EQ(pixelAt(image, 28, 12), kBlue);
    }
    Sprite* trimmed = Sprite::createWithSpriteFrameName("trimmed.png");
    ASSERT_NE(trimmed, nullptr);
    // A trimmed frame takes up its original 30 × 20, not its 10 × 10 of ink, so layout does not
    // change when an atlas is trimmed.
    EXPECT_EQ(trimmed->getContentSize(), Size(30, 20));
    trimmed->setAnchorPoint(Vec2::ZERO);
    PixelImage image = drawn(device, trimmed);
    // 10 × 10 of ink at ((30 − 10) / 2 + 5, (20 − 10) / 2 + 3) = (15, 8).
    EXPECT_EQ(pixelAt(image, 16, 9), kGreen);
    // The ink runs over x 15 to 25 and y 8 to 18. This sample and the one before sit just inside
    // opposite corners; the three that follow sit just outside the left, lower and right edges.
    EXPECT_EQ(pixelAt(image, 24, 17), kGreen);
    EXPECT_EQ(pixelAt(image, 14, 9), kClear);
    EXPECT_EQ(pixelAt(image, 16, 7), kClear);
    EXPECT_EQ(pixelAt(image, 26, 9), kClear);
}

TEST_F(SpriteAtlasTest, RemovingAnAtlasDropsItsFramesAndAllowsReading) {
    savePicture("sheet.png", atlasPicture());
    saveText("sheet.plist", plist(format2Frames(), metadata(2, "sheet.png")));
    auto* cache = SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithFile("sheet.plist");
    // Three frames, as the format 2 list has no alias to add a fourth name.
    EXPECT_EQ(cache->count(), 3u);
    cache->removeSpriteFramesFromFile("sheet.plist");
    EXPECT_EQ(cache->getSpriteFrameByName("plain.png"), nullptr);
    EXPECT_EQ(cache->count(), 0u);
    // Removing the list must also forget that it was loaded, or this second load would be skipped
    // and the frame would stay missing.
    cache->addSpriteFramesWithFile("sheet.plist");
    ASSERT_NE(cache->getSpriteFrameByName("plain.png"), nullptr);

    // Unused frames go; a frame a sprite shows stays.
    AutoreleasePool::getInstance().drain();
    // After the drain the sprite and the "turned.png" frame live on through these RefPtrs, while
    // "trimmed.png" is held by the cache alone. Without the drain, references still waiting in the
    // pool could make frames look used.
    RefPtr<Sprite> shown = Sprite::createWithSpriteFrameName("plain.png");
    RefPtr<SpriteFrame> held = cache->getSpriteFrameByName("turned.png");
    AutoreleasePool::getInstance().drain();
    cache->removeUnusedSpriteFrames();
    EXPECT_EQ(cache->getSpriteFrameByName("trimmed.png"), nullptr);
    EXPECT_NE(cache->getSpriteFrameByName("turned.png"), nullptr);
    // The sprite keeps its texture even when the cache lets go of it.
    TextureCache::getInstance()->removeTextureForKey("sheet.png");
    // The cache has let go of the texture, so the drawing below can only work through the
    // reference the sprite's side still holds.
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey("sheet.png"), nullptr);
    SdlOffscreenDevice device(20, 10);
    shown->setAnchorPoint(Vec2::ZERO);
    EXPECT_EQ(pixelAt(drawn(device, shown.get()), 2, 8), kBlue);
    // A list whose frames were partly dropped is read again.
    cache->addSpriteFramesWithFile("sheet.plist");
    // "trimmed.png" was dropped above as unused while the list itself was never removed, so this
    // load must notice the gap rather than take the list as complete.
    EXPECT_NE(cache->getSpriteFrameByName("trimmed.png"), nullptr);
}

TEST_F(SpriteAtlasTest, AnAtlasStaysUntilItsLastUserRemovesIt) {
    // The next scene loads the atlas before the one leaving drops it.
    savePicture("shared.png", atlasPicture());
    saveText("shared.plist", plist(format2Frames(), metadata(2, "shared.png")));
    auto* cache = SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithFile("shared.plist");
    // Loads of the same list are counted: two loads need two removals, so the first removal below
    // leaves the frames in place.
    cache->addSpriteFramesWithFile("shared.plist");
    cache->removeSpriteFramesFromFile("shared.plist");
    EXPECT_NE(cache->getSpriteFrameByName("plain.png"), nullptr);
    cache->removeSpriteFramesFromFile("shared.plist");
    EXPECT_EQ(cache->getSpriteFrameByName("plain.png"), nullptr);
    cache->removeSpriteFramesFromFile("shared.plist");  // one too many changes nothing
    // After the surplus removal, one load and one removal must still balance and leave nothing
    // behind, so the count may not be thrown off by removals of a list that is not loaded.
    cache->addSpriteFramesWithFile("shared.plist");
    cache->removeSpriteFramesFromFile("shared.plist");
    EXPECT_EQ(cache->getSpriteFrameByName("plain.png"), nullptr);
}

TEST_F(SpriteAtlasTest, BadAtlasesLogAndAddNothing) {
    saveText("notxml.plist", "PK\x03\x04 binary junk");
    // The frame entries are valid here and in "junk.plist"; only the picture is absent or
    // unreadable. A count of 0 then shows that no frames are added before the texture is found to
    // be usable.
    saveText("lonely.plist", plist(format2Frames(), metadata(2, "gone.png")));
    saveText("junkpic.png", "not a png at all");
    saveText("junk.plist", plist(format2Frames(), metadata(2, "junkpic.png")));
    auto* cache = SpriteFrameCache::getInstance();
    struct Case {
        const char* plist;
        const char* logged;
    } cases[] = {
        {"absent.plist", "missing file: absent.plist"},
        {"notxml.plist", "notxml.plist is not XML"},
        {"lonely.plist", "atlas lonely.plist: missing texture gone.png"},
        {"junk.plist", "cannot decode picture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plist);
        // Capture starts afresh for each case, so the count of 1 below belongs to this list alone.
        LogCapture::start();
        cache->addSpriteFramesWithFile(c.plist);
        EXPECT_EQ(cache->count(), 0u);
        EXPECT_EQ(logged(c.logged), 1u);
    }
    EXPECT_EQ(cache->getSpriteFrameByName("plain.png"), nullptr);
}

TEST_F(SpriteAtlasTest, MissingPicturesGiveNullAndLogOncePerName) {
    savePicture("real.png", filled(4, 4, kRed));
    // Each missing name is asked for twice and logged once, so a picture sought every frame does
    // not flood the log. The test keeps its other names apart because a name already reported
    // stays silent.
    EXPECT_EQ(Sprite::create("nowhere-a.png"), nullptr);
    EXPECT_EQ(Sprite::create("nowhere-a.png"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("nowhere-frame.png"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("nowhere-frame.png"), nullptr);
    // Starts like a PNG but holds no picture, so the file is found and the failure comes from
    // decoding, with a message of its own.
    saveText("broken.png", "\x89PNG but then nothing");
    EXPECT_EQ(Sprite::create("broken.png"), nullptr);
    EXPECT_EQ(logged("missing picture: nowhere-a.png"), 1u);
    EXPECT_EQ(logged("missing picture: nowhere-frame.png"), 1u);
    EXPECT_EQ(logged("cannot decode picture"), 1u);

    Sprite* sprite = Sprite::create("real.png");
    ASSERT_NE(sprite, nullptr);
    // A failed change reports false and leaves the sprite showing what it showed. The names are
    // new ones, so each log line counted below must come from these calls.
    EXPECT_FALSE(sprite->setSpriteFrame("nowhere-frame2.png"));
    EXPECT_FALSE(sprite->setTexture("nowhere-b.png"));
    EXPECT_EQ(sprite->getPictureName(), "real.png");  // unchanged
    EXPECT_EQ(logged("missing picture: nowhere-frame2.png"), 1u);
    EXPECT_EQ(logged("missing picture: nowhere-b.png"), 1u);
}

TEST_F(SpriteAtlasTest, SpritesRememberWhatTheyShow) {
    savePicture("bg_1.jpg", filled(8, 6, kRed));  // PNG bytes under a .jpg name decode all the same
    savePicture("cg_2.png", filled(3, 5, kGreen));
    savePicture("sheet.png", atlasPicture());
    saveText("sheet.plist", plist(format2Frames(), metadata(2, "sheet.png")));
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet.plist");

    Sprite* sprite = Sprite::create("bg_1.jpg");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getPictureName(), "bg_1.jpg");
    EXPECT_EQ(sprite->getContentSize(), Size(8, 6));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
    // The picture name follows whatever was set last: the file, the frame or the texture. The
    // content size changes with it, here from 8 × 6 to the frame's 20 × 10.
    ASSERT_TRUE(sprite->setSpriteFrame("turned.png"));
    EXPECT_EQ(sprite->getPictureName(), "turned.png");
    EXPECT_EQ(sprite->getContentSize(), Size(20, 10));
    sprite->setTexture(TextureCache::getInstance()->addImage("cg_2.png"));
    EXPECT_EQ(sprite->getPictureName(), "cg_2.png");
    EXPECT_EQ(sprite->getContentSize(), Size(3, 5));
    // A frame made from a whole texture is named after it.
    sprite->setSpriteFrame(SpriteFrame::createWithTexture(TextureCache::getInstance()->addImage("bg_1.jpg")));
    EXPECT_EQ(sprite->getPictureName(), "bg_1.jpg");
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 8, 6));

    // The rectangle counts from the top left of the texture: columns 10 to 19 and rows 0 to 4 are
    // the yellow quarter of the upright copy.
    Sprite* part = Sprite::createWithTexture(TextureCache::getInstance()->addImage("sheet.png"), Rect(10, 0, 10, 5));
    ASSERT_NE(part, nullptr);
    part->setAnchorPoint(Vec2::ZERO);
    SdlOffscreenDevice device(10, 5);
    PixelImage image = drawn(device, part);
    EXPECT_EQ(pixelAt(image, 5, 2), kYellow);
    // A sprite cut from part of a texture goes by the texture's name, not by the frame that covers
    // the same area.
    EXPECT_EQ(part->getPictureName(), "sheet.png");
}

TEST_F(SpriteAtlasTest, TexturesFollowTheDeviceTheyAreDrawnOn) {
    savePicture("red.png", filled(4, 4, kRed));
    Sprite* sprite = Sprite::create("red.png");
    ASSERT_NE(sprite, nullptr);
    sprite->setAnchorPoint(Vec2::ZERO);
    {
        // The block ends the first device's life before the second is made, so the second cannot
        // use anything uploaded to the first.
        SdlOffscreenDevice first(4, 4);
        EXPECT_EQ(pixelAt(drawn(first, sprite), 1, 1), kRed);
        EXPECT_EQ(first.textureCount(), 1u);
    }
    // Once uploaded, the device holds the only copy of the pixels; the file is read again.
    EXPECT_TRUE(sprite->getTexture()->getImage().rgba.empty());
    EXPECT_EQ(sprite->getTexture()->getContentSize(), Size(4, 4));
    SdlOffscreenDevice second(4, 4);
    EXPECT_EQ(pixelAt(drawn(second, sprite), 1, 1), kRed);
    // The tint multiplies channel by channel: red keeps 255 × 0 = 0, and green and blue have
    // nothing to pass on, so the result is opaque black.
    sprite->setColor(Color3B{0, 255, 255});
    sprite->setOpacity(255);
    EXPECT_EQ(pixelAt(drawn(second, sprite), 1, 1), (Color4B{0, 0, 0, 255}));  // red tinted cyan
    // The texture has two holders, the cache and the sprite; both must let go before the device's
    // count can fall to 0.
    TextureCache::getInstance()->removeAllTextures();
    AutoreleasePool::getInstance().drain();  // the sprite and with it the texture go
    EXPECT_EQ(second.textureCount(), 0u);
}

// A picture made in memory cannot be read again: it keeps its pixels for the next device.
TEST_F(SpriteAtlasTest, PicturesMadeInMemoryKeepTheirPixelsWhenUploaded) {
    // The texture is built from pixels under the name "made", with no file saved for it, so a
    // second upload must come from the pixels kept in memory.
    Sprite* sprite = Sprite::createWithTexture(Texture2D::create(filled(4, 4, kGreen), "made"));
    ASSERT_NE(sprite, nullptr);
    sprite->setAnchorPoint(Vec2::ZERO);
    {
        SdlOffscreenDevice first(4, 4);
        EXPECT_EQ(pixelAt(drawn(first, sprite), 1, 1), kGreen);
    }
    // All 4 × 4 pixels at 4 bytes each, 64 bytes, are still there after the first upload.
    EXPECT_EQ(sprite->getTexture()->getImage().rgba.size(), 4u * 4 * 4);
    SdlOffscreenDevice second(4, 4);
    EXPECT_EQ(pixelAt(drawn(second, sprite), 1, 1), kGreen);
}

// Pictures only the scene that left showed are dropped; those the new scene shows stay.
TEST_F(SpriteAtlasTest, ASceneChangeDropsThePicturesOnlyTheOldSceneShowed) {
    savePicture("old.png", filled(4, 4, kRed));
    savePicture("both.png", filled(4, 4, kBlue));
    Harness harness;
    Scene* first = Scene::create();
    first->addChild(Sprite::create("old.png"));
    first->addChild(Sprite::create("both.png"));
    harness.runScene(first);
    harness.advance(0.5);
    Scene* second = Scene::create();
    // Made while the first scene still shows the same picture, so "both.png" has users on both
    // sides of the change.
    second->addChild(Sprite::create("both.png"));
    harness.runScene(second);
    // One step is enough to finish the change and drop what only the old scene used.
    harness.step();
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey("old.png"), nullptr);
    EXPECT_NE(TextureCache::getInstance()->getTextureForKey("both.png"), nullptr);
    // Only the new scene's sprite is found, not the one that left with the first scene.
    EXPECT_EQ(harness.findPicture("both.png").size(), 1u);
}

// A scene may load an atlas it never shows: its picture waits undecoded, its size known, until a
// sprite shows one of its frames.
TEST_F(SpriteAtlasTest, AnAtlasPictureIsDecodedWhenASpriteFirstShowsOneOfItsFrames) {
    savePicture("sheet.png", atlasPicture());
    saveText("sheet.plist", plist(format2Frames(), ""));
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet.plist");
    // A plain pointer, not a reference: the checks below rely on the caches keeping this texture
    // alive.
    Texture2D* sheet = TextureCache::getInstance()->getTextureForKey("sheet.png");
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->getImage().rgba.empty());
    EXPECT_EQ(sheet->getContentSize(), Size(atlasPicture().width, atlasPicture().height));
    // Making the sprite is what fills in the pixels; nothing has been drawn yet when the size is
    // compared below.
    Sprite* sprite = Sprite::createWithSpriteFrameName("plain.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sheet->getImage().rgba.size(), atlasPicture().rgba.size());
    SdlOffscreenDevice device(40, 30);
    sprite->setPosition(20, 15);
    EXPECT_EQ(pixelAt(drawn(device, sprite), 12, 18), kBlue);
}

}  // namespace
