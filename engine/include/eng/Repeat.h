#pragma once
#include "eng/ActionInterval.h"
#include "eng/RefPtr.h"

namespace eng {

// Runs an action a number of times back to back.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Repeat* clone() const override;
    Repeat* reverse() const override;

private:
    RefPtr<FiniteTimeAction> inner_;
    unsigned times_ = 1;
    unsigned done_ = 0;
    bool innerStarted_ = false;
};

}  // namespace eng
