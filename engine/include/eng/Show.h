/*
 * An instant action whose reverse is typed ActionInstant, so it need not be a Show.
 */
#pragma once
#include "eng/ActionInstant.h"

namespace eng {

class Show : public ActionInstant {
public:
    static Show* create();
    void update(float t) override;
    Show* clone() const override;
    ActionInstant* reverse() const override;
};

}  // namespace eng
