#pragma once
#include "eng/ActionInterval.h"
#include "eng/RefPtr.h"

namespace eng {

// Runs an inner action with its progress bent by an easing curve.
class ActionEase : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionInterval* getInnerAction() const { return inner_.get(); }
    virtual float ease(float t) const = 0;

protected:
    bool initWithAction(ActionInterval* action);
    RefPtr<ActionInterval> inner_;
};

}  // namespace eng
