#include "story/GoOutLaye.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "core/BoPoint.h"
#include "core/GameAudio.h"
#include "core/GameManager.h"
#include "core/Player.h"
#include "core/Scenes.h"
#include "eng/CallFunc.h"
#include "eng/DelayTime.h"
#include "eng/Director.h"
#include "eng/EaseBounceIn.h"
#include "eng/EaseBounceOut.h"
#include "eng/FadeIn.h"
#include "eng/FadeOut.h"
#include "eng/FadeTo.h"
#include "eng/Label.h"
#include "eng/LayerColor.h"
#include "eng/Log.h"
#include "eng/Menu.h"
#include "eng/MoveBy.h"
#include "eng/MoveTo.h"
#include "eng/Random.h"
#include "eng/RepeatForever.h"
#include "eng/ScaleTo.h"
#include "eng/Scene.h"
#include "eng/Sequence.h"
#include "eng/Sprite.h"
#include "story/BobuleMenuItem.h"
#include "story/EventLayer.h"
#include "story/GameLife.h"
#include "ui/CCMenuItemSpriteScale.h"
#include "ui/GoldAndEnergy.h"
#include "ui/Layout.h"
#include "ui/MaskLayer.h"
#include "ui/SafeSprite.h"
#include "ui/SceneKit.h"
#include "ui/StoreAlert.h"

namespace {

constexpr uint8_t kDimmedOpacity = 68;
constexpr eng::Color4B kDim{0, 0, 0, 128};
constexpr int kSidePanelButton = 7;
constexpr int kHomeButton = 8;
constexpr int kGuidePlace = 5;
constexpr int kSidePanelBack = 4;
constexpr float kSidePanelMargin = 24;  // the panel's buttons keep clear of the screen's edge
constexpr eng::Color3B kFeeColour{184, 51, 110};

struct Place {
    eng::Vec2 position;
    // Tried from left to right, so the first one unseen is played before the second.
    int storyEvents[2];  // 0: none
    int workEvent;       // 0: none
};

// Buttons 1 to 8; 7 and 8 are the side panel and the way home.
constexpr Place kPlaces[] = {
    {{180, 180}, {200, 0}, 0},       {{588, 404}, {400, 401}, 426}, {{220, 708}, {1001, 500}, 1002},
    {{148, 892}, {1101, 600}, 1102}, {{448, 580}, {801, 0}, 802},   {{324, 348}, {300, 0}, 902},
    {{556, 780}, {0, 0}, 0},         {{588, 180}, {0, 0}, 0},
};
// These are the workEvent values of kPlaces. onEventFin starts a shift only for events listed
// here, so a new work event must be entered in both tables.
constexpr int kWorkEvents[] = {426, 802, 902, 1002, 1102};

// Used when a place's mission table has nothing for the heroine's level.
int fallbackMission(int place) {
    // Places 1, 5 and 6 share the default mission.
    switch (place) {
        case 2: return 332;
        case 3: return 334;
        case 4: return 333;
        default: return 231;
    }
}

// Buttons count from 1 and the array from 0. There is no range check, so only 1 to 8 may be
// passed.
const Place& placeOf(int button) { return kPlaces[button - 1]; }

}  // namespace

std::vector<int> GoOutLaye::storyEventsAt(int place) {
    std::vector<int> events;
    if (place < 1 || place > kPlaceCount) return events;
    for (int id : placeOf(place).storyEvents)
        if (id != 0) events.push_back(id);
    return events;
}

namespace {

CCMenuItemSpriteScale* frameButton(const std::string& frame, eng::MenuItem::Callback callback) {
    eng::Sprite* picture = eng::Sprite::createWithSpriteFrameName(frame);
    // A missing frame gives an empty sprite, so the button still exists and the menus built from
    // it keep all their items.
    if (!picture) picture = eng::Sprite::create();
    return CCMenuItemSpriteScale::itemFromNormalSprite(picture, nullptr, nullptr, std::move(callback));
}

}  // namespace

eng::Scene* GoOutLaye::createScene() { return SceneKit::sceneWith(create()); }

GoOutLaye* GoOutLaye::create() { return SceneKit::create(new GoOutLaye()); }

void GoOutLaye::prefetch() { SceneKit::prefetch({"bg_out.jpg"}, {kAtlas}); }

