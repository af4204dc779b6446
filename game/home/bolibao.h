#pragma once
#include "eng/Layer.h"

class GameManager;
namespace eng {
class MenuItemSprite;
class Ref;
class Sprite;
}  // namespace eng

// The free-coin layer over the hub: the host's offer wall and its videos, each offered only when
// the host can show it. Whatever the host grants comes back through its own callbacks.
class bolibao : public eng::Layer {
public:
    enum { kOfferWallTag = 0, kVideoTag = 1 };

    static bolibao* create();
    bool init() override;

    void functionClose(eng::Ref* sender);
    void functionOffer(eng::Ref* sender);

private:
    bolibao() = default;

    void addOffers(eng::Sprite* board);
    eng::MenuItemSprite* offerItem(const char* picture, int tag, bool available);

    GameManager* manager = nullptr;
};
