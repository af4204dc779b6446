/*
 * An instant action that acts through update; its reverse may be a different instant action.
 */
#pragma once
#include "eng/ActionInstant.h"

namespace eng {

class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float t) override;
    Hide* clone() const override;
    ActionInstant* reverse() const override;
};

}  // namespace eng
