/*
 * Runs a callback as an action; one without arguments is wrapped to ignore the node, so both kinds
 * share one path.
 */
#include "eng/CallFunc.h"

#include "eng/Node.h"
#include "eng/RefPtr.h"

namespace eng {

CallFunc* CallFunc::create(std::function<void()> callback) {
    return create(std::function<void(Node*)>([cb = std::move(callback)](Node*) {
        // The wrapper around it is never empty, so an empty callback must be caught here.
        if (cb) cb();
    }));
}

CallFunc* CallFunc::create(std::function<void(Node*)> callback) {
    auto* a = new CallFunc();
    a->callback_ = std::move(callback);
    a->autorelease();
    return a;
}

void CallFunc::update(float t) {
    if (!callback_) return;
    // The callback may stop this action and release everything holding it.
    RefPtr<CallFunc> self(this);
    // Calling a copy keeps the function intact if callback_ changes meanwhile.
    auto callback = callback_;
    callback(target_);
}

CallFunc* CallFunc::clone() const { return create(callback_); }

}  // namespace eng
