/*
 * Moves a node from its position at the start of the action to a fixed end point.
 */
#include "eng/MoveTo.h"

#include "eng/Node.h"

namespace eng {

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    auto* a = new MoveTo();
    a->initWithDuration(duration);
    a->end_ = position;
    a->autorelease();
    return a;
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveTo::update(float t) {
    // At t == 1 end_ is used directly, because start + (end - start) can miss it by a rounding
    // error.
    if (target_) target_->setPosition(t == 1 ? end_ : start_ + (end_ - start_) * t);
}

MoveTo* MoveTo::clone() const { return create(duration_, end_); }

}  // namespace eng
