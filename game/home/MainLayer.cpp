#include "home/MainLayer.h"

#include <algorithm>
#include <optional>

#include "core/BoPoint.h"
#include "core/GameAudio.h"
#include "core/GameManager.h"
#include "core/Player.h"
#include "core/Scenes.h"
#include "core/Tandrel_android.h"
#include "eng/CallFunc.h"
#include "eng/DelayTime.h"
#include "eng/Director.h"
#include "eng/EaseBackInOut.h"
#include "eng/FadeIn.h"
#include "eng/FadeOut.h"
#include "eng/FadeTo.h"
#include "eng/Label.h"
#include "eng/Log.h"
#include "eng/Menu.h"
#include "eng/MenuItemSprite.h"
#include "eng/MoveBy.h"
#include "eng/MoveTo.h"
#include "eng/ProgressTimer.h"
#include "eng/ProgressTo.h"
#include "eng/Random.h"
#include "eng/Repeat.h"
#include "eng/RepeatForever.h"
#include "eng/RotateTo.h"
#include "eng/ScaleTo.h"
#include "eng/Scene.h"
#include "eng/Sequence.h"
#include "eng/Spawn.h"
#include "eng/Sprite.h"
#include "home/EveryGift.h"
#include "home/MemoLayer.h"
#include "home/StateLayer.h"
#include "home/bolibao.h"
#include "home/talkLayer.h"
#include "story/FriendLayer.h"
#include "ui/CCMenuItemSpriteScale.h"
#include "ui/DisabledLook.h"
#include "ui/GoldAndEnergy.h"
#include "ui/Layout.h"
#include "ui/MaskLayer.h"
#include "ui/PopPanel.h"
#include "ui/SceneKit.h"
#include "ui/StoreAlert.h"
#include "ui/playerModelSprite.h"

namespace {

constexpr const char* kHubAtlas = "TMain_default";
constexpr const char* kGuideAtlas = "TBoble_default";
constexpr uint8_t kDimmedOpacity = 68;
constexpr float kSlideSeconds = 0.5f;
constexpr float kPulseSeconds = 0.4f;
constexpr float kDressMenuSeconds = 0.4f;
constexpr int kHudZ = 5;
constexpr int kHintZ = 6;
constexpr eng::Color4B kClear{0, 0, 0, 0};
constexpr eng::Color3B kPromptColour{115, 67, 56};
// Above this affinity a friend at that state has a gift waiting (state 10 and up: never).
constexpr int kGiftLimits[] = {9, 29, 59, 99, 149, 209, 279, 359, 449, 549};

eng::FiniteTimeAction* slideTo(const eng::Vec2& place) {
    return eng::EaseBackInOut::create(eng::MoveTo::create(kSlideSeconds, place));
}

eng::Label* promptLabel(const std::string& text) {
    eng::Label* label = eng::Label::createWithSystemFont(text, "Helvetica-Bold", 28);
    label->setColor(kPromptColour);
    return label;
}

}  // namespace

// Points to the current hub without owning it.
MainLayer* MainLayer::m_pInstance = nullptr;

eng::Scene* MainLayer::createScene() { return SceneKit::sceneWith(create()); }

MainLayer* MainLayer::create() { return SceneKit::create(new MainLayer()); }

MainLayer* MainLayer::GetInstance() {
    if (!m_pInstance) {
        auto* bare = new MainLayer();
        bare->ELayer::init();
        bare->autorelease();
        m_pInstance = bare;
    }
    return m_pInstance;
}

MainLayer::~MainLayer() {
    // A newer hub may already have registered itself when an old one is destroyed, and its entry
    // must not be wiped.
    if (m_pInstance == this) m_pInstance = nullptr;
}

// ---- creation ---------------------------------------------------------------------------------

bool MainLayer::init() {
    if (!ELayer::init()) return false;
    eng::log("已进入MainLayer");
    manager = GameManager::shareGameManager();
    player = manager->player;
    m_pInstance = this;
    initCounters();
    offerWallAllowed = manager->host->c2d_canshowOw();
    loadAtlases();
    initBackground();
    manager->audio->playMusci(1);
    // The date button opens its scene at once, on this backdrop: decoded and uploaded meanwhile.
    SceneKit::prefetchAfterEntry(this, [] { SceneKit::prefetch({FriendLayer::kBackdrop}); });
    return true;
}

void MainLayer::initCounters() {
    manager->adCounter += 1;
    manager->hubVisitCount += 1;
    // A new phone call may be drawn on every fifth entry.
    if (manager->hubVisitCount > 4) {
        manager->hubVisitCount = 0;
        // checkPhoneTask raises this flag when it draws a call and refuses while it is up;
        // lowering it allows the next draw.
        manager->phoneNoticeShown = false;
    }
}

