#pragma once
#include "eng/ActionEase.h"

namespace eng {

// Slow start and end along half a cosine wave.
class EaseSineInOut : public ActionEase {
public:
    static EaseSineInOut* create(ActionInterval* action);
    static float curve(float t);
    float ease(float t) const override { return curve(t); }
    EaseSineInOut* clone() const override;
    ActionEase* reverse() const override;
};

}  // namespace eng
