#include "backend/sdl/SdlRendererDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "eng/Log.h"

namespace eng {
namespace {

// Rows of RGBA bytes into rows of ARGB8888 words. On a little-endian machine that swaps red and
// blue in each word: a loop the compiler vectorises, twice as fast as SDL's general converter.
void convertToArgb(const uint8_t* from, int width, int rows, void* to, int toPitch) {
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
    for (int y = 0; y < rows; ++y) {
        const uint8_t* in = from + static_cast<size_t>(y) * width * 4;
        auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(to) + static_cast<size_t>(y) * toPitch);
        for (int x = 0; x < width; ++x) {
            uint32_t v;
            std::memcpy(&v, in + 4 * x, 4);
            out[x] = (v & 0xFF00FF00u) | ((v >> 16) & 0xFFu) | ((v & 0xFFu) << 16);
        }
    }
#else
    SDL_ConvertPixels(width, rows, SDL_PIXELFORMAT_RGBA32, from, width * 4, SDL_PIXELFORMAT_ARGB8888, to, toPitch);
#endif
}

// SDL's software renderer draws two triangles that form an upright rectangle as a plain blit of
// the texture rectangle, which loses texture coordinates turned by 90° (rotated atlas frames).
// Moving one corner by a hair, below what the rasteriser resolves, keeps such a pair triangles.
void keepTurnedTexture(SDL_Vertex* pair) {
    for (int a = 0; a < 6; ++a)
        for (int b = a + 1; b < 6; ++b) {
            const SDL_Vertex& p = pair[a];
            const SDL_Vertex& q = pair[b];
            // In an upright picture u follows x and v follows y. Corners (0,0) with uv (0,0) and
            // (0,10) with uv (1,0) share x but differ in u, so the texture is turned.
            bool turned = (p.position.x == q.position.x && p.tex_coord.x != q.tex_coord.x) ||
                          (p.position.y == q.position.y && p.tex_coord.y != q.tex_coord.y);
            if (turned) {
                pair[0].position.x += 1.0f / 1024;
                return;
            }
        }
}

bool isOpaque(const PixelImage& image) {
    if (image.opaque) return *image.opaque;
    for (size_t i = 3; i < image.rgba.size(); i += 4)
        if (image.rgba[i] != 255) return false;
    return true;
}

}  // namespace

// Derived destructors call destroyRenderer themselves before freeing what it draws on; this second
// call then finds null pointers and an empty map.
SdlRendererDevice::~SdlRendererDevice() { destroyRenderer(); }

void SdlRendererDevice::setRenderer(SDL_Renderer* renderer) {
    renderer_ = renderer;
    if (renderer_) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRendererDevice::destroyRenderer() {
    // Textures and canvas go before the renderer, because SDL_DestroyRenderer frees the textures
    // it still owns and destroying them afterwards would touch freed memory.
    for (auto& [id, texture] : textures_) SDL_DestroyTexture(texture.texture);
    textures_.clear();
    if (canvas_) SDL_DestroyTexture(canvas_);
    canvas_ = nullptr;
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
}

int SdlRendererDevice::pixelWidth() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlRendererDevice::pixelHeight() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

TextureId SdlRendererDevice::createTexture(const PixelImage& image) {
    if (image.width <= 0 || image.height <= 0) return 0;
    const TextureId id = createEmptyTexture(image.width, image.height, isOpaque(image));
    if (id != 0) fillTextureRows(id, image, 0, image.height);
    return id;
}

TextureId SdlRendererDevice::createEmptyTexture(int width, int height, bool opaque) {
    if (!renderer_ || width <= 0 || height <= 0) return 0;
    // In the order the software renderer's targets have, which its fast blitters want: converted
    // once, when filled, rather than at every draw.
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!texture) {
        logError("cannot create a %dx%d texture: %s", width, height, SDL_GetError());
        return 0;
    }
    textures_[++lastId_] = {texture, opaque};
    return lastId_;
}

void SdlRendererDevice::fillTextureRows(TextureId id, const PixelImage& image, int firstRow, int rows) {
    auto it = textures_.find(id);
    rows = std::min(rows, image.height - firstRow);
    if (it == textures_.end() || rows <= 0) return;
    const SDL_Rect band{0, firstRow, image.width, rows};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(it->second.texture, &band, &pixels, &pitch) != 0) {
        logError("cannot fill a %dx%d texture: %s", image.width, image.height, SDL_GetError());
        return;
    }
    convertToArgb(&image.rgba[static_cast<size_t>(firstRow) * image.width * 4], image.width, rows, pixels, pitch);
    SDL_UnlockTexture(it->second.texture);
}

void SdlRendererDevice::destroyTexture(TextureId id) {
    auto it = textures_.find(id);
    if (it == textures_.end()) return;
    SDL_DestroyTexture(it->second.texture);
    textures_.erase(it);
}

void SdlRendererDevice::clear(Color4B color) { recorded_.clear(color); }

