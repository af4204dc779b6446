#include "backend/sdl/QuadShape.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace eng {
namespace {

// Slack for float rounding, used on both screen positions and texel edges.
constexpr float kPixelTolerance = 0.01f;

bool whole(float value) { return value == std::floor(value); }

}  // namespace

bool QuadShape::oneColour(const SDL_Vertex* v, uint32_t count) {
    for (uint32_t i = 1; i < count; ++i)
        if (std::memcmp(&v[i].color, &v[0].color, sizeof(SDL_Color)) != 0) return false;
    return true;
}

bool QuadShape::trianglesCover(const int corner[6]) {
    int missing[2];
    for (int t = 0; t < 2; ++t) {
        const int a = corner[3 * t], b = corner[3 * t + 1], c = corner[3 * t + 2];
        if (a < 0 || b < 0 || c < 0 || a == b || b == c || a == c) return false;
        // The corner numbers 0 to 3 add up to 6, so taking away three different ones leaves the
        // fourth: 0, 1, 2 leave 3.
        missing[t] = 6 - a - b - c;
    }
    return missing[0] != missing[1];
}

// Texture coordinates are not looked at, so the caller must know that the draw has no texture.
bool QuadShape::filledRectangle(const SDL_Vertex* v, uint32_t count, SDL_Rect& rect) {
    if (count != 6 || !oneColour(v, count)) return false;
    // The first triangle alone sets the bounds; the loop then requires all six vertices to lie
    // exactly on its corners.
    const float x0 = std::min({v[0].position.x, v[1].position.x, v[2].position.x});
    const float x1 = std::max({v[0].position.x, v[1].position.x, v[2].position.x});
    const float y0 = std::min({v[0].position.y, v[1].position.y, v[2].position.y});
    const float y1 = std::max({v[0].position.y, v[1].position.y, v[2].position.y});
    if (x1 <= x0 || y1 <= y0 || !whole(x0) || !whole(x1) || !whole(y0) || !whole(y1)) return false;
    int corner[6];
    for (int i = 0; i < 6; ++i) {
        const SDL_FPoint& p = v[i].position;
        if ((p.x != x0 && p.x != x1) || (p.y != y0 && p.y != y1)) return false;
        // Right adds 1 and bottom adds 2. Vertices (10,20), (110,20), (10,70), (110,20), (110,70),
        // (10,70) number 0, 1, 2, 1, 3, 2 and give the rectangle 10, 20, 100, 50.
        corner[i] = (p.x == x1 ? 1 : 0) + (p.y == y1 ? 2 : 0);
    }
    if (!trianglesCover(corner)) return false;
    rect = {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
    return true;
}

bool QuadShape::turnedPicture(const SDL_Vertex* v, uint32_t count, int textureWidth, int textureHeight, Turned& out) {
    if (count != 6 || !oneColour(v, count)) return false;
    float u0 = v[0].tex_coord.x, u1 = u0, t0 = v[0].tex_coord.y, t1 = t0;
    for (int i = 1; i < 6; ++i) {
        u0 = std::min(u0, v[i].tex_coord.x), u1 = std::max(u1, v[i].tex_coord.x);
        t0 = std::min(t0, v[i].tex_coord.y), t1 = std::max(t1, v[i].tex_coord.y);
    }
    if (u1 <= u0 || t1 <= t0) return false;
    // Corners by texel: 0 top left, 1 top right, 2 bottom left, 3 bottom right of the picture.
    SDL_FPoint at[4];
    bool seen[4] = {};
    int corner[6];
    for (int i = 0; i < 6; ++i) {
        const SDL_FPoint& uv = v[i].tex_coord;
        if ((uv.x != u0 && uv.x != u1) || (uv.y != t0 && uv.y != t1)) return false;
        const int c = corner[i] = (uv.x == u1 ? 1 : 0) + (uv.y == t1 ? 2 : 0);
        if (seen[c] && (at[c].x != v[i].position.x || at[c].y != v[i].position.y)) return false;
        at[c] = v[i].position;
        seen[c] = true;
    }
    if (!trianglesCover(corner)) return false;
    const float wx = at[1].x - at[0].x, wy = at[1].y - at[0].y;  // along the picture's top edge
    const float hx = at[2].x - at[0].x, hy = at[2].y - at[0].y;  // down its left edge
    const float width = std::hypot(wx, wy), height = std::hypot(hx, hy);
    const bool rectangle = std::fabs(at[0].x + wx + hx - at[3].x) < kPixelTolerance &&
                           std::fabs(at[0].y + wy + hy - at[3].y) < kPixelTolerance &&
                           std::fabs(wx * hx + wy * hy) < kPixelTolerance * width * height;
    // A mirrored picture keeps its triangles.
    if (!rectangle || wx * hy - wy * hx <= 0) return false;
    const double degrees = std::atan2(wy, wx) * 180 / M_PI;
    if (std::fabs(std::remainder(degrees, 90.0)) < 0.01) return false;
    const float sx = u0 * textureWidth, sy = t0 * textureHeight;
    const float sw = (u1 - u0) * textureWidth, sh = (t1 - t0) * textureHeight;
    if (std::fabs(sx - std::round(sx)) > kPixelTolerance || std::fabs(sy - std::round(sy)) > kPixelTolerance ||
        std::fabs(sw - std::round(sw)) > kPixelTolerance || std::fabs(sh - std::round(sh)) > kPixelTolerance)
        return false;
    const float cx = (at[0].x + at[3].x) / 2, cy = (at[0].y + at[3].y) / 2;
    out.source = {static_cast<int>(std::lround(sx)), static_cast<int>(std::lround(sy)),
                  static_cast<int>(std::lround(sw)), static_cast<int>(std::lround(sh))};
    out.target = {cx - width / 2, cy - height / 2, width, height};
    out.degrees = degrees;
    return true;
}

}  // namespace eng
