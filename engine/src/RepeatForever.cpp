/*
 * Restarts an inner action each time it is done, until this action is stopped; having no end, it
 * drives the inner action by step() rather than update().
 */
#include "eng/RepeatForever.h"

#include "eng/Log.h"

namespace eng {

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) {
        logWarning("RepeatForever: null action");
        return nullptr;
    }
    auto* r = new RepeatForever();
    r->inner_ = action;
    r->autorelease();
    return r;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    if (target_) inner_->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    inner_->step(dt);
    while (target_ && inner_->isDone()) {
        // Time past the end goes to the next round, so rounds don't drift: 1.05 seconds into a
        // 1-second round, the next one gets 0.05.
        double excess = inner_->getElapsed() - inner_->getDuration();
        inner_->startWithTarget(target_);
        // A round of no length would spin here for ever: one round a frame is enough.
        if (inner_->getDuration() <= 0) return;
        inner_->step(static_cast<float>(excess));
    }
}

RepeatForever* RepeatForever::clone() const { return create(inner_->clone()); }

RepeatForever* RepeatForever::reverse() const {
    ActionInterval* r = inner_->reverse();
    return r ? create(r) : nullptr;
}

}  // namespace eng
