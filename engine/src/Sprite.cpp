#include "eng/Sprite.h"

#include <unordered_set>
#include <utility>

#include "eng/Log.h"
#include "eng/SpriteFrameCache.h"
#include "eng/TextureCache.h"

namespace eng {
namespace {

// Settles ownership of a new sprite: if init succeeds it goes to the autorelease pool, otherwise
// it is deleted and the caller gets null. The init function must therefore do neither itself.
template <class Init>
Sprite* made(Sprite* sprite, Init init) {
    if (init(sprite)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

}  // namespace

Sprite* Sprite::create() {
    return made(new Sprite(), [](Sprite* s) { return s->init(); });
}

Sprite* Sprite::create(const std::string& file) {
    return made(new Sprite(), [&](Sprite* s) { return s->initWithFile(file); });
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    return made(new Sprite(), [&](Sprite* s) {
        if (!s->initWithFile(file)) return false;
        // Replaces the full-picture rectangle that initWithFile() has just set.
        s->setTextureRect(rect);
        return true;
    });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return made(new Sprite(), [&](Sprite* s) { return s->initWithSpriteFrameName(name); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return made(new Sprite(), [&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return made(new Sprite(), [&](Sprite* s) {
        // The null test is needed here because the texture's size is read before initWithTexture()
        // gets to make its own test.
        if (!texture) return false;
        return s->initWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()));
    });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    return made(new Sprite(), [&](Sprite* s) { return s->initWithTexture(texture, rect, rotated); });
}

bool Sprite::init() {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

bool Sprite::initWithFile(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) {
        reportMissingPicture(file);
        return false;
    }
    if (!initWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()))) return false;
    // Set after initWithTexture(), which stores the texture's own name. A cached texture may carry
    // another name that led to the same file.
    pictureName_ = file;
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) {
        reportMissingPicture(name);
        return false;
    }
    if (!initWithSpriteFrame(frame)) return false;
    pictureName_ = name;
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame || !init()) return false;
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!texture || !init()) return false;
    texture_ = texture;
    // Lets decoding begin before the first draw where the loader works ahead.
    texture->prepare();
    pictureName_ = texture->getName();
    setTextureRect(rect, rotated, rect.size);
    return true;
}

// Shows the whole texture, dropping any earlier rectangle, rotation or trim. Null leaves an empty
// sprite with zero content size.
void Sprite::setTexture(Texture2D* texture) {
    texture_ = texture;
    if (texture) texture->prepare();
    pictureName_ = texture ? texture->getName() : std::string();
    setTextureRect(texture ? Rect(Vec2::ZERO, texture->getContentSize()) : Rect::ZERO);
}

bool Sprite::setTexture(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) {
        reportMissingPicture(file);
        return false;
    }
    setTexture(texture);
    pictureName_ = file;
    return true;
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

// The rectangle's size is that of the upright picture, even when it is stored rotated. The
// untrimmed size becomes the content size, so trimming does not change the node's measurements.
void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    rect_ = rect;
    rotated_ = rotated;
    trimOffset_ = Vec2::ZERO;
    setContentSize(untrimmedSize);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    // A null frame leaves the current picture in place.
    if (!frame) return;
    texture_ = frame->getTexture();
    if (texture_) texture_->prepare();
    pictureName_ = frame->getName();
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
    // Has to come after setTextureRect(), which resets the offset to zero.
    trimOffset_ = frame->getOffset();
}

bool Sprite::setSpriteFrame(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) {
        reportMissingPicture(name);
        return false;
    }
    setSpriteFrame(frame);
    pictureName_ = name;
    return true;
}

// Builds a new frame from the present state instead of returning the one that was set. Without a
// texture the result is null.
SpriteFrame* Sprite::getSpriteFrame() const {
    SpriteFrame* frame = SpriteFrame::create(texture_.get(), rect_, rotated_, trimOffset_, contentSize_);
    if (frame) frame->setName(pictureName_);
    return frame;
}

// Corners run bottom left, bottom right, top left, top right, in the node's own coordinates.
// Without a texture only the positions are filled in.
TexturedQuad Sprite::quad() const {
    const float w = rect_.size.width, h = rect_.size.height;
    // The trimmed picture is centred in the content size and then shifted. With content 100 wide,
    // a picture 60 wide and an offset of 5, x is 25; flipped, it becomes 100 - 25 - 60 = 15, so
    // the margins trade sides.
    float x = (contentSize_.width - w) / 2 + trimOffset_.x;
    float y = (contentSize_.height - h) / 2 + trimOffset_.y;
    if (flippedX_) x = contentSize_.width - x - w;
    if (flippedY_) y = contentSize_.height - y - h;
    TexturedQuad q;
    q.pos[0] = {x, y};
    q.pos[1] = {x + w, y};
    q.pos[2] = {x, y + h};
    q.pos[3] = {x + w, y + h};
    if (!texture_) return q;
    const float tw = static_cast<float>(texture_->getPixelsWide());
    const float th = static_cast<float>(texture_->getPixelsHigh());
    const float left = rect_.origin.x / tw, top = rect_.origin.y / th;
    if (rotated_) {
        // Stored turned clockwise: the picture's left edge runs along the stored top edge.
        const float right = (rect_.origin.x + h) / tw, bottom = (rect_.origin.y + w) / th;
        // A picture of 30 by 10 takes up 10 columns and 30 rows here. Moving right across the
        // picture moves down the texture, so corners 0 and 1 differ only in their vertical
        // coordinate.
        q.uv[0] = {left, top};
        q.uv[1] = {left, bottom};
        q.uv[2] = {right, top};
        q.uv[3] = {right, bottom};
    } else {
        const float right = (rect_.origin.x + w) / tw, bottom = (rect_.origin.y + h) / th;
        q.uv[0] = {left, bottom};
        q.uv[1] = {right, bottom};
        q.uv[2] = {left, top};
        q.uv[3] = {right, top};
    }
    // The positions were mirrored above; swapping the coordinates between left and right corners
    // mirrors the picture inside them. This works for rotated storage too, as it acts on corners
    // and not on texture axes.
    if (flippedX_) {
        std::swap(q.uv[0], q.uv[1]);
        std::swap(q.uv[2], q.uv[3]);
    }
    if (flippedY_) {
        std::swap(q.uv[0], q.uv[2]);
        std::swap(q.uv[1], q.uv[3]);
    }
    return q;
}

void Sprite::draw(RenderDevice& device, const AffineTransform& nodeToPixels, uint8_t opacity, const Color3B& color) {
    if (!texture_ || rect_.size.width <= 0 || rect_.size.height <= 0) return;
    quad().draw(device, nodeToPixels, texture_.get(), {color.r, color.g, color.b, opacity});
}

void Sprite::reportMissingPicture(const std::string& name) {
    // Shared by all sprites, so a name asked for again and again is logged once.
    static std::unordered_set<std::string> reported;
    if (reported.insert(name).second) logWarning("missing picture: %s", name.c_str());
}

}  // namespace eng
