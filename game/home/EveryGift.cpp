#include "home/EveryGift.h"

#include <algorithm>
#include <iterator>

#include "core/BoPoint.h"
#include "core/GameAudio.h"
#include "core/GameManager.h"
#include "core/Player.h"
#include "core/Saturating.h"
#include "eng/CallFunc.h"
#include "eng/Director.h"
#include "eng/LayerColor.h"
#include "eng/Log.h"
#include "eng/Menu.h"
#include "eng/MenuItemSprite.h"
#include "eng/NotificationCenter.h"
#include "eng/ScaleTo.h"
#include "eng/Sequence.h"
#include "eng/Sprite.h"
#include "ui/SceneKit.h"
#include "ui/StoreAlert.h"
#include "ui/TouchBlocker.h"

namespace {

// Each reward runs up to and including its last day.
struct CalendarStep {
    // A step starts the day after the one before it ends: {6, {100}} follows day 2, so it covers
    // days 3 to 6.
    int lastDay;
    EveryGift::Reward reward;
};

constexpr CalendarStep kFirstCycle[] = {
    {1, {0, &BoPlayerModel::ownedEye, "13"}},
    {2, {0, &BoPlayerModel::ownedHair, "3"}},
    {6, {100}},
    {7, {0, &BoPlayerModel::ownedSuit, "70"}},
    {11, {200}},
    {12, {0, &BoPlayerModel::ownedNeck, "1"}},
    {17, {300}},
    {18, {0, &BoPlayerModel::ownedShoe, "5"}},
    {23, {400}},
    {24, {0, &BoPlayerModel::ownedBody, "7"}},
    {29, {500}},
    {30, {0, &BoPlayerModel::ownedSuit, "76"}},
};

// By the cycle day, 30 standing for the day counts 60, 90, …
constexpr CalendarStep kLaterCycles[] = {
    {5, {100}}, {11, {200}}, {12, {400}}, {17, {300}}, {18, {600}}, {23, {400}}, {24, {800}}, {29, {500}}, {30, {1000}},
};

template <size_t N>
EveryGift::Reward lookUp(const CalendarStep (&steps)[N], int day) {
    const auto* step =
        std::find_if(std::begin(steps), std::end(steps), [day](const CalendarStep& s) { return day <= s.lastDay; });
    return step == std::end(steps) ? EveryGift::Reward{} : step->reward;
}

constexpr eng::Color4B kVeil{0, 0, 0, 128};
constexpr eng::Vec2 kTodayPlace{320, 100};
const eng::Size kBoardSize{640, 800};  // stands in when the picture is missing

}  // namespace

EveryGift* EveryGift::create() { return SceneKit::create(new EveryGift()); }

bool EveryGift::init() {
    if (!eng::Layer::init()) return false;
    manager = GameManager::shareGameManager();
    player = manager->player;
    TouchBlocker::attach(
        this, [](eng::Touch*, eng::Event*) { return true; }, [](eng::Touch*, eng::Event*) {});
    addChild(eng::LayerColor::create(kVeil));
    addBoard();
    // With 35 days signed this draws 5 checks, with 30 none, as a full cycle opens on an empty
    // board.
    const int marks = markedDays(player->boPlayermodel.signInDays);
    for (int day = 1; day <= marks; ++day) addCheck(day);
    addTodayItem();
    addNotice();
    return true;
}

EveryGift::Reward EveryGift::rewardFor(int dayCount) {
    // Day 30 still belongs to the first calendar; day 31 becomes cycle day 1 of the later one and
    // pays 100 gold.
    if (dayCount <= kCycleDays) return lookUp(kFirstCycle, dayCount);
    return lookUp(kLaterCycles, cycleDay(dayCount));
}

// The remainder 0 stands for the last cell: 60 gives 30, 61 gives 1.
int EveryGift::cycleDay(int dayCount) {
    const int n = dayCount % kCycleDays;
    return n == 0 ? kCycleDays : n;
}

// Differs from cycleDay only at full cycles, where it gives 0 instead of 30: one counts finished
// cells, the other names a cell.
int EveryGift::markedDays(int dayCount) { return dayCount % kCycleDays; }

eng::Vec2 EveryGift::cellCentre(int day) { return {80.0f + 96 * ((day - 1) % 6), 672.0f - 112 * ((day - 1) / 6)}; }

