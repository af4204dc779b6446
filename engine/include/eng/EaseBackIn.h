#pragma once
#include "eng/ActionEase.h"

namespace eng {

// Pulls back a little before moving (overshoot 1.70158).
class EaseBackIn : public ActionEase {
public:
    static EaseBackIn* create(ActionInterval* action);
    static float curve(float t);
    float ease(float t) const override { return curve(t); }
    EaseBackIn* clone() const override;
    ActionEase* reverse() const override;
};

}  // namespace eng
