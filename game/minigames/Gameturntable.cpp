#include "minigames/Gameturntable.h"

#include <iterator>
#include <string>

#include "core/BoPoint.h"
#include "core/GameAudio.h"
#include "core/GameManager.h"
#include "core/Player.h"
#include "core/Saturating.h"
#include "core/Scenes.h"
#include "eng/CallFunc.h"
#include "eng/DelayTime.h"
#include "eng/Director.h"
#include "eng/EaseBounceOut.h"
#include "eng/FadeIn.h"
#include "eng/FadeOut.h"
#include "eng/FileUtils.h"
#include "eng/Label.h"
#include "eng/Log.h"
#include "eng/Menu.h"
#include "eng/MenuItemSprite.h"
#include "eng/MenuItemToggle.h"
#include "eng/NotificationCenter.h"
#include "eng/Random.h"
#include "eng/Repeat.h"
#include "eng/RepeatForever.h"
#include "eng/RotateTo.h"
#include "eng/ScaleTo.h"
#include "eng/Scene.h"
#include "eng/Sequence.h"
#include "eng/Sprite.h"
#include "ui/GoldAndEnergy.h"
#include "ui/SafeSprite.h"
#include "ui/SceneKit.h"
#include "ui/StoreAlert.h"

namespace {

constexpr eng::Color4B kVeil{0, 0, 0, 128};
constexpr eng::Color3B kAmountColour{115, 67, 56};
constexpr int kBlinkTag = 7;
constexpr float kBlinkHalf = 0.25f;  // two blinks a second

// The pop-up prints amount, while payPrize adds energy and gold, so the text and the numbers of a
// row must be changed together. icon is a frame name, not a file name.
struct Prize {
    int energy = 0;
    int gold = 0;
    const char* icon = "";
    const char* amount = "";
};

// By prize id; id 0 is the free spin and pays nothing.
const Prize kPrizes[] = {
    {},
    {3, 0, "work_img_energy.png", "3"},
    {0, 300, "work_img_coin.png", "300"},
    {0, 100, "work_img_coin.png", "100"},
    {2, 0, "work_img_energy.png", "2"},
    {0, 500, "work_img_coin.png", "500"},
    {0, 200, "work_img_coin.png", "200"},
    {1, 0, "work_img_energy.png", "1"},
};
constexpr int kPrizeCount = static_cast<int>(std::size(kPrizes));

eng::ActionInterval* popUp() {
    return eng::Sequence::create(eng::ScaleTo::create(0.2f, 1.1f), eng::ScaleTo::create(0.1f, 0.9f),
                                 eng::ScaleTo::create(0.1f, 1.0f));
}

eng::MenuItemSprite* pictureItem(const std::string& file, eng::MenuItem::Callback callback) {
    return eng::MenuItemSprite::create(SafeSprite::fromFile(file), SafeSprite::fromFile(file), std::move(callback));
}

}  // namespace

eng::Scene* Gameturntable::createScene() { return SceneKit::sceneWith(create()); }

Gameturntable* Gameturntable::create() { return SceneKit::create(new Gameturntable()); }

void Gameturntable::prefetch() {
    SceneKit::prefetch({"bg_normally.png", "draw_bg.png", "draw_draw.png", "draw_hand.png"});
}

bool Gameturntable::init() {
    if (!eng::Layer::init()) return false;
    manager = GameManager::shareGameManager();
    player = manager->player;
    winSize = eng::Director::getInstance()->getWinSize();
    SceneKit::prefetchAfterEntry(this, &Scenes::prefetchGoingOut);  // the way back
    addWheel();
    addToggle();
    addBackButton();
    GoldAndEnergy* hud = GoldAndEnergy::create();
    if (hud) {
        hud->setPosition(0, 0);
        addChild(hud);
    }
    return true;
}

void Gameturntable::addWheel() {
    const eng::Vec2 centre{winSize.width / 2, winSize.height / 2};
    eng::Sprite* background = SafeSprite::fromFile("bg_normally.png");
    background->setPosition(centre);
    addChild(background);
    board = SafeSprite::fromFile("draw_bg.png");
    board->setPosition(centre);
    addChild(board);
    const eng::Size boardSize = board->getContentSize();
    disc = SafeSprite::fromFile("draw_draw.png");
    disc->setAnchorPoint({0.5f, 0.5f});
    disc->setPosition(boardSize.width / 2, boardSize.height / 2);
    board->addChild(disc);
    pointer = SafeSprite::fromFile("draw_hand.png");
    pointer->setPosition(320, 461);
    board->addChild(pointer);
}

