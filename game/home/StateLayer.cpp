#include "home/StateLayer.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <tuple>

#include "core/BoPoint.h"
#include "core/GameAudio.h"
#include "core/GameManager.h"
#include "core/Player.h"
#include "core/Saturating.h"
#include "core/Scenes.h"
#include "core/Tandrel_android.h"
#include "eng/CallFunc.h"
#include "eng/Director.h"
#include "eng/EventDispatcher.h"
#include "eng/EventListenerTouchOneByOne.h"
#include "eng/Label.h"
#include "eng/Log.h"
#include "eng/Menu.h"
#include "eng/MenuItemSprite.h"
#include "eng/MoveBy.h"
#include "eng/MoveTo.h"
#include "eng/NotificationCenter.h"
#include "eng/RemoveSelf.h"
#include "eng/RepeatForever.h"
#include "eng/ScaleTo.h"
#include "eng/Sequence.h"
#include "eng/Sprite.h"
#include "home/MainLayer.h"
#include "ui/BoMenu.h"
#include "ui/BoScrollview.h"
#include "ui/Layout.h"
#include "ui/MaskLayer.h"
#include "ui/ResultPanel.h"
#include "ui/StoreAlert.h"
#include "ui/playerModelSprite.h"

namespace {

constexpr const char* kTickKey = "updatePhone";
constexpr const char* kFont = "Helvetica";
constexpr eng::Color3B kTitleColour{207, 53, 144};
// A deep orange: a bright one does not read on the white rows.
constexpr eng::Color3B kDetailColour{190, 70, 0};
constexpr eng::Color3B kRewardColour{67, 67, 67};
constexpr eng::Color4B kVeil{0, 0, 0, 128};
constexpr eng::Vec2 kViewSize{560, 656};
constexpr eng::Vec2 kStatePlace{480, 52};
constexpr float kRewardX = 200, kRewardGap = 12;
constexpr int kClickEffect = 1;
constexpr int kBuyEffect = 2;
constexpr int kNoDressMessage = 9;

// Normal tasks whose condition is a friend's affinity above a limit.
struct AffinityTask {
    int id;
    size_t friendIndex;
    int above;
};
constexpr AffinityTask kAffinityTasks[] = {
    {5, 0, 0},   {18, 1, 0},  {15, 2, 0},  {21, 3, 0},  {12, 4, 0}, {10, 0, 10},
    {19, 1, 10}, {16, 2, 10}, {22, 3, 10}, {13, 4, 10}, {9, 5, 10}, {47, 0, 549},
};

struct PopularityTask {
    int id;
    int above;
};
// Compared with a strict "above", so {11, 9} is done from a popularity of 10 on.
constexpr PopularityTask kPopularityTasks[] = {{11, 9}, {14, 29}, {17, 49}, {20, 99}, {31, 299}, {36, 599}, {46, 999}};

// Normal tasks done once taskFlags holds one of their flags.
struct FlagTask {
    int id;
    std::array<const char*, 2> flags;  // the second may be null
};
constexpr FlagTask kFlagTasks[] = {{6, {"1"}},  {7, {"2"}},   {8, {"3"}},       {26, {"4"}},
                                   {27, {"5"}}, {33, {"13"}}, {28, {"6", "8"}}, {30, {"8"}}};

// Normal tasks done once an owned-clothes list holds more than a number of items.
struct CollectionTask {
    int id;
    // A pointer to member names the list without needing a profile, which lets the table be
    // constexpr; isTaskDone applies it to the current profile.
    TextList BoPlayerModel::*list;
    size_t above;
};
// Several tasks may watch one list: ownedHead finishes task 42 at 10 items and task 49 at 30. Task
// 37 is not here because it has a second way to be done.
constexpr CollectionTask kCollectionTasks[] = {
    {34, &BoPlayerModel::ownedUnder, 9}, {35, &BoPlayerModel::ownedSuit, 9},  {38, &BoPlayerModel::ownedSock, 19},
    {39, &BoPlayerModel::ownedShoe, 19}, {48, &BoPlayerModel::ownedBag, 19},  {40, &BoPlayerModel::ownedEye, 9},
    {41, &BoPlayerModel::ownedHair, 9},  {42, &BoPlayerModel::ownedHead, 9},  {43, &BoPlayerModel::ownedHand, 9},
    {44, &BoPlayerModel::ownedNeck, 9},  {45, &BoPlayerModel::ownedEar, 9},   {49, &BoPlayerModel::ownedHead, 29},
    {50, &BoPlayerModel::ownedHand, 29}, {51, &BoPlayerModel::ownedNeck, 29}, {52, &BoPlayerModel::ownedEar, 29},
    {53, &BoPlayerModel::ownedSuit, 49}, {54, &BoPlayerModel::ownedSock, 49}, {55, &BoPlayerModel::ownedShoe, 49},
    {56, &BoPlayerModel::ownedHair, 49},
};
// These ids serve twice: isTaskDone gives them one shared condition, and openGuideExit waits until
// each of them is claimed.
constexpr int kGuideTaskIds[] = {57, 58, 59, 60};

bool isGuideTask(int id) {
    return std::find(std::begin(kGuideTaskIds), std::end(kGuideTaskIds), id) != std::end(kGuideTaskIds);
}

// Works for each of the task tables through their common id member. The result points into the
// constant table, or is null when the id is not in it.
template <class Task, size_t N>
const Task* findTask(const Task (&tasks)[N], int id) {
    const auto found = std::find_if(std::begin(tasks), std::end(tasks), [id](const Task& t) { return t.id == id; });
    return found == std::end(tasks) ? nullptr : found;
}

int readInt(const eng::ValueMap& row, const std::string& key) { return BoPoint::toInt(BoPoint::getFromMapV(row, key)); }

// The anchor is the middle of the left edge, so place is where the text starts. A tag is needed
// only for a label that is looked up again later.
eng::Label* addLabel(eng::Node* item, const std::string& text, float size, const eng::Color3B& colour,
                     const eng::Vec2& place, int tag = -1) {
    eng::Label* label = eng::Label::createWithSystemFont(text, kFont, size);
    label->setColor(colour);
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(place);
    item->addChild(label, 0, tag);
    return label;
}

// When the frame is missing nothing is added, so a later search for the tag finds no child.
void addStatePicture(eng::Node* item, const char* frame, int tag = -1) {
    eng::Sprite* picture = eng::Sprite::createWithSpriteFrameName(frame);
    if (!picture) return;
    picture->setPosition(kStatePlace);
    item->addChild(picture, 0, tag);
}

// Overshoots to 1.1, dips to 0.9 and settles at 1.0, in 0.4 seconds altogether. The caller sets
// the small starting scale.
eng::FiniteTimeAction* popIn() {
    return eng::Sequence::create(eng::ScaleTo::create(0.2f, 1.1f), eng::ScaleTo::create(0.1f, 0.9f),
                                 eng::ScaleTo::create(0.1f, 1.0f));
}

// Builds the keys of the profile's missionState: "MBegan" and slot 2 give "MBegan2".
std::string slotKey(const char* family, int slot) { return family + std::to_string(slot); }

}  // namespace

