/*
 * Turns the target by delta_ from the angle it has at the start.
 */
#include "eng/RotateBy.h"

#include "eng/Node.h"

namespace eng {

RotateBy* RotateBy::create(float duration, float deltaAngle) {
    auto* a = new RotateBy();
    a->initWithDuration(duration);
    a->delta_ = deltaAngle;
    a->autorelease();
    return a;
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float t) {
    // Each angle is worked out from start_, not from the last one, so errors don't add up, but
    // rotations set elsewhere meanwhile are overwritten.
    if (target_) target_->setRotation(start_ + delta_ * t);
}

RotateBy* RotateBy::clone() const { return create(duration_, delta_); }
RotateBy* RotateBy::reverse() const { return create(duration_, -delta_); }

}  // namespace eng
