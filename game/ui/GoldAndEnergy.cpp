#include "ui/GoldAndEnergy.h"

#include <array>
#include <cstdint>
#include <string>

#include "core/BoPoint.h"
#include "core/GameManager.h"
#include "core/Player.h"
#include "core/Saturating.h"
#include "eng/DelayTime.h"
#include "eng/Director.h"
#include "eng/EaseBackInOut.h"
#include "eng/FadeOut.h"
#include "eng/FileUtils.h"
#include "eng/Hide.h"
#include "eng/Label.h"
#include "eng/LabelAtlas.h"
#include "eng/LayerColor.h"
#include "eng/Log.h"
#include "eng/MoveTo.h"
#include "eng/NotificationCenter.h"
#include "eng/ProgressTimer.h"
#include "eng/ScaleTo.h"
#include "eng/Scene.h"
#include "eng/Sequence.h"
#include "eng/Sprite.h"
#include "ui/Layout.h"
#include "ui/SceneKit.h"
#include "ui/StoreAlert.h"

namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr const char* kExtraEnergyHint = "“+”后面是超出上限的体力，一样能用哦~";
constexpr eng::Color4B kHintColour{255, 255, 255, 235};
constexpr eng::Color3B kHintTextColour{207, 53, 144};
constexpr eng::Size kHintSize{400, 40};
constexpr float kHintSeconds = 5;
constexpr float kHintDrop = -88;  // under the rank badge, above the status button
constexpr float kPlateTopGap = 36;
constexpr eng::Vec2 kBarPlace{112, 28};
constexpr eng::Vec2 kGoldLabelPlace{48, 28};

struct PopularRank {
    int popularityNeeded, gold, energy;
};
// Indexed by the current rank; the top rank (9) has no next one.
constexpr std::array<PopularRank, 9> kPopularRanks{{{50, 500, 2},
                                                    {100, 1000, 4},
                                                    {200, 2000, 6},
                                                    {400, 3000, 8},
                                                    {800, 4000, 10},
                                                    {1500, 5000, 12},
                                                    {3000, 6000, 14},
                                                    {6000, 7000, 16},
                                                    {10000, 8000, 18}}};

std::string number(int n) { return std::to_string(n); }

eng::LabelAtlas* numberLabel(const char* charMap) { return eng::LabelAtlas::create("0", charMap, 16, 40, '0'); }

// The notices are game-wide: they go on the running scene, above whatever it shows.
void addToRunningScene(StoreAlert* alert, int z) {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (!scene) {
        eng::logWarning("GoldAndEnergy: no running scene for the notice");
        return;
    }
    scene->addChild(alert, z);
}

StoreAlert* newNotice() {
    StoreAlert* alert = StoreAlert::create4b({0, 0, 0, 128});
    if (alert) alert->setPosition(0, 0);
    return alert;
}

}  // namespace

GoldAndEnergy* GoldAndEnergy::create() { return createWithAction(false); }

GoldAndEnergy* GoldAndEnergy::createWithAction(bool slideIn) {
    return SceneKit::create(new GoldAndEnergy(), &GoldAndEnergy::initWithAction, slideIn);
}

// The order matters: initLevelRange needs the player, initPlates reads withAction, the bars and
// labels hang on the plates, and fixEnergy writes to both energyBar and energyLabel.
bool GoldAndEnergy::initWithAction(bool slideIn) {
    if (!ELayer::init()) return false;
    manager = GameManager::shareGameManager();
    player = manager->player;
    popularNoticeShown = false;
    withAction = slideIn;
    initLevelRange();
    initPlates();
    if (!energyButton || !levelButton || !coinButton) return false;
    // Cut before the labels are made, so goldLabel starts with the capped amount, and saved at
    // once so the profile agrees with it.
    if (player->boPlayermodel.gold > kGoldCap) {
        player->boPlayermodel.gold = kGoldCap;
        player->saveProfile();
    }
    initBars();
    initLabels();
    if (!energyBar || !experienceBar || !goldLabel || !energyLabel || !levelLabel) return false;
    fixEnergy(true);
    return true;
}

GoldAndEnergy* GoldAndEnergy::judge = nullptr;

void GoldAndEnergy::onEnter() {
    ELayer::onEnter();
    judge = this;
    eng::NotificationCenter::getInstance()->addObserver(
        this, [this](eng::Ref* sender) { changeResource(sender); }, kChangeResource);
}

