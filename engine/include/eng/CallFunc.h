/*
 * Runs a stored callback, taking no time, as an instant action.
 */
#pragma once
#include <functional>

#include "eng/ActionInstant.h"

namespace eng {

// Calls any callable, optionally with the target.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> callback);
    static CallFunc* create(std::function<void(Node*)> callback);
    void update(float t) override;
    CallFunc* clone() const override;
    // A call has no opposite, so reversing gives a copy that makes the same call.
    CallFunc* reverse() const override { return clone(); }

private:
    std::function<void(Node*)> callback_;
};

}  // namespace eng
