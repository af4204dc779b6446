#include "eng/ImageIO.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <cstring>

#include "eng/FileUtils.h"
#include "eng/Log.h"
#include "eng/PictureHeader.h"

namespace eng {
namespace {

void startImageCodecs() {
    static const bool started = [] {
        int wanted = IMG_INIT_PNG | IMG_INIT_JPG;
        if ((IMG_Init(wanted) & wanted) != wanted) logWarning("picture codecs incomplete: %s", IMG_GetError());
        return true;
    }();
    (void)started;
}

// An SDL_RWops that appends whatever is written to a string.
size_t appendToString(SDL_RWops* ops, const void* data, size_t size, size_t count) {
    auto* out = static_cast<std::string*>(ops->hidden.unknown.data1);
    out->append(static_cast<const char*>(data), size * count);
    return count;
}

SDL_RWops* stringWriter(std::string* out) {
    SDL_RWops* ops = SDL_AllocRW();
    if (!ops) return nullptr;
    std::memset(ops, 0, sizeof *ops);
    ops->write = appendToString;
    ops->size = [](SDL_RWops*) -> Sint64 { return -1; };
    ops->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    ops->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    ops->hidden.unknown.data1 = out;
    return ops;
}

SDL_Surface* surfaceOf(const PixelImage& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4)
        return nullptr;
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width,
                                              image.height, 32, image.width * 4,
                                              SDL_PIXELFORMAT_RGBA32);
}

template <class Encoder>
std::string encode(const PixelImage& image, const char* kind, Encoder encoder) {
    std::string out;
    SDL_Surface* surface = surfaceOf(image);
    SDL_RWops* writer = surface ? stringWriter(&out) : nullptr;
    if (!surface || !writer || encoder(surface, writer) != 0) {
        logError("cannot encode a %dx%d picture as %s: %s", image.width, image.height, kind,
            surface ? IMG_GetError() : "no pixels");
        out.clear();
    }
    if (surface) SDL_FreeSurface(surface);
    return out;
}

// Straight into the image's own buffer: no surface, no conversion, no second copy.
PixelImage decodePng(const std::string& bytes, const std::string& name) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    PixelImage image;
    if (png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        png.format = PNG_FORMAT_RGBA;
        image.rgba.resize(PNG_IMAGE_SIZE(png));
        if (png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) {
            image.width = static_cast<int>(png.width);
            image.height = static_cast<int>(png.height);
            return image;
        }
    }
    logWarning("cannot decode picture %s: %s", name.c_str(), png.message);
    png_image_free(&png);
    return {};
}

// SDL_image's JPEG decoder itself: its IMG_Load would guess the format and take any it knows.
PixelImage decodeJpeg(const std::string& bytes, const std::string& name) {
    PixelImage image;
    SDL_RWops* reader = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* loaded = reader ? IMG_LoadJPG_RW(reader) : nullptr;
    if (reader) SDL_RWclose(reader);
    SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    if (!rgba) {
        logWarning("cannot decode picture %s: %s", name.c_str(), IMG_GetError());
        return image;
    }
    image.width = rgba->w;
    image.height = rgba->h;
    image.rgba.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&image.rgba[static_cast<size_t>(y) * rgba->w * 4],
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

bool save(const std::string& bytes, const std::string& path) {
    return !bytes.empty() && FileUtils::getInstance().writeFileAtomically(path, bytes);
}

}  // namespace

PixelImage ImageIO::decode(const std::string& bytes, const std::string& name) {
    startImageCodecs();
    PictureHeader header;
    if (!PictureHeader::admit(bytes, name, header)) return {};
    return header.format == PictureHeader::Format::PNG ? decodePng(bytes, name) : decodeJpeg(bytes, name);
}

PixelImage ImageIO::loadImage(const std::string& path) {
    auto bytes = FileUtils::getInstance().getDataFromFile(path);
    return bytes ? decode(*bytes, path) : PixelImage();
}

std::string ImageIO::encodePng(const PixelImage& image) {
    startImageCodecs();
    return encode(image, "PNG", [](SDL_Surface* s, SDL_RWops* w) { return IMG_SavePNG_RW(s, w, 1); });
}

std::string ImageIO::encodeJpg(const PixelImage& image, int quality) {
    startImageCodecs();
    return encode(image, "JPEG",
                  [quality](SDL_Surface* s, SDL_RWops* w) { return IMG_SaveJPG_RW(s, w, 1, quality); });
}

bool ImageIO::savePng(const PixelImage& image, const std::string& path) {
    return save(encodePng(image), path);
}

bool ImageIO::saveJpg(const PixelImage& image, const std::string& path, int quality) {
    return save(encodeJpg(image, quality), path);
}

}  // namespace eng
