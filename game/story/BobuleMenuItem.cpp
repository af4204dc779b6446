#include "story/BobuleMenuItem.h"

#include "core/BoPoint.h"
#include "core/GameAudio.h"
#include "core/GameManager.h"
#include "core/Player.h"
#include "core/Saturating.h"
#include "eng/BezierTo.h"
#include "eng/CallFunc.h"
#include "eng/DelayTime.h"
#include "eng/Director.h"
#include "eng/FadeOut.h"
#include "eng/Label.h"
#include "eng/Log.h"
#include "eng/MoveBy.h"
#include "eng/NotificationCenter.h"
#include "eng/ProgressTimer.h"
#include "eng/ProgressTo.h"
#include "eng/Random.h"
#include "eng/ScaleTo.h"
#include "eng/Sequence.h"
#include "eng/Spawn.h"
#include "eng/Sprite.h"
#include "story/GameLife.h"
#include "ui/GoldAndEnergy.h"
#include "ui/SceneKit.h"

namespace {

constexpr const char* kFont = "Helvetica-Bold";
constexpr eng::Color3B kTextColour{115, 67, 56};
constexpr float kTextSize = 28;
constexpr int kSpendSound = 7;

struct Flight {
    const char* picture;
    eng::Vec2 firstControl1, firstControl2;  // from the bubble
    float secondControl1X, secondControl2X;  // negative: from the right edge
    float endX;                              // negative: from the right edge
    int sound;
    float extraDelay;
};

// Indexed by the Icon enumerators, so the rows must stay in the order EXPERIENCE, COIN, ENERGY.
// The extra delays stagger the three kinds when they are launched together.
constexpr Flight kFlights[] = {
    {"work_img_lv.png", {-40, 100}, {-50, 150}, 300, 400, 216, 4, 0},
    {"work_img_coin.png", {-30, 100}, {-40, 150}, -164, -200, -210, 5, 0.2f},
    {"work_img_energy.png", {-30, 100}, {-40, 150}, 100, 200, 26, 3, 0.45f},
};

// A negative x counts back from the right edge: -164 on a screen 640 wide gives 476.
float fromEdge(float x, float width) { return x < 0 ? width + x : x; }

// An empty sprite stands in for a missing frame, so callers can add children or run actions
// without a null check.
eng::Sprite* frame(const std::string& name) {
    eng::Sprite* picture = eng::Sprite::createWithSpriteFrameName(name);
    return picture ? picture : eng::Sprite::create();
}

eng::Sprite* blankPicture() {
    eng::Sprite* picture = eng::Sprite::create("blank.png");
    return picture ? picture : eng::Sprite::create();
}

eng::Label* brownLabel(const std::string& text) {
    eng::Label* label = eng::Label::createWithSystemFont(text, kFont, kTextSize);
    label->setColor(kTextColour);
    return label;
}

}  // namespace

BobuleMenuItem* BobuleMenuItem::create(eng::Node* normal, eng::Node* selected, Callback handler,
                                       const std::string& bubbleId, const std::string& stateKey) {
    return SceneKit::create(new BobuleMenuItem(), &BobuleMenuItem::initWithBubble, normal, selected, std::move(handler),
                            bubbleId, stateKey);
}

bool BobuleMenuItem::initWithBubble(eng::Node* normal, eng::Node* selected, Callback handler, const std::string& id,
                                    const std::string& key) {
    if (!initWithNormalSprite(normal, selected, nullptr, std::move(handler))) return false;
    manager = GameManager::shareGameManager();
    player = manager->player;
    bubbleId = id;
    stateKey = key;
    const eng::ValueMap& bubbles = player->boStoremodel.missionBubbles;
    const auto found = bubbles.find(id);
    if (found == bubbles.end())
        eng::logWarning("BobuleMenuItem: bubble %s has no record", id.c_str());
    else
        record = found->second.asValueMap();
    progress = BoPoint::toInt(BoPoint::getFromMap(player->boPlayermodel.missionState, key + "n"));
    setCascadeOpacityEnabled(true);
    showTask(getNormalImage());
    return true;
}

