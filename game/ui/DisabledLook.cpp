/*
 * Builds a separate grey-tinted sprite, so the normal picture keeps its colours, and ignores a
 * null item.
 */
#include "ui/DisabledLook.h"

#include "ui/SafeSprite.h"

void DisabledLook::give(eng::MenuItemSprite* item, const std::string& frame) {
    if (!item) return;
    eng::Sprite* greyed = SafeSprite::fromFrame(frame);
    greyed->setColor(kGrey);
    item->setDisabledImage(greyed);
}
