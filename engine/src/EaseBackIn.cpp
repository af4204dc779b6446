/*
 * Eases an interval action so that it first pulls back behind its start, then speeds up towards
 * the end.
 */
#include "eng/EaseBackIn.h"

#include "eng/EaseBackOut.h"
#include "eng/Log.h"

namespace eng {

EaseBackIn* EaseBackIn::create(ActionInterval* action) {
    if (!action) {
        logWarning("EaseBackIn: null action");
        return nullptr;
    }
    auto* a = new EaseBackIn();
    a->initWithAction(action);
    a->autorelease();
    return a;
}

float EaseBackIn::curve(float t) {
    constexpr float s = 1.70158f;
    // Negative early on: t = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088.
    return t * t * ((s + 1) * t - s);
}

EaseBackIn* EaseBackIn::clone() const { return create(inner_->clone()); }

ActionEase* EaseBackIn::reverse() const {
    ActionInterval* r = inner_->reverse();
    // Playing backwards needs the mirrored curve, which is EaseBackOut.
    return r ? EaseBackOut::create(r) : nullptr;
}

}  // namespace eng
