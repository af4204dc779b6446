#include "story/FriendLayer.h"

#include <functional>
#include <utility>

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
#include "eng/EventDispatcher.h"
#include "eng/EventListenerTouchOneByOne.h"
#include "eng/FadeIn.h"
#include "eng/Log.h"
#include "eng/Menu.h"
#include "eng/MenuItemSprite.h"
#include "eng/MoveTo.h"
#include "eng/NotificationCenter.h"
#include "eng/ProgressTimer.h"
#include "eng/Random.h"
#include "eng/RepeatForever.h"
#include "eng/ScaleTo.h"
#include "eng/Scene.h"
#include "eng/Sequence.h"
#include "eng/Spawn.h"
#include "eng/Sprite.h"
#include "ui/CCMenuItemSpriteScale.h"
#include "ui/GoldAndEnergy.h"
#include "ui/Layout.h"
#include "ui/MaskLayer.h"
#include "ui/SafeSprite.h"
#include "ui/SceneKit.h"
#include "ui/StoreAlert.h"
#include "ui/playerModelSprite.h"

namespace {

constexpr uint8_t kDimmedOpacity = 68;
constexpr eng::Color4B kDim{0, 0, 0, 128};

// A row of the board, its portrait's centre 136 points above the next one's: the portrait on the
// left, the hearts beside it, the date button (and a gift when one is due) above them on the right,
// the whole row centred on the board and clear of its frame.
constexpr float kFirstRowY = 780, kRowStep = 136;
constexpr float kPortraitX = 100;
constexpr float kFirstHeartX = 188, kHeartStep = 36, kHeartDrop = 33;
constexpr float kDateX = 515, kGiftX = 398, kDateRise = 28;

float rowY(int row) { return kFirstRowY - kRowStep * static_cast<float>(row); }
constexpr int kNoticeZ = 100;
constexpr int kDateLayerZ = 98;
constexpr int kDateBackgroundZ = 99;
constexpr int kEventZ = 100;
constexpr int kPopularityByStars[] = {0, 2, 6, 12};
// The date offer's lit frame, right of the friend's portrait ("friend_pop_%d.png"), just inside its
// border: she shows there from her crown to her waist.
constexpr eng::Rect kOfferFrame{311, 345, 246, 316};
constexpr float kOfferHeroineScale = 1.0f;
// Her centre in the frame: her face at its middle, the top of her hair a little under its top.
constexpr eng::Vec2 kOfferHeroinePlace{123, -100};

// Ties the prefix of a date table column to the player's score for that style. meetsTaste appends
// the tier, so "noble" becomes "noble3" or "noble2".
struct Style {
    const char* column;
    int BoPlayerModel::*score;
};
constexpr Style kStyles[] = {{"noble", &BoPlayerModel::styleNoble},     {"sexy", &BoPlayerModel::styleSexy},
                             {"art", &BoPlayerModel::styleArt},         {"sports", &BoPlayerModel::styleSports},
                             {"fashion", &BoPlayerModel::styleFashion}, {"leisure", &BoPlayerModel::styleLeisure}};

// The list name must be one that giftList knows, because functionGift uses the list it returns
// without a null check. The item number is stored in that list as decimal text.
struct Gift {
    const char* list;
    int item;
};
// Gift k (row k − 1) of each friend row (column).
constexpr Gift kGifts[10][FriendLayer::kFriendCount] = {
    {{"hair", 10}, {"shoe", 11}, {"bag", 31}, {"hair", 4}, {"shoe", 58}, {"bag", 1}},
    {{"bag", 39}, {"neck", 9}, {"hair", 47}, {"hand", 11}, {"trouser", 53}, {"hand", 4}},
    {{"sock", 11}, {"hair", 28}, {"lip", 3}, {"ear", 4}, {"ear", 4}, {"shadow", 3}},
    {{"hand", 20}, {"hand", 24}, {"neck", 17}, {"body", 20}, {"body", 20}, {"trouser", 61}},
    {{"jacket", 58}, {"bag", 7}, {"head", 1}, {"body", 13}, {"body", 13}, {"brow", 11}},
    {{"trouser", 38}, {"ear", 28}, {"hand", 29}, {"sock", 27}, {"sock", 27}, {"neck", 7}},
    {{"trouser", 58}, {"head", 6}, {"bag", 36}, {"shoe", 38}, {"shoe", 38}, {"bag", 22}},
    {{"jacket", 7}, {"ear", 5}, {"ear", 30}, {"colored", 11}, {"colored", 11}, {"shadow", 9}},
    {{"shoe", 50}, {"hand", 36}, {"sock", 10}, {"body", 26}, {"body", 26}, {"hand", 28}},
    {{"suit", 1}, {"suit", 58}, {"suit", 42}, {"coat", 2}, {"coat", 2}, {"suit", 39}},
};

eng::MenuItemSprite* plainButton(const std::string& frame, const eng::Vec2& place, eng::MenuItem::Callback callback) {
    eng::MenuItemSprite* item = eng::MenuItemSprite::create(SafeSprite::fromFrame(frame), nullptr, std::move(callback));
    item->setPosition(place);
    return item;
}

// The alert joins the tree before fill gives it its content. fill runs before this function
// returns, so callers may capture their locals by reference; it is not run at all when no alert
// could be created.
void addNotice(eng::Node* parent, const std::function<void(StoreAlert*)>& fill) {
    StoreAlert* alert = StoreAlert::create4b(kDim);
    if (!alert) return;
    alert->setPosition(0, 0);
    parent->addChild(alert, kNoticeZ);
    fill(alert);
}

}  // namespace