void GoldAndEnergy::onExit() {
    // The observer captured this, so a notification after the display is gone would reach a dead
    // object.
    eng::NotificationCenter::getInstance()->removeAllObservers(this);
    // A newer display may have entered before this one leaves; its claim must stay.
    if (judge == this) judge = nullptr;
    ELayer::onExit();
}

// ---- building ----

std::optional<int> GoldAndEnergy::levelValue(int level, int column) const {
    auto row = levelTable.find(number(level));
    const eng::ValueVector* columns = row == levelTable.end() ? nullptr : &row->second.asValueVector();
    if (!columns || column >= static_cast<int>(columns->size())) {
        eng::logWarning("%s: level %d has no column %d", kLevelFile, level, column);
        return std::nullopt;
    }
    return (*columns)[column].asInt();
}

int GoldAndEnergy::levelColumn(int level, int column) const { return levelValue(level, column).value_or(0); }

// Without the next level's row its experience is unknown: no experience reaches it.
int GoldAndEnergy::experienceFor(int level) const { return levelValue(level, 0).value_or(kUnreachable); }

void GoldAndEnergy::initLevelRange() {
    levelTable = eng::FileUtils::getInstance().getValueMapFromFile(kLevelFile);
    const int level = player->boPlayermodel.level;
    if (level >= kTopLevel) {
        nextLevelExperience = -1;
        levelStartExperience = levelColumn(kTopLevel, 0);
    } else {
        nextLevelExperience = experienceFor(level + 1);
        levelStartExperience = level == 0 ? 0 : levelColumn(level, 0);
    }
}

eng::Vec2 GoldAndEnergy::platePlace(const eng::Sprite* plate) const {
    const eng::Size win = Layout::winSize();
    const float y = win.height - kPlateTopGap;
    if (plate == energyButton) return {105, y};
    if (plate == levelButton) return {296, y};
    return {win.width - 128, y};
}

eng::Vec2 GoldAndEnergy::offStagePlace(const eng::Sprite* plate) const {
    const eng::Size win = Layout::winSize();
    const float x = plate == coinButton ? 1.5f * win.width : -win.width / 2;
    return {x, win.height - kPlateTopGap};
}

eng::Sprite* GoldAndEnergy::addPlate(const std::string& frame) {
    eng::Sprite* plate = eng::Sprite::createWithSpriteFrameName(frame);
    if (plate) addChild(plate);
    return plate;
}

void GoldAndEnergy::initPlates() {
    energyButton = addPlate("button_energy.png");
    levelButton = addPlate("button_level.png");
    coinButton = addPlate("button_coin.png");
    if (!energyButton || !levelButton || !coinButton) return;
    for (eng::Sprite* plate : {energyButton, levelButton, coinButton}) {
        if (!withAction) {
            plate->setPosition(platePlace(plate));
            continue;
        }
        plate->setPosition(offStagePlace(plate));
        plate->runAction(eng::EaseBackInOut::create(eng::MoveTo::create(kSlideSeconds, platePlace(plate))));
    }
}

eng::ProgressTimer* GoldAndEnergy::addBar(eng::Sprite* plate) {
    eng::ProgressTimer* bar =
        eng::ProgressTimer::create(eng::Sprite::createWithSpriteFrameName("button_energy_bar.png"));
    if (!bar) return nullptr;
    bar->setType(eng::ProgressTimer::Type::BAR);
    bar->setMidpoint({0, 0.5f});
    bar->setBarChangeRate({1, 0});
    bar->setPosition(kBarPlace);
    plate->addChild(bar);
    return bar;
}

void GoldAndEnergy::initBars() {
    energyBar = addBar(energyButton);
    experienceBar = addBar(levelButton);
    if (experienceBar) showExperience();
}

void GoldAndEnergy::initLabels() {
    goldLabel = numberLabel("num_general1.png");
    energyLabel = numberLabel("num_general2.png");
    levelLabel = numberLabel("num_general2.png");
    if (!goldLabel || !energyLabel || !levelLabel) return;
    goldLabel->setAnchorPoint({0, 0.5f});
    goldLabel->setPosition(kGoldLabelPlace);
    goldLabel->setString(number(player->boPlayermodel.gold));
    coinButton->addChild(goldLabel);
    energyLabel->setString("");
    energyLabel->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE);
    energyLabel->setPosition(kBarPlace);
    energyButton->addChild(energyLabel);
    levelLabel->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE);
    levelLabel->setPosition(kBarPlace);
    levelLabel->setString(number(player->boPlayermodel.level));
    levelButton->addChild(levelLabel);
}