// The new layer has its tasks listed but no panel yet; the caller still has to run chickMission
// and showWithAnimation. Null means that the base layer could not be set up.
StateLayer* StateLayer::create4b(const eng::Color4B& colour) {
    auto* layer = new StateLayer();
    if (!layer->initWithColor(colour)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    layer->initlayer();
    return layer;
}

void StateLayer::initlayer() {
    manager = GameManager::shareGameManager();
    player = manager->player;
    closeItem = nullptr;
    panel = nullptr;
    panelLayer = nullptr;
    rewardMask = nullptr;
    initDate();
}

// Null until showWithAnimation has run, and again once the closing slide has ended.
eng::Node* StateLayer::getPanelLayer() const { return panelLayer; }

// ---- which tasks, and whether they are done ----------------------------------------------------

bool StateLayer::shareTaskDue() const {
    // 0 stands for no share so far, which makes the task due at once. The sum is done in 64 bits
    // so that adding the gap to a late time cannot overflow an int.
    const int last = player->boPlayermodel.lastShareTime;
    return last == 0 || static_cast<int64_t>(BoPoint::getNowTime()) >= static_cast<int64_t>(last) + kShareGap;
}

// The share task depends on the host and on the time since the last share, not on doneTasks. The
// follow and recommend tasks stay listed; the others leave once their id is in doneTasks.
bool StateLayer::isListed(const eng::ValueMap& row) const {
    const int id = readInt(row, "ID");
    if (id == kShareTask) return manager->host->canShareALert() && shareTaskDue();
    if (id == kFollowTask || id == kRecommendTask) return true;
    return !BoPoint::containWithVector(std::to_string(id), player->boPlayermodel.doneTasks);
}

// Keeps the order of the store's table and stops at kMaxListed. The rows are copies, so
// chickMission can write into them without touching the table. Fresh copies lack that state, which
// is why chickMission has to follow each call.
void StateLayer::initDate() {
    listedTasks.clear();
    for (const eng::Value& entry : player->boStoremodel.taskList) {
        if (listedTasks.size() >= kMaxListed) break;
        const eng::ValueMap& row = entry.asValueMap();
        if (isListed(row)) listedTasks.push_back(row);
    }
}

// Sets the state that initWithNoramlTask turns into a picture and a callback. Follow and recommend
// rows have states of their own and do not count as claimable, so they alone never light the
// badge.
bool StateLayer::chickMission() {
    bool claimable = false;
    for (size_t i = 0; i < listedTasks.size() && i < kMaxListed; ++i) {
        eng::ValueMap& row = listedTasks[i];
        const int id = readInt(row, "ID");
        int success = kUnderWay;
        if (id == kFollowTask)
            success = kFollow;
        else if (id == kRecommendTask)
            success = kRecommend;
        else if (isTaskDone(id))
            success = kClaimable;
        row["success"] = success;
        claimable = claimable || success == kClaimable;
    }
    manager->taskDoneBadge = claimable;
    return claimable;
}

// A friend beyond the end of the list counts as 0, which fails even the tasks with a limit of 0,
// since those need more than 0.
int StateLayer::affinity(size_t friendIndex) const {
    const TextList& affinities = player->boPlayermodel.npcAffinity;
    return friendIndex < affinities.size() ? BoPoint::toInt(affinities[friendIndex]) : 0;
}

bool StateLayer::hasFlag(const char* flag) const {
    return BoPoint::containWithVector(flag, player->boPlayermodel.taskFlags);
}

bool StateLayer::isTaskDone(int id) {
    BoPlayerModel& profile = player->boPlayermodel;
    if (id == kShareTask) {
        if (profile.shareRewardsLeft > 0) return false;
        profile.shareRewardsLeft = 1;
        return true;
    }
    if (id == 4) return true;
    if (const AffinityTask* task = findTask(kAffinityTasks, id)) return affinity(task->friendIndex) > task->above;
    if (const PopularityTask* task = findTask(kPopularityTasks, id)) return profile.popularity > task->above;
    if (const FlagTask* task = findTask(kFlagTasks, id))
        return std::any_of(task->flags.begin(), task->flags.end(), [this](const char* f) { return f && hasFlag(f); });
    if (id == 32) return BoPoint::toInt(BoPoint::getFromMap(profile.packFlags, "cos")) == 1;
    if (id == 37) return profile.ownedSock.size() > 19 || profile.rankNumber > 99999;
    if (const CollectionTask* task = findTask(kCollectionTasks, id))
        return (profile.*(task->list)).size() > task->above;
    if (isGuideTask(id)) return BoPoint::containWithVector("guide6", manager->guideSteps);
    return false;
}

bool StateLayer::knowsTask(int id) {
    return id == kShareTask || id == kFollowTask || id == kRecommendTask || id == 4 || id == 32 || id == 37 ||
           findTask(kAffinityTasks, id) || findTask(kPopularityTasks, id) || findTask(kFlagTasks, id) ||
           findTask(kCollectionTasks, id) || isGuideTask(id);
}

std::vector<std::string> StateLayer::flagsAwaited(int id) {
    std::vector<std::string> flags;
    if (const FlagTask* task = findTask(kFlagTasks, id))
        for (const char* flag : task->flags)
            if (flag) flags.push_back(flag);
    return flags;
}

// ---- the panel ----------------------------------------------------------------------------------

void StateLayer::showWithAnimation(bool slide) {
    unschedule(kTickKey);
    if (panelLayer) panelLayer->removeFromParentAndCleanup(true);
    phoneItems.clear();
    panelLayer = eng::LayerColor::create(eng::Color4B{0, 0, 0, 0});
    addChild(panelLayer, kPanelZ);
    if (slide) {
        panelLayer->setPosition(-Layout::winSize().width, 0);
        panelLayer->runAction(eng::MoveTo::create(kSlideSeconds, {0, 0}));
    } else {
        panelLayer->setPosition(0, 0);
    }
    addPanel();
    initUI();
    blockTouches();
}

void StateLayer::addPanel() {
    panel = eng::Sprite::create(BoPoint::LB("bg_staste.png"));
    if (!panel) panel = eng::Sprite::create();  // the close button must stay reachable
    panel->setPosition(Layout::windowCentre());
    panelLayer->addChild(panel);
    closeItem = eng::MenuItemSprite::create(eng::Sprite::createWithSpriteFrameName("button_close.png"), nullptr,
                                            [this](eng::Ref* sender) { functionBack(sender); });
    closeItem->setPosition(594, 832);
    closeItem->setEnabled(player->boPlayermodel.tutorialDone != 0);
    panelMenu = eng::Menu::create(closeItem);
    panelMenu->setPosition(0, 0);
    panel->addChild(panelMenu);
    if (eng::Sprite* ribbon = eng::Sprite::createWithSpriteFrameName("img_bowknot.png")) {
        ribbon->setPosition(72, 784);
        panel->addChild(ribbon);
    }
}

// While the list is open nothing of the hub beneath can be touched.
void StateLayer::blockTouches() {
    eng::EventDispatcher* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    // The panel is rebuilt after each claim, so the previous listener is dropped first and one
    // remains at a time.
    dispatcher->removeEventListenersForTarget(this);
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Returning true claims the touch, and swallowing keeps it from listeners further back.
    listener->onTouchBegan = [](eng::Touch*, eng::Event*) { return true; };
    dispatcher->addEventListenerWithSceneGraphPriority(listener, this);
}

// ---- the rows -----------------------------------------------------------------------------------

void StateLayer::cutPhoneTasks() {
    TextList& inUse = player->boPlayermodel.phoneTasksInUse;
    // A list within the limit is left as it is, repeats included, and nothing is saved.
    if (inUse.size() <= kMaxPhoneTasks) return;
    TextList kept;
    for (const std::string& phone : inUse) {
        if (kept.size() >= kMaxPhoneTasks) break;
        // Repeats are skipped before they count, so the first kMaxPhoneTasks different phones
        // survive in their old order.
        if (!BoPoint::containWithVector(phone, kept)) kept.push_back(phone);
    }
    inUse = kept;
    player->saveProfile();
}

void StateLayer::initUI() {
    cutPhoneTasks();
    const TextList& inUse = player->boPlayermodel.phoneTasksInUse;
    const size_t normalRows = std::min<size_t>(listedTasks.size(), kMaxListed);
    const float height = static_cast<float>(kRowHeight * (inUse.size() + normalRows));
    scrollView = BoScrollview::create({kViewSize.x, kViewSize.y});
    scrollView->setContentSize({kViewSize.x, height});
    scrollView->setDirection(eng::ScrollView::Direction::VERTICAL);
    scrollView->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE);
    scrollView->setIgnoreAnchorPointForPosition(false);
    scrollView->setPosition(320, 370);
    scrollView->setContentOffset({0, kViewSize.y - height});
    panel->addChild(scrollView);
    listMenu = BoMenu::create();
    listMenu->setPosition(0, 0);
    scrollView->getContainer()->addChild(listMenu);
    for (size_t i = 0; i < inUse.size(); ++i) {
        eng::MenuItemSprite* item =
            addRow(eng::Sprite::create("staste_btn_general2.png"), kPhoneTagBase + static_cast<int>(i),
                   height - 52 - kRowHeight * static_cast<float>(i), &StateLayer::functionGoPhoneTask);
        initWithPhoneTask(item, inUse[i]);
        phoneItems.push_back(item);
    }
    for (size_t j = 0; j < normalRows; ++j) {
        eng::MenuItemSprite* item =
            addRow(eng::Sprite::createWithSpriteFrameName("staste_btn_general.png"), static_cast<int>(j),
                   height - 52 - kRowHeight * static_cast<float>(j + inUse.size()), nullptr);
        initWithNoramlTask(item, listedTasks[j]);
    }
    if (!phoneItems.empty()) startCountdown();
}

