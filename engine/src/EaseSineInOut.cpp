#include "eng/EaseSineInOut.h"

#include <cmath>
#include <numbers>

#include "eng/Log.h"

namespace eng {

EaseSineInOut* EaseSineInOut::create(ActionInterval* action) {
    if (!action) {
        logWarning("EaseSineInOut: null action");
        return nullptr;
    }
    auto* a = new EaseSineInOut();
    a->initWithAction(action);
    a->autorelease();
    return a;
}

float EaseSineInOut::curve(float t) { return -0.5f * (std::cos(std::numbers::pi_v<float> * t) - 1); }

EaseSineInOut* EaseSineInOut::clone() const { return create(inner_->clone()); }

ActionEase* EaseSineInOut::reverse() const {
    ActionInterval* r = inner_->reverse();
    // Symmetric, so the same curve serves backwards.
    return r ? EaseSineInOut::create(r) : nullptr;
}

}  // namespace eng
