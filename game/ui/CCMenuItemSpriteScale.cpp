/*
 * Answers press and release with a short scale animation on top of the engine's own picture
 * change. Both handlers go through scaleTo, and a stored scale of 0 falls back to the default; a
 * disabled item ignores both.
 */
#include "ui/CCMenuItemSpriteScale.h"

#include "eng/ScaleTo.h"

CCMenuItemSpriteScale* CCMenuItemSpriteScale::itemFromNormalSprite(eng::Node* normal, eng::Node* selected,
                                                                   eng::Node* disabled, Callback callback) {
    auto* item = new CCMenuItemSpriteScale();
    item->initWithNormalSprite(normal, selected, disabled, std::move(callback));
    item->autorelease();
    return item;
}

void CCMenuItemSpriteScale::scaleTo(float scale) {
    // A release within the 0.05 s of a press would otherwise leave two scalings running against
    // each other.
    stopActionByTag(kScaleActionTag);
    eng::Action* action = eng::ScaleTo::create(kScaleSeconds, scale);
    action->setTag(kScaleActionTag);
    runAction(action);
}

void CCMenuItemSpriteScale::selected() {
    if (!isEnabled()) return;
    eng::MenuItemSprite::selected();
    scaleTo(pressedScale != 0 ? pressedScale : kDefaultPressedScale);
}

void CCMenuItemSpriteScale::unselected() {
    if (!isEnabled()) return;
    eng::MenuItemSprite::unselected();
    scaleTo(normalScale != 0 ? normalScale : kDefaultNormalScale);
}