void StateLayer::startCountdown() {
    schedule([this](float dt) { updatePhone(dt); }, 1.0f, kTickKey);
}

eng::MenuItemSprite* StateLayer::addRow(eng::Sprite* picture, int tag, float y,
                                        void (StateLayer::*handler)(eng::Ref*)) {
    if (!picture) picture = eng::Sprite::create();
    eng::MenuItem::Callback callback = [](eng::Ref*) { eng::log("真到这里就出错拉"); };
    if (handler) callback = [this, handler](eng::Ref* sender) { (this->*handler)(sender); };
    eng::MenuItemSprite* item = eng::MenuItemSprite::create(picture, nullptr, std::move(callback));
    item->setTag(tag);
    item->setPosition(kViewSize.x / 2, y);
    listMenu->addChild(item);
    return item;
}

void StateLayer::initWithNoramlTask(eng::MenuItemSprite* item, const eng::ValueMap& task) {
    eng::Label* name = addLabel(item, BoPoint::getFromMapV(task, "Name"), 24, kTitleColour, {24, 68});
    addLabel(item, BoPoint::getFromMapV(task, "Detail"), 20, kDetailColour, {24, 36});
    // The reward keeps its place; a name too long for the room before it is drawn smaller.
    const float room = kRewardX - kRewardGap - name->getPositionX();
    if (name->getContentSize().width > room) name->setScale(room / name->getContentSize().width);
    addLabel(item, "奖励：" + std::to_string(readInt(task, "Gold")) + "金", 20, kRewardColour, {kRewardX, 66});
    const int success = readInt(task, "success");
    if (success == kClaimable) {
        addStatePicture(item, "button_finish.png");
        item->setCallback([this](eng::Ref* sender) { FunctionBuy(sender); });
    } else if (success == kFollow || success == kRecommend) {
        addStatePicture(item, "button_follow.png");
        item->setCallback([](eng::Ref*) {});
    } else {
        addStatePicture(item, "button_under way.png");
        item->setEnabled(false);
    }
}

