#include "ui/BoMenu.h"

#include "eng/EventListenerTouchOneByOne.h"
#include "eng/Log.h"
#include "eng/MenuItem.h"
#include "eng/RefPtr.h"
#include "eng/ScrollView.h"
#include "eng/Touch.h"
#include "ui/SceneKit.h"

BoMenu* BoMenu::create() { return createWithArray({}); }

BoMenu* BoMenu::createWithArray(const std::vector<eng::MenuItem*>& items) {
    return SceneKit::create(new BoMenu(), &BoMenu::initWithArray, items);
}

bool BoMenu::initWithArray(const std::vector<eng::MenuItem*>& items) {
    if (!eng::Menu::initWithArray(items)) return false;
    touchListener_->setSwallowTouches(false);
    return true;
}

// For an unscaled menu with its origin at y 100, a press at 300 converts to 200, then 100. If list
// and finger both move up 20, release gives 320 - 120 = 200, then 80: the points differ by 20 and
// the button stays quiet. One conversion would give 200 both times.
eng::Vec2 BoMenu::doublyConverted(const eng::Touch* touch) const {
    return convertToNodeSpace(convertToNodeSpace(touch->getLocation()));
}

bool BoMenu::isInsideClippingViews(const eng::Touch* touch) const {
    for (const eng::Node* n = getParent(); n; n = n->getParent()) {
        const auto* view = dynamic_cast<const eng::ScrollView*>(n);
        if (!view || !view->isClippingToBounds()) continue;
        const eng::Size& size = view->getViewSize();
        if (!eng::Rect(0, 0, size.width, size.height).containsPoint(view->convertTouchToNodeSpace(touch))) return false;
    }
    return true;
}

bool BoMenu::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    beginPoint = doublyConverted(touch);
    // A button scrolled out of its list is clipped away: it is not there to be pressed.
    if (!isInsideClippingViews(touch)) return false;
    return eng::Menu::onTouchBegan(touch, event);
}

void BoMenu::onTouchMoved(eng::Touch* touch, eng::Event* event) {
    if (state_ != State::TRACKING_TOUCH) {
        eng::logWarning("[Menu ccTouchMoved] -- invalid state");
        return;
    }
    eng::Menu::onTouchMoved(touch, event);
}

void BoMenu::onTouchEnded(eng::Touch* touch, eng::Event* event) {
    if (state_ != State::TRACKING_TOUCH) eng::logWarning("[Menu ccTouchEnded] -- invalid state");
    // The button's callback may remove this menu or the item, so both are held until the call
    // returns. The tracking state is reset before activate, so the callback finds the menu
    // waiting.
    eng::RefPtr<BoMenu> keep(this);
    eng::RefPtr<eng::MenuItem> item(trackedItem());
    selectedItem_ = nullptr;
    state_ = State::WAITING;
    if (!item) return;
    item->unselected();
    if (beginPoint.distance(doublyConverted(touch)) < kReleaseDistance) item->activate();
}

void BoMenu::onTouchCancelled(eng::Touch* touch, eng::Event* event) {
    if (state_ != State::TRACKING_TOUCH) eng::logWarning("[Menu ccTouchCancelled] -- invalid state");
    stopTracking();
}