void EveryGift::addBoard() {
    // At a count of 30 the next sign-in is day 31, so the second picture already applies.
    const char* picture = player->boPlayermodel.signInDays < kCycleDays ? "signin_bg.png" : "signin_bg2.png";
    board = eng::Sprite::create(picture);
    if (!board) {  // the button must still be there, or nothing could close the board
        board = eng::Sprite::create();
        board->setContentSize(kBoardSize);
    }
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    board->setPosition(win.width / 2, win.height / 2);
    board->setScale(0);
    board->runAction(eng::Sequence::create(eng::ScaleTo::create(0.2f, 1.1f), eng::ScaleTo::create(0.1f, 0.9f),
                                           eng::ScaleTo::create(0.1f, 1.0f)));
    addChild(board);
}

void EveryGift::addTodayItem() {
    todayItem = eng::MenuItemSprite::create(eng::Sprite::createWithSpriteFrameName("signin_btn_today.png"), nullptr,
                                            [this](eng::Ref* s) { functionGOit(s); });
    todayItem->setPosition(kTodayPlace);
    eng::Menu* menu = eng::Menu::create(todayItem);
    menu->setPosition(0, 0);
    // As a child of the board the button grows in with it, and kTodayPlace counts from the board's
    // corner.
    board->addChild(menu, 1);
}

void EveryGift::addNotice() {
    BoPlayerModel& profile = player->boPlayermodel;
    // Counts 0 to 5 get the notice for the day; above 5 the Dean notice appears once, and after
    // that none.
    const bool deanDue = profile.signInDays > kDeanAfterDays && profile.deanUnlocked == 0;
    if (!deanDue && profile.signInDays > kDeanAfterDays) return;
    StoreAlert* alert = StoreAlert::create4b(kVeil);
    if (!alert) return;
    alert->setPosition(0, 0);
    addChild(alert, kNoticeZ);
    if (deanDue) {
        profile.deanUnlocked = 1;
        player->saveProfile();
        alert->initWithSmallString(kDeanNotice);
    } else {
        alert->initWithdickNotice(profile.signInDays);
    }
}

eng::Sprite* EveryGift::addCheck(int day) {
    eng::Sprite* check = eng::Sprite::create("signin_btn_check.png");
    if (!check) return nullptr;
    check->setPosition(cellCentre(day));
    board->addChild(check);
    return check;
}

void EveryGift::functionGOit(eng::Ref*) {
    manager->audio->playEffect(kClickEffect);
    if (eng::Sprite* closeImage = eng::Sprite::createWithSpriteFrameName("signin_btn_close.png"))
        todayItem->setNormalImage(closeImage);
    todayItem->setCallback([this](eng::Ref* s) { functionCLose(s); });
    todayItem->setEnabled(false);

    BoPlayerModel& profile = player->boPlayermodel;
    profile.signInDays = Saturating::add(profile.signInDays, 1);
    payReward(profile.signInDays);
    showTodayMark(profile.signInDays);

    manager->audio->playEffect(kCollectEffect);
    profile.lastSignInTime = BoPoint::getNowTime();
    eng::NotificationCenter::getInstance()->postNotification("changeResourece");
    player->saveProfile();
}

void EveryGift::payReward(int dayCount) {
    const Reward reward = rewardFor(dayCount);
    BoPlayerModel& profile = player->boPlayermodel;
    profile.gold = Saturating::add(profile.gold, reward.gold);
    if (!reward.owned) return;
    TextList& owned = profile.*reward.owned;
    // A second copy would only be dropped again when the profile is next loaded.
    if (BoPoint::containWithVector(reward.item, owned))
        eng::log("EveryGift: item %s of day %d is already owned", reward.item, dayCount);
    else
        owned.push_back(reward.item);
}

void EveryGift::showTodayMark(int dayCount) {
    eng::Sprite* check = addCheck(cycleDay(dayCount));
    if (!check) {
        // Without a check there is no animation to enable the button again, and the board could
        // not be closed.
        todayItem->setEnabled(true);
        return;
    }
    check->setScale(0);
    check->runAction(eng::Sequence::create(eng::ScaleTo::create(0.3f, 1.1f), eng::ScaleTo::create(0.2f, 1.0f),
                                           eng::CallFunc::create([this] { todayItem->setEnabled(true); })));
}

void EveryGift::functionCLose(eng::Ref*) {
    manager->audio->playEffect(kClickEffect);
    removeFromParentAndCleanup(true);
}
