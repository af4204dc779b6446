/*
 * Runs an inner action times_ times within one duration of inner length times times_. update()
 * works out from t which round is due and finishes the rounds passed on the way, so none is
 * skipped in a long frame.
 */
#include "eng/Repeat.h"

#include "eng/Log.h"

namespace eng {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    if (!action) {
        logWarning("Repeat: null action");
        return nullptr;
    }
    auto* r = new Repeat();
    r->inner_ = action;
    r->times_ = times;
    r->initWithDuration(action->getDuration() * times);
    r->autorelease();
    return r;
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    done_ = 0;
    innerStarted_ = false;
}

void Repeat::stop() {
    if (innerStarted_) inner_->stop();
    innerStarted_ = false;
    ActionInterval::stop();
}

void Repeat::update(float t) {
    const double now = t * duration_;
    const double each = inner_->getDuration();
    // With three rounds of 2 seconds, t = 0.5 gives now = 3: round 0 is finished, then round 1
    // gets (3 - 2) / 2 = 0.5. At t = 1 the remaining rounds finish, whatever the rounding.
    while (target_ && done_ < times_) {
        if (!innerStarted_) {
            inner_->startWithTarget(target_);
            innerStarted_ = true;
        }
        double start = each * done_;
        if (t < 1 && now + TIME_EPSILON < start + each) {
            inner_->update(static_cast<float>((now - start) / each));
            return;
        }
        inner_->update(1);
        if (!target_) return;
        inner_->stop();
        innerStarted_ = false;
        ++done_;
    }
}

Repeat* Repeat::clone() const { return create(inner_->clone(), times_); }

Repeat* Repeat::reverse() const {
    FiniteTimeAction* r = inner_->reverse();
    return r ? create(r, times_) : nullptr;
}

}  // namespace eng
