/*
 * Builds item buttons for the lists and puts the chosen marker on them or takes it off, finding it
 * again by its tag.
 */
#include "dressup/DressMenuItemSprite.h"

#include "eng/Sprite.h"

namespace {
constexpr eng::Vec2 kMarkerPlace{88, 56};
constexpr eng::Vec2 kMarkPlace{140, 28};
constexpr int kMarkerDepth = 10;
}  // namespace

DressMenuItemSprite* DressMenuItemSprite::itemFromNormalSprite(eng::Node* normal, eng::Node* selected,
                                                               eng::Node* disabled, Callback callback,
                                                               TargetClassify classify) {
    auto* item = new DressMenuItemSprite();
    item->initWithNormalSprite(normal, selected, disabled, std::move(callback));
    // Set after the base initialiser, which takes no category; until then it reads kClassUnder.
    item->classify = classify;
    item->autorelease();
    return item;
}

void DressMenuItemSprite::addArraw() {
    eng::Sprite* marker = eng::Sprite::createWithSpriteFrameName("button_choose.png");
    // Without the frame the button simply stays unmarked, and deletArraw then finds nothing to
    // remove.
    if (!marker) return;
    marker->setPosition(kMarkerPlace);
    if (eng::Sprite* mark = eng::Sprite::create("button_choose mark.png")) {
        mark->setPosition(kMarkPlace);
        marker->addChild(mark);
    }
    addChild(marker, kMarkerDepth, kMarkerTag);
}

void DressMenuItemSprite::deletArraw() { removeChildByTag(kMarkerTag, true); }
