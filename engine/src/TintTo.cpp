#include "eng/TintTo.h"

#include <algorithm>
#include <cmath>

#include "eng/Node.h"

namespace eng {
namespace {
uint8_t lerp(uint8_t a, uint8_t b, float t) {
    // Clamping matters when t leaves 0 to 1: from 200 to 250 at t = 1.2 gives 260, which is held
    // at 255.
    return static_cast<uint8_t>(std::clamp(std::round(a + (b - a) * t), 0.0f, 255.0f));
}
}  // namespace

TintTo* TintTo::create(float duration, uint8_t r, uint8_t g, uint8_t b) { return create(duration, Color3B{r, g, b}); }

TintTo* TintTo::create(float duration, const Color3B& color) {
    auto* a = new TintTo();
    a->initWithDuration(duration);
    a->to_ = color;
    a->autorelease();
    return a;
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintTo::update(float t) {
    if (target_) target_->setColor({lerp(from_.r, to_.r, t), lerp(from_.g, to_.g, t), lerp(from_.b, to_.b, t)});
}

TintTo* TintTo::clone() const { return create(duration_, to_); }

}  // namespace eng
