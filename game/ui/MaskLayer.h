#pragma once
#include "eng/LayerColor.h"

namespace eng {
class Event;
class Touch;
}  // namespace eng

// A plain full-window layer over which scenes lay their own guides and dialogs.
class MaskLayer : public eng::LayerColor {
public:
    // Blocks every touch that none of its children takes.
    static MaskLayer* create4b(const eng::Color4B& colour);
    // Transparent and blocking nothing: a container.
    static MaskLayer* create();

    bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    void onTouchEnded(eng::Touch* touch, eng::Event* event);

private:
    MaskLayer() = default;
    static MaskLayer* made(const eng::Color4B& colour);
    void blockTouches();
};