bool GoOutLaye::init() {
    if (!ELayer::init()) return false;
    manager = GameManager::shareGameManager();
    player = manager->player;
    SceneKit::loadAtlas(kAtlas);
    manager->cameFromSubScene = true;
    manager->levelUpPending = false;
    RefreshLayer();
    if (player->boPlayermodel.tutorialDone == 0 && !guideBeforeStep("guide4") && guideBeforeStep("guide5"))
        startGuide();
    return true;
}

void GoOutLaye::onExit() {
    ELayer::onExit();
    SceneKit::releaseAtlas(kAtlas);
}

// True while the tutorial has not reached `step` in this run.
bool GoOutLaye::guideBeforeStep(const char* step) const {
    // The steps are kept in the manager rather than in the profile.
    return !BoPoint::containWithVector(step, manager->guideSteps);
}

void GoOutLaye::startGuide() {
    manager->addEvent(this, 6, kGuideEventZ);
    if ((guidePicture = eng::Sprite::create("bg_13.jpg"))) {
        guidePicture->setPosition(Layout::windowCentre());
        addChild(guidePicture, 99);
    }
}

// ---- the map ----------------------------------------------------------------------------------

void GoOutLaye::RefreshLayer() {
    if (background) background->removeFromParentAndCleanup(true);
    background = SafeSprite::fromFile("bg_out.jpg");
    background->setPosition(Layout::windowCentre());
    background->setOpacity(kDimmedOpacity);
    addChild(background, 1);
    background->runAction(eng::Sequence::create(eng::FadeIn::create(1.0f), eng::CallFunc::create([this] {
                                                    // One display a scene: an earlier one would judge levels against
                                                    // its own old numbers.
                                                    if (hud) hud->removeFromParent();
                                                    if ((hud = GoldAndEnergy::create())) {
                                                        hud->setPosition(0, 0);
                                                        addChild(hud, 2);
                                                    }
                                                })));
    placeMenu = eng::Menu::create();
    placeMenu->setPosition(0, 0);
    placeMenu->setEnabled(false);
    placeMenu->setOpacity(0);
    background->addChild(placeMenu, 2);
    addPlaceButtons();
    placeMenu->runAction(eng::Sequence::create(eng::DelayTime::create(1.0f), eng::FadeIn::create(0.4f),
                                               eng::CallFunc::create([this] { placeMenu->setEnabled(true); })));
}

void GoOutLaye::addPlaceButtons() {
    for (int tag = 1; tag <= kHomeButton; ++tag) {
        CCMenuItemSpriteScale* item =
            frameButton(Layout::formatted("goout_%d.png", tag), [this](eng::Ref* sender) { functionGOOutt(sender); });
        item->setTag(tag);
        item->setPosition(placeOf(tag).position);
        placeMenu->addChild(item);
        if (player->boPlayermodel.tutorialDone == 0)
            guardGuideButton(item, tag);
        else if (tag <= 6)
            addBadge(item, tag);
        if (tag == manager->phoneTaskPlace) markPhoneTaskPlace(item);
    }
}

// The place a phone task's 前往 sent her to: a finger points at it until she picks a place.
void GoOutLaye::markPhoneTaskPlace(eng::MenuItem* item) {
    eng::Sprite* finger = eng::Sprite::createWithSpriteFrameName("button_finger.png");
    if (!finger) return;
    const eng::Size& size = item->getContentSize();
    finger->setPosition(size.width / 2, size.height + 30);
    finger->setScale(1.3f);
    finger->setRotation(180);  // the picture points up
    item->addChild(finger, 1, kPhoneTaskMarkTag);
    finger->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::MoveBy::create(0.4f, {0, 16}), eng::MoveBy::create(0.4f, {0, -16}))));
}

// During the tutorial only the guided place can be pressed, and only before "guide4".
void GoOutLaye::guardGuideButton(eng::MenuItem* item, int tag) const {
    if (guideBeforeStep("guide4")) {
        if (tag == kGuidePlace) return;
        item->setEnabled(false);
        item->setVisible(false);
    } else if (guideBeforeStep("guide5")) {
        // Between the two steps the buttons can be seen but not pressed. Once "guide5" is reached,
        // neither branch applies and they work as usual.
        item->setEnabled(false);
    }
}

