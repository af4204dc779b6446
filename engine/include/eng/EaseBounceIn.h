#pragma once
#include "eng/ActionEase.h"

namespace eng {

// Bounces off the start, the mirror image of EaseBounceOut.
class EaseBounceIn : public ActionEase {
public:
    static EaseBounceIn* create(ActionInterval* action);
    static float curve(float t);
    float ease(float t) const override { return curve(t); }
    EaseBounceIn* clone() const override;
    ActionEase* reverse() const override;
};

}  // namespace eng