void MainLayer::prefetch() {
    SceneKit::prefetch({"bg_1.jpg", "eyeclosed.png"}, {kHubAtlas});
    playerModelSprite::prefetch(GameManager::shareGameManager()->player->boPlayermodel.outfit);
}

void MainLayer::loadAtlases() {
    SceneKit::loadAtlas(kHubAtlas);
    guideAtlasLoaded = player->boPlayermodel.tutorialDone == 0;
    if (guideAtlasLoaded) SceneKit::loadAtlas(kGuideAtlas);
}

void MainLayer::onExit() {
    ELayer::onExit();
    SceneKit::releaseAtlas(kHubAtlas);
    if (guideAtlasLoaded) SceneKit::releaseAtlas(kGuideAtlas);
}

void MainLayer::initBackground() {
    background = eng::Sprite::create("bg_1.jpg");
    if (!background) background = eng::Sprite::create();
    background->setPosition(Layout::windowCentre());
    addChild(background);
    if (!manager->cameFromSubScene) {
        initNoraml();
        return;
    }
    background->setOpacity(kDimmedOpacity);
    background->runAction(
        eng::Sequence::create(eng::FadeIn::create(1.0f), eng::CallFunc::create([this] { initNoraml(); })));
}

eng::Vec2 MainLayer::heroinePlace() const { return BoPoint::spIOS1(316, 450); }

eng::Vec2 MainLayer::heroineOffStage() {
    return BoPoint::spIOS1(static_cast<int>(eng::Director::getInstance()->getWinSize().width) + 316, 450);
}

void MainLayer::initNoraml() {
    model = playerModelSprite::newWithMap(player->boPlayermodel.outfit);
    // Without the body picture the hub still works; the heroine is simply not shown.
    if (!model) eng::logWarning("MainLayer: the heroine could not be drawn");
    mainMenu = eng::Menu::create();
    mainMenu->setPosition(0, 0);
    addChild(mainMenu, kMenuZ);
    if (manager->cameFromSubScene) {
        if (model) {
            model->setPosition(heroineOffStage());
            model->runAction(eng::MoveTo::create(kSlideSeconds, heroinePlace()));
        }
        hud = GoldAndEnergy::createWithAction(true);
    } else {
        hud = GoldAndEnergy::create();
        if (model) model->setPosition(heroinePlace());
    }
    if (model) addChild(model);
    if (hud) {
        hud->setPosition(0, 0);
        addChild(hud, kHudZ);
    }
    initMainUI();
    if (player->boPlayermodel.tutorialDone == 1) {
        initEveryGift();
        if (talkLayer* talk = talkLayer::create()) addChild(talk, kOverlayZ);
    } else {
        startGuideStep();
    }
    if (manager->adCounter == kInterstitialEntry) askForInterstitial();
}

void MainLayer::askForInterstitial() {
    // Reset even for players without these ads. The caller tests for equality, so a counter that
    // ran past the mark would not match again.
    manager->adCounter = 0;
    if (player->boPlayermodel.noInterstitialAds == 1) return;
    manager->host->c2d_ShowInterstitialAd();
}

// ---- the buttons ------------------------------------------------------------------------------

std::vector<MainLayer::Button> MainLayer::buttons() const {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    const float W = win.width, H = win.height, h = BoPoint::addHeight();
    std::vector<Button> all = {
        {outItem, {82, h + 64}, {-100, h + 64}},      {dressItem, {W - 80, h + 64}, {W + 100, h + 64}},
        {statusItem, {68, H - 236}, {-100, H - 236}}, {dateItem, {68, H - 348}, {-100, H - 348}},
        {taskItem, {68, H - 460}, {-100, H - 460}},   {freeCoinItem, {68, H - 684}, {-100, H - 684}},
    };
    std::erase_if(all, [](const Button& b) { return b.item == nullptr; });
    return all;
}

eng::MenuItemSprite* MainLayer::addButton(const std::string& frame, bool scaling, int tag,
                                          void (MainLayer::*handler)(eng::Ref*)) {
    const std::string name = BoPoint::LB(frame);
    auto callback = [this, handler](eng::Ref* sender) { (this->*handler)(sender); };
    eng::MenuItemSprite* item =
        scaling ? CCMenuItemSpriteScale::itemFromNormalSprite(eng::Sprite::createWithSpriteFrameName(name), nullptr,
                                                              nullptr, callback)
                : eng::MenuItemSprite::create(eng::Sprite::createWithSpriteFrameName(name), nullptr, callback);
    if (tag >= 0) item->setTag(tag);
    DisabledLook::give(item, name);
    mainMenu->addChild(item);
    return item;
}