std::string BobuleMenuItem::taskPicture() const {
    const auto icon = record.find("icon");
    return "bubble_" + (icon == record.end() ? std::string("sparkle") : icon->second.asString()) + ".png";
}

void BobuleMenuItem::showTask(eng::Node* closedPicture) const {
    if (!closedPicture) return;
    eng::Sprite* task = frame(taskPicture());
    const eng::Size& size = closedPicture->getContentSize();
    task->setPosition(size.width / 2, size.height / 2);
    closedPicture->setCascadeOpacityEnabled(true);
    closedPicture->addChild(task);
}

int BobuleMenuItem::power() const {
    const auto found = record.find("power");
    return found == record.end() ? 0 : found->second.asInt();
}

bool BobuleMenuItem::isComplete() const { return progress >= power(); }

void BobuleMenuItem::setOpen() {
    manager->audio->playEffect(kSpendSound);
    eng::Sprite* picture = frame(kOpenPicture);
    progressBar = eng::ProgressTimer::create(frame("button_prompt_bar.png"));
    progressBar->setMidpoint({0, 0.5f});
    progressBar->setBarChangeRate({1, 0});
    progressBar->setPosition(144, 64);
    progressBar->setPercentage(power() > 0 ? 100.0f * progress / power() : 100.0f);
    picture->addChild(progressBar);
    remainLabel = brownLabel(std::to_string(Saturating::subtract(power(), progress)));
    remainLabel->setAnchorPoint({0, 0.5f});
    remainLabel->setPosition(290, 64);
    picture->addChild(remainLabel);
    const auto details = record.find("details");
    eng::Label* text = brownLabel(details == record.end() ? "" : details->second.asString());
    text->setPosition(144, 64);
    picture->addChild(text);
    // The bar and texts ride on the open picture, so closing takes them away with it.
    setNormalImage(picture);
}

void BobuleMenuItem::setClose() {
    eng::Sprite* picture = frame(kClosedPicture);
    showTask(picture);
    setNormalImage(picture);
    progressBar = nullptr;
    remainLabel = nullptr;
}

// A tap pays only when the bubble is unfinished and there is energy to spend. On a finished bubble
// it merely hides the picture, and without energy it posts kNoPower; both cases return false.
bool BobuleMenuItem::changePercent() {
    if (isComplete()) {
        if (getNormalImage()) getNormalImage()->setVisible(false);
        return false;
    }
    if (player->boPlayermodel.energy < 1) {
        eng::NotificationCenter::getInstance()->postNotification(GameLife::kNoPower);
        return false;
    }
    spendOne();
    showProgress();
    goldAnimation(kGold, kExperience);
    return isComplete();
}

void BobuleMenuItem::spendOne() {
    manager->audio->playEffect(kSpendSound);
    progress = Saturating::add(progress, 1);
    player->addPower(-1);
    BoPlayerModel& profile = player->boPlayermodel;
    profile.experience = Saturating::add(profile.experience, kExperience);
    profile.gold = Saturating::add(profile.gold, kGold);
    const char* spent = manager->outingKind == "work" ? "Dmpower%d" : "Mmpower%d";
    std::string& counter = profile.missionState[GameLife::outingKey(spent, manager->currentPlace)];
    counter = std::to_string(Saturating::add(BoPoint::toInt(counter), 1));
    player->saveProfile();
}

void BobuleMenuItem::showProgress() {
    if (remainLabel) remainLabel->setString(std::to_string(Saturating::subtract(power(), progress)));
    if (!progressBar) return;
    const float percent = power() > 0 ? 100.0f * progress / power() : 100.0f;
    progressBar->stopAllActions();
    progressBar->runAction(eng::Sequence::create(eng::ProgressTo::create(0.5f, percent), eng::CallFunc::create([this]() {
                                                     if (progressBar && progressBar->getPercentage() >= 100)
                                                         becomeBlank();
                                                 })));
}