// The pointer leads into the store's table and is not owned by the caller. An unknown phone is
// logged and gives null, which callers have to check.
const eng::ValueMap* StateLayer::phoneRow(const std::string& phone) const {
    for (const eng::Value& entry : player->boStoremodel.phoneTaskTable) {
        const eng::ValueMap& row = entry.asValueMap();
        if (BoPoint::getFromMapV(row, "phone") == phone) return &row;
    }
    eng::logWarning("StateLayer: no phone task %s in the table", phone.c_str());
    return nullptr;
}

// place counts from 1 and slots from 0, so place 3 is slot 2. A phone that is not in the table
// gives -1.
int StateLayer::slotOf(const std::string& phone) const {
    const eng::ValueMap* row = phoneRow(phone);
    return row ? readInt(*row, "place") - 1 : -1;
}

// family is the first part of the key: "MBegan" for the start time, "Mmpao" for the score.
int StateLayer::missionState(const char* family, int slot) const {
    return BoPoint::toInt(BoPoint::getFromMap(player->boPlayermodel.missionState, slotKey(family, slot)));
}

const eng::ValueMap& StateLayer::missionOf(int slot) const {
    // Static, so the reference returned for an unknown mission stays valid after the call.
    static const eng::ValueMap none;
    const std::string id = BoPoint::getFromMap(player->boPlayermodel.missionState, slotKey("Mid", slot));
    const eng::ValueMap& missions = player->boStoremodel.missions;
    const auto found = missions.find(id);
    if (found == missions.end()) {
        // Without a definition the mission has no time left and pays nothing.
        eng::logWarning("StateLayer: no mission %s", id.c_str());
        return none;
    }
    return found->second.asValueMap();
}

