#pragma once
#include "eng/FiniteTimeAction.h"

namespace eng {

// An action that runs over its duration. It reaches its end state on the frame in which the whole
// duration has elapsed, counted from the frame after it was started.
class ActionInterval : public FiniteTimeAction {
public:
    // Float frame times add up with rounding; this much short of the end counts as the end.
    static constexpr double TIME_EPSILON = 1e-5;

    void startWithTarget(Node* target) override;
    bool isDone() const override;
    void step(float dt) override;
    double getElapsed() const { return elapsed_; }
    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override;

protected:
    ActionInterval() = default;
    bool initWithDuration(float d);
    double elapsed_ = 0;
};

}  // namespace eng
