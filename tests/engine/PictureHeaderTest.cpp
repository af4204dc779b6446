#include <gtest/gtest.h>
#include <sys/resource.h>
#include <zlib.h>

#include "eng/ImageIO.h"
#include "eng/Log.h"
#include "eng/PictureHeader.h"

using namespace eng;

namespace {

PixelImage grey(int width, int height) {
    return {width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4, 128)};
}

// Overwrites count bytes in place, from the last to the first, taking the lowest byte each time.
// 60000 is 0xEA60, so with a count of 2 it writes 0x60 at at + 1 and then 0xEA at at.
void putBigEndian(std::string& bytes, size_t at, uint32_t value, int count) {
    for (int i = count - 1; i >= 0; --i, value >>= 8) bytes[at + i] = static_cast<char>(value & 0xFF);
}

// A real PNG whose header claims another size, with the header's checksum mended to match.
std::string pngDeclaring(uint32_t width, uint32_t height) {
    // In a PNG the first chunk's type is at byte 12, its width at 16, its height at 20 and its
    // checksum at 29. The checksum covers the type and 13 bytes of data, 17 in all, so it has to
    // be computed after both sizes are written.
    std::string png = ImageIO::encodePng(grey(3, 2));
    putBigEndian(png, 16, width, 4);
    putBigEndian(png, 20, height, 4);
    putBigEndian(png, 29, crc32(0, reinterpret_cast<const Bytef*>(&png[12]), 17), 4);
    return png;
}

std::string jpegDeclaring(uint16_t width, uint16_t height) {
    std::string jpg = ImageIO::encodeJpg(grey(16, 8));
    // FF C0 opens the baseline frame. A two-byte length and one byte of precision follow, so the
    // height is at offset 5 and the width after it at 7. Without such a frame the result is empty.
    size_t frame = jpg.find("\xFF\xC0");
    if (frame == std::string::npos) return {};
    putBigEndian(jpg, frame + 5, height, 2);
    putBigEndian(jpg, frame + 7, width, 2);
    return jpg;
}

// The peak never goes down, so the difference between two readings shows growth even if the memory
// was freed in between.
long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

TEST(PictureHeader, ReadsTheDeclaredSizeOfPngAndJpeg) {
    struct Case {
        const char* what;
        std::string bytes;
        bool readable;
        PictureHeader::Format format;
        int width, height;
    };
    const std::string png = ImageIO::encodePng(grey(3, 2));
    const Case cases[] = {
        {"png", png, true, PictureHeader::Format::PNG, 3, 2},
        {"jpeg", ImageIO::encodeJpg(grey(16, 8)), true, PictureHeader::Format::JPEG, 16, 8},
        {"huge png", pngDeclaring(60000, 60000), true, PictureHeader::Format::PNG, 60000, 60000},
        {"huge jpeg", jpegDeclaring(60000, 50000), true, PictureHeader::Format::JPEG, 60000, 50000},
        {"png cut inside its header", png.substr(0, 20), false, PictureHeader::Format::NONE, 0, 0},
        {"jpeg cut before its frame", ImageIO::encodeJpg(grey(16, 8)).substr(0, 20), false, PictureHeader::Format::NONE,
         0, 0},
        {"text", "certainly not a picture", false, PictureHeader::Format::NONE, 0, 0},
        {"empty", "", false, PictureHeader::Format::NONE, 0, 0},
    };
    for (const Case& c : cases) {
        PictureHeader header;
        EXPECT_EQ(PictureHeader::read(c.bytes, header), c.readable) << c.what;
        EXPECT_EQ(header.format, c.format) << c.what;
        EXPECT_EQ(header.width, c.width) << c.what;
        EXPECT_EQ(header.height, c.height) << c.what;
    }
}