void MainLayer::createButtons() {
    outItem = addButton("button_out.png", true, 1, &MainLayer::functionGoOut);
    dressItem = addButton("button_dress up.png", false, 2, &MainLayer::functionBeauty);
    statusItem = addButton("button_status.png", true, 3, &MainLayer::functionMemo);
    dateItem = addButton("main_btn_date.png", true, 4, &MainLayer::functionFriends);
    taskItem = addButton("button_memo.png", true, -1, &MainLayer::functionNormalTask);
    if (offerWallAllowed) freeCoinItem = addButton("main_btn_freecoin.png", true, 5, &MainLayer::functionReward);
    // All start off screen, ready for mainMenuIn to bring them in.
    for (const Button& b : buttons()) b.item->setPosition(b.out);
}

void MainLayer::createPhone() {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    phoneItem = eng::MenuItemSprite::create(eng::Sprite::createWithSpriteFrameName(BoPoint::LB("main_btn_iphnoe.png")),
                                            nullptr, [this](eng::Ref* s) { functionPoneTask(s); });
    // Rotation turns about the anchor, so the phone swings around a point near its foot when it
    // rings.
    phoneItem->setAnchorPoint({0.5f, 0.2f});
    phoneItem->setPosition(win.width - 80, BoPoint::addHeight() + 16);
    setShown(phoneItem, false, false);
    // The phone has a menu of its own, so switching mainMenu off or hiding it does not reach the
    // phone.
    eng::Menu* phoneMenu = eng::Menu::create(phoneItem);
    phoneMenu->setPosition(0, 0);
    addChild(phoneMenu, kMenuZ);
}

void MainLayer::slideButtons(bool in) {
    for (const Button& b : buttons()) b.item->runAction(slideTo(in ? b.in : b.out));
}

void MainLayer::mainMenuIn() {
    slideButtons(true);
    // Ends the transition that functionNormalTask or functionMemo began when they sent the buttons
    // away; until then handlers that ask the guard ignore taps.
    transitions.end();
}

void MainLayer::mainMenuOut() { slideButtons(false); }

void MainLayer::setShown(eng::MenuItem* item, bool visible, bool enabled) {
    // Null is accepted so callers can list the free coin button without checking whether it was
    // made.
    if (!item) return;
    item->setVisible(visible);
    item->setEnabled(enabled);
}

void MainLayer::pulse(eng::Node* node, float scale) {
    node->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(kPulseSeconds, scale), eng::ScaleTo::create(kPulseSeconds, 1.0f))));
}

void MainLayer::initMainUI() {
    manager->cameFromSubScene = false;
    createButtons();
    createPhone();
    mainMenuIn();
    mainMenu->setEnabled(false);
    mainMenu->runAction(eng::Sequence::create(eng::DelayTime::create(kSlideSeconds),
                                              eng::CallFunc::create([this] { mainMenu->setEnabled(true); })));
    if (player->boPlayermodel.tutorialDone == 1)
        initPlayingUI();
    else
        initGuidedUI();
}

void MainLayer::initPlayingUI() {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    const std::string badge = "main_rank_" + std::to_string(player->boPlayermodel.popularityRank + 1) + ".png";
    if ((rankBadge = eng::Sprite::createWithSpriteFrameName(badge))) {
        rankBadge->setPosition(88, win.height - 84);
        rankBadge->setOpacity(0);
        rankBadge->runAction(eng::FadeIn::create(kSlideSeconds));
        addChild(rankBadge);
    }
    addStateLayer();
    addFriendHeart();
    scheduleUpdate();
    if (manager->openDressMenu) {
        manager->openDressMenu = false;
        functionBeauty(dressItem);
    } else if (checkPhoneTask()) {
        setShown(outItem, false, false);
        setShown(dressItem, false, false);
    } else {
        taskItem->runAction(eng::RepeatForever::create(eng::Sequence::create(
            eng::Repeat::create(
                eng::Sequence::create(eng::ScaleTo::create(0.5f, 1.1f), eng::ScaleTo::create(0.5f, 1.0f)), 3),
            eng::DelayTime::create(3.0f))));
    }
}

void MainLayer::initGuidedUI() {
    for (eng::MenuItem* item : {outItem, statusItem, dateItem, freeCoinItem, dressItem, taskItem})
        setShown(item, false, false);
}

// ---- markers ----------------------------------------------------------------------------------

bool MainLayer::friendHasGift() const {
    const BoPlayerModel& profile = player->boPlayermodel;
    // The two lists are read side by side, so the shorter one sets how many friends can be judged.
    const size_t friends = std::min(profile.npcAffinity.size(), profile.friendStates.size());
    for (size_t i = 0; i < friends; ++i) {
        int state = BoPoint::toInt(profile.friendStates[i]);
        if (state < 0 || state >= static_cast<int>(std::size(kGiftLimits))) continue;
        // The limit itself is not enough: in state 2 an affinity of 59 shows nothing, 60 counts as
        // a gift.
        if (BoPoint::toInt(profile.npcAffinity[i]) > kGiftLimits[state]) return true;
    }
    return false;
}

