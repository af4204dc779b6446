/*
 * Creates one-by-one touch listeners and copies them. A clone is a separate object that takes over
 * the four touch callbacks, the swallow setting and the enabled state.
 */
#include "eng/EventListenerTouchOneByOne.h"

namespace eng {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    auto* l = new EventListenerTouchOneByOne();
    l->autorelease();
    return l;
}

EventListenerTouchOneByOne* EventListenerTouchOneByOne::clone() const {
    auto* l = create();
    l->onTouchBegan = onTouchBegan;
    l->onTouchMoved = onTouchMoved;
    l->onTouchEnded = onTouchEnded;
    l->onTouchCancelled = onTouchCancelled;
    l->swallow_ = swallow_;
    l->setEnabled(isEnabled());
    return l;
}

}  // namespace eng