int StateLayer::remainingSeconds(int slot) const {
    // The mission's time is in minutes, the clock in seconds: a start at 1000 with 5 minutes ends
    // at 1300, which leaves 180 at 1120.
    const int64_t end = static_cast<int64_t>(missionState("MBegan", slot)) + 60LL * readInt(missionOf(slot), "time");
    // Zero or less means that the time is up. The difference is taken in 64 bits and clamped, so
    // the cast to int keeps its sign.
    return static_cast<int>(std::clamp<int64_t>(end - BoPoint::getNowTime(), INT32_MIN, INT32_MAX));
}

// A row is in one of three states: not begun, running or finished. The first two keep the callback
// given in initUI, functionGoPhoneTask; a finished row opens the reward notice.
void StateLayer::initWithPhoneTask(eng::MenuItemSprite* item, const std::string& phone) {
    const int slot = slotOf(phone);
    // A start time of 0 marks a mission that has not begun. The row then has no countdown label,
    // and updatePhone passes over it for that reason.
    if (missionState("MBegan", slot) == 0) {
        const eng::ValueMap* row = phoneRow(phone);
        addLabel(item, row ? BoPoint::getFromMapV(*row, "word") : "", 24, kTitleColour, {24, 68});
        addStatePicture(item, "button_under way2.png", kNotStartedTag);
        return;
    }
    addLabel(item, BoPoint::getFromMapV(missionOf(slot), "word"), 24, kTitleColour, {24, 68});
    const int remaining = remainingSeconds(slot);
    addLabel(item, GameManager::compireSecond(remaining), 20, kDetailColour, {24, 36}, kCountdownTag);
    if (remaining > 0) {
        // The state tag lets markFinished find and remove this picture when the time runs out.
        addStatePicture(item, "button_under way2.png", kStateTag);
        return;
    }
    addStatePicture(item, "button_finish2.png", kStateTag);
    item->setCallback([this](eng::Ref* sender) { functionGoPhoneTaskSecond(sender); });
}

