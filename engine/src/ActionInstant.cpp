#include "eng/ActionInstant.h"

namespace eng {

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float dt) {
    done_ = true;
    update(1);
}

ActionInstant* ActionInstant::reverse() const { return static_cast<ActionInstant*>(Action::reverse()); }

}  // namespace eng
