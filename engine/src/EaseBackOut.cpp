/*
 * Eases an interval action so that it runs past its end and then settles back onto it.
 */
#include "eng/EaseBackOut.h"

#include "eng/EaseBackIn.h"
#include "eng/Log.h"

namespace eng {

EaseBackOut* EaseBackOut::create(ActionInterval* action) {
    if (!action) {
        logWarning("EaseBackOut: null action");
        return nullptr;
    }
    auto* a = new EaseBackOut();
    a->initWithAction(action);
    a->autorelease();
    return a;
}

float EaseBackOut::curve(float t) {
    constexpr float s = 1.70158f;
    // Shifted to span -1 to 0: t = 0.5 gives 0.25 * 0.35079 + 1, about 1.088.
    t -= 1;
    return t * t * ((s + 1) * t + s) + 1;
}

EaseBackOut* EaseBackOut::clone() const { return create(inner_->clone()); }

ActionEase* EaseBackOut::reverse() const {
    ActionInterval* r = inner_->reverse();
    // Null if the inner action cannot be reversed.
    return r ? EaseBackIn::create(r) : nullptr;
}

}  // namespace eng
