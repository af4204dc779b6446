#include "eng/FontRenderer.h"

#include <SDL_ttf.h>
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <map>
#include <thread>
#include <tuple>
#include <vector>

#include "eng/Log.h"
#include "eng/TextLayout.h"

namespace eng {
namespace {

// One common character stands for the whole script: a face that has it is taken to cover Chinese.
constexpr FcChar32 kChineseProbe = 0x4E2D;  // 中

bool wantsBold(const std::string& fontName) {
    return fontName.find("Bold") != std::string::npos || fontName.find("bold") != std::string::npos;
}

// Cuts at the first dash, so "Sans-Bold" gives "Sans"; a name without a dash is already the
// family.
std::string familyOf(const std::string& fontName) {
    size_t dash = fontName.find('-');
    return dash == std::string::npos ? fontName : fontName.substr(0, dash);
}

struct FaceChoice {
    std::string path;
    int index = 0;
    bool boldFace = false;
};

// The best face for the family that can also draw Chinese: the family itself when it can, else the
// nearest face fontconfig ranks after it that can.
FaceChoice chooseFace(const std::string& fontName) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(familyOf(fontName).c_str()));
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("zh-cn"));
    FcPatternAddInteger(pattern, FC_WEIGHT, wantsBold(fontName) ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcFontSet* fonts = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);
    FaceChoice choice;
    for (int i = 0; fonts && i < fonts->nfont && choice.path.empty(); ++i) {
        FcPattern* font = fonts->fonts[i];
        FcCharSet* chars = nullptr;
        FcChar8* file = nullptr;
        if (FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) != FcResultMatch ||
            !FcCharSetHasChar(chars, kChineseProbe) || FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch)
            continue;
        int weight = FC_WEIGHT_REGULAR;
        FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
        FcPatternGetInteger(font, FC_INDEX, 0, &choice.index);
        choice.path = reinterpret_cast<const char*>(file);
        choice.boldFace = weight >= FC_WEIGHT_DEMIBOLD;
    }
    if (fonts) FcFontSetDestroy(fonts);
    FcPatternDestroy(pattern);
    if (choice.path.empty()) logWarning("no installed font can draw Chinese for \"%s\"", fontName.c_str());
    return choice;
}

// A font file mapped into memory: the face reads its glyphs from there, not through a seek and
// a read of the file for every glyph it has not drawn yet.
struct MappedFile {
    void* bytes = MAP_FAILED;
    size_t size = 0;

    explicit MappedFile(const std::string& path) {
        int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat info {};
        // mmap refuses a length of zero, so an empty file is left at MAP_FAILED like one that
        // cannot be opened.
        if (fd >= 0 && fstat(fd, &info) == 0 && info.st_size > 0) {
            size = static_cast<size_t>(info.st_size);
            bytes = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        }
        // Logged before close, which could overwrite errno. The mapping itself outlives the
        // descriptor.
        if (bytes == MAP_FAILED) logWarning("cannot map font %s: %s", path.c_str(), std::strerror(errno));
        if (fd >= 0) close(fd);
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile() {
        if (bytes != MAP_FAILED) munmap(bytes, size);
    }
};

// The fonts opened so far, the files they read and the font libraries they need, released when
// the process ends so that nothing they hold is left behind.
struct FontCache {
    std::map<std::pair<std::string, int>, TTF_Font*> fonts;
    std::map<std::string, FaceChoice> faces;
    std::map<std::string, MappedFile> files;
    bool started = false;
    std::thread preparing;  // starts the libraries meanwhile; joined before anything here is used
    std::atomic<bool> starting = false;

    void prepare(const std::string& fontName) {
        if (started || preparing.joinable()) return;
        starting = true;
        preparing = std::thread([this, fontName] {
            if (startLibraries()) faces.emplace(fontName, chooseFace(fontName));
            starting = false;
        });
    }

    bool start() {
        if (preparing.joinable()) preparing.join();
        return started || startLibraries();
    }

    bool startLibraries() {
        if (!FcInit()) {
            logError("cannot start fontconfig");
            return false;
        }
        if (TTF_Init() != 0) {
            logError("cannot start the font renderer: %s", TTF_GetError());
            FcFini();
            return false;
        }
        return started = true;
    }

    // Falls back to opening by path when the file could not be mapped. The 1 hands the SDL_RWops
    // to SDL_ttf, which closes it along with the font; the mapped bytes stay the cache's.
    TTF_Font* open(const FaceChoice& face, int pixelSize) {
        const MappedFile& file = files.try_emplace(face.path, face.path).first->second;
        if (file.bytes == MAP_FAILED) return TTF_OpenFontIndex(face.path.c_str(), pixelSize, face.index);
        SDL_RWops* source = SDL_RWFromConstMem(file.bytes, static_cast<int>(file.size));
        return source ? TTF_OpenFontIndexRW(source, 1, pixelSize, face.index) : nullptr;
    }

