/*
 * A fade down to opacity 0; clones keep the duration, and the reverse is a FadeIn just as long.
 */
#include "eng/FadeOut.h"

#include "eng/FadeIn.h"

namespace eng {

FadeOut* FadeOut::create(float duration) {
    auto* a = new FadeOut();
    a->initWithDuration(duration, 0);
    a->autorelease();
    return a;
}

FadeOut* FadeOut::clone() const { return create(duration_); }
FadeTo* FadeOut::reverse() const { return FadeIn::create(duration_); }

}  // namespace eng