void MainLayer::addFriendHeart() {
    if (!friendHasGift()) return;
    if (eng::Sprite* heart = eng::Sprite::createWithSpriteFrameName("img_heart.png")) {
        heart->setPosition(96, 88);
        // The status button uses the same tag for its mark; they do not clash, since a child is
        // looked up under one parent.
        dateItem->addChild(heart, 0, kMarkerTag);
        pulse(heart, 1.2f);
    }
}

void MainLayer::update(float) { keepTaskMark(); }

// The mark sits on the button that opens the claimable task: the tasks button, not the status one.
void MainLayer::keepTaskMark() {
    eng::Node* mark = taskItem->getChildByTag(kMarkerTag);
    if (manager->taskDoneBadge == (mark != nullptr)) return;
    if (mark) {
        mark->removeFromParentAndCleanup(true);
        return;
    }
    if (eng::Sprite* added = eng::Sprite::createWithSpriteFrameName("img_mark.png")) {
        added->setPosition(96, 88);
        taskItem->addChild(added, 0, kMarkerTag);
        pulse(added, 1.2f);
    }
}

// ---- going out and dressing up ------------------------------------------------------------------

bool MainLayer::isDressed(const TextMap& outfit) {
    // Slots hold item numbers as text, and 0 means nothing is worn there.
    const auto worn = [&](const char* slot) { return BoPoint::toInt(BoPoint::getFromMap(outfit, slot)) != 0; };
    // A suit is enough by itself; otherwise both trousers and jacket are needed.
    return worn("psuit") || (worn("ptrouser") && worn("pjacket"));
}

void MainLayer::functionGoOut(eng::Ref*) {
    manager->host->c2d_monitor("waichu");
    manager->audio->playEffect(1);
    if (isDressed(player->boPlayermodel.outfit)) {
        moveGoOutScene();
        return;
    }
    if (StoreAlert* alert = StoreAlert::create4b(eng::Color4B{0, 0, 0, 128})) {
        alert->setPosition(0, 0);
        addChild(alert, kNoticeZ);
        alert->initWithRBS(9);
    }
}

// The hub leaves the way it came: buttons, display and badge first, then the heroine, then the light.
void MainLayer::moveGoOutScene() {
    if (!transitions.begin()) return;
    Scenes::prefetchGoingOut();  // decoded while the hub leaves
    mainMenu->setEnabled(false);
    removeChildByTag(kHintTag);
    clickMeHint = nullptr;
    mainMenuOut();
    if (hud) hud->moveAllOut();
    if (rankBadge) rankBadge->runAction(eng::FadeOut::create(kSlideSeconds));
    if (model)
        model->runAction(eng::Sequence::create(eng::DelayTime::create(kSlideSeconds),
                                               eng::MoveTo::create(kSlideSeconds, heroineOffStage())));
    background->runAction(eng::Sequence::create(
        eng::DelayTime::create(2 * kSlideSeconds), eng::FadeTo::create(kSlideSeconds, kDimmedOpacity),
        eng::CallFunc::create([] { eng::Director::getInstance()->replaceScene(Scenes::goingOut()); })));
}

void MainLayer::stopDressPulse() {
    dressItem->stopAllActions();
    // The pulse may have been stopped between two sizes.
    dressItem->setScale(1.0f);
    removeChildByTag(kHintTag);
    // The hint was removed by its tag on the line above, so the pointer must not be used any more.
    clickMeHint = nullptr;
    dressItem->setOpacity(255);
}

void MainLayer::VisbDress() {
    if (!dressMenuOpen) return;
    dressMenuOpen = false;
    dressItem->stopAllActions();
    dressItem->removeChildByTag(kDressMenuTag);
    // Both items go with the submenu that held them.
    makeUpItem = wardrobeItem = nullptr;
}

eng::MenuItemSprite* MainLayer::addDressItem(eng::Menu* menu, const std::string& frame,
                                             void (MainLayer::*handler)(eng::Ref*)) {
    auto* item = CCMenuItemSpriteScale::itemFromNormalSprite(
        eng::Sprite::createWithSpriteFrameName(BoPoint::LB(frame)), nullptr, nullptr,
        [this, handler](eng::Ref* sender) { (this->*handler)(sender); });
    DisabledLook::give(item, BoPoint::LB(frame));
    item->setPosition(Layout::middleOf(dressItem));
    item->setScale(0);
    menu->addChild(item);
    return item;
}

void MainLayer::functionBeauty(eng::Ref*) {
    manager->host->c2d_monitor("huanzhuang");
    manager->audio->playEffect(1);
    const bool guided = player->boPlayermodel.tutorialDone == 0;
    if (guided) stopDressPulse();
    if (dressMenuOpen) {
        VisbDress();
        return;
    }
    openDressSubMenu();
    if (guided)
        leadToWardrobe();
    else
        addNewBadges();
}

