/*
 * An interval action that declares no start or update step of its own.
 */
#pragma once
#include "eng/ActionInterval.h"

namespace eng {

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    DelayTime* clone() const override;
    DelayTime* reverse() const override;
};

}  // namespace eng