void GoOutLaye::addBadge(eng::MenuItem* item, int place) {
    // A place with an unseen story gets no badge. The order below matches functionGOOutt, so the
    // badge announces what a press would bring: a mission hides the work offer.
    if (firstEvent(place).first == 1) return;
    std::string frame;
    if (runningPhoneTask(place) == 1)
        frame = "out_script_event.png";
    else if (place >= 2 && offersWork(place))
        frame = "out_script_work.png";
    else
        return;
    eng::Sprite* badge = eng::Sprite::createWithSpriteFrameName(frame);
    if (!badge) return;
    const eng::Size& size = item->getContentSize();
    badge->setPosition(size.width * 0.92f, size.height * 0.8f);
    item->addChild(badge);
    // Swells and shrinks in a cycle of 0.8 seconds for as long as the badge exists.
    badge->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(0.4f, 1.1f), eng::ScaleTo::create(0.4f, 1.0f))));
}

std::string GoOutLaye::missionValue(const char* format, int place) const {
    return BoPoint::getFromMap(player->boPlayermodel.missionState, Layout::formatted(format, place));
}

// Work places rest for an hour after a shift.
bool GoOutLaye::offersWork(int place) const {
    const int ended = BoPoint::toInt(missionValue("DEnd%d", place));
    return ended == 0 || BoPoint::secondsSince(ended) > kWorkGap;
}

// ---- pressing a place ---------------------------------------------------------------------------

void GoOutLaye::functionGOOutt(eng::Ref* sender) {
    manager->audio->playEffect(1);
    const int tag = static_cast<eng::Node*>(sender)->getTag();
    selectedPlace = manager->currentPlace = tag;
    manager->phoneTaskPlace = 0;
    if (player->boPlayermodel.tutorialDone == 0 && guideBeforeStep("guide4")) return playEvent(4, kEventZ);
    if (tag == kHomeButton) return moveToMainLayer();
    if (tag == kSidePanelButton) return openSidePanel();
    const std::pair<int, int> event = firstEvent(tag);
    if (event.first == 1) return playEvent(event.second, kEventZ);
    const bool missionBegun = BoPoint::toInt(missionValue("MBegan%d", tag)) != 0;
    if (runningPhoneTask(tag) == 1 && !missionBegun) return startMission(tag);
    if (missionBegun) {
        manager->outingKind = "mission";
        return openOutingDay({{"eventId", BoPoint::toInt(missionValue("Mid%d", tag))}, {"stage", 1}});
    }
    if (tag >= 2 && offersWork(tag)) return getWorkEventID(tag);
    if (event.second != 0) playEvent(event.second, kEventZ);
}

void GoOutLaye::startMission(int place) {
    // Set first, as opening the outing creates GameLife at once and its set-up depends on the
    // kind.
    manager->outingKind = "mission";
    openOutingDay({{"eventId", getMissionEventID(place)}, {"stage", 0}});
}

void GoOutLaye::playEvent(int eventId, int z) { manager->addEvent(this, eventId, z); }

// Gives {1, id} for a story not yet seen, otherwise {0, id} with a chatter event, where the id may
// be 0.
std::pair<int, int> GoOutLaye::firstEvent(int place) {
    const BoPlayerModel& profile = player->boPlayermodel;
    for (int id : placeOf(place).storyEvents) {
        if (id == 0 || BoPoint::containWithVector(std::to_string(id), profile.seenEvents)) continue;
        // A locked story ends the search and chatter takes its place. At place 3, with 1001 seen,
        // 500 waits until deanUnlocked is 1; at place 4, 600 opens from level 5.
        if ((id == 500 && profile.deanUnlocked != 1) || (id == 600 && profile.level <= 4)) break;
        return {1, id};
    }
    return {0, getFeihuaEventID(place)};
}

int GoOutLaye::runningPhoneTask(int place) {
    const BoPlayerModel& profile = player->boPlayermodel;
    for (const eng::Value& row : player->boStoremodel.phoneTaskTable) {
        const eng::ValueMap& task = row.asValueMap();
        // The table numbers places one higher than the buttons, so button 2 matches rows whose
        // "place" is 3.
        if (BoPoint::toInt(BoPoint::getFromMapV(task, "place")) != place + 1) continue;
        // One active task is enough; the loop goes on past rows of this place whose phone is not
        // in the player's list.
        if (BoPoint::containWithVector(BoPoint::getFromMapV(task, "phone"), profile.phoneTasksInUse)) return 1;
    }
    return 0;
}

