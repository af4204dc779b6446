#pragma once
#include "eng/Geometry.h"
#include "eng/RenderDevice.h"

namespace eng {

class Texture2D;

// A rectangle of a node's space with the texture coordinates of its corners. Corner order: bottom
// left, bottom right, top left, top right.
struct TexturedQuad {
    Vec2 pos[4];
    Vec2 uv[4];

    // The part of this (axis-aligned) quad inside [x0, x1] × [y0, y1], texture coordinates following.
    TexturedQuad cropped(float x0, float y0, float x1, float y1) const;
    void draw(RenderDevice& device, const AffineTransform& nodeToPixels, Texture2D* texture, Color4B color) const;
};

}  // namespace eng