eng::Scene* FriendLayer::createScene() { return SceneKit::sceneWith(create()); }

FriendLayer* FriendLayer::create() { return SceneKit::create(new FriendLayer()); }

bool FriendLayer::init() {
    if (!ELayer::init()) return false;
    manager = GameManager::shareGameManager();
    player = manager->player;
    SceneKit::loadAtlas(kAtlas);
    // The board and the friends show when the backdrop's fade ends: decoded meanwhile; then the way back.
    SceneKit::prefetchAfterEntry(this, [] {
        SceneKit::prefetch({"bg_friend.png"}, {kAtlas});
        Scenes::prefetchHub();
    });
    manager->cameFromSubScene = true;
    backdrop = SafeSprite::fromFile(kBackdrop);
    backdrop->setPosition(Layout::windowCentre());
    backdrop->setOpacity(kDimmedOpacity);
    addChild(backdrop);
    backdrop->runAction(eng::Sequence::create(eng::FadeIn::create(1.0f), eng::CallFunc::create([this] { initUI(); })));
    listenForTouches();
    return true;
}

void FriendLayer::onExit() {
    ELayer::onExit();
    SceneKit::releaseAtlas(kAtlas);
}

void FriendLayer::listenForTouches() {
    auto* listener = eng::EventListenerTouchOneByOne::create();
    // The listener claims the touch but does not swallow it, so listeners behind this one still
    // receive it.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [](eng::Touch*, eng::Event*) { return true; };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

// Affinity 60 reaches the steps 10, 30 and 60 and gives 3; below 10 the result is 0, and from 550
// on it is 10.
int FriendLayer::fullHearts(int affinity) {
    int count = 0;
    for (int step : affinitySteps) count += affinity >= step ? 1 : 0;
    return count;
}

// Rows 0 to 4 get tags 2 to 6 and the last row gets 1. getTalkEventID turns tag 1 back into friend
// 7, so there row + 2 holds for all rows, as it does for the portraits.
int FriendLayer::dateTag(int row) { return row == kFriendCount - 1 ? 1 : row + 2; }

// ---- the list ---------------------------------------------------------------------------------

void FriendLayer::initUI() {
    // The list holds references to the nodes of the previous board; without clearing it, a rebuild
    // after a gift would fade those detached nodes as well.
    fadeNodes.clear();
    addBoard();
    addHud();
    addBackButton();
    dateMenu = eng::Menu::create();
    dateMenu->setPosition(0, 0);
    addFaded(dateMenu, friendBoard);
    // Must run before the rows are built, since they read the affinity text that this may change
    // from "0" to "1".
    unlockFriends();
    bool anyFriend = false;
    // The call stands left of the || on purpose: the other way round, the first friend found would
    // keep the later rows from being built.
    for (int row = 0; row < kFriendCount; ++row) anyFriend = addFriendRow(row) || anyFriend;
    if (anyFriend) showFirstDateHint();
    // addFaded left these nodes at opacity 0, so whatever goes through it has to be added before
    // this loop or it stays invisible.
    for (const eng::RefPtr<eng::Node>& node : fadeNodes) node->runAction(eng::FadeIn::create(0.5f));
}

void FriendLayer::addBoard() {
    friendBoard = SafeSprite::fromFile("bg_friend.png");
    friendBoard->setPosition(BoPoint::spIOS1(320, 450));
    addFaded(friendBoard, this);
}

void FriendLayer::addHud() {
    // The hud hangs on this layer and not on friendBoard, so it outlives the board that
    // functionGift removes and has to be replaced here. If creation fails, hud is left null.
    if (hud) hud->removeFromParentAndCleanup(true);
    if ((hud = GoldAndEnergy::createWithAction(true))) {
        hud->setPosition(0, 0);
        addChild(hud);
        hud->onlyEnergy();
    }
}

void FriendLayer::addBackButton() {
    if (backMenu) backMenu->removeFromParentAndCleanup(true);
    const eng::Size win = Layout::winSize();
    backButton = plainButton("friend_btn_back.png", {1.5f * win.width, win.height - 40},
                             [this](eng::Ref* sender) { functionBack(sender); });
    backMenu = eng::Menu::create(backButton);
    backMenu->setPosition(0, 0);
    addChild(backMenu);
    backButton->runAction(eng::MoveTo::create(0.5f, {win.width - 90, win.height - 40}));
}

// Hides the node and queues it for the common fade-in at the end of initUI. The queue holds its
// own reference to the node.
void FriendLayer::addFaded(eng::Node* node, eng::Node* parent, int z) {
    node->setOpacity(0);
    parent->addChild(node, z);
    fadeNodes.emplace_back(node);
}

// An affinity text of "0" marks someone who is not yet a friend; "1" is the lowest value of a
// friend. Rows 0 to 4 wait for a seen event, row 3 also for deanUnlocked and row 4 for level 5 or
// more, while the last row is open from the start. Affinity already above "0" is left alone, so
// running this on each rebuild is harmless. It does not save the profile itself.
void FriendLayer::unlockFriends() {
    BoPlayerModel& p = player->boPlayermodel;
    const bool unlocked[kFriendCount] = {
        BoPoint::containWithVector("200", p.seenEvents),
        BoPoint::containWithVector("300", p.seenEvents),
        BoPoint::containWithVector("400", p.seenEvents),
        BoPoint::containWithVector("500", p.seenEvents) && p.deanUnlocked == 1,
        BoPoint::containWithVector("600", p.seenEvents) && p.level > 4,
        true,
    };
    for (int row = 0; row < kFriendCount; ++row)
        if (p.npcAffinity[row] == "0" && unlocked[row]) p.npcAffinity[row] = "1";
}

bool FriendLayer::addFriendRow(int row) {
    const std::string& text = player->boPlayermodel.npcAffinity[row];
    const int affinity = BoPoint::toInt(text);
    const bool isFriend = text != "0";
    if (isFriend) {
        eng::MenuItemSprite* date =
            CCMenuItemSpriteScale::itemFromNormalSprite(SafeSprite::fromFrame("friend_btn_date.png"), nullptr, nullptr,
                                                        [this](eng::Ref* sender) { functionYue(sender); });
        date->setPosition(kDateX, rowY(row) + kDateRise);
        date->setTag(dateTag(row));
        dateMenu->addChild(date);
        const int state = BoPoint::toInt(player->boPlayermodel.friendStates[row]);
        if (state >= 0 && state <= 9 && affinity >= affinitySteps[state]) addGiftButton(row);
        eng::Sprite* portrait =
            SafeSprite::fromFrame(Layout::formatted(affinity <= 150 ? "img_npc%d_a.png" : "img_npc%d_b.png", row + 2));
        portrait->setPosition(kPortraitX, rowY(row));
        addFaded(portrait, friendBoard);
    }
    addHearts(row, isFriend ? affinity : 0);
    return isFriend;
}

void FriendLayer::addGiftButton(int row) {
    CCMenuItemSpriteScale* gift =
        CCMenuItemSpriteScale::itemFromNormalSprite(SafeSprite::fromFile("button_friend gift.png"), nullptr, nullptr,
                                                    [this](eng::Ref* sender) { functionGift(sender); });
    gift->setPosition(kGiftX, rowY(row) + kDateRise);
    gift->setTag(row);
    gift->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(0.2f, 1.1f), eng::ScaleTo::create(0.2f, 1.0f))));
    eng::Menu* menu = eng::Menu::create(gift);
    menu->setPosition(0, 0);
    addFaded(menu, friendBoard, 2);
}