// Only the picture goes, with the bar and label on it. The node itself stays, because the icons
// still in flight are its children.
void BobuleMenuItem::becomeBlank() {
    setNormalImage(blankPicture());
    progressBar = nullptr;
    remainLabel = nullptr;
    setCallback(nullptr);
    // A blank bubble must not catch the taps meant for the one refilled over it.
    setEnabled(false);
}

void BobuleMenuItem::goldAnimation(int coins, int experienceIcons) {
    const bool completed = isComplete();
    const int energyBack = record.contains("energy") ? record.at("energy").asInt() : 0;
    for (int i = 0; i < experienceIcons; ++i) flyIcon(Icon::EXPERIENCE, 0.1f * i, nullptr);
    for (int i = 0; i < coins; ++i) {
        const bool removes = completed && energyBack == 0 && i == coins - 1;
        flyIcon(Icon::COIN, 0.1f * i, removes ? std::function<void()>([this]() { vanish(); }) : nullptr);
    }
    if (!completed) return;
    if (energyBack > 0) {
        player->addPower(energyBack);
        for (int i = 0; i < energyBack; ++i) {
            const bool last = i == energyBack - 1;
            flyIcon(Icon::ENERGY, 0.1f * i, [this, last]() {
                eng::log("在这里进行判定后消除");
                if (last) vanish();
            });
        }
    }
    countCompletion();
}

void BobuleMenuItem::countCompletion() {
    if (manager->outingKind != "work") {
        std::string& done = player->boPlayermodel.missionState[GameLife::outingKey("Mmpao%d", manager->currentPlace)];
        done = std::to_string(Saturating::add(BoPoint::toInt(done), 1));
    }
    player->saveProfile();
}

void BobuleMenuItem::flyIcon(Icon icon, float delay, std::function<void()> onArrival) {
    const Flight& flight = kFlights[static_cast<int>(icon)];
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    const int r = 30 + eng::Random::below(static_cast<int>(win.width) - 60);
    const eng::Vec2 bubble = getParent() ? getParent()->convertToWorldSpace(getPosition()) : getPosition();
    const auto here = [this](const eng::Vec2& screen) { return convertToNodeSpace(screen); };
    const eng::BezierConfig rise{here(bubble + flight.firstControl1), here(bubble + flight.firstControl2),
                                 here({win.width - r, static_cast<float>(BoPoint::addHeight() + 130)})};
    const float plateY = win.height - 136;
    const eng::BezierConfig land{here({fromEdge(flight.secondControl1X, win.width), plateY}),
                                 here({fromEdge(flight.secondControl2X, win.width), plateY}),
                                 here({fromEdge(flight.endX, win.width), win.height - 36})};
    eng::Sprite* sprite = frame(flight.picture);
    sprite->setPosition(52, 58);
    sprite->setScale(0.3f);
    addChild(sprite, -1);
    const int sound = flight.sound;
    sprite->runAction(eng::Sequence::create(
        eng::DelayTime::create(delay + flight.extraDelay),
        eng::Spawn::create(eng::BezierTo::create(0.4f, rise), eng::ScaleTo::create(0.5f, 1.0f)),
        eng::MoveBy::create(0.1f, {0, 20}), eng::MoveBy::create(0.1f, {0, -10}), eng::MoveBy::create(0.1f, {0, 5}),
        eng::DelayTime::create(1.0f), eng::BezierTo::create(0.4f, land), eng::FadeOut::create(0.1f),
        eng::CallFunc::create([this, sound, onArrival]() {
            eng::NotificationCenter::getInstance()->postNotification(GoldAndEnergy::kChangeResource);
            manager->audio->playEffect(sound);
            if (onArrival) onArrival();
        })));
}

void BobuleMenuItem::vanish() { removeFromParent(); }
