#pragma once
#include "eng/ActionInstant.h"

namespace eng {

// Removes the target from its parent, with cleanup.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create();
    void update(float t) override;
    RemoveSelf* clone() const override;
    RemoveSelf* reverse() const override { return clone(); }
};

}  // namespace eng
