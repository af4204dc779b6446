#pragma once
#include <string>

#include "eng/Geometry.h"
#include "eng/Ref.h"
#include "eng/RefPtr.h"
#include "eng/Texture2D.h"

namespace eng {

// A picture inside a texture. `rect` is in texture pixels, origin top left, with the picture's own
// (upright) width and height; a rotated frame is stored turned 90° clockwise, so it covers
// rect.height × rect.width pixels of the texture. Trimmed frames sit `offset` (y up) away from the
// centre of their untrimmed `originalSize`.
class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(Texture2D* texture, const Rect& rect, bool rotated = false,
                               const Vec2& offset = Vec2::ZERO, const Size& originalSize = Size::ZERO);
    // The whole texture as one frame, named after the texture.
    static SpriteFrame* createWithTexture(Texture2D* texture);

    Texture2D* getTexture() const { return texture_.get(); }
    const Rect& getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    const Vec2& getOffset() const { return offset_; }
    const Size& getOriginalSize() const { return originalSize_; }
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }

private:
    SpriteFrame(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset, const Size& originalSize);

    RefPtr<Texture2D> texture_;
    Rect rect_;
    bool rotated_;
    Vec2 offset_;
    Size originalSize_;
    std::string name_;
};

}  // namespace eng
