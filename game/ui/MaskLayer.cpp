/*
 * Makes an autoreleased colour layer in two forms: create4b puts a touch blocker on it, create
 * leaves it clear and passive. Both go through made, which deletes a layer that fails to
 * initialise and returns null.
 */
#include "ui/MaskLayer.h"

#include "eng/Log.h"
#include "ui/TouchBlocker.h"

MaskLayer* MaskLayer::made(const eng::Color4B& colour) {
    auto* mask = new MaskLayer();
    if (!mask->initWithColor(colour)) {
        delete mask;
        return nullptr;
    }
    mask->autorelease();
    return mask;
}

MaskLayer* MaskLayer::create4b(const eng::Color4B& colour) {
    MaskLayer* mask = made(colour);
    if (!mask) return nullptr;
    mask->blockTouches();
    eng::log("maskLayer 已运行");
    return mask;
}

MaskLayer* MaskLayer::create() { return made(eng::Color4B{0, 0, 0, 0}); }

void MaskLayer::blockTouches() {
    TouchBlocker::attach(
        this, [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); },
        [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); });
}

// Returning true claims the touch, so it ends here without any effect.
bool MaskLayer::onTouchBegan(eng::Touch*, eng::Event*) { return true; }

void MaskLayer::onTouchEnded(eng::Touch*, eng::Event*) {}
