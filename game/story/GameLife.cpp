#include "story/GameLife.h"

#include <cstdio>

#include "core/BoPoint.h"
#include "core/GameAudio.h"
#include "core/GameManager.h"
#include "core/Player.h"
#include "core/Saturating.h"
#include "core/Scenes.h"
#include "eng/CallFunc.h"
#include "eng/ClippingRect.h"
#include "eng/DelayTime.h"
#include "eng/Director.h"
#include "eng/EaseBackInOut.h"
#include "eng/EaseBackOut.h"
#include "eng/EventDispatcher.h"
#include "eng/EventListenerTouchOneByOne.h"
#include "eng/Label.h"
#include "eng/LayerColor.h"
#include "eng/Log.h"
#include "eng/Menu.h"
#include "eng/MoveTo.h"
#include "eng/NotificationCenter.h"
#include "eng/ProgressTimer.h"
#include "eng/ScaleTo.h"
#include "eng/Scene.h"
#include "eng/Sequence.h"
#include "eng/Sprite.h"
#include "story/EventLayer.h"
#include "story/bobuleLayer.h"
#include "ui/CCMenuItemSpriteScale.h"
#include "ui/GoldAndEnergy.h"
#include "ui/Layout.h"
#include "ui/MaskLayer.h"
#include "ui/ResultPanel.h"
#include "ui/SafeSprite.h"
#include "ui/SceneKit.h"
#include "ui/StoreAlert.h"
#include "ui/playerModelSprite.h"

namespace {

constexpr eng::Color4B kStarPlateColour{255, 255, 255, 235};
constexpr eng::Color3B kStarProgressColour{180, 40, 120};
constexpr float kStarPlateHeight = 36;

constexpr const char* kFont = "Helvetica-Bold";
constexpr const char* kTimerKey = "timeUpdate";
constexpr eng::Color4B kDim{0, 0, 0, 128};
constexpr eng::Vec2 kCentred{0.5f, 0.5f};
constexpr eng::Vec2 kLeftMiddle{0, 0.5f};
constexpr int kTutorialBubbles = 3;
constexpr float kHintFromTop = 264;  // the tutorial hint's middle, between the display and her head
// The heroine on the working day: three quarters of her hub size, her feet near the foot of the
// screen, under the bubbles (z-order 10). The bubbles' spots leave the band of her head free.
constexpr float kWorkerScale = 0.78f;
constexpr float kWorkerY = 380;
constexpr int kWorkerZ = 1;
// One row for each place that offers shifts: the number of its background picture, the inclusive
// range of bubble ids, and the event played when the shift's time runs out.
struct Work {
    int place, background, firstBubble, lastBubble, endingEvent;
};

constexpr Work kWorks[] = {
    {2, 3, 200, 221, 427},  {3, 4, 222, 242, 1003}, {4, 5, 243, 261, 1103},
    {5, 11, 262, 285, 803}, {6, 13, 286, 317, 903},
};

// Events whose end opens the results: the work endings and the missions' closing stories.
constexpr int kResultEvents[] = {427, 1003, 1103, 803, 903, 222, 322, 422, 522, 622, 722};

// Gives null for a place without a row, so callers have to test the result before using it.
const Work* workAt(int place) {
    for (const Work& work : kWorks)
        if (work.place == place) return &work;
    return nullptr;
}

eng::Label* label(const std::string& text, float size, const eng::Color3B& colour) {
    eng::Label* made = eng::Label::createWithSystemFont(text, kFont, size);
    made->setColor(colour);
    return made;
}

// Grows from nothing with an overshoot, as every panel of the game opens.
eng::FiniteTimeAction* popIn() {
    // The scales are absolute, so the node should start near zero: callers set 0 or 0.1 before
    // running this. The whole motion takes 0.4 seconds.
    return eng::Sequence::create(eng::ScaleTo::create(0.2f, 1.1f), eng::ScaleTo::create(0.1f, 0.9f),
                                 eng::ScaleTo::create(0.1f, 1.0f));
}

}  // namespace

eng::Scene* GameLife::createSceneWithType(const eng::ValueMap& request) {
    return SceneKit::sceneWith(create_type(request));
}