void MainLayer::openDressSubMenu() {
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    dressItem->addChild(menu, -1, kDressMenuTag);
    makeUpItem = addDressItem(menu, "button_make up.png", &MainLayer::functionMakeUp);
    wardrobeItem = addDressItem(menu, "button_wardrobe.png", &MainLayer::functionDress);
    dressMenuOpen = true;
    // The sub-menu leads to these two: decoded while the player chooses.
    Scenes::prefetchWardrobe();
    Scenes::prefetchMakeUp();
    const float x = dressItem->getContentSize().width / 2;
    makeUpItem->runAction(eng::Spawn::create(eng::EaseBackInOut::create(eng::MoveTo::create(0.4f, {x, 328})),
                                             eng::ScaleTo::create(0.4f, 1.0f)));
    wardrobeItem->runAction(
        eng::Sequence::create(eng::DelayTime::create(0.1f),
                              eng::Spawn::create(eng::EaseBackInOut::create(eng::MoveTo::create(0.32f, {x, 176})),
                                                 eng::ScaleTo::create(0.42f, 1.0f))));
}

// NEW on the scene that holds what a friend gave; that scene clears it once she has looked.
void MainLayer::addNewBadges() {
    for (auto [shown, item] :
         {std::pair{manager->newClothesBadge, wardrobeItem}, {manager->newMakeupBadge, makeUpItem}}) {
        if (!shown) continue;
        if (eng::Sprite* badge = eng::Sprite::createWithSpriteFrameName("img_new.png")) {
            badge->setPosition(Layout::middleOf(item));
            item->addChild(badge, 1, kNewBadgeTag);
        }
    }
}

// During the guide only the wardrobe may be chosen.
void MainLayer::leadToWardrobe() {
    // Disabling the dress button also keeps the player from closing the submenu again.
    dressItem->setEnabled(false);
    makeUpItem->setEnabled(false);
    // Once event 3 has been played the wardrobe no longer needs pointing out.
    if (!hasGuideStep("guide3")) pulse(wardrobeItem, 1.1f);
}

void MainLayer::functionDress(eng::Ref*) {
    if (!transitions.begin()) return;
    VisbDress();
    mainMenu->setEnabled(false);
    mainMenuOut();
    runAction(eng::Sequence::create(eng::DelayTime::create(kDressMenuSeconds), eng::CallFunc::create([] {
                                        eng::Director::getInstance()->replaceScene(Scenes::wardrobe());
                                    })));
}

void MainLayer::functionMakeUp(eng::Ref*) {
    if (!transitions.begin()) return;
    manager->audio->playEffect(1);
    VisbDress();
    eng::Director::getInstance()->replaceScene(Scenes::makeUp());
}

void MainLayer::functionFriends(eng::Ref*) {
    if (!transitions.begin()) return;
    manager->audio->playEffect(1);
    eng::Director::getInstance()->replaceScene(Scenes::friends());
}

void MainLayer::functionNormalTask(eng::Ref*) {
    if (!transitions.begin()) return;
    manager->audio->playEffect(1);
    mainMenuOut();
    runAction(eng::Sequence::create(
        eng::DelayTime::create(kSlideSeconds), eng::CallFunc::create([this] {
            const eng::Size win = eng::Director::getInstance()->getWinSize();
            if (stateLayer) stateLayer->showWithAnimation(true);
            if (model) model->runAction(eng::MoveTo::create(StateLayer::kHubSeconds, BoPoint::spIOS1(416, 450)));
            background->runAction(eng::MoveTo::create(StateLayer::kHubSeconds, {win.width / 2 + 60, win.height / 2}));
        })));
}

void MainLayer::functionMemo(eng::Ref*) {
    if (!transitions.begin()) return;
    manager->audio->playEffect(1);
    mainMenuOut();
    runAction(eng::Sequence::create(
        eng::DelayTime::create(kSlideSeconds), eng::CallFunc::create([this] {
            const eng::Size win = eng::Director::getInstance()->getWinSize();
            if (MemoLayer* memo = MemoLayer::create4b(kClear)) {
                memo->setPosition(MemoLayer::kHiddenX, 0);
                addChild(memo, kNoticeZ);
                memo->runAction(eng::MoveTo::create(MemoLayer::kSlideSeconds, {0, 0}));
            }
            if (model) model->runAction(eng::MoveTo::create(MemoLayer::kSlideSeconds, BoPoint::spIOS1(416, 450)));
            background->runAction(eng::MoveTo::create(MemoLayer::kSlideSeconds, {win.width / 2 + 60, win.height / 2}));
        })));
}

void MainLayer::addStateLayer() {
    if (!(stateLayer = StateLayer::create4b(kClear))) return;
    stateLayer->setPosition(0, 0);
    // The missions are checked before the layer joins the hub. Without a layer the hub goes on,
    // and functionNormalTask tests for null.
    stateLayer->chickMission();
    addChild(stateLayer, kNoticeZ);
}

