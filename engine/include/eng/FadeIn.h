#pragma once
#include "eng/FadeTo.h"

namespace eng {

// To full opacity, from the opacity the target has when it starts.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override;
    FadeTo* reverse() const override;
};

}  // namespace eng
