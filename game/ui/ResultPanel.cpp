#include "ui/ResultPanel.h"

#include "eng/DelayTime.h"
#include "eng/FadeIn.h"
#include "eng/Label.h"
#include "eng/LabelAtlas.h"
#include "eng/MoveTo.h"
#include "eng/ScaleTo.h"
#include "eng/Sequence.h"
#include "eng/Spawn.h"
#include "eng/Sprite.h"
#include "ui/SafeSprite.h"

eng::Sprite* ResultPanel::create() { return SafeSprite::fromFile(kPicture); }

namespace {

constexpr float kStarRow = 368, kStarStep = 84;
constexpr eng::Color3B kCaptionColour{192, 48, 106};
constexpr float kCaptionGap = 10;

}  // namespace

void ResultPanel::addAmount(eng::Node* panel, const std::string& caption, int amount, const eng::Vec2& place,
                            const eng::Vec2& anchor) {
    eng::LabelAtlas* number = eng::LabelAtlas::create(std::to_string(amount), "num_general1.png", 16, 40, '0');
    if (!number) return;
    number->setAnchorPoint(anchor);
    number->setPosition(place);
    panel->addChild(number);
    // The panel shows no names of its own, so each number gets one.
    eng::Label* name = eng::Label::createWithSystemFont(caption, "Helvetica-Bold", 26);
    name->setColor(kCaptionColour);
    name->setAnchorPoint({1, 0.5f});
    // The name ends 10 before the number's left edge, whatever the anchor: three digits are 48
    // wide, so centred at 136 they start at 112 and the name ends at 102.
    name->setPosition(place.x - anchor.x * number->getContentSize().width - kCaptionGap, place.y);
    panel->addChild(name);
}

eng::Vec2 ResultPanel::starPlace(int i, int count) {
    return {kTitlePlace.x + kStarStep * (static_cast<float>(i) - static_cast<float>(count - 1) / 2), kStarRow};
}

void ResultPanel::addStar(eng::Node* panel, int i, int count) {
    const eng::Size size = panel->getContentSize();
    eng::Sprite* star = SafeSprite::fromFrame("button_star.png");
    star->setPosition(size.width / 2, 0.8f * size.height);
    star->setScale(3);
    star->setOpacity(0);
    panel->addChild(star, kStarZ);
    star->runAction(eng::Sequence::create(
        eng::DelayTime::create(0.35f * static_cast<float>(i)), eng::FadeIn::create(0.1f),
        eng::Spawn::create(eng::MoveTo::create(0.3f, starPlace(i, count)), eng::ScaleTo::create(0.3f, 1.0f))));
}
