#include "dressup/ItemListSlide.h"

#include <utility>

#include "dressup/finalyScrollviewLayer.h"
#include "eng/CallFunc.h"
#include "eng/Director.h"
#include "eng/EventDispatcher.h"
#include "eng/EventListenerTouchOneByOne.h"
#include "eng/Menu.h"
#include "eng/MoveTo.h"
#include "eng/Sequence.h"
#include "eng/Sprite.h"
#include "eng/Touch.h"
#include "ui/Layout.h"

namespace {

constexpr float kPanelRight = 224;
constexpr float kPanelHeight = 888;
constexpr float kPanelDrop = 506;
constexpr int kListZ = 2;

}  // namespace

void ItemListSlide::setPanel(eng::Sprite* categoryPanel, eng::Menu* categoryMenu) {
    panel = categoryPanel;
    menu = categoryMenu;
}

void ItemListSlide::backOnTouchBeside(std::function<void()> back) {
    eng::EventListenerTouchOneByOne* listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this, back = std::move(back)](eng::Touch* touch, eng::Event*) {
        const eng::Size win = Layout::winSize();
        const float top = win.height - panel->getContentSize().height;
        const eng::Rect beside(win.width - kPanelRight, top, kPanelRight, kPanelHeight);
        if (!beside.containsPoint(touch->getLocation())) back();
        return false;
    };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
}

eng::Vec2 ItemListSlide::panelShown() const { return {Layout::winSize().width, Layout::winSize().height - kPanelDrop}; }

eng::Vec2 ItemListSlide::panelHidden() const {
    return {hiddenWidths * Layout::winSize().width, Layout::winSize().height - kPanelDrop};
}

eng::Vec2 ItemListSlide::listHidden() { return {1.3f * Layout::winSize().width, 0}; }

void ItemListSlide::open(int list, std::function<void()> done) {
    depth += 1;
    menu->setEnabled(false);
    panel->runAction(eng::MoveTo::create(kSeconds, panelHidden()));
    itemList = finalyScrollviewLayer::create();
    itemList->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE);
    itemList->setPosition(0.3f * Layout::winSize().width, 0);
    itemList->initWithScrollNum(list);
    scene->addChild(itemList, kListZ);
    itemList->runAction(eng::Sequence::create(eng::MoveTo::create(kSeconds, {0, 0}), eng::CallFunc::create([done] {
                                                  if (done) done();
                                              })));
}

// A second back while the list slides out restarts the slide rather than closing twice.
void ItemListSlide::close(std::function<void()> done) {
    finalyScrollviewLayer* list = itemList;
    // Needs a list, so ask isOpen first. Stopping a slide in progress drops its done callback with
    // it.
    list->stopAllActions();
    auto removed = eng::CallFunc::create([this, list, done] {
        list->removeFromParent();
        // A list opened meanwhile keeps its place: only the one that slid out is forgotten.
        if (itemList == list) itemList = nullptr;
        // Set rather than counted down, so that repeated closes cannot take it below 1.
        depth = 1;
        if (done) done();
    });
    list->runAction(eng::Sequence::create(eng::MoveTo::create(kSeconds, listHidden()), removed));
    panel->stopAllActions();
    panel->runAction(eng::Sequence::create(eng::MoveTo::create(kSeconds, panelShown()),
                                           eng::CallFunc::create([this] { menu->setEnabled(true); })));
}
