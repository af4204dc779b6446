// Pictures in the browser: stb decodes and encodes in the module, so loading stays synchronous
// like the desktop's (the browser's own decoders only answer asynchronously).
#include "eng/ImageIO.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <climits>
#include <cstring>

#include "eng/FileUtils.h"
#include "eng/Log.h"
#include "eng/PictureHeader.h"

namespace eng {
namespace {

// The encoders read width * height * 4 bytes from the buffer, so its size has to match exactly: a
// 2x3 picture needs 24.
bool hasPixels(const PixelImage& image) {
    return image.width > 0 && image.height > 0 &&
           image.rgba.size() == static_cast<size_t>(image.width) * image.height * 4;
}

// Write callback for stb, which may deliver the output in several pieces; context is the string
// that collects them.
void appendTo(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

template <class Encoder>
std::string encode(const PixelImage& image, const char* kind, Encoder encoder) {
    std::string out;
    if (!hasPixels(image) || !encoder(&out) || out.empty()) {
        logError("cannot encode a %dx%d picture as %s: %s", image.width, image.height, kind,
                 hasPixels(image) ? "encoder failed" : "no pixels");
        out.clear();
    }
    return out;
}

// An empty encoding is refused before the file is touched, so a failed encode does not replace an
// existing picture.
bool save(const std::string& bytes, const std::string& path) {
    return !bytes.empty() && FileUtils::getInstance().writeFileAtomically(path, bytes);
}

}  // namespace

PixelImage ImageIO::decode(const std::string& bytes, const std::string& name) {
    PixelImage image;
    PictureHeader header;
    if (!PictureHeader::admit(bytes, name, header)) return image;
    if (bytes.size() > static_cast<size_t>(INT_MAX)) {
        logWarning("cannot decode picture %s: too large", name.c_str());
        return image;
    }
    int channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                            static_cast<int>(bytes.size()), &image.width, &image.height, &channels, 4);
    if (!pixels) {
        logWarning("cannot decode picture %s: %s", name.c_str(), stbi_failure_reason());
        return PixelImage();
    }
    image.rgba.assign(pixels, pixels + static_cast<size_t>(image.width) * image.height * 4);
    stbi_image_free(pixels);
    return image;
}

// An unreadable file gives an empty image, the same result as a failed decode.
PixelImage ImageIO::loadImage(const std::string& path) {
    auto bytes = FileUtils::getInstance().getDataFromFile(path);
    return bytes ? decode(*bytes, path) : PixelImage();
}

std::string ImageIO::encodePng(const PixelImage& image) {
    return encode(image, "PNG", [&](std::string* out) {
        return stbi_write_png_to_func(appendTo, out, image.width, image.height, 4, image.rgba.data(),
                                      image.width * 4) != 0;
    });
}

std::string ImageIO::encodeJpg(const PixelImage& image, int quality) {
    return encode(image, "JPEG", [&](std::string* out) {
        return stbi_write_jpg_to_func(appendTo, out, image.width, image.height, 4, image.rgba.data(), quality) != 0;
    });
}

bool ImageIO::savePng(const PixelImage& image, const std::string& path) { return save(encodePng(image), path); }

bool ImageIO::saveJpg(const PixelImage& image, const std::string& path, int quality) {
    return save(encodeJpg(image, quality), path);
}

}  // namespace eng
