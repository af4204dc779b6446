/*
 * Wraps an interval action and feeds it eased time; the wrapper keeps the clock and the inner
 * action gets only update calls.
 */
#include "eng/ActionEase.h"

namespace eng {

bool ActionEase::initWithAction(ActionInterval* action) {
    inner_ = action;
    return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    if (target_) inner_->stop();
    ActionInterval::stop();
}

// Skips the curve at exactly 1, so rounding there cannot leave the inner action short of its end.
void ActionEase::update(float t) { inner_->update(t == 1 ? 1 : ease(t)); }

}  // namespace eng