// Runs once a second and changes the rows in place, so the list keeps its scroll position.
void StateLayer::updatePhone(float) {
    const TextList& inUse = player->boPlayermodel.phoneTasksInUse;
    for (eng::MenuItemSprite* item : phoneItems) {
        auto* countdown = dynamic_cast<eng::Label*>(item->getChildByTag(kCountdownTag));
        const size_t index = static_cast<size_t>(item->getTag() - kPhoneTagBase);
        // The index is unsigned, so a tag below the base becomes a huge number and is caught by
        // the same check as a row past the end.
        if (!countdown || index >= inUse.size()) continue;
        const int slot = slotOf(inUse[index]);
        if (missionState("MBegan", slot) == 0) continue;
        const int remaining = remainingSeconds(slot);
        countdown->setString(GameManager::compireSecond(remaining));
        // kFinishedTag marks a row that has been switched already, so it is not switched again on
        // the next tick. A row built as finished carries kStateTag and is switched here once.
        if (remaining < 1 && !item->getChildByTag(kFinishedTag)) markFinished(item);
    }
}

// The old picture goes before the new one comes, since both sit at the same place.
void StateLayer::markFinished(eng::MenuItemSprite* item) {
    item->removeChildByTag(kStateTag);
    addStatePicture(item, "button_finish2.png", kFinishedTag);
    item->setCallback([this](eng::Ref* sender) { functionGoPhoneTaskSecond(sender); });
}

// ---- phone tasks --------------------------------------------------------------------------------

void StateLayer::functionGoPhoneTask(eng::Ref* sender) {
    if (MainLayer::isDressed(player->boPlayermodel.outfit)) {
        const size_t row = static_cast<size_t>(static_cast<eng::Node*>(sender)->getTag() - kPhoneTagBase);
        const TextList& inUse = player->boPlayermodel.phoneTasksInUse;
        manager->phoneTaskPlace = row < inUse.size() ? slotOf(inUse[row]) : 0;
        eng::Director::getInstance()->replaceScene(Scenes::goingOut());
        return;
    }
    if (StoreAlert* alert = StoreAlert::create4b(kVeil)) {
        alert->setPosition(0, 0);
        addChild(alert, kNoticeZ);
        alert->initWithRBS(kNoDressMessage);
    }
}

