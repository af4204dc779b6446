/*
 * Builds delays whose reverse is the same as a clone: a new one of equal length.
 */
#include "eng/DelayTime.h"

namespace eng {

DelayTime* DelayTime::create(float duration) {
    auto* a = new DelayTime();
    a->initWithDuration(duration);
    a->autorelease();
    return a;
}

DelayTime* DelayTime::clone() const { return create(duration_); }
DelayTime* DelayTime::reverse() const { return create(duration_); }

}  // namespace eng
