#pragma once
#include "eng/Node.h"

namespace eng {

class Event;
class Touch;

// A full-window node that ignores its anchor; the usual base of the game's screens and panels.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;

    // Handlers a layer's own touch listener can be bound to; the layer registers none by itself.
    virtual bool onTouchBegan(Touch* touch, Event* event) { return false; }
    virtual void onTouchMoved(Touch* touch, Event* event) {}
    virtual void onTouchEnded(Touch* touch, Event* event) {}
    virtual void onTouchCancelled(Touch* touch, Event* event) {}

protected:
    Layer() = default;
};

}  // namespace eng