void StateLayer::functionGoPhoneTaskSecond(eng::Ref* sender) {
    const TextList& inUse = player->boPlayermodel.phoneTasksInUse;
    // The cast turns a tag below the base into a huge index, which the range check below rejects.
    const size_t index = static_cast<size_t>(static_cast<eng::Node*>(sender)->getTag() - kPhoneTagBase);
    if (rewardMask) return;  // one reward notice at a time
    if (index >= inUse.size()) {
        eng::logWarning("StateLayer: no phone task in use at row %zu", index);
        return;
    }
    // The amounts and the place stay in fields because they are paid later, when confirmReward
    // runs. Clearing them keeps values of an earlier notice out.
    rewardExperience = rewardGold = rewardPopularity = place = 0;
    const eng::ValueMap* row = phoneRow(inUse[index]);
    place = row ? readInt(*row, "place") : 0;
    const int slot = place - 1;
    const eng::ValueMap& mission = missionOf(slot);
    rewardPopularity = readInt(mission, "popular");
    eng::log("给的popular是多少 %d", rewardPopularity);
    const int score = missionState("Mmpao", slot);
    // The higher threshold is tested first, and one star is the least. With star2 at 50 and star3
    // at 80, a score of 60 earns 2 stars and pays exp2 and gold2. The popularity does not depend
    // on the stars.
    const int stars = score >= readInt(mission, "star3") ? 3 : score >= readInt(mission, "star2") ? 2 : 1;
    rewardExperience = readInt(mission, "exp" + std::to_string(stars));
    rewardGold = readInt(mission, "gold" + std::to_string(stars));
    showReward(stars);
}

void StateLayer::showReward(int stars) {
    if (!(rewardMask = MaskLayer::create4b(kVeil))) return;
    addChild(rewardMask, kRewardZ);
    eng::Sprite* rewardPanel = ResultPanel::create();
    rewardPanel->setPosition(Layout::windowCentre());
    rewardPanel->setScale(0.1f);
    rewardMask->addChild(rewardPanel);
    rewardPanel->runAction(popIn());
    if (eng::Sprite* title = eng::Sprite::create("pop_task.png")) {
        title->setPosition(ResultPanel::kTitlePlace);
        rewardPanel->addChild(title);
    }
    // Laid out as the outing day's mission result.
    const std::tuple<const char*, int, eng::Vec2> amounts[] = {
        {"经验", rewardExperience, ResultPanel::kExperiencePlace},
        {"金币", rewardGold, ResultPanel::kGoldPlace},
        {"人气", rewardPopularity, ResultPanel::kPopularityPlace}};
    for (const auto& [caption, amount, at] : amounts)
        ResultPanel::addAmount(rewardPanel, caption, amount, at, {0, 0.5f});
    for (int i = 0; i < stars; ++i) ResultPanel::addStar(rewardPanel, i, stars);
    eng::MenuItemSprite* confirm =
        eng::MenuItemSprite::create(eng::Sprite::createWithSpriteFrameName("button_confirm.png"), nullptr,
                                    [this](eng::Ref* sender) { confirmReward(sender); });
    confirm->setPosition(ResultPanel::kConfirmPlace);
    eng::Menu* menu = eng::Menu::create(confirm);
    menu->setPosition(0, 0);
    rewardPanel->addChild(menu);
}

void StateLayer::confirmReward(eng::Ref*) {
    BoPlayerModel& profile = player->boPlayermodel;
    const int slot = place - 1;
    for (const char* family : {"MBegan", "Mmpao", "Mmpower"}) profile.missionState[slotKey(family, slot)] = "0";
    manager->deteletUsePhoneTask(slot);
    eng::log("任务获得了金币%d,获得了经验%d,获得了知名度%d,这个的地方是%d", rewardGold, rewardExperience,
             rewardPopularity, place);
    profile.gold = Saturating::add(profile.gold, rewardGold);
    profile.experience = Saturating::add(profile.experience, rewardExperience);
    profile.popularity = Saturating::add(profile.popularity, rewardPopularity);
    eng::NotificationCenter::getInstance()->postNotification("changeResourece");
    player->saveProfile();
    initDate();
    chickMission();
    showWithAnimation(false);
    rewardMask->removeFromParentAndCleanup(true);
    rewardMask = nullptr;
}