void Gameturntable::addToggle() {
    toggle = eng::MenuItemToggle::createWithCallback([this](eng::Ref* sender) { began(sender); },
                                                     pictureItem("draw_button_begin.png", nullptr),
                                                     pictureItem("draw_button_over.png", nullptr));
    toggle->setPosition(113, 113);
    toggle->setSelectedIndex(0);
    eng::Menu* menu = eng::Menu::create(toggle);
    menu->setPosition(0, 0);
    pointer->addChild(menu);
}

void Gameturntable::addBackButton() {
    backItem = eng::MenuItemSprite::create(SafeSprite::fromFrame("button_back_m.png"), nullptr,
                                           [this](eng::Ref* s) { functionBack(s); });
    backItem->setPosition(112, BoPoint::addHeight() + 68);
    eng::Menu* menu = eng::Menu::create(backItem);
    menu->setPosition(0, 0);
    addChild(menu);
}

void Gameturntable::showBack(bool shown) {
    backItem->setVisible(shown);
    backItem->setEnabled(shown);
}

void Gameturntable::functionBack(eng::Ref* sender) {
    manager->audio->playEffect(1);
    if (spinPaid) {
        player->boPlayermodel.gold += kSpinPrice;
        player->saveProfile();
        eng::log("转盘没转就走了，退回%d金币", kSpinPrice);
    }
    exit_callback(sender);
}

void Gameturntable::began(eng::Ref*) {
    if (toggle->getSelectedIndex() == 1) {
        showBack(false);
        speed = kStartSpeed;
        scheduleUpdate();
        spinning = true;
        if (lastPrize == 0) {
            toggle->stopActionByTag(kBlinkTag);
            toggle->setOpacity(255);
            toggle->setSelectedIndex(1);
            toggle->setVisible(true);
            toggle->setEnabled(true);
        }
        return;
    }
    spinning = false;
    toggle->setVisible(false);
    toggle->setEnabled(false);
}

void Gameturntable::update(float) {
    if (speed <= 0) {
        unscheduleUpdate();
        canRolling();
        return;
    }
    if (!spinning) speed -= static_cast<float>(eng::Random::next() % 100) / 400.0f + 0.05f;
    disc->setRotation(disc->getRotation() + speed);
}

// Finds the first segment whose range reaches the angle plus half a segment. The table needs the
// keys "0" to "n − 1" with rising ranges, the last one reaching 360. With 8 entries d is 22; if
// their ranges are 45, 90 and so on, a rotation of 400 gives angle 40 and t = 62, hence entry 1
// and target 90 − 44 = 46.
Gameturntable::Landing Gameturntable::landingFor(const eng::ValueMap& table, float rotation) {
    Landing landing;
    landing.angle = static_cast<int>(rotation) % 360;
    landing.target = landing.angle;
    // An empty table returns here, before the division by n. The result is then kNoPrize with the
    // target at the current angle, so the disc stays where it stopped.
    const int n = static_cast<int>(table.size());
    if (n == 0) return landing;
    const int d = 180 / n;
    int t = landing.angle + d;
    if (t > 360) t -= 360;
    for (int i = 0; i < n; ++i) {
        const auto entry = table.find(std::to_string(i));
        if (entry == table.end()) {
            eng::logWarning("Gameturntable: the prize table has no entry %d", i);
            return landing;
        }
        const eng::ValueMap& segment = entry->second.asValueMap();
        const int range = segment.count("range") ? segment.at("range").asInt() : 0;
        if (t <= range) {
            landing.prize = segment.count("ID") ? segment.at("ID").asInt() : kNoPrize;
            // The range is the segment's upper end in terms of t, which is d ahead of the angle.
            // Going back d converts it to an angle and another d reaches the middle of the
            // segment.
            landing.target = range - 2 * d;
            return landing;
        }
    }
    eng::logWarning("Gameturntable: no segment of the prize table reaches %d", t);
    return landing;
}

void Gameturntable::canRolling() {
    const eng::ValueMap table = eng::FileUtils::getInstance().getValueMapFromFile(kPrizeFile);
    eng::log("size = %lu", static_cast<unsigned long>(table.size()));
    const Landing landing = landingFor(table, disc->getRotation());
    lastPrize = landing.prize;
    if (landing.prize != kNoPrize) eng::log("ID is %d", landing.prize);
    // Drops the full turns made during the spin, so the one-second settling starts from the same
    // whole-degree angle that landingFor used.
    disc->setRotation(static_cast<float>(landing.angle));
    disc->runAction(eng::Sequence::create(
        eng::EaseBounceOut::create(eng::RotateTo::create(1.0f, static_cast<float>(landing.target))),
        eng::CallFunc::create([this] { showHighlight(); })));
}

