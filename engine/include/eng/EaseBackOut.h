#pragma once
#include "eng/ActionEase.h"

namespace eng {

// Overshoots the end a little and comes back (overshoot 1.70158).
class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* action);
    static float curve(float t);
    float ease(float t) const override { return curve(t); }
    EaseBackOut* clone() const override;
    ActionEase* reverse() const override;
};

}  // namespace eng
