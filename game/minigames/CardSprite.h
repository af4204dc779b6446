#pragma once
#include "eng/RefPtr.h"
#include "eng/Sprite.h"

namespace eng {
class FiniteTimeAction;
}

// A card with two faces: the back shows, the front (hidden) turns in as the back turns away.
class CardSprite : public eng::Sprite {
public:
    static constexpr int kFrontTag = 1;
    static constexpr int kBackTag = 2;

    static CardSprite* create(eng::Sprite* front, eng::Sprite* back, float duration);
    bool initWithFaces(eng::Sprite* front, eng::Sprite* back, float duration);

    void openCard();

private:
    CardSprite() = default;

    eng::RefPtr<eng::FiniteTimeAction> backTurn;
    eng::RefPtr<eng::FiniteTimeAction> frontTurn;
};