    ~FontCache() {
        if (preparing.joinable()) preparing.join();
        for (auto& entry : fonts)
            if (entry.second) TTF_CloseFont(entry.second);
        if (!started) return;
        TTF_Quit();
        FcFini();
    }
};

FontCache& fontCache() {
    static FontCache cache;
    return cache;
}

TTF_Font* fontFor(const std::string& fontName, int pixelSize) {
    FontCache& cache = fontCache();
    auto& fonts = cache.fonts;
    auto& faces = cache.faces;
    auto key = std::make_pair(fontName, pixelSize);
    if (!cache.start()) return fonts[key] = nullptr;
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    auto face = faces.find(fontName);
    if (face == faces.end()) face = faces.emplace(fontName, chooseFace(fontName)).first;
    TTF_Font* font = nullptr;
    if (!face->second.path.empty()) {
        font = cache.open(face->second, pixelSize);
        if (!font) logWarning("cannot open font %s: %s", face->second.path.c_str(), TTF_GetError());
    }
    if (font && wantsBold(fontName) && !face->second.boldFace) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    return fonts[key] = font;
}

int lineWidth(TTF_Font* font, const std::string& line) {
    int w = 0, h = 0;
    if (!line.empty()) TTF_SizeUTF8(font, line.c_str(), &w, &h);
    return w;
}

// Copies the ink of one rendered line into the picture at (x, y), keeping the stronger alpha where
// lines touch.
void stamp(PixelImage& image, SDL_Surface* line, int x, int y) {
    const SDL_PixelFormat* format = line->format;
    // The loop below reads each pixel as one 32-bit value and picks out its alpha, so other
    // layouts are refused.
    if (format->BytesPerPixel != 4 || format->Amask == 0) {
        logError("a rendered line came in %s, not 32-bit with alpha", SDL_GetPixelFormatName(format->format));
        return;
    }
    SDL_LockSurface(line);
    for (int row = 0; row < line->h; ++row) {
        int ty = y + row;
        if (ty < 0 || ty >= image.height) continue;
        // The pitch counts bytes and may exceed the row's pixels, so the row is found before the
        // cast.
        const auto* src =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(line->pixels) + row * line->pitch);
        for (int col = 0; col < line->w; ++col) {
            int tx = x + col;
            if (tx < 0 || tx >= image.width) continue;
            // Four bytes a pixel, alpha last: in a picture 100 wide, (3, 2) has its alpha at (2 *
            // 100 + 3) * 4 + 3 = 815.
            uint8_t& alpha = image.rgba[(static_cast<size_t>(ty) * image.width + tx) * 4 + 3];
            alpha = std::max(alpha, static_cast<uint8_t>((src[col] & format->Amask) >> format->Ashift));
        }
    }
    SDL_UnlockSurface(line);
}

// Gives the number of characters, not bytes, that fit in maxWidth, or 0 when measuring fails. The
// captured font stays valid because the cache keeps it open.
TextLayout::FittingChars fittingIn(TTF_Font* font) {
    return [font](const std::string& text, int maxWidth) {
        int extent = 0, count = 0;
        return TTF_MeasureUTF8(font, text.c_str(), maxWidth, &extent, &count) == 0 ? count : 0;
    };
}

TextLayout::LineWidth widthIn(TTF_Font* font) {
    return [font](const std::string& line) { return lineWidth(font, line); };
}

}  // namespace

void FontRenderer::prepare(const std::string& fontName) { fontCache().prepare(fontName); }

bool FontRenderer::isStarting() { return fontCache().starting; }

TextExtent FontRenderer::measure(const std::string& utf8, const TextStyle& style) {
    // Sizes round to whole pixels and never below 1: 13.5 becomes 14, 0.3 becomes 1. render must
    // round alike to get the same font.
    TTF_Font* font = fontFor(style.fontName, std::max(1, static_cast<int>(std::lround(style.fontSize))));
    if (!font || utf8.empty()) return TextExtent();
    return TextLayout::extent(utf8, style, TTF_FontLineSkip(font), TTF_FontAscent(font), fittingIn(font),
                              widthIn(font));
}

PixelImage FontRenderer::render(const TextLayout::Placement& placement, const TextStyle& style) {
    TTF_Font* font = fontFor(style.fontName, std::max(1, static_cast<int>(std::lround(style.fontSize))));
    if (!font || placement.width <= 0) return PixelImage();
    PixelImage image = TextLayout::blankPicture(placement.width, placement.height);
    for (const auto& line : placement.lines) {
        // Opaque white makes the surface's alpha the plain glyph coverage, which is all that stamp
        // takes.
        SDL_Surface* ink = TTF_RenderUTF8_Blended(font, line.text.c_str(), {255, 255, 255, 255});
        if (ink) {
            stamp(image, ink, line.x, line.y);
            SDL_FreeSurface(ink);
        }
    }
    return image;
}

}  // namespace eng