// ---- normal tasks -------------------------------------------------------------------------------

void StateLayer::FunctionBuy(eng::Ref* sender) {
    const size_t index = static_cast<size_t>(static_cast<eng::Node*>(sender)->getTag());
    if (index >= listedTasks.size()) {
        eng::logWarning("StateLayer: no listed task at row %zu", index);
        return;
    }
    manager->audio->playEffect(kBuyEffect);
    const eng::ValueMap& task = listedTasks[index];
    const int id = readInt(task, "ID"), gold = readInt(task, "Gold"), only = readInt(task, "only");
    BoPlayerModel& profile = player->boPlayermodel;
    if (id == kShareTask) {
        profile.lastShareTime = BoPoint::getNowTime();
        player->saveProfile();
    }
    profile.gold = Saturating::add(profile.gold, gold);
    if (only == 1) profile.doneTasks.push_back(std::to_string(id));
    eng::NotificationCenter::getInstance()->postNotification("changeResourece");
    player->saveProfile();
    if (StoreAlert* alert = StoreAlert::create4b(kVeil)) {
        alert->setPosition(0, 0);
        addChild(alert, kNoticeZ);
        alert->initWithGold(gold);
    }
    initDate();
    chickMission();
    showWithAnimation(false);
    if (profile.tutorialDone == 0) openGuideExit();
}

// The guide ends by closing the list, once its four tasks are claimed.
void StateLayer::openGuideExit() {
    // Returns at the first guide task not yet claimed, so the exit opens with the claim of the
    // last one.
    const TextList& done = player->boPlayermodel.doneTasks;
    for (int id : kGuideTaskIds)
        if (!BoPoint::containWithVector(std::to_string(id), done)) return;
    closeItem->setEnabled(true);
    eng::Sprite* finger = eng::Sprite::createWithSpriteFrameName("button_finger.png");
    if (!finger) return;
    // The place is relative to the button: centred and 30 below its lower edge.
    finger->setPosition(closeItem->getContentSize().width / 2, -30);
    closeItem->addChild(finger);
    // Up and down are equally far, so the finger does not drift as the movement repeats.
    finger->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::MoveBy::create(0.4f, {0, 20}), eng::MoveBy::create(0.4f, {0, -20}))));
}

// ---- closing ------------------------------------------------------------------------------------

void StateLayer::functionBack(eng::Ref*) {
    if (!panelLayer) return;
    manager->audio->playEffect(kClickEffect);
    // Nothing on the sliding panel may be pressed: a second close would bring the hub's menu in
    // twice, a claim would rebuild the panel that is leaving.
    panelMenu->setEnabled(false);
    listMenu->setEnabled(false);
    panelLayer->runAction(eng::Sequence::create(eng::MoveTo::create(kSlideSeconds, {-Layout::winSize().width, 0}),
                                                eng::CallFunc::create([this] { returnHub(); }),
                                                eng::RemoveSelf::create()));
    if (player->boPlayermodel.tutorialDone == 0) MainLayer::GetInstance()->guideEnd();
}

void StateLayer::returnHub() {
    MainLayer* hub = MainLayer::GetInstance();
    hub->mainMenuIn();
    if (eng::Node* heroine = hub->getModel())
        heroine->runAction(eng::MoveTo::create(kHubSeconds, BoPoint::spIOS1(316, 450)));
    if (eng::Node* background = hub->getBackground())
        background->runAction(eng::MoveTo::create(kHubSeconds, Layout::windowCentre()));
    unschedule(kTickKey);
    panelLayer = nullptr;
    panel = nullptr;
    closeItem = nullptr;
    panelMenu = nullptr;
    scrollView = nullptr;
    listMenu = nullptr;
    phoneItems.clear();
    eng::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
}
