/*
 * Moves a target's percentage in a straight line from its value at the start to to_; a target that
 * is no PercentageTarget gets a warning and is left alone.
 */
#include "eng/ProgressTo.h"

#include "eng/Log.h"
#include "eng/Node.h"
#include "eng/PercentageTarget.h"

namespace eng {

ProgressTo* ProgressTo::create(float duration, float percent) {
    auto* a = new ProgressTo();
    a->initWithDuration(duration);
    a->to_ = percent;
    a->autorelease();
    return a;
}

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    bar_ = dynamic_cast<PercentageTarget*>(target);
    if (!bar_) {
        logWarning("ProgressTo: the target shows no percentage");
        return;
    }
    from_ = bar_->getPercentage();
}

void ProgressTo::update(float t) {
    // Uses to_ itself at t == 1, so rounding can't leave the bar short.
    if (target_ && bar_) bar_->setPercentage(t == 1 ? to_ : from_ + (to_ - from_) * t);
}

ProgressTo* ProgressTo::clone() const { return create(duration_, to_); }

}  // namespace eng