void FriendLayer::addHearts(int row, int affinity) {
    const int full = fullHearts(affinity);
    for (int k = 0; k < 10; ++k) {
        const eng::Vec2 place(kFirstHeartX + kHeartStep * k, rowY(row) - kHeartDrop);
        eng::Sprite* empty = SafeSprite::fromFrame("img_heart_1.png");
        empty->setPosition(place);
        addFaded(empty, friendBoard);
        eng::Node* over = nullptr;
        if (k < full) {
            over = SafeSprite::fromFrame("img_heart_2.png");
        } else if (k == full) {
            const int below = full == 0 ? 0 : affinitySteps[full - 1];
            auto* bar = eng::ProgressTimer::create(SafeSprite::fromFrame("img_heart_2.png"));
            bar->setType(eng::ProgressTimer::Type::BAR);
            bar->setMidpoint({0, 0.5f});
            bar->setBarChangeRate({1, 0});
            bar->setPercentage(100.0f * (affinity - below) / (affinitySteps[full] - below));
            over = bar;
        }
        if (!over) continue;
        over->setPosition(place);
        addFaded(over, friendBoard);
    }
}

void FriendLayer::showFirstDateHint() {
    TextMap& flags = player->boPlayermodel.firstTimeFlags;
    if (BoPoint::getFromMap(flags, "fisttyue") != "0") return;
    addNotice(this, [](StoreAlert* alert) { alert->initWithSmallString(kGiftHint); });
    flags["fisttyue"] = "1";
    player->saveProfile();
}

