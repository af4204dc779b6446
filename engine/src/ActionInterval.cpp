#include "eng/ActionInterval.h"

#include <algorithm>

namespace eng {

bool ActionInterval::initWithDuration(float d) {
    duration_ = std::max(0.0f, d);
    elapsed_ = 0;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
}

bool ActionInterval::isDone() const { return elapsed_ + TIME_EPSILON >= duration_; }

void ActionInterval::step(float dt) {
    elapsed_ += dt;
    // Half a second into a 2 s action gives 0.25. With a duration of 0, isDone already holds at an
    // elapsed time of 0, so nothing is divided by it.
    float t = isDone() ? 1.0f : static_cast<float>(std::max(0.0, elapsed_ / duration_));
    update(t);
}

ActionInterval* ActionInterval::reverse() const { return static_cast<ActionInterval*>(Action::reverse()); }

}  // namespace eng
