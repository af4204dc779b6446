#include "minigames/Gamecard.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "core/BoPoint.h"
#include "core/CCSVParse.h"
#include "core/GameManager.h"
#include "core/Scenes.h"
#include "eng/CallFunc.h"
#include "eng/DelayTime.h"
#include "eng/Director.h"
#include "eng/FadeIn.h"
#include "eng/FadeOut.h"
#include "eng/Label.h"
#include "eng/Log.h"
#include "eng/Menu.h"
#include "eng/MenuItemSprite.h"
#include "eng/MoveBy.h"
#include "eng/Random.h"
#include "eng/RotateBy.h"
#include "eng/ScaleTo.h"
#include "eng/Scene.h"
#include "eng/Sequence.h"
#include "eng/Spawn.h"
#include "minigames/CardSprite.h"
#include "ui/SafeSprite.h"
#include "ui/SceneKit.h"
#include "ui/StoreAlert.h"
#include "ui/TouchBlocker.h"

namespace {

constexpr eng::Color4B kVeil{0, 0, 0, 128};
// Pale gold, bright on the card's night window.
constexpr eng::Color3B kFortuneColour{255, 234, 180};
// The dealt cards open like a hand of cards: their tops on an arc round a point below the screen's
// middle, each turned towards it, from -30 degrees on the left to 30 on the right; a line under
// the fan says what to do.
constexpr float kFanHalfAngle = 30, kFanRadius = 470, kFanCentreBelowMiddle = 320, kHintBelowFan = 96;
constexpr const char* kPickACard = "点一张牌，看看今天的运势";
constexpr eng::Color3B kHintColour{120, 50, 130};

eng::Vec2 fanCentre(const eng::Size& win) { return {win.width / 2, win.height / 2 - kFanCentreBelowMiddle}; }

// The pattern must hold exactly one integer conversion. snprintf cuts a result longer than 39
// characters, so longer file names need a larger buffer.
std::string picture(const char* pattern, int n) {
    char name[40];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

eng::Sprite* placed(const std::string& file, float x, float y, bool upsideDown) {
    eng::Sprite* sprite = SafeSprite::fromFile(file);
    sprite->setPosition(x, y);
    // Mirrored top to bottom: the corner below reads as the one above ("IX", not "XI").
    if (upsideDown) sprite->setFlippedY(true);
    return sprite;
}

// strtol stops at the first character it cannot use, so the text passes only if that is the
// closing zero: "12" passes, "12a" does not. The empty string needs its own test, because strtol
// would stop at the closing zero there too.
bool isNumber(const std::string& text) {
    if (text.empty()) return false;
    char* end = nullptr;
    std::strtol(text.c_str(), &end, 10);
    return *end == '\0';
}

}  // namespace

eng::Scene* Gamecard::createScene() { return SceneKit::sceneWith(create()); }

Gamecard* Gamecard::create() { return SceneKit::create(new Gamecard()); }

void Gamecard::prefetch() { SceneKit::prefetch({"bg_22.jpg", "bg_pop1.png", "button_begin.png", "poker_back.png"}); }

bool Gamecard::init() {
    if (!eng::Layer::init()) return false;
    manager = GameManager::shareGameManager();
    player = manager->player;
    winSize = eng::Director::getInstance()->getWinSize();
    SceneKit::prefetchAfterEntry(this, &Scenes::prefetchGoingOut);  // the way back
    loadFortunes();
    eng::Sprite* background = SafeSprite::fromFile("bg_22.jpg");
    background->setPosition(winSize.width / 2, winSize.height / 2);
    addChild(background);
    cardMenu = eng::Menu::create();
    cardMenu->setPosition(0, 0);
    addChild(cardMenu);
    addAlext(1);
    return true;
}

// If the file cannot be opened, the list stays empty and the game still runs: changeTalk then logs
// a warning and the card shows no text.
void Gamecard::loadFortunes() {
    CCSVParse parse(std::cin, ",");
    if (!parse.openFile(BoPoint::LB(kFortuneFile))) return;
    // Starts at 1, so the first line of the file never becomes a fortune.
    for (size_t i = 1; i < parse.lines.size(); ++i) {
        std::string line = parse.lines[i];
        // Lines keep the line feed of a CR LF end in front.
        if (!line.empty() && line.front() == '\n') line.erase(0, 1);
        eng::log("%s", line.c_str());
        fortunes.push_back(BoPoint::split(line, ","));
    }
}

void Gamecard::addAlext(int kind) {
    alert = StoreAlert::create4b(kVeil);
    if (!alert) return;
    alert->setPosition(0, 0);
    addChild(alert, kAlertZ);
    eng::Sprite* board = SafeSprite::fromFile("bg_pop1.png");
    board->setPosition(BoPoint::spIOS1(320, 480));
    board->setScale(0.1f);
    alert->addChild(board);
    eng::Sprite* words = SafeSprite::fromFile(picture("pop_augury_%d.png", kind));
    words->setPosition(208, 248);
    board->addChild(words);
    eng::MenuItemSprite* button = kind == 1 ? eng::MenuItemSprite::create(SafeSprite::fromFile("button_begin.png"),
                                                                          SafeSprite::fromFile("button_begin.png"),
                                                                          [this](eng::Ref* s) { beginPoker(s); })
                                            : eng::MenuItemSprite::create(SafeSprite::fromFrame("button_confirm.png"),
                                                                          SafeSprite::fromFrame("button_confirm.png"),
                                                                          [this](eng::Ref* s) { exitPoker(s); });
    button->setPosition(208, 88);
    eng::Menu* menu = eng::Menu::create(button);
    menu->setPosition(0, 0);
    board->addChild(menu);
    board->runAction(eng::Sequence::create(eng::ScaleTo::create(0.2f, 1.1f), eng::ScaleTo::create(0.1f, 0.9f),
                                           eng::ScaleTo::create(0.1f, 1.0f)));
}

void Gamecard::beginPoker(eng::Ref*) {
    if (alert) alert->removeFromParentAndCleanup(true);
    alert = nullptr;
    initCards();
}

void Gamecard::initCards() {
    const eng::Vec2 start = BoPoint::spIOS1(180, static_cast<int>(winSize.height / 2)), centre = fanCentre(winSize);
    for (int i = 0; i < kCardCount; ++i) {
        eng::MenuItemSprite* card =
            eng::MenuItemSprite::create(SafeSprite::fromFile("poker_back.png"), SafeSprite::fromFile("poker_back.png"),
                                        [this](eng::Ref* s) { openCard(s); });
        card->setPosition(start);
        card->setAnchorPoint({0.5f, 1.0f});
        card->setRotation(45);
        card->setEnabled(false);
        cardMenu->addChild(card, i);
        const float time = 0.05f * i + 0.05f;
        const float turn = -kFanHalfAngle + 2 * kFanHalfAngle * i / (kCardCount - 1),
                    radians = turn * static_cast<float>(M_PI) / 180;
        const eng::Vec2 top = centre + eng::Vec2(std::sin(radians), std::cos(radians)) * kFanRadius;
        card->runAction(
            eng::Spawn::create(eng::RotateBy::create(time, turn - 45), eng::MoveBy::create(time, top - start)));
    }
    scheduleOnce(
        [this](float) {
            for (eng::Node* card : cardMenu->getChildren()) static_cast<eng::MenuItem*>(card)->setEnabled(true);
            showHint();
        },
        kDealTime, "dealt");
}

void Gamecard::showHint() {
    hint = eng::Label::createWithSystemFont(kPickACard, "Helvetica-Bold", 30);
    hint->setColor(kHintColour);
    const float cardHeight =
        cardMenu->getChildren().empty() ? 0 : cardMenu->getChildren().front()->getContentSize().height;
    hint->setPosition(winSize.width / 2, fanCentre(winSize).y + kFanRadius - cardHeight - kHintBelowFan);
    addChild(hint);
}

void Gamecard::openCard(eng::Ref*) {
    if (hint) hint->removeFromParent();
    hint = nullptr;
    for (eng::Node* card : cardMenu->getChildren()) {
        static_cast<eng::MenuItem*>(card)->setEnabled(false);
        card->runAction(eng::FadeOut::create(0.8f));
    }
    showDrawnCard(buildFront(changeTalk()));
}

eng::Node* Gamecard::buildFront(const TextList& draw) const {
    eng::Sprite* front = SafeSprite::fromFile("poker_front.png");
    const std::string number = picture("poker_%d.png", BoPoint::toInt(draw[0]));
    const std::string suit = picture("pokers_%d.png", BoPoint::toInt(draw[1]));
    // Numeral and suit in the top corners, and again in the lower ones for the card turned round.
    front->addChild(placed(number, 62, 638, false));
    front->addChild(placed(suit, 358, 638, false));
    front->addChild(placed(number, 358, 62, true));
    front->addChild(placed(suit, 62, 62, true));
    // Each card of the deck has a picture of its own: its name between the top corners, its emblem over the fortune.
    front->addChild(placed(picture("poker_sign_%d.png", BoPoint::toInt(draw[0])), 210, 468, false));
    front->addChild(fortuneLabel(draw[2]));
    return front;
}

eng::Label* Gamecard::fortuneLabel(const std::string& fortune) {
    eng::Label* text = eng::Label::createWithSystemFont(fortune, "Helvetica", 30, {320, 130},
                                                        eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER);
    text->setPosition(210, 185);
    text->setColor(kFortuneColour);
    return text;
}

void Gamecard::showDrawnCard(eng::Node* front) {
    drawnCard = CardSprite::create(static_cast<eng::Sprite*>(front), SafeSprite::fromFile("poker_back2.png"), 1.0f);
    if (!drawnCard) return;
    drawnCard->setPosition(winSize.width / 2, winSize.height / 2);
    drawnCard->setScale(0.1f);
    drawnCard->setOpacity(0);
    addChild(drawnCard);
    drawnCard->runAction(
        eng::Sequence::create(eng::Spawn::create(eng::FadeIn::create(1.5f), eng::ScaleTo::create(0.5f, 1.0f)),
                              eng::DelayTime::create(0.5f), eng::CallFunc::create([this] { drawnCard->openCard(); }),
                              eng::DelayTime::create(2.0f), eng::CallFunc::create([this] { listenForClose(); })));
}

void Gamecard::listenForClose() {
    TouchBlocker::attach(
        this,
        [this](eng::Touch*, eng::Event*) {
            addAlext(2);
            return true;
        },
        [](eng::Touch*, eng::Event*) {});
}

TextList Gamecard::changeTalk() const {
    const auto [number, suit] = drawCard();
    std::string text = fortuneFor(fortunes, number, suit);
    if (text.empty()) eng::logWarning("Gamecard: no fortune for card %d of suit %d", number, suit);
    return {std::to_string(number), std::to_string(suit), text};
}

std::pair<int, int> Gamecard::drawCard() {
    const int number = eng::Random::below(26) + 1;
    const int b = eng::Random::below(4);
    const int low = number <= 13 ? 1 : 2;
    return {number, b < 2 ? low : low + 2};
}

std::string Gamecard::fortuneFor(const std::vector<TextList>& rows, int number, int suit) {
    for (const TextList& row : rows) {
        // Short rows and rows without plain numbers are passed over, so a stray line in the file
        // does not stop the search. Of two rows for the same card, the first wins.
        if (row.size() < 3 || !isNumber(row[0]) || !isNumber(row[1])) continue;
        if (BoPoint::toInt(row[0]) == number && BoPoint::toInt(row[1]) == suit) return row[2];
    }
    return "";
}

void Gamecard::exitPoker(eng::Ref*) { eng::Director::getInstance()->replaceScene(Scenes::goingOut()); }