void MainLayer::functionReward(eng::Ref*) {
    manager->audio->playEffect(1);
    // This layer simply lies over the hub: the buttons stay where they are, and the transition
    // guard is not involved.
    if (bolibao* layer = bolibao::create()) {
        layer->setPosition(0, 0);
        addChild(layer, kNoticeZ);
    }
}

// ---- phone calls -------------------------------------------------------------------------------

std::vector<std::string> MainLayer::phoneCandidates() const {
    const BoPlayerModel& profile = player->boPlayermodel;
    std::vector<std::string> candidates;
    for (const eng::Value& entry : player->boStoremodel.phoneTaskTable) {
        const eng::ValueMap& row = entry.asValueMap();
        std::string phone = BoPoint::getFromMapV(row, "phone");
        // A call qualifies when the event it depends on has been seen and its number is not
        // already in use.
        if (BoPoint::containWithVector(BoPoint::getFromMapV(row, "condition"), profile.seenEvents) &&
            !BoPoint::containWithVector(phone, profile.phoneTasksInUse))
            candidates.push_back(phone);
    }
    return candidates;
}

bool MainLayer::checkPhoneTask() {
    BoPlayerModel& profile = player->boPlayermodel;
    if (manager->phoneNoticeShown || profile.phoneTasksInUse.size() >= kMaxPhoneTasks) return false;
    const std::vector<std::string> candidates = phoneCandidates();
    if (candidates.empty()) return false;
    pendingPhoneEvent =
        BoPoint::toInt(candidates[static_cast<size_t>(eng::Random::below(static_cast<int>(candidates.size())))]);
    profile.phoneTasksInUse.push_back(std::to_string(pendingPhoneEvent));
    manager->phoneNoticeShown = true;
    player->saveProfile();
    setShown(phoneItem, true, true);
    mainMenu->setEnabled(false);
    ringPhone();
    return true;
}

void MainLayer::ringPhone() {
    std::vector<eng::FiniteTimeAction*> ring = {eng::CallFunc::create([this] { manager->audio->playEffect(9); })};
    for (int swing = 0; swing < 6; ++swing)
        ring.push_back(eng::RotateTo::create(0.2f, swing % 2 == 0 ? -36.0f : 36.0f));
    ring.push_back(eng::RotateTo::create(0.2f, 0.0f));
    ring.push_back(eng::DelayTime::create(0.4f));
    phoneItem->runAction(eng::RepeatForever::create(eng::Sequence::create(ring)));
}

void MainLayer::functionPoneTask(eng::Ref*) {
    eng::log("手机任务，第一阶段播放事件");
    // 0 means no call is waiting; it is set back to 0 below, so a second tap cannot start the
    // event again.
    if (pendingPhoneEvent == 0) return;
    setShown(phoneItem, false, false);
    phoneItem->stopAllActions();
    // The ring may have been cut off in mid-swing.
    phoneItem->setRotation(0);
    manager->addEvent(this, pendingPhoneEvent, kNoticeZ);
    pendingPhoneEvent = 0;
}

// ---- the daily gift ----------------------------------------------------------------------------

void MainLayer::initEveryGift() {
    // The host has the last word: when it refuses, neither the day count nor the board is touched.
    if (!manager->host->c2d_canEveryDay()) return;
    BoPlayerModel& profile = player->boPlayermodel;
    // A time of 0 stands for no sign-in yet, so the count starts from 0. EveryGift stores the time
    // when the player signs in, so merely opening the board does not use up the day.
    if (profile.lastSignInTime == 0) {
        profile.signInDays = 0;
        showEveryGift();
    } else if (static_cast<int64_t>(BoPoint::getNowTime()) - profile.lastSignInTime >= kDailyGiftSeconds) {
        // Elapsed seconds count here, not the calendar date: the board returns once
        // kDailyGiftSeconds have passed since the last sign-in.
        showEveryGift();
    }
}

void MainLayer::showEveryGift() {
    if (EveryGift* gift = EveryGift::create()) {
        gift->setPosition(0, 0);
        addChild(gift, kDailyGiftZ);
    }
}

// ---- events ------------------------------------------------------------------------------------

void MainLayer::onEventFin(eng::Layer* layer) {
    const std::optional<int> event = Scenes::storyEventId(layer);
    // Layers that are not story events have no id and need nothing here.
    if (!event) return;
    const int id = *event;
    // All phone events end alike; the ids below belong to the guide. An event with no branch, such
    // as 2 from confirmGift, needs no follow-up from the hub.
    if (std::find(std::begin(kPhoneEvents), std::end(kPhoneEvents), id) != std::end(kPhoneEvents)) {
        endPhoneEvent();
    } else if (id == 1) {
        removeGuideCover();
        guideBox();
    } else if (id == 3) {
        endGuideEvent3();
    } else if (id == 8) {
        endGuideEvent8();
    } else if (id == 9) {
        endGuide();
    }
}