TEST(PictureHeader, LimitsHoldOnEachSide) {
    // The extra parentheses keep the commas inside the braces from splitting the macro's argument.
    EXPECT_TRUE((PictureHeader{PictureHeader::Format::PNG, 1024, 2048}.withinLimits()));
    EXPECT_TRUE((PictureHeader{PictureHeader::Format::PNG, PictureHeader::MAX_SIDE, 1}.withinLimits()));
    // One past the limit fails on either side, even if the other side is 1 and the picture has few
    // pixels.
    EXPECT_FALSE((PictureHeader{PictureHeader::Format::PNG, PictureHeader::MAX_SIDE + 1, 1}.withinLimits()));
    EXPECT_FALSE((PictureHeader{PictureHeader::Format::JPEG, 1, PictureHeader::MAX_SIDE + 1}.withinLimits()));
    EXPECT_FALSE((PictureHeader{PictureHeader::Format::PNG, 0, 10}.withinLimits()));
}

// A few bytes that declare a gigabyte of pixels are refused before anything that size is allocated.
TEST(ImageIO, PicturesDeclaringHugeSizesAreRefusedBeforeDecoding) {
    LogCapture::setQuiet(true);
    LogCapture::start();
    const long before = peakKilobytes();
    struct Case {
        const char* name;
        std::string bytes;
        const char* logged;
    };
    const Case cases[] = {
        {"wide.png", pngDeclaring(16384, 16384), "cannot decode picture wide.png: it declares 16384x16384 pixels"},
        {"tall.jpg", jpegDeclaring(8000, 16000), "cannot decode picture tall.jpg: it declares 8000x16000 pixels"},
    };
    for (const Case& c : cases) {
        // jpegDeclaring() returns an empty string when it finds no frame; decoding that would fail
        // for another reason than the declared size.
        ASSERT_FALSE(c.bytes.empty()) << c.name;
        PixelImage image = ImageIO::decode(c.bytes, c.name);
        EXPECT_EQ(image.width, 0) << c.name;
        EXPECT_TRUE(image.rgba.empty()) << c.name;
        EXPECT_TRUE(LogCapture::contains(c.logged)) << c.name;
    }
    // At 4 bytes a pixel, 16384 × 16384 needs 1 GiB and 8000 × 16000 about 488 MiB, so filling
    // either buffer would go far beyond these 64 MiB.
    EXPECT_LT(peakKilobytes() - before, 64 * 1024);
    // A picture of an ordinary size still decodes.
    EXPECT_EQ(ImageIO::decode(ImageIO::encodePng(grey(1024, 2048)), "atlas.png").height, 2048);
    LogCapture::stop();
    LogCapture::setQuiet(false);
}

// A file named like a picture reaches the decoder whatever it holds; only the pack's two formats
// are decoded, never handed to a decoder that guesses.
TEST(ImageIO, OnlyPngAndJpegAreDecoded) {
    LogCapture::setQuiet(true);
    LogCapture::start();
    const std::string bmp = std::string(
        "BM\x3a\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\x01\0\0\0\x01\0\0\0\x01\0\x18\0\0\0\0\0"
        "\x04\0\0\0\x13\x0b\0\0\x13\x0b\0\0\0\0\0\0\0\0\0\0\0\0\xff\0",
        58);
    const std::string gif = std::string(
        "GIF89a\x01\0\x01\0\x80\0\0\xff\xff\xff\0\0\0!\xf9\x04\x01\0\0\0\0,\0\0\0\0\x01\0\x01\0\0\x02\x02"
        "D\x01\0;",
        35);
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"bitmap.png", bmp},
        {"animation.png", gif},
        {"drawing.png",
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"><rect width=\"4\" height=\"4\"/></svg>"},
        {"pixmap.jpg", "/* XPM */\nstatic char *x[] = {\"1 1 1 1\", \"a c #FF0000\", \"a\"};\n"},
    };
    for (const auto& c : cases) {
        PixelImage image = ImageIO::decode(c.bytes, c.name);
        EXPECT_EQ(image.width, 0) << c.name;
        EXPECT_TRUE(LogCapture::contains(std::string("cannot decode picture ") + c.name +
                                         ": it is neither a PNG nor a JPEG file"))
            << c.name;
    }
    EXPECT_EQ(ImageIO::decode(ImageIO::encodeJpg(grey(16, 8)), "photo.jpg").width, 16);
    LogCapture::stop();
    LogCapture::setQuiet(false);
}
