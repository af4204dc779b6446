/*
 * Eases an interval action with an overshoot at both ends, joining two half-size curves in the
 * middle.
 */
#include "eng/EaseBackInOut.h"

#include "eng/Log.h"

namespace eng {

EaseBackInOut* EaseBackInOut::create(ActionInterval* action) {
    if (!action) {
        logWarning("EaseBackInOut: null action");
        return nullptr;
    }
    auto* a = new EaseBackInOut();
    a->initWithAction(action);
    a->autorelease();
    return a;
}

float EaseBackInOut::curve(float t) {
    constexpr float s = 1.70158f * 1.525f;
    t *= 2;
    // Covers t below 0.5, doubled to span 0 to 1: t = 0.25 gives about -0.1.
    if (t < 1) return 0.5f * (t * t * ((s + 1) * t - s));
    t -= 2;
    return 0.5f * (t * t * ((s + 1) * t + s) + 2);
}

EaseBackInOut* EaseBackInOut::clone() const { return create(inner_->clone()); }

ActionEase* EaseBackInOut::reverse() const {
    ActionInterval* r = inner_->reverse();
    // The curve is symmetric about its midpoint, so its mirror is the same type.
    return r ? EaseBackInOut::create(r) : nullptr;
}

}  // namespace eng