GameLife* GameLife::create_type(const eng::ValueMap& request) {
    return SceneKit::create(new GameLife(), &GameLife::initWithRequest, &request);
}

eng::Scene* GameLife::createScene() { return SceneKit::sceneWith(create()); }

GameLife* GameLife::create() { return SceneKit::create(new GameLife(), &GameLife::initWithRequest, nullptr); }

bool GameLife::initWithRequest(const eng::ValueMap* request) {
    manager = GameManager::shareGameManager();
    SceneKit::prefetchAfterEntry(this, &Scenes::prefetchGoingOut);  // the way back
    if (request) {
        const auto read = [request](const char* key) {
            const auto found = request->find(key);
            return found == request->end() ? 0 : found->second.asInt();
        };
        if (manager->outingKind != "work") eventId = read("eventId");
        stage = read("stage");
    }
    return init();
}

bool GameLife::init() {
    if (!ELayer::init()) return false;
    eng::log("进入gamelife");
    manager = GameManager::shareGameManager();
    player = manager->player;
    ended = false;
    acceptTouches();
    // Must come before the branch below, since initBg and the bubble layer read the data and
    // bubbleIds filled here.
    initData();
    // A new mission tells its opening story first, and onEventFin moves on to initBobule once that
    // is over. Shifts and resumed missions build the screen straight away.
    if (stage == 0 && isMission())
        manager->addEvent(this, eventId, kEventZ);
    else
        initBobule();
    // Asks again after the set-up, because initBobule may have stopped at the hint without
    // reaching the check in initBobuleLayer. A mission whose time ran out while the player was
    // away is caught here as well.
    ended = checkEndTime();
    return true;
}