// ---- plates ----

void GoldAndEnergy::moveAllOut() {
    for (eng::Sprite* plate : {energyButton, levelButton, coinButton}) {
        plate->stopAllActions();
        plate->runAction(eng::EaseBackInOut::create(eng::MoveTo::create(kSlideSeconds, offStagePlace(plate))));
    }
}

void GoldAndEnergy::onlyEnergy() {
    levelButton->setVisible(false);
    coinButton->setVisible(false);
}

// ---- energy ----

void GoldAndEnergy::showEnergy() { energyLabel->setString(number(player->boPlayermodel.energy)); }

void GoldAndEnergy::fillEnergyBar() {
    const int64_t elapsed = BoPoint::secondsSince(player->boPlayermodel.energyTimerStart);
    energyBar->setPercentage(static_cast<float>(static_cast<double>(elapsed) / kEnergyInterval * 100));
}

int GoldAndEnergy::addElapsedEnergy() {
    BoPlayerModel& p = player->boPlayermodel;
    // A clock set back gives no whole interval rather than taking energy away.
    const int64_t intervals = BoPoint::secondsSince(p.energyTimerStart) / kEnergyInterval;
    if (intervals <= 0) return 0;
    player->addPower(Saturating::clamp(intervals));
    // Within one interval of now, so an int whatever the start was.
    p.energyTimerStart = Saturating::clamp(p.energyTimerStart + intervals * kEnergyInterval);
    return Saturating::clamp(intervals);
}

bool GoldAndEnergy::capEnergy() {
    BoPlayerModel& p = player->boPlayermodel;
    if (p.energy <= p.maxEnergy) return false;
    p.energy = p.maxEnergy;
    // 0 means that no interval is running; startIdleInterval begins a new one once energy is below
    // the cap again.
    p.energyTimerStart = 0;
    return true;
}

void GoldAndEnergy::startIdleInterval() {
    BoPlayerModel& p = player->boPlayermodel;
    if (p.energy >= p.maxEnergy || p.energyTimerStart != 0) return;
    // Counting from 0 would refill the whole bar at once.
    p.energyTimerStart = BoPoint::getNowTime();
    eng::logWarning("energy below the cap without an interval: interval starts now");
    player->saveProfile();
}

void GoldAndEnergy::endIntervalAboveCap() {
    stopEnergyTick();
    BoPlayerModel& p = player->boPlayermodel;
    if (p.energyTimerStart == 0) return;
    // A running interval would cut energy granted above the cap back to it.
    p.energyTimerStart = 0;
    player->saveProfile();
}

void GoldAndEnergy::fixEnergy(bool catchUp) {
    BoPlayerModel& p = player->boPlayermodel;
    startIdleInterval();
    if (catchUp && p.energy < p.maxEnergy) {
        addElapsedEnergy();
        capEnergy();
        showEnergy();
        player->saveProfile();
    }
    if (p.energy == p.maxEnergy) {
        energyBar->setPercentage(100);
        showEnergy();
    } else if (p.energy > p.maxEnergy) {
        endIntervalAboveCap();
        energyBar->setPercentage(100);
        energyLabel->setString(number(p.maxEnergy) + ";" + number(p.energy - p.maxEnergy));
        explainExtraEnergy();
    } else {
        stopEnergyTick();
        showEnergy();
        fillEnergyBar();
        startEnergyTick();
    }
}

// The first time the bar shows energy above the cap ("12+2"), a line under it says what the part
// after the sign is; it fades by itself and never comes again.
void GoldAndEnergy::explainExtraEnergy() {
    TextMap& flags = player->boPlayermodel.firstTimeFlags;
    if (BoPoint::getFromMap(flags, kExtraEnergyHintKey) != "0" || extraEnergyHint) return;
    flags[kExtraEnergyHintKey] = "1";
    player->saveProfile();
    extraEnergyHint = eng::LayerColor::create(kHintColour, kHintSize.width, kHintSize.height);
    extraEnergyHint->setPosition(0, kHintDrop);
    energyButton->addChild(extraEnergyHint);
    eng::Label* text = eng::Label::createWithSystemFont(kExtraEnergyHint, "Helvetica-Bold", 20);
    text->setColor(kHintTextColour);
    text->setPosition(kHintSize.width / 2, kHintSize.height / 2);
    extraEnergyHint->addChild(text);
    extraEnergyHint->runAction(
        eng::Sequence::create(eng::DelayTime::create(kHintSeconds), eng::FadeOut::create(0.5f), eng::Hide::create()));
}