// ---- buttons ----------------------------------------------------------------------------------

void FriendLayer::functionBack(eng::Ref*) {
    manager->audio->playEffect(7);
    replaceWithHub();
}

void FriendLayer::replaceWithHub() { eng::Director::getInstance()->replaceScene(Scenes::hub()); }

void FriendLayer::functionYue(eng::Ref* sender) {
    manager->audio->playEffect(1);
    if (player->boPlayermodel.energy < kDateEnergy) {
        const int energy = player->boPlayermodel.energy;
        addNotice(this, [energy](StoreAlert* alert) {
            alert->initWithNoMoneyOrPower(2);
            alert->addNote("约会要" + std::to_string(kDateEnergy) + "点体力，现在只有" + std::to_string(energy) + "点");
        });
        eng::log("没体力约会呗");
        return;
    }
    dateMenu->setEnabled(false);
    openDatePopup(static_cast<eng::Node*>(sender)->getTag());
}

void FriendLayer::openDatePopup(int tag) {
    datePopup = MaskLayer::create4b(kDim);
    addChild(datePopup, kNoticeZ);
    eng::Sprite* picture = SafeSprite::fromFile(Layout::formatted("friend_pop_%d.png", tag));
    picture->setPosition(Layout::windowCentre());
    datePopup->addChild(picture);
    // She shows in the lit frame beside his portrait, in what she wears today, as far as her waist.
    if (playerModelSprite* heroine = playerModelSprite::newWithMap(player->boPlayermodel.outfit)) {
        eng::ClippingRect* frame = eng::ClippingRect::create(kOfferFrame.size);
        frame->setPosition(kOfferFrame.origin);
        heroine->setScale(kOfferHeroineScale);
        heroine->setPosition(kOfferHeroinePlace);
        frame->addChild(heroine);
        picture->addChild(frame);
    }
    eng::MenuItemSprite* date =
        plainButton("friend_btn_date.png", {436, 80}, [this](eng::Ref* sender) { functionMaskGoon(sender); });
    date->setTag(tag);
    eng::Menu* menu = eng::Menu::create(
        plainButton("button_close.png", {568, 712}, [this](eng::Ref*) { closeDatePopup(); }),
        plainButton("friend_btn_gohome.png", {156, 80}, [this](eng::Ref*) { goHomeToDress(); }), date);
    menu->setPosition(0, 0);
    picture->addChild(menu);
}

