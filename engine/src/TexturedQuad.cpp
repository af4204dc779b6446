/*
 * Holds the four corners of a textured rectangle, cuts it down to a smaller box and draws it as
 * two triangles. Drawing also triggers the texture's upload if the device does not have it yet.
 */
#include "eng/TexturedQuad.h"

#include <algorithm>

#include "eng/Texture2D.h"

namespace eng {

TexturedQuad TexturedQuad::cropped(float x0, float y0, float x1, float y1) const {
    const float left = pos[0].x, bottom = pos[0].y;
    const float width = pos[1].x - left, height = pos[2].y - bottom;
    x0 = std::clamp(x0, left, left + width);
    // Clamping from x0 upwards keeps the box from turning inside out; one that lies wholly outside
    // collapses to zero width.
    x1 = std::clamp(x1, x0, left + width);
    y0 = std::clamp(y0, bottom, bottom + height);
    y1 = std::clamp(y1, y0, bottom + height);
    auto uvAt = [&](float x, float y) {
        float fx = width != 0 ? (x - left) / width : 0;
        float fy = height != 0 ? (y - bottom) / height : 0;
        // Works along the two edges from corner 0, so rotated and mirrored coordinates crop
        // correctly. In a quad 10 wide starting at 0, x = 5 lands halfway between uv[0] and uv[1].
        return uv[0] + (uv[1] - uv[0]) * fx + (uv[2] - uv[0]) * fy;
    };
    TexturedQuad out;
    const Vec2 corners[4] = {{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}};
    for (int i = 0; i < 4; ++i) {
        out.pos[i] = corners[i];
        out.uv[i] = uvAt(corners[i].x, corners[i].y);
    }
    return out;
}

void TexturedQuad::draw(RenderDevice& device, const AffineTransform& nodeToPixels, Texture2D* texture,
                        Color4B color) const {
    TextureId id = texture ? texture->idOn(device) : 0;
    // No texture means a plain coloured quad with id 0, but a texture that yields no id is not
    // drawn.
    if (texture && id == 0) return;
    Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        Vec2 p = nodeToPixels.apply(pos[i]);
        v[i] = {p.x, p.y, uv[i].x, uv[i].y, color};
    }
    // The two triangles share the diagonal between corners 1 and 2.
    const Vertex triangles[6] = {v[0], v[1], v[2], v[1], v[3], v[2]};
    device.drawTriangles(id, triangles, 6);
}

}  // namespace eng