int GoOutLaye::getFeihuaEventID(int place) {
    static const TableRow kNoRow;
    const Table& table = player->boStoremodel.feihuaTable;
    const auto found = std::find_if(table.begin(), table.end(), [place](const TableRow& row) {
        return BoPoint::toInt(BoPoint::getFromMap(row, "bg")) == place;
    });
    const TableRow& row = found == table.end() ? kNoRow : *found;
    const bool met = meetsChatterStyle(row);
    const int fallback = BoPoint::toInt(BoPoint::getFromMap(row, "event0"));
    TextList events;
    for (const std::string& event : BoPoint::split(BoPoint::getFromMap(row, "event1"), "|"))
        if (BoPoint::toInt(event) != 0) events.push_back(event);
    // Nothing to pick from: no event rather than event 0.
    if (met ? events.empty() : fallback == 0) {
        eng::logWarning("GoOutLaye: no chatter event at place %d", place);
        return 0;
    }
    if (!met) return fallback;
    return BoPoint::toInt(events[eng::Random::below(static_cast<int>(events.size()))]);
}

bool GoOutLaye::meetsChatterStyle(const TableRow& row) const {
    const BoPlayerModel& p = player->boPlayermodel;
    const std::pair<const char*, int> scores[] = {{"noble", p.styleNoble},     {"sexy", p.styleSexy},
                                                  {"art", p.styleArt},         {"sports", p.styleSports},
                                                  {"fashion", p.styleFashion}, {"leisure", p.styleLeisure}};
    for (const auto& [column, score] : scores) {
        const auto cell = row.find(column);
        if (cell == row.end() || cell->second.empty()) continue;
        if (score < static_cast<int>(std::atof(cell->second.c_str()) + 1.5 * p.level)) return false;
    }
    return true;
}

// Returns a pointer into the profile, so what the caller adds or clears changes the stored list.
// Places outside 1 to 6 have no list and give null.
TextList* GoOutLaye::drawnMissions(int place) {
    BoPlayerModel& p = player->boPlayermodel;
    TextList* lists[] = {&p.drawnMissions1, &p.drawnMissions2, &p.drawnMissions3,
                         &p.drawnMissions4, &p.drawnMissions5, &p.drawnMissions6};
    return place >= 1 && place <= 6 ? lists[place - 1] : nullptr;
}

int GoOutLaye::getMissionEventID(int place) {
    const eng::ValueMap& table = player->boStoremodel.searchMissions;
    const auto entry = table.find(std::to_string(place));
    const eng::ValueMap noMissions;
    const eng::ValueMap& missions = entry != table.end() && entry->second.getType() == eng::Value::Type::MAP
                                        ? entry->second.asValueMap()
                                        : noMissions;
    std::optional<int> tier;
    for (const auto& [id, level] : missions)
        if (level.asInt() <= player->boPlayermodel.level) tier = std::max(tier.value_or(level.asInt()), level.asInt());
    std::vector<int> candidates;
    for (const auto& [id, level] : missions)
        if (tier && level.asInt() == *tier) candidates.push_back(BoPoint::toInt(id));
    if (candidates.empty()) {
        eng::logWarning("这里是崩溃了啊啊啊");
        return fallbackMission(place);
    }
    // The table is a hash map: sort so that a seed always picks the same mission.
    std::sort(candidates.begin(), candidates.end());
    TextList* drawn = drawnMissions(place);
    std::vector<int> fresh;
    for (int id : candidates)
        if (!drawn || !BoPoint::containWithVector(std::to_string(id), *drawn)) fresh.push_back(id);
    if (fresh.empty()) {
        if (drawn) drawn->clear();
        fresh = candidates;
    }
    const int id = fresh[eng::Random::below(static_cast<int>(fresh.size()))];
    if (drawn) drawn->push_back(std::to_string(id));
    return id;
}

// ---- work ---------------------------------------------------------------------------------------

