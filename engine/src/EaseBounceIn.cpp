#include "eng/EaseBounceIn.h"

#include "eng/EaseBounceOut.h"
#include "eng/Log.h"

namespace eng {

EaseBounceIn* EaseBounceIn::create(ActionInterval* action) {
    if (!action) {
        logWarning("EaseBounceIn: null action");
        return nullptr;
    }
    auto* a = new EaseBounceIn();
    a->initWithAction(action);
    a->autorelease();
    return a;
}

float EaseBounceIn::curve(float t) { return 1 - EaseBounceOut::curve(1 - t); }

EaseBounceIn* EaseBounceIn::clone() const { return create(inner_->clone()); }

ActionEase* EaseBounceIn::reverse() const {
    ActionInterval* r = inner_->reverse();
    return r ? EaseBounceOut::create(r) : nullptr;
}

}  // namespace eng