void MainLayer::endPhoneEvent() {
    setShown(outItem, true, true);
    setShown(dressItem, true, true);
    mainMenu->setEnabled(true);
    // The call leads straight to the task panel. The buttons are restored first, so they slide out
    // and can later return in working order.
    functionNormalTask(nullptr);
}

void MainLayer::endGuideEvent3() {
    removeGuideCover();
    // Going out is the one thing left to do at this step, so the other buttons stay away while it
    // pulses under the hint.
    for (eng::MenuItem* item : {statusItem, dateItem, freeCoinItem, taskItem, dressItem}) setShown(item, false, false);
    setShown(outItem, true, true);
    pulse(outItem, 1.1f);
    addClickMeHint({90, BoPoint::addHeight() + 200.0f});
}

void MainLayer::endGuideEvent8() {
    removeGuideCover();
    // These become visible but stay disabled from initGuidedUI, so the task button is the only one
    // in this menu that answers.
    for (eng::MenuItem* item : {statusItem, dateItem, freeCoinItem, dressItem, outItem})
        if (item) item->setVisible(true);
    setShown(taskItem, true, true);
    taskItem->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(kPulseSeconds, 0.9f), eng::ScaleTo::create(kPulseSeconds, 1.0f))));
    // The guided hub skipped initPlayingUI, so the panel that the task button opens has to be made
    // now.
    addStateLayer();
}

void MainLayer::endGuide() {
    for (eng::MenuItem* item : {statusItem, dateItem, freeCoinItem, dressItem, outItem, taskItem})
        if (item) item->setEnabled(true);
    taskItem->stopAllActions();
    taskItem->setScale(1.0f);
    if (StoreAlert* alert = StoreAlert::create4b(eng::Color4B{0, 0, 0, 128})) {
        alert->setPosition(0, 0);
        addChild(alert, kNoticeZ);
        alert->initWithSmallString(kNewClothesNotice);
    }
    player->boPlayermodel.tutorialDone = 1;
    player->saveProfile();
}

// When event 9 finishes, onEventFin calls endGuide, which does the actual closing.
void MainLayer::guideEnd() { manager->addEvent(this, 9, kGuideEndZ); }

// ---- the guided opening -------------------------------------------------------------------------

bool MainLayer::hasGuideStep(const std::string& key) const {
    return BoPoint::containWithVector(key, manager->guideSteps);
}

void MainLayer::startGuideStep() {
    // At most one step is played per visit, chosen by the first key still missing from the list.
    if (!hasGuideStep("guide1")) {
        // Everything is hidden for the opening event and the gift after it; showHubAfterGift
        // undoes this.
        if (model) model->setVisible(false);
        mainMenu->setVisible(false);
        mainMenu->setEnabled(false);
        if (hud) hud->setVisible(false);
        playGuideEvent(1, "guide1");
    } else if (!hasGuideStep("guide3")) {
        playGuideEvent(3, "guide3");
    } else if (hasGuideStep("guide5") && !hasGuideStep("guide6")) {
        // Event 8 is recorded as "guide6". It waits for "guide5", which none of the methods here
        // adds, so until that key arrives the hub plays no event.
        playGuideEvent(8, "guide6");
    }
}

void MainLayer::playGuideEvent(int eventId, const std::string& key) {
    if ((guideCover = eng::Sprite::create("bg_1.jpg"))) {
        guideCover->setPosition(Layout::windowCentre());
        addChild(guideCover, kOverlayZ);
    }
    manager->addEvent(this, eventId, kNoticeZ);
    manager->guideSteps.push_back(key);
}

void MainLayer::removeGuideCover() {
    if (!guideCover) return;
    guideCover->removeFromParentAndCleanup(true);
    guideCover = nullptr;
}

void MainLayer::addClickMeHint(const eng::Vec2& place) {
    if (!(clickMeHint = eng::Sprite::createWithSpriteFrameName(BoPoint::LB("button_click me.png")))) return;
    clickMeHint->setPosition(place);
    // The tag lets stopDressPulse remove the hint even when no pointer is at hand.
    addChild(clickMeHint, kHintZ, kHintTag);
}

void MainLayer::addPointer(eng::Node* button) {
    eng::Sprite* finger = eng::Sprite::createWithSpriteFrameName("button_finger.png");
    if (!finger) return;
    finger->setPosition(button->getContentSize().width / 2, -20);
    button->addChild(finger);
    finger->runAction(eng::RepeatForever::create(eng::Sequence::create(eng::MoveBy::create(kPulseSeconds, {0, 20}),
                                                                       eng::MoveBy::create(kPulseSeconds, {0, -20}))));
}

eng::Sprite* MainLayer::addPopPanel(MaskLayer* mask, const std::string& picture) {
    eng::Sprite* panel = PopPanel::create(picture, true);
    panel->setPosition(Layout::windowCentre());
    mask->addChild(panel);
    PopPanel::popIn(panel);
    return panel;
}

