#include "ui/StretchedPicture.h"

#include <algorithm>

#include "eng/Sprite.h"

StretchedPicture* StretchedPicture::create(const std::string& file, float height, float cap) {
    auto* picture = new StretchedPicture();
    if (!picture->init(file, height, cap)) {
        delete picture;
        return nullptr;
    }
    picture->autorelease();
    return picture;
}

bool StretchedPicture::init(const std::string& picture, float height, float cap) {
    if (!eng::Node::init()) return false;
    eng::Sprite* whole = eng::Sprite::create(picture);
    if (!whole) return false;
    file = picture;
    const eng::Size drawn = whole->getContentSize();
    cap = std::min(cap, std::min(drawn.height, height) / 2);
    setContentSize({drawn.width, height});
    setCascadeOpacityEnabled(true);
    // Texture rectangles run from the picture's top; the node's points from its foot.
    auto band = [&](float fromTop, float bandHeight, float y, float shownHeight) {
        eng::Sprite* slice = eng::Sprite::create(picture, eng::Rect(0, fromTop, drawn.width, bandHeight));
        if (!slice) return;
        slice->setAnchorPoint({0, 0});
        slice->setPosition(0, y);
        slice->setScaleY(shownHeight / bandHeight);
        addChild(slice);
    };
    band(0, cap, height - cap, cap);
    band(cap, drawn.height - 2 * cap, cap, height - 2 * cap);
    band(drawn.height - cap, cap, 0, cap);
    return true;
}
