#pragma once
#include "eng/ActionEase.h"

namespace eng {

// Pulls back at the start and overshoots at the end.
class EaseBackInOut : public ActionEase {
public:
    static EaseBackInOut* create(ActionInterval* action);
    static float curve(float t);
    float ease(float t) const override { return curve(t); }
    EaseBackInOut* clone() const override;
    ActionEase* reverse() const override;
};

}  // namespace eng
