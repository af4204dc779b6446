/*
 * Eases an interval action so that it reaches its end early, then bounces off it three times, each
 * bounce smaller.
 */
#include "eng/EaseBounceOut.h"

#include "eng/EaseBounceIn.h"
#include "eng/Log.h"

namespace eng {

EaseBounceOut* EaseBounceOut::create(ActionInterval* action) {
    if (!action) {
        logWarning("EaseBounceOut: null action");
        return nullptr;
    }
    auto* a = new EaseBounceOut();
    a->initWithAction(action);
    a->autorelease();
    return a;
}

float EaseBounceOut::curve(float t) {
    constexpr float k = 7.5625f, d = 2.75f;
    // Four parabolas meet at the value 1, where t is 4/11, 8/11 and 10/11. Between those points
    // the value dips to 0.75, 0.9375 and 0.984375.
    if (t < 1 / d) return k * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}

EaseBounceOut* EaseBounceOut::clone() const { return create(inner_->clone()); }

ActionEase* EaseBounceOut::reverse() const {
    ActionInterval* r = inner_->reverse();
    return r ? EaseBounceIn::create(r) : nullptr;
}

}  // namespace eng
