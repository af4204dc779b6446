/*
 * Turns the target to an angle by the shorter way round.
 */
#include "eng/RotateTo.h"

#include <cmath>

#include "eng/Node.h"

namespace eng {

RotateTo* RotateTo::create(float duration, float angle) {
    auto* a = new RotateTo();
    a->initWithDuration(duration);
    a->end_ = angle;
    a->autorelease();
    return a;
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
    // From 350 to 10 the difference of -340 becomes 20, so the turn passes 360 and ends at 370,
    // the same direction as 10.
    diff_ = std::remainder(end_ - start_, 360.0f);  // in [-180, 180]
}

void RotateTo::update(float t) {
    if (target_) target_->setRotation(t == 1 ? start_ + diff_ : start_ + diff_ * t);
}

RotateTo* RotateTo::clone() const { return create(duration_, end_); }

}  // namespace eng
