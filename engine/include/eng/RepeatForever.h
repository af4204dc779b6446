#pragma once
#include "eng/ActionInterval.h"
#include "eng/RefPtr.h"

namespace eng {

// Runs an action over and over. The time by which a round overshoots its end counts towards the
// next round, so the rounds do not drift against the clock.
class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return false; }
    void step(float dt) override;
    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;

private:
    RefPtr<ActionInterval> inner_;
};

}  // namespace eng
