#include "eng/Hide.h"

#include "eng/Node.h"
#include "eng/Show.h"

namespace eng {

Hide* Hide::create() {
    auto* a = new Hide();
    a->autorelease();
    return a;
}

void Hide::update(float t) {
    if (target_) target_->setVisible(false);
}

Hide* Hide::clone() const { return create(); }
ActionInstant* Hide::reverse() const { return Show::create(); }

}  // namespace eng
