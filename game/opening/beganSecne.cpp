#include "opening/beganSecne.h"

#include <string>

#include "core/BoPlayerModel.h"
#include "core/BoPoint.h"
#include "core/GameAudio.h"
#include "core/GameManager.h"
#include "core/Player.h"
#include "core/Scenes.h"
#include "core/WhyUserDefault.h"
#include "eng/Director.h"
#include "eng/EventDispatcher.h"
#include "eng/EventListenerTouchOneByOne.h"
#include "eng/Label.h"
#include "eng/RepeatForever.h"
#include "eng/ScaleTo.h"
#include "eng/Scene.h"
#include "eng/Sequence.h"
#include "eng/Sprite.h"
#include "eng/SpriteFrameCache.h"
#include "eng/TextureCache.h"
#include "ui/SceneKit.h"
#include "ui/StoreAlert.h"

namespace {

// A run of suit numbers with both ends included, and the packFlags key set along with it. The
// entry 401 to 407 stands for seven suits.
struct GiftPack {
    int first, last;
    const char* flag;
};
constexpr GiftPack kGiftPacks[] = {{301, 310, "swim"}, {401, 407, "uniform"}, {101, 110, "cos"}};

constexpr float kPulseSeconds = 0.3f;
constexpr const char* kBackground = "beganBg.png";
constexpr const char* kStar = "beganStar.png";
constexpr const char* kLogo = "logo.png";
constexpr int kNoticeZ = 100;

}  // namespace

eng::Scene* beganSecne::createScene() { return SceneKit::sceneWith(create()); }

beganSecne* beganSecne::create() { return SceneKit::create(new beganSecne()); }

bool beganSecne::init() {
    if (!eng::Layer::init()) return false;
    manager = GameManager::shareGameManager();
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("Tcomon_default.plist");
    initBackground();
    initHint();
    listenForTouches();
    manager->audio->playMusci(1);
    if (isEarlierVersionStore()) showApology();
    if (WhyUserDefault::shared()->wasLost(WhyUserDefault::kDefaultCategory)) showBigNotice(kStoreLost);
    SceneKit::prefetchAfterEntry(this, &beganSecne::prefetchNextScene);
    return true;
}

// The common atlas every later scene draws from, and the scene the first tap opens.
void beganSecne::prefetchNextScene() {
    SceneKit::prefetch({}, {"Tcomon_default"});
    if (WhyUserDefault::shared()->loadBool("playerInfo"))
        Scenes::prefetchHub();
    else
        Scenes::prefetchNaming();
}

void beganSecne::decodeAhead() {
    for (const char* picture : {kBackground, kStar, kLogo})
        eng::TextureCache::getInstance()->addImage(picture, eng::TextureCache::Decoding::AHEAD);
}

void beganSecne::initBackground() {
    eng::Sprite* background = eng::Sprite::create(kBackground);
    if (!background) return;
    eng::Size win = eng::Director::getInstance()->getWinSize();
    background->setPosition(win.width / 2, win.height / 2);
    addChild(background);
    if (eng::Sprite* star = eng::Sprite::create(kStar)) {
        star->setPosition(440, 238);
        background->addChild(star);
    }
    if (eng::Sprite* logo = eng::Sprite::create(kLogo)) {
        logo->setPosition(background->getContentSize().width / 2, 238);
        background->addChild(logo);
    }
}

void beganSecne::initHint() {
    eng::Label* hint = eng::Label::createWithSystemFont("点击屏幕进入游戏", kHintFont, 34);
    hint->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE);
    hint->setPosition(eng::Director::getInstance()->getWinSize().width / 2, 400);
    hint->setColor(eng::Color3B::WHITE);
    hint->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(kPulseSeconds, 1.1f), eng::ScaleTo::create(kPulseSeconds, 1.0f))));
    addChild(hint);
}

void beganSecne::listenForTouches() {
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](eng::Touch* touch, eng::Event* event) { return onTouchBegan(touch, event); };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

bool beganSecne::isEarlierVersionStore() {
    WhyUserDefault* store = WhyUserDefault::shared();
    // startGame sets isOLDgame at the first tap, and from then on this is false, so the notice
    // depends on init asking before a touch arrives.
    return store->loadBool("playerInfo") && !store->loadBool("isOLDgame");
}

void beganSecne::showApology() { showBigNotice(kApology); }

void beganSecne::showBigNotice(const char* text) {
    StoreAlert* alert = StoreAlert::create4b(eng::Color4B{0, 0, 0, 128});
    if (!alert) return;
    alert->setPosition(0, 0);
    addChild(alert, kNoticeZ);
    alert->functionBigString(text);
}

bool beganSecne::onTouchBegan(eng::Touch*, eng::Event*) {
    // The flag sits on the shared manager rather than on this layer. Without it a second tap on
    // the outgoing title would run startGame again and replace the scene twice.
    if (manager->titleTapped) return true;
    eng::Director::getInstance()->replaceScene(startGame());
    manager->titleTapped = true;
    return true;
}

eng::Scene* beganSecne::startGame() {
    WhyUserDefault* store = WhyUserDefault::shared();
    Player* player = manager->player;
    if (!store->loadBool("playerInfo")) {
        player->newGameFile();
        return Scenes::naming();
    }
    if (store->loadBool("isOLDgame")) {
        player->loadProfile();
    } else {
        store->saveBool("isOLDgame", true);
        player->newGameFile();
        addGiftAndGold();
    }
    return Scenes::hub();
}

// A second run adds nothing: suits already owned are skipped, the flags get the same value, and
// the gold is assigned, not added.
void beganSecne::addGiftAndGold() {
    Player* player = GameManager::shareGameManager()->player;
    BoPlayerModel& profile = player->boPlayermodel;
    for (const GiftPack& pack : kGiftPacks) {
        for (int item = pack.first; item <= pack.last; ++item) {
            std::string number = std::to_string(item);
            if (!BoPoint::containWithVector(number, profile.ownedSuit)) profile.ownedSuit.push_back(number);
        }
        // From a std::string: GCC 12 misreads the assignment of the literal here (-Wrestrict).
        profile.packFlags[pack.flag] = std::string("1");
    }
    profile.gold = kGiftGold;
    player->saveProfile();
}
