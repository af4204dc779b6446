#include "eng/ImageIO.h"

#include <png.h>
// jpeglib.h wants FILE and size_t declared before it.
#include <jpeglib.h>
#include <cstdio>

#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "eng/FileUtils.h"
#include "eng/Log.h"
#include "eng/PictureHeader.h"

namespace eng {
namespace {

// libjpeg reports a failure by calling error_exit, which must not return: it jumps back to the call.
struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf back;
    char message[JMSG_LENGTH_MAX] = "";
};

jpeg_error_mgr* jpegErrors(JpegError& error) {
    jpeg_std_error(&error.manager);
    error.manager.error_exit = [](j_common_ptr info) {
        auto* error = reinterpret_cast<JpegError*>(info->err);
        info->err->format_message(info, error->message);
        std::longjmp(error->back, 1);
    };
    error.manager.output_message = [](j_common_ptr) {};  // warnings: the picture is still read
    return &error.manager;
}

bool everyAlphaFull(const std::vector<uint8_t>& rgba) {
    for (size_t i = 3; i < rgba.size(); i += 4)
        if (rgba[i] != 255) return false;
    return true;
}

struct PngSource {
    const std::string& bytes;
    size_t at = 0;
};

void readPngBytes(png_structp png, png_bytep out, size_t size) {
    auto* from = static_cast<PngSource*>(png_get_io_ptr(png));
    if (size > from->bytes.size() - from->at) png_error(png, "truncated");
    std::memcpy(out, from->bytes.data() + from->at, size);
    from->at += size;
}

// The decoder's part that may jump back on an error: what it fills is owned by the caller, so
// that no object of this frame is skipped by the jump.
bool readPng(png_structp png, png_infop info, PixelImage& image, std::vector<png_bytep>& rows, bool& alpha) {
    if (setjmp(png_jmpbuf(png))) return false;
    // The chunks' CRCs already guard every compressed byte; the checksum of the inflated pixels,
    // a pass over all of them, adds nothing to that.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(png, info);
    const int type = png_get_color_type(png, info);
    alpha = (type & PNG_COLOR_MASK_ALPHA) || png_get_valid(png, info, PNG_INFO_tRNS);
    png_set_expand(png);  // palette and grey below 8 bits, transparency chunks to alpha
    png_set_strip_16(png);
    if (!(type & PNG_COLOR_MASK_COLOR)) png_set_gray_to_rgb(png);
    if (!alpha) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    image.rgba.resize(static_cast<size_t>(width) * height * 4);
    rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y) rows[y] = image.rgba.data() + static_cast<size_t>(y) * width * 4;
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    return true;
}

// Rows straight into the image's own buffer, as RGBA whatever the file holds.
PixelImage decodePng(const std::string& bytes, const std::string& name) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        logWarning("cannot decode picture %s: out of memory", name.c_str());
        return {};
    }
    PngSource source{bytes};
    png_set_read_fn(png, &source, readPngBytes);
    PixelImage image;
    std::vector<png_bytep> rows;
    bool alpha = true;
    const bool read = readPng(png, info, image, rows, alpha);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!read) {
        logWarning("cannot decode picture %s: damaged or not a PNG", name.c_str());
        return {};
    }
    image.opaque = !alpha || everyAlphaFull(image.rgba);
    return image;
}

bool readJpeg(jpeg_decompress_struct& jpeg, JpegError& error, const std::string& bytes, PixelImage& image) {
    if (setjmp(error.back)) return false;
    jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&jpeg, TRUE);
    jpeg.out_color_space = JCS_RGB;
    jpeg_start_decompress(&jpeg);
    const size_t width = jpeg.output_width, height = jpeg.output_height;
    image.rgba.resize(width * height * 4);
    while (jpeg.output_scanline < jpeg.output_height) {
        JSAMPROW row = image.rgba.data() + static_cast<size_t>(jpeg.output_scanline) * width * 3;
        jpeg_read_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_decompress(&jpeg);
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    return true;
}

// Rows of RGB straight into the image's buffer, then spread to RGBA in place from the end.
PixelImage decodeJpeg(const std::string& bytes, const std::string& name) {
    jpeg_decompress_struct jpeg{};
    JpegError error;
    jpeg.err = jpegErrors(error);
    jpeg_create_decompress(&jpeg);
    PixelImage image;
    const bool read = readJpeg(jpeg, error, bytes, image);
    jpeg_destroy_decompress(&jpeg);
    if (!read) {
        logWarning("cannot decode picture %s: %s", name.c_str(), error.message);
        return {};
    }
    for (size_t i = static_cast<size_t>(image.width) * image.height; i-- > 0;) {
        uint8_t* to = &image.rgba[i * 4];
        const uint8_t* from = &image.rgba[i * 3];
        const uint8_t r = from[0], g = from[1], b = from[2];
        to[0] = r, to[1] = g, to[2] = b, to[3] = 255;
    }
    image.opaque = true;
    return image;
}