void GoldAndEnergy::updateEnergy(float) {
    fillEnergyBar();
    // The bar moves on each tick, but label and profile are touched only when a whole interval has
    // earned energy, which keeps these saves to about one in three minutes.
    if (addElapsedEnergy() == 0) return;
    if (capEnergy()) {
        energyBar->setPercentage(100);
        stopEnergyTick();
    }
    showEnergy();
    player->saveProfile();
}

void GoldAndEnergy::startEnergyTick() {
    schedule([this](float dt) { updateEnergy(dt); }, 1.0f, kEnergyTick);
}

void GoldAndEnergy::stopEnergyTick() { unschedule(kEnergyTick); }

// ---- experience, level and popularity ----

void GoldAndEnergy::showExperience() {
    const int64_t span = static_cast<int64_t>(nextLevelExperience) - levelStartExperience;
    const int64_t into = static_cast<int64_t>(player->boPlayermodel.experience) - levelStartExperience;
    // At the top level the span is negative: the bar shows empty.
    const float percent = span > 0 ? static_cast<float>(static_cast<double>(into) / span * 100) : 0;
    experienceBar->setPercentage(percent);
}

void GoldAndEnergy::changeResource(eng::Ref*) {
    BoPlayerModel& p = player->boPlayermodel;
    if (p.experience < 0) p.experience = 0;
    goldLabel->setString(number(p.gold));
    goldLabel->runAction(eng::Sequence::create(eng::ScaleTo::create(0.2f, 1.1f), eng::ScaleTo::create(0.2f, 1.0f)));
    const bool reached = nextLevelExperience != kUnreachable && p.experience >= nextLevelExperience;
    if (isJudge() && reached && !manager->levelUpPending) {
        p.level = p.level >= kTopLevel - 1 ? kTopLevel : p.level + 1;
        levelLabel->setString(number(p.level));
        refreshLevel();
        player->saveProfile();
    }
    showExperience();
    fixEnergy(false);
    checkPopularName();
}

void GoldAndEnergy::refreshLevel() {
    levelTable = eng::FileUtils::getInstance().getValueMapFromFile(kLevelFile);
    BoPlayerModel& p = player->boPlayermodel;
    const int level = p.level;
    if (level >= 2 && level < kTopLevel) {
        // A cap the table does not give stays as it was rather than becoming 0.
        const int cap = levelValue(level, 1).value_or(p.maxEnergy);
        const int previousCap = levelValue(level - 1, 1).value_or(cap);
        levelStartExperience = levelColumn(level, 0);
        nextLevelExperience = experienceFor(level + 1);
        if (p.energy < cap) p.energy = cap;
        p.maxEnergy = cap;
        openLevelNotice({Saturating::subtract(cap, previousCap), levelColumn(level, 2), levelColumn(level, 3)});
    } else {
        nextLevelExperience = -1;
        p.maxEnergy = levelValue(kTopLevel, 1).value_or(p.maxEnergy);
        levelStartExperience = levelColumn(kTopLevel, 0);
    }
    eng::log("等级提升");
}

void GoldAndEnergy::checkPopularName() {
    const BoPlayerModel& p = player->boPlayermodel;
    const int rank = p.popularityRank;
    if (rank < 0 || rank >= static_cast<int>(kPopularRanks.size())) return;
    const PopularRank& next = kPopularRanks[rank];
    // popularNoticeShown limits this display to one rank notice in its lifetime; rankNoticeOpen
    // holds back another while a notice from a different display is open.
    if (!isJudge() || p.popularity < next.popularityNeeded || popularNoticeShown || manager->rankNoticeOpen) return;
    popularNoticeShown = true;
    openPopularNotice(next.gold, next.energy, rank);
}

// ---- notices ----

void GoldAndEnergy::openLevelNotice(const std::vector<int>& rewards) {
    StoreAlert* alert = newNotice();
    if (!alert) return;
    alert->initLevelUpgrade(rewards);
    addToRunningScene(alert, kLevelNoticeZ);
}

void GoldAndEnergy::openPopularNotice(int gold, int energy, int rank) {
    StoreAlert* alert = newNotice();
    if (!alert) return;
    alert->initPopularUpgrade(gold, energy, rank);
    addToRunningScene(alert, kPopularNoticeZ);
}