void FriendLayer::closeDatePopup() {
    dateMenu->setEnabled(true);
    datePopup->removeFromParentAndCleanup(true);
    datePopup = nullptr;
}

void FriendLayer::goHomeToDress() {
    // Set before the scene is replaced, so that the flag is already in place when the hub is
    // created.
    manager->openDressMenu = true;
    replaceWithHub();
    datePopup->removeFromParentAndCleanup(true);
    datePopup = nullptr;
}

void FriendLayer::functionMaskGoon(eng::Ref* sender) {
    manager->audio->playEffect(1);
    datePopup->removeFromParentAndCleanup(true);
    datePopup = nullptr;
    // Chosen before the energy is spent: a friend without a date costs nothing.
    const int eventId = getTalkEventID(static_cast<eng::Node*>(sender)->getTag());
    // The popup is gone by now, so the list has to be enabled again or the player could choose no
    // other friend.
    if (eventId == 0) {
        dateMenu->setEnabled(true);
        return;
    }
    player->addPower(-kDateEnergy);
    eng::NotificationCenter::getInstance()->postNotification(GoldAndEnergy::kChangeResource);
    startDate(eventId);
}

void FriendLayer::startDate(int eventId) {
    // Blocking: the list's buttons lie hidden under the date and must not answer.
    dateLayer = MaskLayer::create4b({0, 0, 0, 0});
    dateLayer->setPosition(0, 0);
    addChild(dateLayer, kDateLayerZ);
    eng::Sprite* background = SafeSprite::fromFile(Layout::formatted("bg_%d.jpg", dateBackground));
    background->setPosition(Layout::windowCentre());
    background->setOpacity(0);
    dateLayer->addChild(background, kDateBackgroundZ);
    background->runAction(eng::FadeIn::create(0.8f));
    manager->addEvent(this, eventId, kEventZ);
}

// ---- rating -----------------------------------------------------------------------------------

const TableRow* FriendLayer::dateRow(int npc) const {
    for (const TableRow& row : player->boStoremodel.noTaskTalkTable)
        if (BoPoint::toInt(BoPoint::getFromMap(row, "npc")) == npc) return &row;
    return nullptr;
}

// All counted requirements of the tier met; a tier without any is met.
bool FriendLayer::meetsTaste(const TableRow& row, const char* tier, int extra) const {
    for (const Style& style : kStyles) {
        const auto cell = row.find(std::string(style.column) + tier);
        if (cell == row.end() || cell->second.empty()) continue;
        if (player->boPlayermodel.*style.score < Saturating::add(BoPoint::toInt(cell->second), extra)) return false;
    }
    return true;
}

int FriendLayer::rateDate(const TableRow& row) const {
    const int level = player->boPlayermodel.level;
    if (meetsTaste(row, "3", Saturating::multiply(level, BoPoint::toInt(BoPoint::getFromMap(row, "add"))))) return 3;
    if (meetsTaste(row, "2", level)) return 2;
    return 1;
}

int FriendLayer::getTalkEventID(int tag) {
    const int npc = tag == 1 ? 7 : tag;
    const TableRow* row = dateRow(npc);
    if (!row) {
        eng::logWarning("FriendLayer: no date table row for friend %d", npc);
        return 0;
    }
    dateStars = rateDate(*row);
    TextList candidates;
    const std::string stars = BoPoint::getFromMap(*row, Layout::formatted("csv%d", dateStars));
    for (const std::string& part : BoPoint::split(stars, "|"))
        if (!part.empty()) candidates.push_back(part);
    if (candidates.empty()) {
        eng::logWarning("FriendLayer: friend %d has no %d-star date", npc, dateStars);
        return 0;
    }
    const std::string& chosen =
        candidates[static_cast<size_t>(eng::Random::below(static_cast<int>(candidates.size())))];
    dateBackground = BoPoint::toInt(BoPoint::getFromMap(*row, "number"));
    return BoPoint::toInt(chosen);
}