void SdlRendererDevice::drawTriangles(TextureId texture, const Vertex* vertices, int count) {
    if (!renderer_ || count < 3) return;
    bool opaque = true;
    if (texture != 0) {
        auto it = textures_.find(texture);
        if (it == textures_.end()) return;  // a texture of another device or destroyed
        opaque = it->second.opaque;
    }
    const float height = static_cast<float>(pixelHeight());
    std::vector<SDL_Vertex> converted(static_cast<size_t>(count));
    bool seen = false;
    for (int i = 0; i < count; ++i) {
        const Vertex& v = vertices[i];
        converted[i] = {{v.x, height - v.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.u, v.v}};
        opaque = opaque && v.color.a == 255;
        seen = seen || v.color.a != 0;
    }
    // Blended at no alpha it changes no pixel; scenes keep such layers (a fanned deck of faded cards)
    // that would each cost a pass of the software renderer.
    if (!seen) return;
    for (int i = 0; i + 6 <= count; i += 6) keepTurnedTexture(&converted[static_cast<size_t>(i)]);
    recorded_.draw(texture, opaque, converted.data(), count - count % 3);
}

void SdlRendererDevice::pushClip(const Rect& devicePixels) {
    // A nested clip can only shrink the one below it, so the top of the stack is the clip in
    // force.
    clips_.push_back(clips_.empty() ? devicePixels : devicePixels.intersection(clips_.back()));
    recordClip();
}

void SdlRendererDevice::popClip() {
    if (clips_.empty()) {
        logWarning("popClip without a clip in force");
        return;
    }
    clips_.pop_back();
    recordClip();
}

DrawList::Clip SdlRendererDevice::clipInForce() const {
    if (clips_.empty()) return {};
    const Rect& c = clips_.back();
    int x0 = static_cast<int>(std::lround(c.getMinX()));
    int x1 = static_cast<int>(std::lround(c.getMaxX()));
    // The upper edge in y-up coordinates becomes the top row: at height 600, a clip from y 100 to
    // 250 gives top 350 and bottom 500. Rounding edges rather than sizes lets neighbouring clips
    // meet without a gap.
    int top = pixelHeight() - static_cast<int>(std::lround(c.getMaxY()));
    int bottom = pixelHeight() - static_cast<int>(std::lround(c.getMinY()));
    // SDL takes an empty rectangle as "no clip"; an empty clip must hide everything.
    if (x1 <= x0 || bottom <= top) return {true, -2, -2, 1, 1};
    return {true, x0, top, x1 - x0, bottom - top};
}

void SdlRendererDevice::recordClip() { recorded_.setClip(clipInForce()); }

bool SdlRendererDevice::targetCanvas() const {
    int w = 0, h = 0, canvasW = 0, canvasH = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (canvas_) SDL_QueryTexture(canvas_, nullptr, nullptr, &canvasW, &canvasH);
    if (!canvas_ || canvasW != w || canvasH != h) {
        if (canvas_) SDL_DestroyTexture(canvas_);
        canvas_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!canvas_) {
            logWarning("cannot make a %dx%d canvas, drawing every frame whole: %s", w, h, SDL_GetError());
            usesCanvas_ = false;
            return false;
        }
        SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
        // A new texture holds none of the shown frame, so the next one must be drawn whole.
        targetTouched_ = true;
    }
    return SDL_SetRenderTarget(renderer_, canvas_) == 0;
}

void SdlRendererDevice::carryOut(const DrawList& list, const DrawList::Clip* limit) const {
    if (usesCanvas_) targetCanvas();
    list.replay(
        renderer_,
        [this](TextureId id) {
            auto it = textures_.find(id);
            return it == textures_.end() ? nullptr : it->second.texture;
        },
        limit);
}

bool SdlRendererDevice::drawRecordedFrame() {
    // Must come before the comparison below: a canvas remade after a resize sets targetTouched_.
    if (usesCanvas_) targetCanvas();
    const bool changed = targetTouched_ || !(recorded_ == shown_);
    DrawList::Clip damage;
    lastDamage_ = {};
    // Partial drawing relies on the target still holding shown_; otherwise the areas outside the
    // damage would be stale.
    if (changed && keepsTarget_ && !targetTouched_ && recorded_.damageSince(shown_, damage)) {
        carryOut(recorded_, &damage);
        lastDamage_ = damage;
        ++framesDrawn_;
    } else if (changed) {
        carryOut(recorded_);
        ++framesDrawn_;
    }
    std::swap(shown_, recorded_);
    // Clips may stay pushed across frames, so the fresh list starts with the one in force.
    recorded_.reset(clipInForce());
    targetTouched_ = false;
    return changed;
}

PixelImage SdlRendererDevice::readPixels() const {
    PixelImage image;
    if (!renderer_) return image;
    image.width = pixelWidth();
    image.height = pixelHeight();
    image.rgba.resize(static_cast<size_t>(image.width) * image.height * 4);
    if (usesCanvas_) targetCanvas();
    if (!recorded_.empty()) {
        carryOut(recorded_);
        recorded_.reset(clipInForce());
        targetTouched_ = true;
    }
    // Reading respects the clip in force on some renderers; read the whole target.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_Rect all{0, 0, image.width, image.height};
    if (SDL_RenderReadPixels(renderer_, &all, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), image.width * 4) != 0)
        logError("cannot read pixels: %s", SDL_GetError());
    return image;
}

}  // namespace eng
