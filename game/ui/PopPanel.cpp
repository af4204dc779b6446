/*
 * Makes the panel sprite, its entrance and its turning glows for callers that fill it themselves.
 * A panel created with popIn true stays at scale 0 until the separate popIn call, so contents go
 * in between the two.
 */
#include "ui/PopPanel.h"

#include <utility>

#include "eng/RepeatForever.h"
#include "eng/RotateBy.h"
#include "eng/ScaleTo.h"
#include "eng/Sequence.h"
#include "eng/Sprite.h"
#include "ui/SafeSprite.h"

namespace {

constexpr float kGlowTurnSeconds = 4;

}  // namespace

eng::Sprite* PopPanel::create(const std::string& picture, bool popIn) {
    eng::Sprite* panel = SafeSprite::fromFile(picture);
    if (popIn) panel->setScale(0);
    return panel;
}

void PopPanel::popIn(eng::Node* panel) {
    // Swells past full size, dips below it and settles at 1 within 0.4 s.
    panel->runAction(eng::Sequence::create(eng::ScaleTo::create(0.2f, 1.1f), eng::ScaleTo::create(0.1f, 0.9f),
                                           eng::ScaleTo::create(0.1f, 1.0f)));
}

void PopPanel::addGlows(eng::Node* holder, int frontZ, int backZ) {
    const std::pair<const char*, float> glows[] = {{"pop_glow1.png", 360}, {"pop_glow2.png", -360}};
    const int depths[] = {frontZ, backZ};
    const eng::Size& size = holder->getContentSize();
    for (int i = 0; i < 2; ++i) {
        eng::Sprite* glow = eng::Sprite::create(glows[i].first);
        // One missing picture costs its own glow; the other still turns.
        if (!glow) continue;
        glow->setPosition(size.width / 2, size.height / 2);
        holder->addChild(glow, depths[i]);
        glow->runAction(eng::RepeatForever::create(eng::RotateBy::create(kGlowTurnSeconds, glows[i].second)));
    }
}
