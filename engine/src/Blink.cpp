/*
 * Switches a node's visibility on and off over the duration, then restores on stop what it was at
 * the start.
 */
#include "eng/Blink.h"

#include <algorithm>
#include <cmath>

#include "eng/Node.h"

namespace eng {

Blink* Blink::create(float duration, int times) {
    auto* a = new Blink();
    a->initWithDuration(duration);
    a->times_ = std::max(1, times);
    a->autorelease();
    return a;
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    wasVisible_ = target->isVisible();
}

void Blink::stop() {
    if (target_) target_->setVisible(wasVisible_);
    ActionInterval::stop();
}

void Blink::update(float t) {
    if (!target_) return;
    // Each slice hides the node for its first half and shows it for the second: with times_ at 2,
    // t = 0.1 hides and t = 0.3 shows.
    float slice = 1.0f / times_;
    target_->setVisible(std::fmod(t, slice) > slice / 2);
}

Blink* Blink::clone() const { return create(duration_, times_); }
Blink* Blink::reverse() const { return clone(); }

}  // namespace eng
