/*
 * An instant action that makes its target visible at any time fraction, with Hide as its reverse.
 */
#include "eng/Show.h"

#include "eng/Hide.h"
#include "eng/Node.h"

namespace eng {

Show* Show::create() {
    auto* a = new Show();
    a->autorelease();
    return a;
}

void Show::update(float t) {
    if (target_) target_->setVisible(true);
}

Show* Show::clone() const { return create(); }
ActionInstant* Show::reverse() const { return Hide::create(); }

}  // namespace eng
