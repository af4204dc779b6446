#include "home/talkLayer.h"

#include <utility>

#include "core/BoPoint.h"
#include "core/GameManager.h"
#include "core/Player.h"
#include "core/Saturating.h"
#include "eng/BezierTo.h"
#include "eng/CallFunc.h"
#include "eng/Director.h"
#include "eng/EventDispatcher.h"
#include "eng/EventListenerTouchOneByOne.h"
#include "eng/FadeOut.h"
#include "eng/FileUtils.h"
#include "eng/Label.h"
#include "eng/Log.h"
#include "eng/NotificationCenter.h"
#include "eng/Random.h"
#include "eng/ScaleTo.h"
#include "eng/Sequence.h"
#include "eng/Sprite.h"
#include "eng/Touch.h"
#include "ui/SceneKit.h"

namespace {

struct BubbleSpot {
    const char* frame;
    int x, y;                    // design point
    eng::Vec2 bigDot, smallDot;  // the trail towards her, in the bubble's points
};
constexpr BubbleSpot kSpots[] = {
    // Beside her, never over her: right of her head, right of her shoulder over the wardrobe, and
    // under the hub's column of buttons left of her jeans (further up it covered 任务 or her arm).
    {"bg_bubble1.png", 512, 809, {-6, 8}, {-24, -6}},
    {"bg_bubble2.png", 526, 609, {-4, 176}, {-20, 192}},
    {"bg_bubble3.png", 134, 381, {226, 168}, {238, 188}}};
constexpr const char* kDotFrame = "bg_bubble_dot.png";

constexpr eng::Color3B kLineColour{100, 100, 100};

}  // namespace

talkLayer* talkLayer::create() { return SceneKit::create(new talkLayer()); }

bool talkLayer::init() {
    if (!eng::Layer::init()) return false;
    manager = GameManager::shareGameManager();
    player = manager->player;
    secondsWaited = 0;
    schedule([this](float dt) { talkUpdate(dt); }, 1.0f, kTickKey);
    listenForTouches();
    return true;
}

void talkLayer::listenForTouches() {
    auto* listener = eng::EventListenerTouchOneByOne::create();
    // The hub's buttons beneath must still work.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](eng::Touch* touch, eng::Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchEnded = [](eng::Touch*, eng::Event*) {};
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void talkLayer::talkUpdate(float) {
    // The count stops at the limit, so the equality below holds once per round: the tenth tick
    // takes it from 9 to 10 and opens the bubble, and the eleventh returns here.
    if (secondsWaited >= kBubbleSeconds) return;
    if (++secondsWaited == kBubbleSeconds) openAlert();
}

void talkLayer::openAlert() {
    const BubbleSpot& spot = kSpots[eng::Random::below(3)];
    eng::Sprite* bubble = eng::Sprite::createWithSpriteFrameName(spot.frame);
    if (!bubble) return;
    bubble->setPosition(BoPoint::spIOS1(spot.x, spot.y));
    addChild(bubble);
    talkBubble = bubble;
    addTrail(bubble, spot.bigDot, spot.smallDot);
    addLine(bubble);
}

void talkLayer::addTrail(eng::Sprite* bubble, eng::Vec2 big, eng::Vec2 small) {
    for (const auto& [at, scale] : {std::pair{big, 0.8f}, std::pair{small, 0.5f}}) {
        eng::Sprite* dot = eng::Sprite::createWithSpriteFrameName(kDotFrame);
        if (!dot) {
            eng::logWarning("talkLayer: missing picture %s", kDotFrame);
            return;
        }
        dot->setPosition(at);
        dot->setScale(scale);
        bubble->addChild(dot);
    }
}

void talkLayer::addLine(eng::Sprite* bubble) {
    eng::ValueVector lines = eng::FileUtils::getInstance().getValueVectorFromFile(kTalksFile);
    if (lines.empty()) {
        eng::logWarning("talkLayer: %s holds no lines", kTalksFile);
        return;
    }
    bubble->addChild(
        lineLabel(lines[static_cast<size_t>(eng::Random::below(static_cast<int>(lines.size())))].asString()), 1);
}

eng::Label* talkLayer::lineLabel(const std::string& text) {
    eng::Label* label = eng::Label::createWithSystemFont(text, "Helvetica-Bold", 24, eng::Size(184, 94),
                                                         eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER);
    label->setColor(kLineColour);
    label->setPosition(114, 84);
    return label;
}

bool talkLayer::onTouchBegan(eng::Touch* touch, eng::Event*) {
    if (secondsWaited > kTouchableAfter && talkBubble && !popping &&
        talkBubble->getBoundingBox().containsPoint(touch->getLocation()))
        popBubble();
    // The touch is claimed whether or not it hit the bubble; since the listener does not swallow
    // touches, it still travels on to the nodes below.
    return true;
}

void talkLayer::popBubble() {
    popping = true;
    talkBubble->runAction(eng::Sequence::create(eng::ScaleTo::create(0.2f, 1.3f), eng::ScaleTo::create(0.2f, 0.1f),
                                                eng::CallFunc::create([this] {
                                                    // The coin starts where the bubble stood, so the
                                                    // position is read before the bubble is removed.
                                                    // Resetting the count here, after 0.4 seconds of
                                                    // scaling, means the ten seconds start when the
                                                    // bubble is gone and no new one can open during the
                                                    // pop.
                                                    flyCoin(talkBubble->getPosition());
                                                    talkBubble->removeFromParentAndCleanup(true);
                                                    talkBubble = nullptr;
                                                    secondsWaited = 0;
                                                    popping = false;
                                                })));
}

void talkLayer::flyCoin(const eng::Vec2& from) {
    eng::Sprite* coin = eng::Sprite::createWithSpriteFrameName("img_+5.png");
    if (!coin) {
        payCoin();
        return;
    }
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    coin->setPosition(from);
    coin->setScale(0.1f);
    addChild(coin);
    coinSprite = coin;
    eng::BezierConfig path{
        {win.width - 164, win.height - 136}, {win.width - 200, win.height - 136}, {win.width - 210, win.height - 36}};
    coin->runAction(eng::Sequence::create(eng::ScaleTo::create(0.1f, 1.0f), eng::BezierTo::create(0.5f, path),
                                          eng::FadeOut::create(0.1f), eng::CallFunc::create([this, coin] {
                                              payCoin();
                                              if (coinSprite == coin) coinSprite = nullptr;
                                              coin->removeFromParentAndCleanup(true);
                                          })));
}

void talkLayer::payCoin() {
    player->boPlayermodel.gold = Saturating::add(player->boPlayermodel.gold, kBubbleGold);
    player->saveProfile();
    eng::NotificationCenter::getInstance()->postNotification("changeResourece");
}
