#pragma once
#include "eng/FiniteTimeAction.h"

namespace eng {

// An action done in one go, on the first step (or when its turn comes in a sequence).
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    bool isDone() const override { return done_; }
    void step(float dt) override;
    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override;

protected:
    ActionInstant() = default;

private:
    bool done_ = false;
};

}  // namespace eng
