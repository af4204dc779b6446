#pragma once
#include "eng/Sprite.h"

namespace eng {
class Event;
class Touch;
}  // namespace eng

// One tile of the sliding puzzle; it shows its own piece of the picture and moves itself into the gap.
class ImgNode : public eng::Sprite {
public:
    static constexpr float kTouchSquare = 200.0f;

    // Tile k (1 to 9) starts at grid position k − 1.
    static ImgNode* create(int k);
    bool initWithIndex(int k);

    bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    void onTouchMoved(eng::Touch* touch, eng::Event* event);
    void onTouchEnded(eng::Touch* touch, eng::Event* event);
    void onTouchCancelled(eng::Touch* touch, eng::Event* event);

    bool getIsMove() const;
    void imgNodeMoveTo();
    void changeSubScript(int p) { position = p; }
    bool getIsMatching() const;
    void removeWhiteEdge();

    int correctIndex = 0;
    int position = 0;
    bool touchEnabled = true;
    bool startsClock = true;
    eng::Sprite* picture = nullptr;
    eng::Sprite* whiteEdge = nullptr;

protected:
    ImgNode() = default;

private:
    bool touchIsOnTile(const eng::Touch* touch) const;
};
