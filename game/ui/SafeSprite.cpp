/*
 * Replaces the null of a failed load with an empty sprite, so callers can place and tint the
 * result without a check.
 */
#include "ui/SafeSprite.h"

eng::Sprite* SafeSprite::fromFile(const std::string& file) {
    eng::Sprite* sprite = eng::Sprite::create(file);
    return sprite ? sprite : eng::Sprite::create();
}

eng::Sprite* SafeSprite::fromFrame(const std::string& frame) {
    eng::Sprite* sprite = eng::Sprite::createWithSpriteFrameName(frame);
    return sprite ? sprite : eng::Sprite::create();
}
