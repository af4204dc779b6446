#pragma once
#include "eng/FadeTo.h"

namespace eng {

// To transparent, from the opacity the target has when it starts.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override;
    FadeTo* reverse() const override;
};

}  // namespace eng
