/*
 * Lays out a set of menu items and turns one finger's touch into a press on one of them. A touch
 * that begins on an item moves the menu from WAITING to TRACKING_TOUCH; moves shift the highlight,
 * and the end activates the item under the finger. A cancelled touch or leaving the stage only
 * clears the highlight. Every path that ends tracking resets both selectedItem_ and state_, since
 * a menu left in TRACKING_TOUCH would refuse all new touches.
 */
#include "eng/Menu.h"

#include <algorithm>

#include "eng/Director.h"
#include "eng/EventDispatcher.h"
#include "eng/EventListenerTouchOneByOne.h"
#include "eng/MenuItem.h"
#include "eng/RefPtr.h"
#include "eng/Touch.h"

namespace eng {

Menu* Menu::create() { return createWithArray({}); }

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    auto* menu = new Menu();
    if (!menu->initWithArray(items)) {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

bool Menu::init() { return initWithArray({}); }

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    Size win = Director::getInstance()->getWinSize();
    setPosition(win.width / 2, win.height / 2);
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    int z = 0;
    // Null entries are skipped without using up a z value, so later items are drawn above earlier
    // ones and are hit first.
    for (MenuItem* item : items)
        if (item) addChild(item, z++);
    touchListener_ = EventListenerTouchOneByOne::create();
    touchListener_->setSwallowTouches(true);
    // The listener holds a plain this pointer. It is registered with the menu as its target, and
    // the Node destructor removes listeners by target.
    touchListener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    touchListener_->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    touchListener_->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    touchListener_->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_, this);
    return true;
}

bool Menu::isShownOnScreen() const {
    // A hidden ancestor does not change this node's own flag, so the whole parent chain has to be
    // checked.
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

MenuItem* Menu::getItemForTouch(Touch* touch) {
    auto children = sortedChildren();
    // Walks the drawing order backwards, so where items overlap the topmost one gets the touch.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(touch->getLocation()))
            return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch, Event* event) {
    // A second finger is refused while the first is tracked. Returning false means the menu does
    // not claim the touch.
    if (state_ != State::WAITING || !enabled_ || !isShownOnScreen()) return false;
    selectedItem_ = getItemForTouch(touch);
    if (!selectedItem_) return false;
    state_ = State::TRACKING_TOUCH;
    selectedItem_->selected();
    return true;
}

MenuItem* Menu::trackedItem() const {
    // The item may have been taken out of the menu (and destroyed) while the finger was down.
    bool present = std::find(children_.begin(), children_.end(), selectedItem_) != children_.end();
    // Only the pointer value is compared, so a destroyed item is not dereferenced here.
    return present ? selectedItem_ : nullptr;
}

void Menu::onTouchMoved(Touch* touch, Event* event) {
    if (state_ != State::TRACKING_TOUCH) return;
    MenuItem* under = getItemForTouch(touch);
    MenuItem* tracked = trackedItem();
    // Sliding off all items makes under null, which clears the highlight but keeps tracking;
    // sliding back on selects again.
    if (under == tracked) return;
    if (tracked) tracked->unselected();
    selectedItem_ = under;
    if (selectedItem_) selectedItem_->selected();
}

void Menu::onTouchEnded(Touch* touch, Event* event) {
    if (state_ != State::TRACKING_TOUCH) return;
    // The callback run by activate() may drop the last other reference to this menu, so it is
    // retained until the method returns.
    RefPtr<Menu> keep(this);
    // Lifting the finger counts as a last move to where it was lifted.
    RefPtr<MenuItem> chosen(getItemForTouch(touch));
    if (MenuItem* tracked = trackedItem(); tracked && tracked != chosen.get()) tracked->unselected();
    // Tracking is closed before the callback runs, so the callback finds the menu ready for a new
    // touch.
    selectedItem_ = nullptr;
    state_ = State::WAITING;
    if (!chosen) return;
    chosen->unselected();
    chosen->activate();
}

void Menu::onTouchCancelled(Touch* touch, Event* event) { stopTracking(); }

void Menu::stopTracking() {
    if (MenuItem* tracked = trackedItem()) tracked->unselected();
    selectedItem_ = nullptr;
    state_ = State::WAITING;
}

void Menu::onExit() {
    // Leaving with a finger down must not keep an item highlighted or the state stuck when the
    // menu is shown again.
    stopTracking();
    Layer::onExit();
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    // Starting at -padding cancels the one gap too many that the loop adds. Heights 40 and 20 with
    // padding 10 give 70, so y starts at 35 and the centres land at 15 and -25.
    float height = -padding;
    for (Node* c : children_) height += c->getContentSize().height * c->getScaleY() + padding;
    float y = height / 2;
    for (Node* c : sortedChildren()) {
        float h = c->getContentSize().height * c->getScaleY();
        c->setPosition(0, y - h / 2);
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    float width = -padding;
    for (Node* c : children_) width += c->getContentSize().width * c->getScaleX() + padding;
    // Runs left to right: widths 40 and 20 with padding 10 span -35 to 35, with centres at -15 and
    // 25.
    float x = -width / 2;
    for (Node* c : sortedChildren()) {
        float w = c->getContentSize().width * c->getScaleX();
        c->setPosition(x + w / 2, 0);
        x += w + padding;
    }
}

}  // namespace eng