void GoOutLaye::getWorkEventID(int place) {
    if (!(workPanel = MaskLayer::create4b(kDim))) return;
    workPanel->setPosition(0, 0);
    addChild(workPanel, kEventZ);
    eng::Sprite* board = SafeSprite::fromFile("bg_work.png");
    board->setPosition(Layout::windowCentre());
    workPanel->addChild(board);
    const float middle = board->getContentSize().width / 2;
    if (eng::Sprite* title = eng::Sprite::createWithSpriteFrameName(Layout::formatted("main_work_%d.png", place))) {
        title->setPosition(middle, 262);
        board->addChild(title);
    }
    // What the shift asks and pays (each tap on a bubble spends a point of energy), before she takes it.
    const std::string terms[] = {Layout::formatted("时长：%d分钟", GameLife::kShiftSeconds / 60),
                                 "每点体力：金币+" + std::to_string(BobuleMenuItem::kGold) + "  经验+" +
                                     std::to_string(BobuleMenuItem::kExperience)};
    for (int line = 0; line < 2; ++line) {
        eng::Label* label = eng::Label::createWithSystemFont(terms[line], "Helvetica-Bold", 26);
        label->setColor(kFeeColour);
        label->setPosition(middle, 196 - 40 * line);
        board->addChild(label);
    }
    CCMenuItemSpriteScale* start =
        frameButton("button_startwork.png", [this](eng::Ref* sender) { functionGOwork(sender); });
    start->setTag(place);
    start->setPosition(296, 88);
    CCMenuItemSpriteScale* cancel = frameButton("button_cancel.png", [this](eng::Ref*) {
        workPanel->removeFromParentAndCleanup(true);
        workPanel = nullptr;
    });
    cancel->setPosition(120, 88);
    eng::Menu* menu = eng::Menu::create(start, cancel);
    menu->setPosition(0, 0);
    board->addChild(menu);
}

void GoOutLaye::functionGOwork(eng::Ref* sender) {
    const int place = static_cast<eng::Node*>(sender)->getTag();
    // Only places 2 to 6 have a work event in kPlaces.
    if (place < 2 || place > 6) return;
    // The shift itself starts in onEventFin, after this event has been played.
    playEvent(placeOf(place).workEvent, kEventZ);
}

// ---- the side panel -----------------------------------------------------------------------------

void GoOutLaye::openSidePanel() {
    Scenes::prefetchMiniGames();  // decoded while the player chooses
    const eng::Size win = Layout::winSize();
    placeMenu->setEnabled(false);
    placeMenu->setVisible(false);
    dimLayer = eng::LayerColor::create(kDim);
    dimLayer->setPosition(0, 0);
    addChild(dimLayer, 10);
    moreMenu = eng::Menu::create();
    moreMenu->setPosition(2 * win.width, 0);
    moreMenu->setEnabled(false);
    addChild(moreMenu, 11);
    for (int k = 1; k <= 5; ++k) {
        const int tag = k == 1 ? kSidePanelBack : k + 3;
        const std::string frame = k == 1 ? "button_back_m.png" : Layout::formatted("goout_s%d.png", tag);
        CCMenuItemSpriteScale* item = frameButton(frame, [this](eng::Ref* sender) { functionGoOutSecond(sender); });
        item->setTag(tag);
        item->setAnchorPoint({1, 0.5f});
        item->setPosition(win.width - kSidePanelMargin, 60 + 120 * k + BoPoint::addHeight());
        if (tag != kSidePanelBack) addFeeLabel(item, miniGameFee(tag));
        moreMenu->addChild(item);
        if (k == 5) {
            eng::Label* heading = eng::Label::createWithSystemFont("小游戏", "Helvetica-Bold", 40);
            heading->setColor({255, 255, 255});
            heading->setPosition(item->getContentSize().width / 2, item->getContentSize().height + 56);
            item->addChild(heading);
        }
    }
    moreMenu->runAction(eng::Sequence::create(eng::EaseBounceIn::create(eng::MoveTo::create(0.5f, {0, 0})),
                                              eng::CallFunc::create([this] { moreMenu->setEnabled(true); })));
}

void GoOutLaye::closeSidePanel() {
    // A second press while it slides away would remove it twice.
    moreMenu->setEnabled(false);
    moreMenu->runAction(
        eng::Sequence::create(eng::EaseBounceOut::create(eng::MoveTo::create(0.5f, {2 * Layout::winSize().width, 0})),
                              eng::CallFunc::create([this] {
                                  moreMenu->removeFromParentAndCleanup(true);
                                  moreMenu = nullptr;
                                  placeMenu->setVisible(true);
                                  placeMenu->setEnabled(true);
                                  dimLayer->removeFromParentAndCleanup(true);
                                  dimLayer = nullptr;
                              })));
}