void MainLayer::guideBox() {
    eng::log("点击箱子的");
    boxTaps = 0;
    if (!(boxMask = MaskLayer::create4b(kClear))) return;
    addChild(boxMask, kNoticeZ);
    eng::Sprite* panel = addPopPanel(boxMask, "bg_pop4.png");
    PopPanel::addGlows(panel, 1, 2);
    if (eng::Sprite* box = eng::Sprite::create("icon_gift.png")) {
        box->setPosition(Layout::middleOf(panel));
        panel->addChild(box, 3);  // above the glows, where it can be seen
    }
    eng::MenuItemSprite* prompt = eng::MenuItemSprite::create(
        eng::Sprite::createWithSpriteFrameName("button_prompt2.png"), nullptr, [this](eng::Ref* s) { tapBox(s); });
    prompt->setPosition(panel->getContentSize().width / 2, -50);
    eng::Menu* menu = eng::Menu::create(prompt);
    menu->setPosition(0, 0);
    panel->addChild(menu, 3);
    if (eng::Sprite* bar = eng::Sprite::createWithSpriteFrameName("button_prompt_bar.png")) {
        boxTapBar = eng::ProgressTimer::create(bar);
        boxTapBar->setType(eng::ProgressTimer::Type::BAR);
        boxTapBar->setMidpoint({0, 0.5f});
        boxTapBar->setBarChangeRate({1, 0});
        boxTapBar->setPercentage(0);
        boxTapBar->setPosition(144, 64);
        prompt->addChild(boxTapBar);
    }
    eng::Label* text = promptLabel("点击打开箱子");
    text->setPosition(144, 64);
    prompt->addChild(text);
    boxTapLabel = promptLabel(std::to_string(kBoxTapsToOpen - boxTaps));
    boxTapLabel->setAnchorPoint({0, 0.5f});
    boxTapLabel->setPosition(290, 64);
    prompt->addChild(boxTapLabel);
    addPointer(prompt);
}

void MainLayer::tapBox(eng::Ref*) {
    // Taps beyond the last needed one are ignored, so the gift is handed out once.
    if (boxTaps >= kBoxTapsToOpen) return;
    boxTaps += 1;
    boxTapLabel->setString(std::to_string(kBoxTapsToOpen - boxTaps));
    // The float factor comes first, so the division keeps its fraction: half the taps give 50
    // percent. The bar may be missing, the count goes on without it.
    if (boxTapBar) boxTapBar->runAction(eng::ProgressTo::create(0.5f, 100.0f * boxTaps / kBoxTapsToOpen));
    if (boxTaps < kBoxTapsToOpen) return;
    // The gift panel is put up before the box is taken down, so the hub is not left bare in
    // between.
    guideBoxGive();
    boxMask->removeFromParentAndCleanup(true);
    boxMask = nullptr;
    // The label and the bar were inside the removed mask, so their pointers must not outlive it.
    boxTapLabel = nullptr;
    boxTapBar = nullptr;
}

void MainLayer::guideBoxGive() {
    if (!(giftMask = MaskLayer::create4b(kClear))) return;
    addChild(giftMask, kNoticeZ);
    eng::Sprite* panel = addPopPanel(giftMask, "pop_bg_event1.png");
    PopPanel::addGlows(panel, -1, -2);
    eng::MenuItemSprite* confirm = eng::MenuItemSprite::create(
        eng::Sprite::createWithSpriteFrameName("button_confirm.png"), nullptr, [this](eng::Ref* s) { confirmGift(s); });
    confirm->setPosition(panel->getContentSize().width / 2, 80);
    eng::Menu* menu = eng::Menu::create(confirm);
    menu->setPosition(0, 0);
    panel->addChild(menu);
    addPointer(confirm);
}

void MainLayer::confirmGift(eng::Ref*) {
    BoPlayerModel& profile = player->boPlayermodel;
    profile.ownedShoe.push_back("83");
    profile.ownedSuit.push_back("78");
    manager->addEvent(this, 2, kNoticeZ);
    manager->guideSteps.push_back("guide2");
    giftMask->removeFromParentAndCleanup(true);
    giftMask = nullptr;
    runAction(
        eng::Sequence::create(eng::DelayTime::create(1.0f), eng::CallFunc::create([this] { showHubAfterGift(); })));
}

void MainLayer::showHubAfterGift() {
    if (model) model->setVisible(true);
    mainMenu->setVisible(true);
    mainMenu->setEnabled(true);
    if (hud) hud->setVisible(true);
    // The menu is visible again, but initGuidedUI hid its buttons one by one, so only the dress
    // button appears. Tapping it reaches functionBeauty, which ends this pulse and removes the
    // hint.
    setShown(dressItem, true, true);
    pulse(dressItem, 1.1f);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    addClickMeHint({win.width - 90, BoPoint::addHeight() + 200.0f});
}
