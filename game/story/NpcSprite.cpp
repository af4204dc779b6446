#include "story/NpcSprite.h"

#include <string>

namespace {

// Where each friend's face sits in her own portrait.
eng::Vec2 facePoint(int npcId) {
    switch (npcId) {
        case 2: return {414, 815};
        case 3: return {425, 855};
        case 4: return {412, 866};
        case 5: return {400, 825};
        case 6: return {410, 869};
        case 7: return {409, 734};
        default: return eng::Vec2::ZERO;
    }
}

}  // namespace

NpcSprite* NpcSprite::NpcSpriteWithID(int npcId, int expression) {
    auto* portrait = new NpcSprite();
    if (!portrait->initWithFile("npc_" + std::to_string(npcId) + ".png")) {
        delete portrait;
        return nullptr;
    }
    portrait->autorelease();
    // setEmote builds its file name from npcId, so the id goes in first: id 3 with expression 2
    // loads "npc_3_2.png" and centres it on (425, 855).
    portrait->npcId = npcId;
    portrait->setEmote(expression);
    return portrait;
}

void NpcSprite::setEmote(int expression) {
    removeEmote();
    if (expression < 2) return;
    emoteOverlay = eng::Sprite::create("npc_" + std::to_string(npcId) + "_" + std::to_string(expression) + ".png");
    if (!emoteOverlay) return;
    emoteOverlay->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE);
    emoteOverlay->setPosition(facePoint(npcId));
    addChild(emoteOverlay);
}

void NpcSprite::removeEmote() {
    if (!emoteOverlay) return;
    emoteOverlay->removeFromParent();
    emoteOverlay = nullptr;
}
