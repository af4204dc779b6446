#include "eng/ProgressTimer.h"

#include <algorithm>

namespace eng {

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    auto* timer = new ProgressTimer();
    if (!timer->initWithSprite(sprite)) {
        delete timer;
        return nullptr;
    }
    timer->autorelease();
    return timer;
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    if (!sprite) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    sprite_ = sprite;
    setContentSize(sprite ? sprite->getContentSize() : Size::ZERO);
}

void ProgressTimer::setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.0f, 100.0f); }

std::string ProgressTimer::getPictureName() const { return sprite_ ? sprite_->getPictureName() : std::string(); }

void ProgressTimer::draw(RenderDevice& device, const AffineTransform& nodeToPixels, uint8_t opacity,
                         const Color3B& color) {
    if (!sprite_ || !sprite_->getTexture() || percentage_ <= 0) return;
    const float alpha = percentage_ / 100;
    const Size size = contentSize_;
    // A rate of 0 shows the whole axis at any percentage above 0, and a rate of 1 shrinks it
    // fully; mid is the point the bar grows from. With mid 0.5, rate 1, alpha 0.5 and length 100,
    // shown is 0.5 and the span runs from 25 to 75.
    auto span = [alpha](float mid, float rate, float length, float& from, float& to) {
        float shown = 1 - rate + rate * alpha;  // fraction of the axis that shows
        from = mid * (1 - shown) * length;
        to = from + shown * length;
    };
    float x0, x1, y0, y1;
    span(std::clamp(midpoint_.x, 0.0f, 1.0f), std::clamp(barChangeRate_.x, 0.0f, 1.0f), size.width, x0, x1);
    span(std::clamp(midpoint_.y, 0.0f, 1.0f), std::clamp(barChangeRate_.y, 0.0f, 1.0f), size.height, y0, y1);
    const Color3B& own = sprite_->getColor();
    Color4B tint{static_cast<uint8_t>(color.r * own.r / 255), static_cast<uint8_t>(color.g * own.g / 255),
                 static_cast<uint8_t>(color.b * own.b / 255),
                 static_cast<uint8_t>(opacity * sprite_->getOpacity() / 255)};
    sprite_->quad().cropped(x0, y0, x1, y1).draw(device, nodeToPixels, sprite_->getTexture(), tint);
}

}  // namespace eng
