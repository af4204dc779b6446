/*
 * Moves a node's opacity in a straight line from its value at the start to a fixed target.
 */
#include "eng/FadeTo.h"

#include <algorithm>
#include <cmath>

#include "eng/Node.h"

namespace eng {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    auto* a = new FadeTo();
    a->initWithDuration(duration, opacity);
    a->autorelease();
    return a;
}

bool FadeTo::initWithDuration(float duration, uint8_t opacity) {
    to_ = opacity;
    return ActionInterval::initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at start rather than at creation, so the fade begins from whatever opacity the node has
    // by then.
    from_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (!target_) return;
    // From 255 to 0 at t = 0.5 this gives 127.5, rounded to 128. The clamp matters when t leaves
    // 0..1, since converting an out-of-range float to uint8_t is undefined.
    float o = std::round(from_ + (to_ - from_) * t);
    target_->setOpacity(static_cast<uint8_t>(std::clamp(o, 0.0f, 255.0f)));
}

FadeTo* FadeTo::clone() const { return create(duration_, to_); }

}  // namespace eng
