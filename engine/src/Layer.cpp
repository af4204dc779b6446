/*
 * Creates layers that take the Director's window size at init(); a layer whose init() fails is
 * deleted and null returned.
 */
#include "eng/Layer.h"

#include "eng/Director.h"

namespace eng {

Layer* Layer::create() {
    auto* l = new Layer();
    if (!l->init()) {
        delete l;
        return nullptr;
    }
    l->autorelease();
    return l;
}

bool Layer::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

}  // namespace eng