void Gameturntable::showHighlight() {
    if (!highlight) {
        highlight = SafeSprite::fromFile("draw_choose.png");
        highlight->setPosition(113, 287);
        pointer->addChild(highlight, -1);
    }
    highlight->setVisible(true);
    highlight->runAction(eng::Sequence::create(
        eng::Repeat::create(eng::Sequence::create(eng::FadeOut::create(0.3f), eng::FadeIn::create(0.3f)), 3),
        eng::FadeIn::create(0.3f), eng::CallFunc::create([this] { alertinit(); })));
}

void Gameturntable::alertinit() {
    alert = StoreAlert::create4b(kVeil);
    if (!alert) return;
    addChild(alert, kAlertZ);
    eng::Sprite* picture = SafeSprite::fromFile("bg_pop1.png");
    picture->setPosition(winSize.width / 2, winSize.height / 2);
    picture->setScale(0);
    alert->addChild(picture);
    eng::MenuItemSprite* leave = eng::MenuItemSprite::create(SafeSprite::fromFrame("button_close.png"),
                                                             SafeSprite::fromFrame("button_close.png"),
                                                             [this](eng::Ref* s) { exit_callback(s); });
    leave->setPosition(384, 376);
    eng::Menu* menu = eng::Menu::create(leave);
    menu->setPosition(0, 0);
    picture->addChild(menu);
    if (lastPrize == 0) {
        alertButton(nullptr);
        return;
    }
    if (lastPrize > 0 && lastPrize < kPrizeCount) {
        showPrize(picture);
        eng::MenuItemSprite* again = pictureItem("button_again.png", [this](eng::Ref* s) { alertButton(s); });
        again->setPosition(208, 88);
        menu->addChild(again);
        payPrize();
    }
    picture->runAction(popUp());
}

void Gameturntable::showPrize(eng::Sprite* picture) {
    const Prize& prize = kPrizes[lastPrize];
    eng::Sprite* plate = SafeSprite::fromFile("pop_draw_1.png");
    plate->setPosition(208, 248);
    picture->addChild(plate);
    eng::Sprite* icon = SafeSprite::fromFrame(prize.icon);
    icon->setPosition(120, 80);
    plate->addChild(icon);
    eng::Label* amount = eng::Label::createWithSystemFont(prize.amount, "Helvetica-Bold", 36);
    amount->setPosition(220, 76);
    amount->setColor(kAmountColour);
    plate->addChild(amount);
}

void Gameturntable::payPrize() {
    const Prize& prize = kPrizes[lastPrize];
    BoPlayerModel& profile = player->boPlayermodel;
    profile.energy = Saturating::add(profile.energy, prize.energy);
    profile.gold = Saturating::add(profile.gold, prize.gold);
    eng::NotificationCenter::getInstance()->postNotification(GoldAndEnergy::kChangeResource);
    player->saveProfile();
}

void Gameturntable::alertButton(eng::Ref*) {
    if (alert) alert->removeFromParentAndCleanup(true);
    alert = nullptr;
    if (highlight) highlight->setVisible(false);
    toggle->setSelectedIndex(0);
    disc->setRotation(0);
    toggle->setVisible(true);
    toggle->setEnabled(true);
    showBack(true);
    spinPaid = false;
    if (lastPrize == 0) return blinkToggle();
    if (player->boPlayermodel.gold < kSpinPrice) return;
    spinPaid = true;
    player->boPlayermodel.gold -= kSpinPrice;
    eng::NotificationCenter::getInstance()->postNotification(GoldAndEnergy::kChangeResource);
    player->saveProfile();
}

// By its opacity, twice a second: a hidden button takes no taps, so a blink by hiding would drop
// half of hers.
void Gameturntable::blinkToggle() {
    const auto opacity = [this](uint8_t value) {
        return eng::CallFunc::create([this, value] { toggle->setOpacity(value); });
    };
    eng::Action* blink = eng::RepeatForever::create(eng::Sequence::create(
        opacity(0), eng::DelayTime::create(kBlinkHalf), opacity(255), eng::DelayTime::create(kBlinkHalf)));
    // began finds the blink by this tag; without it the endless action would go on during the
    // spin.
    blink->setTag(kBlinkTag);
    toggle->runAction(blink);
}

void Gameturntable::exit_callback(eng::Ref*) { eng::Director::getInstance()->replaceScene(Scenes::goingOut()); }
