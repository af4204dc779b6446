#include "backend/sdl/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "backend/sdl/QuadShape.h"

namespace eng {

// Records a clear of the target; it does not empty the list, which is the work of reset.
void DrawList::clear(Color4B color) {
    Command command;
    command.kind = Kind::CLEAR;
    command.color = color;
    commands_.push_back(command);
}

void DrawList::setClip(const Clip& clip) {
    Command command;
    command.kind = Kind::CLIP;
    command.clip = clip;
    commands_.push_back(command);
}

void DrawList::draw(TextureId texture, bool opaque, const SDL_Vertex* vertices, int count) {
    Command command;
    command.kind = Kind::DRAW;
    command.texture = texture;
    command.opaque = opaque;
    // Taken before the insert, so it is the index of this draw's first vertex. An index stays good
    // when the array grows and moves, where a pointer would not.
    command.first = static_cast<uint32_t>(vertices_.size());
    command.count = static_cast<uint32_t>(count);
    vertices_.insert(vertices_.end(), vertices, vertices + count);
    commands_.push_back(command);
}

void DrawList::reset(const Clip& clip) {
    commands_.clear();
    vertices_.clear();
    // The clip in force before the first command; replay starts from it, and two lists with
    // different ones never compare equal.
    startClip_ = clip;
}

bool DrawList::operator==(const DrawList& other) const {
    return startClip_ == other.startClip_ && commands_ == other.commands_ &&
           vertices_.size() == other.vertices_.size() &&
           std::memcmp(vertices_.data(), other.vertices_.data(), vertices_.size() * sizeof(SDL_Vertex)) == 0;
}

namespace {

DrawList::Clip unite(const DrawList::Clip& a, const DrawList::Clip& b) {
    // Here a clip that is off means nothing gathered yet, so the other one is the whole union.
    if (!a.on) return b;
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {true, x0, y0, x1 - x0, y1 - y0};
}

// An empty intersection stays a (1 x 1, off-target) rectangle: SDL takes an empty one as no clip.
DrawList::Clip intersect(const DrawList::Clip& a, const DrawList::Clip& b) {
    // Here a clip that is off means no limit, the opposite of its meaning in unite.
    if (!a.on) return b;
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return {true, -2, -2, 1, 1};
    return {true, x0, y0, x1 - x0, y1 - y0};
}

// Some triangle of the draw shows its picture larger than the picture is.
bool enlarges(const SDL_Vertex* v, uint32_t count, int width, int height) {
    for (uint32_t i = 0; i + 3 <= count; i += 3)
        for (uint32_t a = 0; a < 3; ++a) {
            const SDL_Vertex& p = v[i + a];
            const SDL_Vertex& q = v[i + (a + 1) % 3];
            const float texels =
                std::hypot((q.tex_coord.x - p.tex_coord.x) * width, (q.tex_coord.y - p.tex_coord.y) * height);
            const float pixels = std::hypot(q.position.x - p.position.x, q.position.y - p.position.y);
            if (texels > 0 && pixels > texels * 1.02f) return true;
        }
    return false;
}

// An enlarged picture is filtered, so that its edges stay smooth rather than stepped. Shrunk or at
// its own size it is sampled as it is: filtering those costs the software renderer far more and
// shows little.
void filterFor(SDL_Renderer* renderer, SDL_Texture* texture, bool enlarged) {
    const SDL_ScaleMode wanted = enlarged ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    SDL_ScaleMode now = SDL_ScaleModeNearest;
    if (SDL_GetTextureScaleMode(texture, &now) == 0 && now == wanted) return;
    SDL_RenderFlush(renderer);  // draws already queued keep the way they were sampled
    SDL_SetTextureScaleMode(texture, wanted);
}

}  // namespace

DrawList::Clip DrawList::boundsOf(const Command& draw) const {
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (uint32_t i = draw.first; i < draw.first + draw.count; ++i) {
        const SDL_FPoint& p = vertices_[i].position;
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    // Must come before the casts below: without vertices the bounds are still infinite, and those
    // do not convert to int.
    if (draw.count == 0) return {};
    // A pixel of margin: the rasteriser rounds edges either way.
    const int left = static_cast<int>(std::floor(x0)) - 1, top = static_cast<int>(std::floor(y0)) - 1;
    // For x from 10.2 to 20.5, left is 9 and the right edge 22, so the width is 13.
    return {true, left, top, static_cast<int>(std::ceil(x1)) + 1 - left, static_cast<int>(std::ceil(y1)) + 1 - top};
}

bool DrawList::damageSince(const DrawList& shown, Clip& damage) const {
    if (!(startClip_ == shown.startClip_) || commands_.size() != shown.commands_.size()) return false;
    damage = {};
    for (size_t i = 0; i < commands_.size(); ++i) {
        const Command& now = commands_[i];
        const Command& was = shown.commands_[i];
        if (now.kind != was.kind || now.count != was.count || !(now.clip == was.clip) || !(now.color == was.color))
            return false;
        if (now.kind != Kind::DRAW) continue;
        const bool same =
            now.texture == was.texture && now.opaque == was.opaque &&
            std::memcmp(&vertices_[now.first], &shown.vertices_[was.first], now.count * sizeof(SDL_Vertex)) == 0;
        if (same) continue;
        damage = unite(damage, unite(boundsOf(now), shown.boundsOf(was)));
    }
    return true;
}

void DrawList::applyClip(SDL_Renderer* renderer, const Clip& clip, const Clip* limit) {
    const Clip effective = limit ? intersect(clip, *limit) : clip;
    if (!effective.on) {
        SDL_RenderSetClipRect(renderer, nullptr);
        return;
    }
    SDL_Rect rect{effective.x, effective.y, effective.w, effective.h};
    SDL_RenderSetClipRect(renderer, &rect);
}

void DrawList::replay(SDL_Renderer* renderer, const std::function<SDL_Texture*(TextureId)>& textureOf,
                      const Clip* limit) const {
    Clip clip = startClip_;
    applyClip(renderer, clip, limit);
    for (const Command& c : commands_) {
        switch (c.kind) {
            case Kind::CLEAR:
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
                SDL_RenderSetClipRect(renderer, nullptr);
                if (limit) {
                    // Clearing ignores the clip: fill only what is limited to.
                    SDL_Rect rect{limit->x, limit->y, limit->w, limit->h};
                    SDL_RenderFillRect(renderer, &rect);
                } else {
                    SDL_RenderClear(renderer);
                }
                applyClip(renderer, clip, limit);
                break;
            case Kind::CLIP:
                clip = c.clip;
                applyClip(renderer, clip, limit);
                break;
            case Kind::DRAW: drawOne(renderer, c, textureOf, limit ? intersect(clip, *limit) : clip); break;
        }
    }
}

bool DrawList::mostlyShown(const Command& c, const Clip& clip) const {
    if (!clip.on) return true;
    const Clip bounds = boundsOf(c), shown = intersect(bounds, clip);
    // At least half of the bounds must show. Bounds of 102 x 102 with 51 columns visible pass
    // (10404 against 10404), with 50 they fail (10200). The product is 64-bit so that large quads
    // do not overflow.
    return 2 * static_cast<int64_t>(shown.w) * shown.h >= static_cast<int64_t>(bounds.w) * bounds.h;
}

void DrawList::drawOne(SDL_Renderer* renderer, const Command& c,
                       const std::function<SDL_Texture*(TextureId)>& textureOf, const Clip& clip) const {
    const SDL_BlendMode mode = c.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    const SDL_Vertex* v = &vertices_[c.first];
    // The fast ways work on the whole quad; triangles touch only the pixels inside the clip.
    const bool whole = mostlyShown(c, clip);
    if (c.texture == 0) {
        SDL_SetRenderDrawBlendMode(renderer, mode);
        SDL_Rect rect;
        if (whole && QuadShape::filledRectangle(v, c.count, rect)) {
            SDL_SetRenderDrawColor(renderer, v->color.r, v->color.g, v->color.b, v->color.a);
            SDL_RenderFillRect(renderer, &rect);
        } else {
            SDL_RenderGeometry(renderer, nullptr, v, static_cast<int>(c.count), nullptr, 0);
        }
        return;
    }
    SDL_Texture* texture = textureOf(c.texture);
    if (!texture) return;  // destroyed since it was recorded
    SDL_SetTextureBlendMode(texture, mode);
    int width = 0, height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    filterFor(renderer, texture, enlarges(v, c.count, width, height));
    QuadShape::Turned turned;
    if (!whole || !QuadShape::turnedPicture(v, c.count, width, height, turned)) {
        SDL_RenderGeometry(renderer, texture, v, static_cast<int>(c.count), nullptr, 0);
        return;
    }
    // A turned copy instead of the turned triangles, several times faster on the software renderer.
    SDL_SetTextureColorMod(texture, v->color.r, v->color.g, v->color.b);
    SDL_SetTextureAlphaMod(texture, v->color.a);
    SDL_RenderCopyExF(renderer, texture, &turned.source, &turned.target, turned.degrees, nullptr, SDL_FLIP_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
}

}  // namespace eng
