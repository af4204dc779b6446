/*
 * Moves a node by a fixed offset from wherever it stands when the action starts.
 */
#include "eng/MoveBy.h"

#include "eng/Node.h"

namespace eng {

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    auto* a = new MoveBy();
    a->initWithDuration(duration);
    a->delta_ = delta;
    a->autorelease();
    return a;
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveBy::update(float t) {
    // Computed from start_ rather than added step by step, so rounding does not build up and
    // outside moves are overwritten.
    if (target_) target_->setPosition(start_ + delta_ * t);
}

MoveBy* MoveBy::clone() const { return create(duration_, delta_); }
MoveBy* MoveBy::reverse() const { return create(duration_, -delta_); }

}  // namespace eng