void GoOutLaye::functionGoOutSecond(eng::Ref* sender) {
    manager->audio->playEffect(1);
    switch (static_cast<eng::Node*>(sender)->getTag()) {
        case kSidePanelBack: return closeSidePanel();
        case 5: return buyMiniGame(miniGameFee(5), &Scenes::turntable);
        case 6: return buyMiniGame(miniGameFee(6), &Scenes::cardGame);
        case 7: return buyMiniGame(miniGameFee(7), &Scenes::puzzle);
        case 8: return buyMiniGame(miniGameFee(8), &Scenes::adventure);
        default: return;
    }
}

// The gold each mini-game's button takes: the wheel, the cards, the puzzle, the adventure.
int GoOutLaye::miniGameFee(int tag) {
    switch (tag) {
        case 5: return 300;
        case 6: return 100;
        case 7: return 200;
        default: return 0;
    }
}

// Beside the button, on a plate of its own, what pressing it takes, so that no fee comes as a surprise.
void GoOutLaye::addFeeLabel(eng::Node* button, int fee) {
    const std::string text = fee > 0 ? std::to_string(fee) + "金币" : "免费";
    eng::Sprite* plate = SafeSprite::fromFile("goout_fee.png");
    plate->setAnchorPoint({1, 0.5f});
    plate->setPosition(-10, button->getContentSize().height / 2);
    button->addChild(plate);
    eng::Label* label = eng::Label::createWithSystemFont(text, "Helvetica-Bold", 28);
    label->setColor(kFeeColour);
    label->setPosition(plate->getContentSize().width / 2, plate->getContentSize().height / 2);
    plate->addChild(label);
}

void GoOutLaye::buyMiniGame(int price, eng::Scene* (*open)()) {
    // Having exactly the price is enough. When gold is short, the notice is shown and nothing is
    // charged.
    if (player->boPlayermodel.gold < price) {
        if (StoreAlert* alert = StoreAlert::create4b(kDim)) {
            alert->setPosition(0, 0);
            addChild(alert, kEventZ);
            alert->initWithNoMoneyOrPower(1);
        }
        return;
    }
    // The price is taken and saved before the scene changes, so the payment is already stored when
    // the game opens.
    player->boPlayermodel.gold -= price;
    player->saveProfile();
    eng::Director::getInstance()->replaceScene(open());
}

// ---- leaving ------------------------------------------------------------------------------------

void GoOutLaye::onEventFin(eng::Layer* layer) {
    // The event that has just ended decides what follows. The cast is unchecked, so the layer must
    // be an EventLayer.
    const int id = static_cast<EventLayer*>(layer)->eventId;
    if (std::find(std::begin(kWorkEvents), std::end(kWorkEvents), id) != std::end(kWorkEvents)) {
        manager->outingKind = "work";
        // No event id is passed, since a shift finds its bubbles by the current place.
        openOutingDay({{"stage", 0}});
    } else if (id == 4) {
        manager->outingKind = "mission";
        // The tutorial always plays mission 5. Its place is the one pressed, which is the only
        // button left enabled at that point.
        openOutingDay({{"eventId", 5}, {"stage", 0}});
    } else if (id == 6) {
        manager->addEvent(this, 7, kGuideEventZ);
    } else if (id == 7) {
        // Marks the map's part of the tutorial as done, so that init does not start the guide
        // again on the next visit.
        manager->guideSteps.push_back("guide5");
        moveToMainLayer();
    } else {
        // A story or chatter event may have changed what the places offer, so the map and its
        // badges are built anew.
        RefreshLayer();
    }
}

void GoOutLaye::moveToMainLayer() {
    Scenes::prefetchHub();  // decoded while the map leaves
    placeMenu->setEnabled(false);
    placeMenu->runAction(eng::FadeOut::create(0.5f));
    if (hud) hud->moveAllOut();
    background->runAction(eng::Sequence::create(
        eng::DelayTime::create(1.0f), eng::FadeTo::create(0.5f, kDimmedOpacity),
        eng::CallFunc::create([] { eng::Director::getInstance()->replaceScene(Scenes::hub()); })));
}

void GoOutLaye::openOutingDay(const eng::ValueMap& request) {
    eng::Director::getInstance()->replaceScene(Scenes::outingDay(request));
}
