/*
 * Makes a scene as large as the window is at that moment, placed by its bottom-left corner but
 * with its anchor in the middle.
 */
#include "eng/Scene.h"

#include "eng/Director.h"

namespace eng {

Scene* Scene::create() {
    auto* s = new Scene();
    s->init();
    s->autorelease();
    return s;
}

bool Scene::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

}  // namespace eng
