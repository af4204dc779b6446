#pragma once
#include "eng/Sprite.h"

// The portrait of one of the six friends, with an expression drawn over it.
class NpcSprite : public eng::Sprite {
public:
    // Null when "npc_<id>.png" cannot be loaded.
    static NpcSprite* NpcSpriteWithID(int npcId, int expression);
    // 0 and 1 are the plain face; 2 and above lay "npc_<id>_<e>.png" over it.
    void setEmote(int expression);

    int npcId = 0;
    eng::Sprite* emoteOverlay = nullptr;

private:
    NpcSprite() = default;
    void removeEmote();
};