void GameLife::acceptTouches() {
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

bool GameLife::onTouchBegan(eng::Touch*, eng::Event*) { return true; }

void GameLife::onEnter() {
    ELayer::onEnter();
    // The observer captures this layer, so onExit has to remove it before the layer can go away.
    eng::NotificationCenter::getInstance()->addObserver(
        this, [this](eng::Ref* sender) { notifitionNoPower(sender); }, kNoPower);
}

void GameLife::onExit() {
    eng::NotificationCenter::getInstance()->removeAllObservers(this);
    ELayer::onExit();
}

int GameLife::workEndingEvent(int place) {
    const Work* work = workAt(place);
    return work ? work->endingEvent : 0;
}

// The slot is always passed, but a format with a single %d ignores it. "MBegan%d" with place 5
// gives "MBegan5"; "DB%db%d" with place 5 and slot 2 gives "DB5b2".
std::string GameLife::outingKey(const char* format, int place, int slot) {
    char key[48];
    std::snprintf(key, sizeof key, format, place, slot);
    return key;
}

bool GameLife::isTutorial() const { return player->boPlayermodel.tutorialDone == 0; }

bool GameLife::isMission() const { return manager->outingKind == "mission"; }

bool GameLife::isWork() const { return manager->outingKind == "work"; }

int GameLife::stateValue(const char* format) const {
    return BoPoint::toInt(
        BoPoint::getFromMap(player->boPlayermodel.missionState, outingKey(format, manager->currentPlace)));
}

// Changes the profile in memory only; callers save it when their whole group of changes is done.
void GameLife::setState(const char* format, const std::string& value) {
    player->boPlayermodel.missionState[outingKey(format, manager->currentPlace)] = value;
}

void GameLife::initData() {
    bubbleIds.clear();
    if (!isWork()) {
        data = player->boStoremodel.missions[std::to_string(eventId)].asValueMap();
        if (data.empty()) eng::logWarning("GameLife: mission %d has no record", eventId);
        // The tutorial ignores the mission's own list and offers three fixed bubbles, as many as
        // kTutorialBubbles asks for.
        if (isTutorial())
            bubbleIds = {"23", "25", "24"};
        else
            for (const std::string& id : BoPoint::split(data["bubble"].asString(), ","))
                if (!id.empty()) bubbleIds.push_back(id);
        return;
    }
    const Work* work = workAt(manager->currentPlace);
    if (!work) {
        eng::logWarning("GameLife: place %d offers no work", manager->currentPlace);
        return;
    }
    // A shift builds a small record holding just "bg", so that initBg can treat shifts and
    // missions alike.
    data = {{"bg", work->background}};
    // Both ends belong to the range: place 3 runs from 222 to 242 and gets 21 bubbles.
    for (int id = work->firstBubble; id <= work->lastBubble; ++id) bubbleIds.push_back(std::to_string(id));
}

void GameLife::initBobule() {
    initBg();
    // This is a reference into the profile, so the assignment below changes the stored flag. Only
    // the exact text "0" brings up the hint; it is set to "1" and saved before the hint appears,
    // and the rest of the set-up then waits for closeHint.
    std::string& hintSeen = player->boPlayermodel.firstTimeFlags["fistbouble"];
    if (hintSeen != "0") return initBobuleLayer();
    hintSeen = "1";
    player->saveProfile();
    showHint();
}

void GameLife::initBg() {
    eng::Sprite* background = SafeSprite::fromFile(Layout::formatted("bg_%d.jpg", data["bg"].asInt()));
    background->setPosition(Layout::windowCentre());
    addChild(background);
    if (isWork()) initWorker();
    hud = GoldAndEnergy::create();
    hud->setPosition(eng::Vec2::ZERO);
    addChild(hud);
}

// She works the shift in what she wears, standing in the place behind the bubbles.
void GameLife::initWorker() {
    playerModelSprite* heroine = playerModelSprite::newWithMap(player->boPlayermodel.outfit);
    if (!heroine) {
        eng::logWarning("GameLife: the heroine could not be drawn for the working day");
        return;
    }
    heroine->setScale(kWorkerScale);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    heroine->setPosition(win.width / 2, kWorkerY);
    addChild(heroine, kWorkerZ);
}

// Her, as she worked the shift, beside what it paid.
void GameLife::addResultFigure(eng::Node* panel) {
    playerModelSprite* heroine = playerModelSprite::newWithMap(player->boPlayermodel.outfit);
    if (!heroine) {
        eng::logWarning("GameLife: the heroine could not be drawn on the shift's result");
        return;
    }
    const eng::Rect frame = ResultPanel::kWorkFigureFrame;
    eng::ClippingRect* window = eng::ClippingRect::create(frame.size);
    window->setPosition(frame.origin);
    panel->addChild(window);
    heroine->setScale(ResultPanel::kWorkFigureScale);
    heroine->setPosition(ResultPanel::kWorkFigurePlace - frame.origin);
    window->addChild(heroine);
}

eng::Label* GameLife::hintLabel() {
    eng::Label* text = eng::Label::createWithSystemFont("点击泡泡开始行动吧~加油！", kFont, 30, eng::Size(270, 112),
                                                        eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER);
    text->setColor({207, 53, 144});
    text->setPosition(192, 112);
    return text;
}

void GameLife::showHint() {
    hintMask = MaskLayer::create4b(kDim);
    addChild(hintMask, kHintZ);
    auto* button = CCMenuItemSpriteScale::itemFromNormalSprite(SafeSprite::fromFile("bg_pop3.png"), nullptr, nullptr,
                                                               [this](eng::Ref*) { closeHint(); });
    button->addChild(hintLabel());
    // Above her head, so she shows whole under the dimmed screen.
    const eng::Size win = Layout::winSize();
    button->setPosition(win.width / 2, win.height - kHintFromTop);
    button->setScale(0);
    button->runAction(popIn());
    eng::Menu* menu = eng::Menu::create(button);
    menu->setPosition(eng::Vec2::ZERO);
    hintMask->addChild(menu);
}

void GameLife::closeHint() {
    // A new outing gets its start time inside this call, so the time spent reading the hint is not
    // taken from the outing.
    initBobuleLayer();
    hintMask->removeFromParent();
    hintMask = nullptr;
}

void GameLife::initBobuleLayer() {
    if (stage == 0) startOuting();
    if (!ended && !checkEndTime()) schedule([this](float dt) { timeUpdate(dt); }, 1.0f, kTimerKey);
    if (isTutorial()) return addBubbleLayer();
    const eng::Size win = Layout::winSize();
    std::string buttonPicture;
    if (isWork()) {
        buttonPicture = "btn_endwork.png";
        eng::Sprite* placePicture = SafeSprite::fromFrame(Layout::formatted("main_work_%d.png", manager->currentPlace));
        placePicture->setAnchorPoint({1, 0.5f});
        placePicture->setPosition(win.width - 14, win.height - 92);
        addChild(placePicture);
        addBubbleLayer();
    } else {
        buttonPicture = "button_quit.png";
        eng::Sprite* tips = SafeSprite::fromFile("out_tips.png");
        tips->setAnchorPoint({1, 0.5f});
        tips->setPosition(win.width - 12, win.height - 92);
        eng::Label* word = label(data["word"].asString(), 26, {255, 56, 176});
        word->setPosition(tips->getContentSize().width / 2, 26);
        tips->addChild(word);
        addChild(tips);
        missionTaskAnimationIn();
    }
    addBackButton(buttonPicture);
    addCountdown();
    if (!isWork()) addStarProgress();
}

// Under the countdown, how many bubbles are done and how many two and three stars ask for.
void GameLife::addStarProgress() {
    starPlate = eng::LayerColor::create(kStarPlateColour, 0, kStarPlateHeight);
    addChild(starPlate);
    starProgress = label("", 22, kStarProgressColour);
    starPlate->addChild(starProgress);
    showStarProgress();
    starPlate->setVisible(!ended);
}

void GameLife::showStarProgress() {
    if (!starProgress) return;
    starProgress->setString("完成" + std::to_string(stateValue("Mmpao%d")) + "个泡泡 | " +
                            std::to_string(data["star2"].asInt()) + "个两星 · " +
                            std::to_string(data["star3"].asInt()) + "个三星");
    // A plate as wide as the text, right-aligned under the countdown.
    const eng::Size win = Layout::winSize();
    const float width = starProgress->getContentSize().width + 24;
    starPlate->setContentSize({width, kStarPlateHeight});
    starPlate->setPosition(win.width - 20 - width, win.height - 184 - kStarPlateHeight / 2);
    starProgress->setPosition(width / 2, kStarPlateHeight / 2);
}

void GameLife::startOuting() {
    const std::string now = std::to_string(BoPoint::getNowTime());
    // The tutorial writes no start time, as its end depends on the bubble count alone. A mission
    // also keeps its id under "Mid%d", from which GoOutLaye resumes it.
    if (isWork()) {
        setState("DBegan%d", now);
    } else if (!isTutorial()) {
        setState("MBegan%d", now);
        setState("Mid%d", std::to_string(eventId));
    }
    player->saveProfile();
}

void GameLife::addBubbleLayer() {
    bubbleLayer = bobuleLayer::createWithVector(bubbleIds);
    addChild(bubbleLayer, kBubbleZ);
}

void GameLife::addBackButton(const std::string& picture) {
    eng::Sprite* normal = isWork() ? SafeSprite::fromFrame(picture) : SafeSprite::fromFile(picture);
    auto* button =
        CCMenuItemSpriteScale::itemFromNormalSprite(normal, nullptr, nullptr, [this](eng::Ref* s) { functionBack(s); });
    button->setPosition(BoPoint::spIOS1(90, 50));
    eng::Menu* menu = eng::Menu::create(button);
    menu->setPosition(eng::Vec2::ZERO);
    addChild(menu);
}

void GameLife::addCountdown() {
    const eng::Size win = Layout::winSize();
    timeFrame = SafeSprite::fromFrame("button_work time2.png");
    timeFrame->setAnchorPoint({1, 0.5f});
    timeFrame->setPosition(win.width - 20, win.height - 138);
    addChild(timeFrame);
    const eng::Size frameSize = timeFrame->getContentSize();
    const eng::Vec2 middle(frameSize.width / 2, frameSize.height / 2);
    timeBar = eng::ProgressTimer::create(SafeSprite::fromFrame("button_work time.png"));
    timeBar->setMidpoint({0, 0.5f});
    timeBar->setBarChangeRate({1, 0});
    timeBar->setPosition(middle);
    timeFrame->addChild(timeBar);
    timeLabel = label("", 26, {56, 56, 56});
    timeLabel->setPosition(middle);
    timeFrame->addChild(timeLabel);
    const Countdown countdown = currentCountdown();
    showCountdown(countdown.left(), countdown.total);
    timeFrame->setVisible(!ended);
}

int GameLife::Countdown::left() const { return Saturating::clamp(-BoPoint::secondsSince(began) + total); }

GameLife::Countdown GameLife::currentCountdown() const {
    if (isWork()) return {stateValue("DBegan%d"), kShiftSeconds};
    const auto time = data.find("time");
    return {stateValue("MBegan%d"), Saturating::multiply(60, time == data.end() ? 0 : time->second.asInt())};
}

void GameLife::showCountdown(int left, int total) {
    // The first check in initBobuleLayer comes before addCountdown has made the label and the bar,
    // hence the null tests.
    if (timeLabel) timeLabel->setString(GameManager::compireSecond(left));
    // The bar shows the time used, not the time left: 150 of 600 seconds left gives 100 - 25 = 75
    // percent. The test on total keeps a mission without a length from dividing by zero.
    if (timeBar && total > 0) timeBar->setPercentage(100.0f - static_cast<float>(left) / total * 100.0f);
}

void GameLife::missionTaskAnimationIn() {
    const eng::Size win = Layout::winSize();
    missionBanner = SafeSprite::fromFile("pop_tasking.png");
    missionBanner->setPosition(1.5f * win.width, win.height / 2);
    eng::Label* word = label(data["word"].asString(), 26, {38, 38, 38});
    word->setPosition(312, 60);
    missionBanner->addChild(word);
    addChild(missionBanner, kBubbleZ);
    missionBanner->runAction(eng::Sequence::create(
        eng::EaseBackInOut::create(eng::MoveTo::create(1.0f, Layout::windowCentre())), eng::DelayTime::create(1.0f),
        eng::EaseBackOut::create(eng::MoveTo::create(1.0f, eng::Vec2(-win.width, win.height / 2))),
        eng::CallFunc::create([this]() { addBubbleLayer(); })));
}

// The elapsed time passed in is ignored. The clock is read afresh each time, so late or skipped
// ticks cannot make the countdown drift.
void GameLife::timeUpdate(float) { checkEndTime(); }

bool GameLife::checkEndTime() {
    // The end runs once, however many times the set-up asks.
    if (ended) return true;
    if (isTutorial()) {
        if (stateValue("Mmpao%d") < kTutorialBubbles) return false;
        finish();
        initEndLayer();
        return true;
    }
    const char* began = isWork() ? "DBegan%d" : "MBegan%d";
    if (stateValue(began) == 0) return false;
    const Countdown countdown = currentCountdown();
    const int left = countdown.left();
    const bool allBubblesDone = !isWork() && stateValue("Mmpao%d") >= data["star3"].asInt();
    if (left > 0 && !allBubblesDone) {
        showCountdown(left, countdown.total);
        showStarProgress();
        return false;
    }
    finish();
    if (timeFrame) timeFrame->setVisible(false);
    if (starPlate) starPlate->setVisible(false);
    if (isWork())
        manager->addEvent(this, workEndingEvent(manager->currentPlace), kEventZ);
    else
        initEndLayer();
    return true;
}

// Sets the flag and stops the ticking together. It has to run before the results or the ending
// event, so that no later tick ends the outing a second time.
void GameLife::finish() {
    ended = true;
    unschedule(kTimerKey);
}

void GameLife::initEndLayer() {
    if (resultMask) return;
    const int stars = countGains();
    resultMask = MaskLayer::create4b(kDim);
    addChild(resultMask, kResultZ);
    eng::Sprite* panel = ResultPanel::create();
    panel->setPosition(Layout::windowCentre());
    resultMask->addChild(panel);
    const bool shift = isWork() && !isTutorial();
    eng::Sprite* title = SafeSprite::fromFile(shift ? "pop_work.png" : "pop_task.png");
    title->setPosition(shift ? ResultPanel::kWorkTitlePlace : ResultPanel::kTitlePlace);
    if (shift) title->setScale(ResultPanel::kWorkTitleScale);
    panel->addChild(title);
    if (shift) {
        addResultFigure(panel);
        ResultPanel::addAmount(panel, "经验", gainedExperience, ResultPanel::kWorkExperiencePlace, kCentred);
        ResultPanel::addAmount(panel, "金币", gainedGold, ResultPanel::kWorkGoldPlace, kCentred);
    } else {
        ResultPanel::addAmount(panel, "经验", gainedExperience, ResultPanel::kExperiencePlace, kLeftMiddle);
        ResultPanel::addAmount(panel, "金币", gainedGold, ResultPanel::kGoldPlace, kLeftMiddle);
        ResultPanel::addAmount(panel, "人气", gainedPopularity, ResultPanel::kPopularityPlace, kLeftMiddle);
        for (int i = 0; i < stars; ++i) ResultPanel::addStar(panel, i, stars);
    }
    auto* confirm = CCMenuItemSpriteScale::itemFromNormalSprite(SafeSprite::fromFrame("button_confirm.png"), nullptr,
                                                                nullptr, [this](eng::Ref*) { confirmResults(); });
    confirm->setPosition(shift ? ResultPanel::kWorkConfirmPlace : ResultPanel::kConfirmPlace);
    eng::Menu* menu = eng::Menu::create(confirm);
    menu->setPosition(eng::Vec2::ZERO);
    panel->addChild(menu);
    panel->setScale(0.1f);
    panel->runAction(popIn());
}

int GameLife::countGains() {
    if (isTutorial()) {
        gainedExperience = Saturating::add(hud ? hud->getNextLevelExperience() : 0, 1);
        gainedGold = 100;
        gainedPopularity = 0;
        return 3;
    }
    if (isWork()) {
        gainedExperience = gainedGold = stateValue("Dmpower%d");
        gainedPopularity = 0;
        return 0;
    }
    const int done = stateValue("Mmpao%d");
    const int stars = done >= data["star3"].asInt() ? 3 : done >= data["star2"].asInt() ? 2 : 1;
    gainedExperience = data[Layout::formatted("exp%d", stars)].asInt();
    gainedGold = data[Layout::formatted("gold%d", stars)].asInt();
    gainedPopularity = data["popular"].asInt();
    return stars;
}

void GameLife::confirmResults() {
    if (!resultMask) return;
    const std::string now = std::to_string(BoPoint::getNowTime());
    if (isTutorial() || !isWork()) {
        for (const char* key : {"MBegan%d", "Mmpao%d", "Mmpower%d"}) setState(key, "0");
        if (isTutorial())
            manager->guideSteps.push_back("guide4");
        else
            manager->deteletUsePhoneTask(manager->currentPlace);
    } else {
        setState("DEnd%d", now);
        setState("DBegan%d", "0");
        setState("Dmpower%d", "0");
    }
    // Gone at once, so the day's earnings cannot be taken twice.
    resultMask->removeFromParent();
    resultMask = nullptr;
    eng::log("任务获得了金币%d,获得了经验%d,获得了知名度%d", gainedGold, gainedExperience, gainedPopularity);
    BoPlayerModel& profile = player->boPlayermodel;
    profile.gold = Saturating::add(profile.gold, gainedGold);
    profile.experience = Saturating::add(profile.experience, gainedExperience);
    profile.popularity = Saturating::add(profile.popularity, gainedPopularity);
    eng::NotificationCenter::getInstance()->postNotification(GoldAndEnergy::kChangeResource);
    if (isTutorial()) return;
    player->saveProfile();
    eng::Director::getInstance()->replaceScene(Scenes::goingOut());
}

void GameLife::functionBack(eng::Ref*) {
    manager->audio->playEffect(1);
    if (isWork()) {
        // The shift ends here and pays what was spent so far; the clock must not end it again.
        finish();
        return initEndLayer();
    }
    eng::Director::getInstance()->replaceScene(Scenes::goingOut());
}

void GameLife::onEventFin(eng::Layer* layer) {
    // The cast is unchecked, so only an EventLayer may be passed here.
    const int finished = static_cast<EventLayer*>(layer)->eventId;
    for (int id : kResultEvents)
        if (id == finished) return initEndLayer();
    // An event outside the list is taken as the opening story, after which the outing proper
    // begins.
    initBobule();
}

void GameLife::notifitionNoPower(eng::Ref*) {
    StoreAlert* alert = StoreAlert::create4b(kDim);
    alert->setPosition(eng::Vec2::ZERO);
    addChild(alert, kNoticeZ);
    // The 2 selects the notice for missing power; GoOutLaye passes 1 when gold is short.
    alert->initWithNoMoneyOrPower(2);
}
