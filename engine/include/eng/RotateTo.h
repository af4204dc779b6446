#pragma once
#include "eng/ActionInterval.h"

namespace eng {

// Turns to an angle the shorter way round (degrees, clockwise positive).
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float angle);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* clone() const override;

private:
    float end_ = 0, start_ = 0, diff_ = 0;
};

}  // namespace eng
