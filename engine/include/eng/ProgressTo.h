#pragma once
#include "eng/ActionInterval.h"

namespace eng {

class PercentageTarget;

// From the percentage the target shows when it starts to the given one (0..100). The target must be
// a PercentageTarget.
class ProgressTo : public ActionInterval {
public:
    static ProgressTo* create(float duration, float percent);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ProgressTo* clone() const override;

private:
    float to_ = 0, from_ = 0;
    PercentageTarget* bar_ = nullptr;
};

}  // namespace eng
