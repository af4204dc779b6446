/*
 * Gives a node a callback and a hit area, the two things a menu needs to press it.
 */
#include "eng/MenuItem.h"

#include "eng/RefPtr.h"

namespace eng {

MenuItem* MenuItem::create(Callback callback) {
    auto* item = new MenuItem();
    item->initWithCallback(std::move(callback));
    item->autorelease();
    return item;
}

bool MenuItem::initWithCallback(Callback callback) {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    callback_ = std::move(callback);
    return true;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    // The callback may remove the item (or its whole scene).
    RefPtr<MenuItem> keep(this);
    // The callback may replace callback_ while it runs, so a local copy is called instead.
    Callback callback = callback_;
    callback(this);
}

bool MenuItem::containsWorldPoint(const Vec2& worldPoint) const {
    // Testing in node space lets the plain content rectangle work under the rotation and scale of
    // the item and its ancestors.
    return Rect(Vec2::ZERO, contentSize_).containsPoint(convertToNodeSpace(worldPoint));
}

}  // namespace eng
