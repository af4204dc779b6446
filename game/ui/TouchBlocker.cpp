/*
 * Attaches a swallowing touch listener to a layer. A touch is swallowed only when `began` returns
 * true, and `ended` follows only for such a touch.
 */
#include "ui/TouchBlocker.h"

#include <utility>

#include "eng/Director.h"
#include "eng/EventDispatcher.h"
#include "eng/EventListenerTouchOneByOne.h"

eng::EventListenerTouchOneByOne* TouchBlocker::attach(eng::Node* layer, Began began, Ended ended) {
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = std::move(began);
    listener->onTouchEnded = std::move(ended);
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
    return listener;
}
