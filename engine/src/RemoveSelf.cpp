/*
 * Takes the target out of its parent on update, whatever t is, so create sets no duration.
 */
#include "eng/RemoveSelf.h"

#include "eng/Node.h"

namespace eng {

RemoveSelf* RemoveSelf::create() {
    auto* a = new RemoveSelf();
    a->autorelease();
    return a;
}

void RemoveSelf::update(float t) {
    if (target_) target_->removeFromParentAndCleanup(true);
}

RemoveSelf* RemoveSelf::clone() const { return create(); }

}  // namespace eng
