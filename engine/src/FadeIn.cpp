/*
 * A fade to full opacity, 255; clones keep the duration, and the reverse is a FadeOut just as
 * long.
 */
#include "eng/FadeIn.h"

#include "eng/FadeOut.h"

namespace eng {

FadeIn* FadeIn::create(float duration) {
    auto* a = new FadeIn();
    a->initWithDuration(duration, 255);
    a->autorelease();
    return a;
}

FadeIn* FadeIn::clone() const { return create(duration_); }
FadeTo* FadeIn::reverse() const { return FadeOut::create(duration_); }

}  // namespace eng