void FriendLayer::onEventFin(eng::Layer*) {
    eng::Sprite* panel = SafeSprite::fromFile("judge_bg.png");
    panel->setPosition(Layout::windowCentre());
    dateLayer->addChild(panel, 100);
    addRatingStars(panel);
    eng::Sprite* word = SafeSprite::fromFrame(Layout::formatted("judge_word_%d.png", dateStars));
    word->setPosition(248, 280);
    panel->addChild(word);
    eng::Sprite* gain = SafeSprite::fromFrame(Layout::formatted("judge_btn_up%d.png", dateStars));
    gain->setPosition(248, 148);
    panel->addChild(gain);
    eng::Menu* menu =
        eng::Menu::create(plainButton("button_confirm.png", {248, 82}, [this](eng::Ref*) { confirmRating(); }));
    menu->setPosition(0, 0);
    panel->addChild(menu);
}

// The stars start enlarged and invisible at one common point and fly to their places one after
// another. They land at x = 136, 248 and 360; the third sets off after 0.7 seconds and has settled
// after 1.1.
void FriendLayer::addRatingStars(eng::Sprite* panel) {
    const eng::Size size = panel->getContentSize();
    for (int i = 0; i < dateStars; ++i) {
        eng::Sprite* star = SafeSprite::fromFrame("judge_btn_star.png");
        star->setPosition(size.width / 2, 0.8f * size.height);
        star->setScale(3.0f);
        star->setOpacity(0);
        panel->addChild(star, 10);
        star->runAction(eng::Sequence::create(
            eng::DelayTime::create(0.35f * i), eng::FadeIn::create(0.1f),
            eng::Spawn::create(eng::MoveTo::create(0.3f, {136.0f + 112 * i, 440}), eng::ScaleTo::create(0.3f, 1.0f))));
    }
}

void FriendLayer::confirmRating() {
    int& popularity = player->boPlayermodel.popularity;
    popularity = Saturating::add(popularity, kPopularityByStars[dateStars]);
    player->saveProfile();
    // Announced like every other change: a rank it reaches follows her to the hub.
    eng::NotificationCenter::getInstance()->postNotification(GoldAndEnergy::kChangeResource);
    replaceWithHub();
}

// ---- gifts ------------------------------------------------------------------------------------

TextList* FriendLayer::giftList(const std::string& kind) {
    BoPlayerModel& p = player->boPlayermodel;
    const std::pair<const char*, TextList*> lists[] = {
        {"hair", &p.ownedHair},     {"bag", &p.ownedBag},         {"sock", &p.ownedSock}, {"hand", &p.ownedHand},
        {"jacket", &p.ownedJacket}, {"trouser", &p.ownedTrouser}, {"shoe", &p.ownedShoe}, {"suit", &p.ownedSuit},
        {"neck", &p.ownedNeck},     {"ear", &p.ownedEar},         {"head", &p.ownedHead}, {"lip", &p.ownedLip},
        {"body", &p.ownedBody},     {"colored", &p.ownedColored}, {"coat", &p.ownedCoat}, {"shadow", &p.ownedShadow},
        {"brow", &p.ownedBrow}};
    for (const auto& [name, list] : lists)
        if (kind == name) return list;
    return nullptr;
}

void FriendLayer::functionGift(eng::Ref* sender) {
    const int row = static_cast<eng::Node*>(sender)->getTag();
    eng::log("这里的tag是多少%d", row);
    const int state = BoPoint::toInt(player->boPlayermodel.friendStates[row]);
    if (state < 0 || state > 9) {
        eng::logWarning("FriendLayer: friend row %d has no gift left (state %d)", row, state);
        return;
    }
    const Gift& gift = kGifts[state][row];
    giftList(gift.list)->push_back(std::to_string(gift.item));
    player->boPlayermodel.friendStates[row] = std::to_string(state + 1);
    const std::string list = gift.list;
    const bool makeup = list == "lip" || list == "shadow" || list == "brow" || list == "colored";
    (makeup ? manager->newMakeupBadge : manager->newClothesBadge) = true;
    player->saveProfile();
    const std::string picture = Layout::formatted("fgift%d.png", 10 * row + state + 1);
    addNotice(this, [&picture](StoreAlert* alert) { alert->initWithPicName(picture); });
    friendBoard->removeFromParentAndCleanup(true);
    friendBoard = nullptr;
    initUI();
}
