#pragma once
#include "eng/ActionEase.h"

namespace eng {

// Bounces against the end like a dropped ball.
class EaseBounceOut : public ActionEase {
public:
    static EaseBounceOut* create(ActionInterval* action);
    static float curve(float t);
    float ease(float t) const override { return curve(t); }
    EaseBounceOut* clone() const override;
    ActionEase* reverse() const override;
};

}  // namespace eng