bool wellFormed(const PixelImage& image) {
    return image.width > 0 && image.height > 0 &&
           image.rgba.size() == static_cast<size_t>(image.width) * image.height * 4;
}

std::string pngOf(const PixelImage& image) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    std::string out;
    if (png_image_write_get_memory_size(png, size, 0, image.rgba.data(), 0, nullptr)) {
        out.resize(size);
        if (png_image_write_to_memory(&png, out.data(), &size, 0, image.rgba.data(), 0, nullptr)) {
            out.resize(size);
            return out;
        }
    }
    logError("cannot encode a %dx%d picture as PNG: %s", image.width, image.height, png.message);
    png_image_free(&png);
    return {};
}

bool writeJpeg(jpeg_compress_struct& jpeg, JpegError& error, const PixelImage& image, int quality,
               std::vector<uint8_t>& row) {
    if (setjmp(error.back)) return false;
    jpeg.image_width = static_cast<JDIMENSION>(image.width);
    jpeg.image_height = static_cast<JDIMENSION>(image.height);
    jpeg.input_components = 3;
    jpeg.in_color_space = JCS_RGB;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, quality, TRUE);
    jpeg_start_compress(&jpeg, TRUE);
    row.resize(static_cast<size_t>(image.width) * 3);
    while (jpeg.next_scanline < jpeg.image_height) {
        const uint8_t* from = &image.rgba[static_cast<size_t>(jpeg.next_scanline) * image.width * 4];
        for (int x = 0; x < image.width; ++x) std::memcpy(&row[x * 3], &from[x * 4], 3);  // JPEG has no alpha
        JSAMPROW rows = row.data();
        jpeg_write_scanlines(&jpeg, &rows, 1);
    }
    jpeg_finish_compress(&jpeg);
    return true;
}

std::string jpegOf(const PixelImage& image, int quality) {
    jpeg_compress_struct jpeg{};
    JpegError error;
    jpeg.err = jpegErrors(error);
    jpeg_create_compress(&jpeg);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &buffer, &size);
    std::vector<uint8_t> row;
    const bool written = writeJpeg(jpeg, error, image, quality, row);
    jpeg_destroy_compress(&jpeg);
    std::string out;
    if (written)
        out.assign(reinterpret_cast<const char*>(buffer), size);
    else
        logError("cannot encode a %dx%d picture as JPEG: %s", image.width, image.height, error.message);
    std::free(buffer);
    return out;
}

// Empty bytes mean that encoding failed; stopping here leaves whatever is already at the path
// untouched.
bool save(const std::string& bytes, const std::string& path) {
    return !bytes.empty() && FileUtils::getInstance().writeFileAtomically(path, bytes);
}

}  // namespace

PixelImage ImageIO::decode(const std::string& bytes, const std::string& name) {
    PictureHeader header;
    if (!PictureHeader::admit(bytes, name, header)) return {};
    return header.format == PictureHeader::Format::PNG ? decodePng(bytes, name) : decodeJpeg(bytes, name);
}

// An unreadable file gives an empty picture, as an undecodable one does. The path serves as the
// name in log messages.
PixelImage ImageIO::loadImage(const std::string& path) {
    auto bytes = FileUtils::getInstance().getDataFromFile(path);
    return bytes ? decode(*bytes, path) : PixelImage();
}

std::string ImageIO::encodePng(const PixelImage& image) {
    if (wellFormed(image)) return pngOf(image);
    logError("cannot encode a %dx%d picture as PNG: no pixels", image.width, image.height);
    return {};
}

std::string ImageIO::encodeJpg(const PixelImage& image, int quality) {
    if (wellFormed(image)) return jpegOf(image, quality);
    logError("cannot encode a %dx%d picture as JPEG: no pixels", image.width, image.height);
    return {};
}

bool ImageIO::savePng(const PixelImage& image, const std::string& path) { return save(encodePng(image), path); }

bool ImageIO::saveJpg(const PixelImage& image, const std::string& path, int quality) {
    return save(encodeJpg(image, quality), path);
}

}  // namespace eng
