#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "backend/sdl/SdlOffscreenDevice.h"
#include "backend/sdl/SdlWindowDevice.h"
#include "eng/AutoreleasePool.h"
#include "eng/ImageIO.h"
#include "eng/Log.h"
#include "eng/RefPtr.h"
#include "eng/Texture2D.h"

using namespace eng;

namespace {

Color4B pixelAt(const PixelImage& image, int x, int yUp) {
    // Rows are stored top first, so y is flipped: in an image 20 high, y = 2 is row 17. Both
    // coordinates must lie inside the image, as nothing is checked here.
    int row = image.height - 1 - yUp;
    const uint8_t* p = &image.rgba[(static_cast<size_t>(row) * image.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// Draws the rectangle as two triangles that share the diagonal from bottom right to top left. The
// v coordinate is 0 at the top edge, matching the picture's first row. Texture 0 stands for plain
// colour.
void quad(RenderDevice& device, TextureId texture, Rect r, Color4B color) {
    Vertex bl{r.getMinX(), r.getMinY(), 0, 1, color}, br{r.getMaxX(), r.getMinY(), 1, 1, color};
    Vertex tl{r.getMinX(), r.getMaxY(), 0, 0, color}, tr{r.getMaxX(), r.getMaxY(), 1, 0, color};
    Vertex v[6] = {bl, br, tl, br, tr, tl};
    device.drawTriangles(texture, v, 6);
}

// 2x2: red green / blue white (top row first).
PixelImage fourColours() { return {2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255}}; }

TEST(SdlOffscreenDevice, ClearsDrawsAndReadsWithYUp) {
    SdlOffscreenDevice device(40, 20);
    ASSERT_EQ(device.pixelWidth(), 40);
    ASSERT_EQ(device.pixelHeight(), 20);
    device.clear({10, 20, 30, 255});
    quad(device, 0, Rect(0, 0, 10, 5), {255, 0, 0, 255});  // bottom left corner
    PixelImage image = device.readPixels();
    ASSERT_EQ(image.width, 40);
    ASSERT_EQ(image.height, 20);
    // One point inside the corner, one above it and one to its right: a flipped or mirrored result
    // would miss the first.
    EXPECT_EQ(pixelAt(image, 2, 2), (Color4B{255, 0, 0, 255}));
    EXPECT_EQ(pixelAt(image, 2, 10), (Color4B{10, 20, 30, 255}));
    EXPECT_EQ(pixelAt(image, 30, 2), (Color4B{10, 20, 30, 255}));
}

TEST(SdlOffscreenDevice, TexturesAreTintedAndBlendedWithStraightAlpha) {
    SdlOffscreenDevice device(40, 40);
    device.clear({0, 0, 0, 255});
    TextureId id = device.createTexture(fourColours());
    ASSERT_NE(id, 0u);
    quad(device, id, Rect(0, 0, 40, 40), {255, 255, 255, 255});
    PixelImage image = device.readPixels();
    EXPECT_EQ(pixelAt(image, 5, 35), (Color4B{255, 0, 0, 255}));      // top left of the picture
    EXPECT_EQ(pixelAt(image, 35, 35), (Color4B{0, 255, 0, 255}));     // top right
    EXPECT_EQ(pixelAt(image, 5, 5), (Color4B{0, 0, 255, 255}));       // bottom left
    EXPECT_EQ(pixelAt(image, 35, 5), (Color4B{255, 255, 255, 255}));  // bottom right

    // Half-transparent yellow tint over the white quarter: white * yellow blended half on black.
    device.clear({0, 0, 0, 255});
    quad(device, id, Rect(0, 0, 40, 40), {255, 255, 0, 128});
    Color4B c = pixelAt(device.readPixels(), 35, 5);
    EXPECT_NEAR(c.r, 128, 2);
    EXPECT_NEAR(c.g, 128, 2);
    EXPECT_NEAR(c.b, 0, 2);
    device.destroyTexture(id);
    EXPECT_EQ(device.textureCount(), 0u);
}

// Enlarged, a picture's pixels blend into each other rather than turning into blocks with
// stair-stepped edges, in the window as in the screenshots; at its own size it is copied pixel
// for pixel.
TEST(SdlOffscreenDevice, EnlargedPicturesAreFilteredAndOwnSizeOnesCopied) {
    const PixelImage blackWhite{2, 1, {0, 0, 0, 255, 255, 255, 255, 255}};
    auto enlarged = [&](RenderDevice& device) {
        const TextureId id = device.createTexture(blackWhite);
        device.clear({255, 0, 0, 255});
        quad(device, id, Rect(0, 0, 40, 10), {255, 255, 255, 255});
        quad(device, id, Rect(5, 15, 2, 1), {255, 255, 255, 255});
        return device.readPixels();
    };
    SdlOffscreenDevice device(40, 20);
    const PixelImage image = enlarged(device);
    std::vector<int> levels;
    for (int x = 0; x < 40; ++x) {
        const int level = pixelAt(image, x, 5).g;
        if (levels.empty() || levels.back() != level) levels.push_back(level);
    }
    EXPECT_TRUE(std::is_sorted(levels.begin(), levels.end()));
    EXPECT_GT(levels.size(), 8u) << "a hard step from black to white";
    EXPECT_EQ(pixelAt(image, 5, 15), (Color4B{0, 0, 0, 255}));
    EXPECT_EQ(pixelAt(image, 6, 15), (Color4B{255, 255, 255, 255}));
    EXPECT_EQ(pixelAt(image, 7, 15), (Color4B{255, 0, 0, 255}));

    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    SdlWindowDevice window("Pellowin", 40, 20);
    ASSERT_TRUE(window.isOpen());
    EXPECT_EQ(enlarged(window).rgba, image.rgba);
}

// A one-colour upright rectangle on whole pixels is filled as a rectangle: it must cover the same
// pixels as its triangles rasterised one by one (a degenerate third triangle keeps them
// triangles), blended alike (the two blenders may round a level apart).
TEST(SdlOffscreenDevice, ColourRectanglesFillTheSamePixelsAsTheirTriangles) {
    struct Case {
        Rect r;
        Color4B colour, under;
    } cases[] = {
        {Rect(4, 4, 8, 6), {255, 0, 0, 128}, {0, 0, 255, 255}},
        {Rect(0, 0, 20, 20), {0, 0, 0, 128}, {200, 100, 50, 255}},
        {Rect(-5, 3, 10, 30), {255, 255, 255, 77}, {10, 20, 30, 255}},
        {Rect(7, 0, 1, 1), {30, 60, 90, 255}, {0, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        const Rect& r = c.r;
        SCOPED_TRACE(testing::Message() << r.origin.x << "," << r.origin.y << " " << r.size.width << "x"
                                        << r.size.height);
        SdlOffscreenDevice filled(20, 20), triangles(20, 20);
        filled.clear(c.under);
        quad(filled, 0, r, c.colour);
        triangles.clear(c.under);
        Vertex bl{r.getMinX(), r.getMinY(), 0, 0, c.colour}, br{r.getMaxX(), r.getMinY(), 0, 0, c.colour};
        Vertex tl{r.getMinX(), r.getMaxY(), 0, 0, c.colour}, tr{r.getMaxX(), r.getMaxY(), 0, 0, c.colour};
        Vertex v[9] = {bl, br, tl, br, tr, tl, bl, bl, bl};
        triangles.drawTriangles(0, v, 9);
        const PixelImage fast = filled.readPixels(), slow = triangles.readPixels();
        ASSERT_EQ(fast.rgba.size(), slow.rgba.size());
        int furthest = 0;
        for (size_t i = 0; i < fast.rgba.size(); ++i)
            furthest = std::max(furthest, std::abs(fast.rgba[i] - slow.rgba[i]));
        EXPECT_LE(furthest, 3);
        const Color4B inside =
            pixelAt(fast, static_cast<int>(std::max(0.0f, r.getMinX())), static_cast<int>(r.getMinY()));
        const int a = c.colour.a;
        EXPECT_NEAR(inside.r, (c.colour.r * a + c.under.r * (255 - a)) / 255, 3);
        EXPECT_NEAR(inside.b, (c.colour.b * a + c.under.b * (255 - a)) / 255, 3);
    }
}

// A picture on a rectangle turned by an angle that is not a multiple of 90° is copied turned
// rather than rasterised as triangles: the same picture lands in the same place, in either
// direction, tinted alike (edges may fall a pixel apart).
TEST(SdlOffscreenDevice, TurnedPicturesLandWhereTheirTrianglesWould) {
    PixelImage quarters{16, 16, std::vector<uint8_t>(16 * 16 * 4)};
    const Color4B colours[4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const Color4B& c = colours[(x >= 8 ? 1 : 0) + (y >= 8 ? 2 : 0)];  // top row first
            std::copy_n(&c.r, 4, &quarters.rgba[(static_cast<size_t>(y) * 16 + x) * 4]);
        }
    for (float degrees : {30.0f, -50.0f}) {
        SCOPED_TRACE(degrees);
        const float a = degrees * static_cast<float>(M_PI) / 180, cx = 60, cy = 60, half = 40;
        // Corners of the picture, y up, turned clockwise on screen by `degrees`.
        auto at = [&](float dx, float dy, float u, float v) {
            return Vertex{cx + dx * std::cos(a) + dy * std::sin(a),
                          cy - dx * std::sin(a) + dy * std::cos(a),
                          u,
                          v,
                          {255, 255, 255, 255}};
        };
        const Vertex tl = at(-half, half, 0, 0), tr = at(half, half, 1, 0), bl = at(-half, -half, 0, 1),
                     br = at(half, -half, 1, 1);
        SdlOffscreenDevice copied(120, 120), rasterised(120, 120);
        const TextureId one = copied.createTexture(quarters), other = rasterised.createTexture(quarters);
        Vertex quad6[6] = {bl, br, tl, br, tr, tl};
        Vertex quad9[9] = {bl, br, tl, br, tr, tl, bl, bl, bl};
        copied.clear({0, 0, 0, 255});
        copied.drawTriangles(one, quad6, 6);
        rasterised.clear({0, 0, 0, 255});
        rasterised.drawTriangles(other, quad9, 9);
        const PixelImage fast = copied.readPixels(), slow = rasterised.readPixels();
        // The copy is filtered and the triangles are not: only a colour from another place counts,
        // not a blend along an edge.
        int differing = 0, covered = 0;
        for (size_t i = 0; i < fast.rgba.size(); i += 4) {
            bool elsewhere = false;
            for (int k = 0; k < 3; ++k) elsewhere = elsewhere || std::abs(fast.rgba[i + k] - slow.rgba[i + k]) > 160;
            differing += elsewhere;
            covered += slow.rgba[i] + slow.rgba[i + 1] + slow.rgba[i + 2] > 0;
        }
        EXPECT_GT(covered, 6000);
        EXPECT_LT(differing, covered / 8);
        // The middle of each quarter, turned with the picture.
        const Vertex mid[4] = {at(-20, 20, 0, 0), at(20, 20, 0, 0), at(-20, -20, 0, 0), at(20, -20, 0, 0)};
        for (int q = 0; q < 4; ++q)
            EXPECT_EQ(pixelAt(fast, static_cast<int>(mid[q].x), static_cast<int>(mid[q].y)), colours[q]) << q;
    }
}

TEST(SdlOffscreenDevice, ClipRectanglesNest) {
    SdlOffscreenDevice device(100, 100);
    // Clears to alpha 0, so a pixel's alpha tells whether anything was drawn there.
    device.clear({0, 0, 0, 0});
    device.pushClip(Rect(10, 10, 50, 50));
    device.pushClip(Rect(40, 40, 50, 50));  // intersection: 40..60
    quad(device, 0, Rect(0, 0, 100, 100), {0, 255, 0, 255});
    device.popClip();
    // The outer clip is in force again after the pop, so the part of this square below 10 is cut
    // away.
    quad(device, 0, Rect(0, 0, 20, 20), {255, 0, 0, 255});  // only 10..20 survives
    device.popClip();
    PixelImage image = device.readPixels();
    EXPECT_EQ(pixelAt(image, 50, 50).g, 255);
    EXPECT_EQ(pixelAt(image, 30, 30).a, 0);
    EXPECT_EQ(pixelAt(image, 65, 65).a, 0);
    EXPECT_EQ(pixelAt(image, 15, 15), (Color4B{255, 0, 0, 255}));
    EXPECT_EQ(pixelAt(image, 5, 5).a, 0);
    // Disjoint clips hide everything.
    device.pushClip(Rect(0, 0, 10, 10));
    device.pushClip(Rect(50, 50, 10, 10));
    quad(device, 0, Rect(0, 0, 100, 100), {0, 0, 255, 255});
    device.popClip();
    device.popClip();
    // The point lies inside the second clip but outside the first, so blue here would mean that a
    // clip replaced the one around it. It is still green from the first rectangle, which is why
    // just the blue channel is checked.
    EXPECT_EQ(pixelAt(device.readPixels(), 55, 55).b, 0);
}

TEST(SdlWindowDevice, OpensDrawsAndPresentsWithoutADisplay) {
    // Has to come before the window is created, as SDL picks its video driver when video starts.
    // The last argument of 0 keeps a driver already set in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);  // SDL's own display-less window system
    SdlWindowDevice device("Pellowin", 64, 48);
    ASSERT_TRUE(device.isOpen());
    EXPECT_EQ(device.pixelWidth(), 64);
    EXPECT_EQ(device.pixelHeight(), 48);
    device.clear({0, 0, 0, 255});
    TextureId id = device.createTexture(fourColours());
    quad(device, id, Rect(0, 0, 32, 24), {255, 255, 255, 255});
    PixelImage image = device.readPixels();
    // The picture fills the lower left quarter of the window, and (4, 4) falls in its bottom left
    // colour, blue.
    EXPECT_EQ(pixelAt(image, 4, 4), (Color4B{0, 0, 255, 255}));
    EXPECT_EQ(pixelAt(image, 40, 30), (Color4B{0, 0, 0, 255}));
    device.present();
}

// A picture decoded ahead goes up a band of rows a frame; drawn, it is the same as one uploaded at once.
TEST(SdlOffscreenDevice, APictureUploadedABandAtATimeDrawsAsOneUploadedWhole) {
    const Color4B green{0, 255, 0, 255}, red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    PixelImage image{8, 6, {}};
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) {
            const Color4B c = y < 2 ? green : y < 4 ? red : blue;  // top rows first
            image.rgba.insert(image.rgba.end(), {c.r, c.g, c.b, c.a});
        }
    image.opaque = true;
    SdlOffscreenDevice device(8, 6);
    RefPtr<Texture2D> banded(Texture2D::create(image));
    EXPECT_FALSE(banded->uploadRows(device, 4));
    EXPECT_TRUE(banded->awaitsUploadTo(device)) << "half of it is up";
    EXPECT_TRUE(banded->uploadRows(device, 4));
    EXPECT_FALSE(banded->awaitsUploadTo(device));
    const TextureId id = banded->idOn(device);
    device.clear({0, 0, 0, 255});
    quad(device, id, Rect(0, 0, 8, 6), {255, 255, 255, 255});
    const PixelImage bandedFrame = device.readPixels();
    device.clear({0, 0, 0, 255});
    quad(device, device.createTexture(image), Rect(0, 0, 8, 6), {255, 255, 255, 255});
    EXPECT_EQ(bandedFrame.rgba, device.readPixels().rgba);
    EXPECT_EQ(pixelAt(bandedFrame, 0, 5), green);  // the top rows, y counted up
    EXPECT_EQ(pixelAt(bandedFrame, 0, 0), blue);
    AutoreleasePool::getInstance().drain();
}

TEST(ImageIO, PngRoundTripKeepsEveryPixelAndAlpha) {
    PixelImage image{3, 2, {}};
    for (int i = 0; i < 6; ++i)
        image.rgba.insert(image.rgba.end(), {uint8_t(i * 40), uint8_t(255 - i * 30), 7, uint8_t(i * 50)});
    std::string png = ImageIO::encodePng(image);
    ASSERT_GT(png.size(), 8u);
    // The first byte of a PNG is not a letter; the name follows it.
    EXPECT_EQ(png.substr(1, 3), "PNG");
    PixelImage back = ImageIO::decode(png, "round.png");
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.rgba, image.rgba);
}

// The same four pixels stored the ways a PNG can hold them; each decodes to the same RGBA, and
// says whether it is opaque.
std::string pngAs(png_uint_32 format, const std::vector<uint8_t>& pixels, const std::vector<uint8_t>& colourMap = {}) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = 2;
    png.height = 2;
    png.format = format;
    png.colormap_entries = static_cast<png_uint_32>(colourMap.size() / 4);
    png_alloc_size_t size = 0;
    const void* map = colourMap.empty() ? nullptr : colourMap.data();
    EXPECT_TRUE(png_image_write_get_memory_size(png, size, 0, pixels.data(), 0, map));
    std::string out(size, '\0');
    EXPECT_TRUE(png_image_write_to_memory(&png, out.data(), &size, 0, pixels.data(), 0, map));
    out.resize(size);
    return out;
}

TEST(ImageIO, EveryKindOfPngDecodesToRgbaAndKnowsWhetherItIsOpaque) {
    const std::vector<uint8_t> rgba = {10, 20, 30, 255, 200, 100, 0, 128, 0, 0, 0, 0, 255, 255, 255, 255};
    struct Case {
        const char* name;
        std::string png;
        std::vector<uint8_t> expected;
        bool opaque;
    };
    const Case cases[] = {
        {"rgba", pngAs(PNG_FORMAT_RGBA, rgba), rgba, false},
        {"rgb",
         pngAs(PNG_FORMAT_RGB, {10, 20, 30, 200, 100, 0, 0, 0, 0, 255, 255, 255}),
         {10, 20, 30, 255, 200, 100, 0, 255, 0, 0, 0, 255, 255, 255, 255, 255},
         true},
        {"grey",
         pngAs(PNG_FORMAT_GRAY, {0, 90, 180, 255}),
         {0, 0, 0, 255, 90, 90, 90, 255, 180, 180, 180, 255, 255, 255, 255, 255},
         true},
        {"grey and alpha",
         pngAs(PNG_FORMAT_GA, {0, 255, 90, 0, 180, 60, 255, 255}),
         {0, 0, 0, 255, 90, 90, 90, 0, 180, 180, 180, 60, 255, 255, 255, 255},
         false},
        {"palette with transparency",
         pngAs(PNG_FORMAT_RGBA_COLORMAP, {0, 1, 1, 0}, {10, 20, 30, 255, 200, 100, 0, 0}),
         {10, 20, 30, 255, 200, 100, 0, 0, 200, 100, 0, 0, 10, 20, 30, 255},
         false},
    };
    for (const Case& c : cases) {
        PixelImage image = ImageIO::decode(c.png, c.name);
        EXPECT_EQ(image.width, 2) << c.name;
        EXPECT_EQ(image.rgba, c.expected) << c.name;
        EXPECT_EQ(image.opaque, std::optional<bool>(c.opaque)) << c.name;
    }
}

TEST(ImageIO, DamagedOrCutPngsAreRefused) {
    LogCapture::setQuiet(true);
    LogCapture::start();
    const std::string png = pngAs(PNG_FORMAT_RGBA, std::vector<uint8_t>(16, 77));
    std::string damaged = png;
    damaged[damaged.find("IDAT") + 6] ^= 0x20;  // a compressed byte: its chunk's CRC no longer holds
    EXPECT_EQ(ImageIO::decode(damaged, "damaged.png").width, 0);
    EXPECT_EQ(ImageIO::decode(png.substr(0, png.size() - 20), "cut.png").width, 0);
    EXPECT_TRUE(LogCapture::contains("cannot decode picture damaged.png"));
    EXPECT_TRUE(LogCapture::contains("cannot decode picture cut.png"));
    LogCapture::stop();
    LogCapture::setQuiet(false);
}

TEST(ImageIO, JpegIsAJpegOfTheRightSize) {
    PixelImage image{16, 8, std::vector<uint8_t>(16 * 8 * 4, 200)};
    std::string jpg = ImageIO::encodeJpg(image);
    ASSERT_GT(jpg.size(), 4u);
    // The cast is needed where char is signed, since 0xFF would otherwise compare as -1. FF D8 is
    // the marker that starts a JPEG.
    EXPECT_EQ(static_cast<uint8_t>(jpg[0]), 0xFF);
    EXPECT_EQ(static_cast<uint8_t>(jpg[1]), 0xD8);
    PixelImage back = ImageIO::decode(jpg, "x.jpg");
    EXPECT_EQ(back.width, 16);
    EXPECT_EQ(back.height, 8);
    EXPECT_NEAR(back.rgba[0], 200, 3);
    // The source has an alpha of 200, but JPEG stores none, so decoding gives an opaque picture.
    EXPECT_EQ(back.rgba[3], 255);
}

// Bad bytes, an empty picture and paths that do not exist each give an empty or false result for
// the caller to test. The two reading failures also log the name of the picture concerned.
TEST(ImageIO, BadInputLogsAndGivesEmptyImage) {
    LogCapture::setQuiet(true);
    LogCapture::start();
    EXPECT_EQ(ImageIO::decode("certainly not a picture", "junk.png").width, 0);
    EXPECT_TRUE(LogCapture::contains("cannot decode picture junk.png"));
    EXPECT_TRUE(ImageIO::encodePng(PixelImage{}).empty());
    EXPECT_FALSE(ImageIO::savePng(PixelImage{}, "/nonexistent-dir/x.png"));
    EXPECT_EQ(ImageIO::loadImage("/nonexistent-dir/none.png").width, 0);
    EXPECT_TRUE(LogCapture::contains("missing file: /nonexistent-dir/none.png"));
    LogCapture::stop();
    LogCapture::setQuiet(false);
}

}  // namespace

// A frame equal to the one shown is neither drawn nor presented; any difference, or pixels read
// in between, draws the next one.
TEST(SdlOffscreenDevice, AFrameEqualToTheOneShownIsNotDrawnAgain) {
    SdlOffscreenDevice device(40, 20);
    TextureId id = device.createTexture(fourColours());
    // Issues a whole frame from clear to present, so two calls with equal arguments make equal
    // frames.
    auto frame = [&](Rect where, Color4B tint) {
        device.clear({0, 0, 0, 255});
        quad(device, id, where, tint);
        device.present();
    };
    const Color4B white{255, 255, 255, 255};
    frame(Rect(0, 0, 10, 10), white);
    EXPECT_EQ(device.framesDrawn(), 1u);
    frame(Rect(0, 0, 10, 10), white);
    EXPECT_EQ(device.framesDrawn(), 1u);
    frame(Rect(1, 0, 10, 10), white);  // moved
    EXPECT_EQ(device.framesDrawn(), 2u);
    frame(Rect(1, 0, 10, 10), {255, 255, 255, 254});  // a hair more transparent
    EXPECT_EQ(device.framesDrawn(), 3u);
    // The picture covers x from 1 to 11 and y from 0 to 10, so (2, 8) is in its red quarter, and
    // 255 × 254 / 255 = 254.
    EXPECT_EQ(pixelAt(device.readPixels(), 2, 8).r, 254);  // the red quarter, on black
    frame(Rect(1, 0, 10, 10), {255, 255, 255, 254});
    // The read came after present, so the device still holds the frame shown, and an equal one is
    // skipped again.
    EXPECT_EQ(device.framesDrawn(), 3u);
    // Drops the claim that the shown frame is up to date, so the same frame is drawn once more.
    device.invalidate();
    frame(Rect(1, 0, 10, 10), {255, 255, 255, 254});
    EXPECT_EQ(device.framesDrawn(), 4u);
}

TEST(SdlOffscreenDevice, WhatIsDrawnAtNoAlphaLeavesTheFrameAsItWas) {
    SdlOffscreenDevice device(40, 20);
    TextureId id = device.createTexture(fourColours());
    const Color4B white{255, 255, 255, 255}, unseen{255, 255, 255, 0};
    device.clear({0, 0, 0, 255});
    quad(device, id, Rect(0, 0, 10, 10), white);
    device.present();
    const PixelImage before = device.readPixels();
    device.clear({0, 0, 0, 255});
    quad(device, id, Rect(0, 0, 10, 10), white);
    quad(device, id, Rect(5, 5, 20, 10), unseen);
    quad(device, 0, Rect(0, 0, 40, 20), {200, 0, 0, 0});
    device.present();
    EXPECT_EQ(device.framesDrawn(), 1u);
    EXPECT_EQ(device.readPixels().rgba, before.rgba);
    device.clear({0, 0, 0, 255});
    quad(device, id, Rect(0, 0, 10, 10), white);
    quad(device, id, Rect(5, 5, 20, 10), {255, 255, 255, 1});  // faintly there: drawn
    device.present();
    EXPECT_EQ(device.framesDrawn(), 2u);
}

TEST(SdlOffscreenDevice, ReadBeforePresentShowsTheDrawingAndTheNextFrameRedraws) {
    SdlOffscreenDevice device(40, 20);
    device.clear({0, 0, 0, 255});
    quad(device, 0, Rect(0, 0, 10, 5), {255, 0, 0, 255});
    device.present();
    // Something else is drawn and read without a frame, as a photo of one layer is taken.
    device.clear({0, 0, 255, 255});
    EXPECT_EQ(pixelAt(device.readPixels(), 2, 2), (Color4B{0, 0, 255, 255}));
    // Taken after the read, so the check below counts the next frame alone, whatever the read
    // added.
    const uint64_t drawn = device.framesDrawn();
    device.clear({0, 0, 0, 255});
    quad(device, 0, Rect(0, 0, 10, 5), {255, 0, 0, 255});
    // Equal to the frame last presented, yet it must be drawn: the device holds the blue picture
    // by now, and skipping would leave that in place.
    device.present();
    EXPECT_EQ(device.framesDrawn(), drawn + 1);
    EXPECT_EQ(pixelAt(device.readPixels(), 2, 2), (Color4B{255, 0, 0, 255}));
}

// The window draws again only where the frame changed; what it shows must be the whole frame.
TEST(SdlWindowDevice, DrawingOnlyWhatChangedShowsTheWholeFrame) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    SdlWindowDevice window("Pellowin", 64, 48);
    ASSERT_TRUE(window.isOpen());
    const TextureId texture = window.createTexture(fourColours());
    auto frame = [&](float x) {
        window.clear({10, 20, 30, 255});
        quad(window, 0, Rect(0, 0, 64, 40), {200, 100, 50, 255});
        // Slightly transparent on purpose: blended over leftovers of the previous frame instead of
        // a fresh ground, it would come out different.
        quad(window, texture, Rect(x, 10, 16, 16), {255, 255, 255, 200});
        window.present();
    };
    // Puts a first frame on the window, so that each frame in the loop has one to differ from.
    frame(0);
    // The steps cover overlapping moves, a jump clear of the old place from 9.5 to 30, an edge
    // between pixels at 9.5, and a picture that runs past the right edge at 50 + 16 = 66.
    for (float x : {4.0f, 9.5f, 30.0f, 31.0f, 50.0f}) {
        SCOPED_TRACE(x);
        frame(x);
        // A partial redraw is reported, narrower than the window's 64 pixels. Moving from 0 to 4,
        // for instance, touches only x from 0 to 20.
        EXPECT_TRUE(window.lastDamage().on);
        EXPECT_LT(window.lastDamage().w, 64);
        const PixelImage inPart = window.readPixels();
        // Forces the same frame to be drawn in full, which gives the reference that the partly
        // redrawn pixels must match byte for byte.
        window.invalidate();
        frame(x);
        EXPECT_FALSE(window.lastDamage().on);
        EXPECT_EQ(inPart.rgba, window.readPixels().rgba);
    }
}
