#include "ui/StoreAlert.h"

#include <algorithm>
#include <utility>

#include "core/BoPoint.h"
#include "core/GameAudio.h"
#include "core/GameManager.h"
#include "core/Player.h"
#include "core/Saturating.h"
#include "core/Scenes.h"
#include "eng/ClippingRect.h"
#include "eng/Director.h"
#include "eng/Label.h"
#include "eng/LabelAtlas.h"
#include "eng/LayerColor.h"
#include "eng/Log.h"
#include "eng/Menu.h"
#include "eng/MenuItemSprite.h"
#include "eng/NotificationCenter.h"
#include "eng/Scene.h"
#include "eng/Sprite.h"
#include "ui/Layout.h"
#include "ui/PopPanel.h"
#include "ui/SceneKit.h"
#include "ui/TouchBlocker.h"
#include "ui/playerModelSprite.h"

namespace {

constexpr eng::Color3B kTextColour{207, 53, 144};
// Deep enough to read on the white panel (a lighter grey does not).
constexpr eng::Color3B kWordsColour{100, 100, 100};
constexpr eng::Color3B kPressedTint{190, 190, 190};
constexpr float kTitleDrop = 60;  // from the panel's top to the title's centre
constexpr float kCaptionSize = 22;
constexpr float kNoteSize = 24, kNoteWidth = 340, kNoteHeight = 164;  // a note's line, above the button
constexpr float kButtonHeight = 88;                                   // of a button's centre above the panel's foot
// The no-energy and no-gold notices: her bust in a window left of the message, between the button
// and the title's ribbon (the message art leaves its left 140 points to it).
constexpr eng::Rect kHeroineFrame{30, 134, 124, 196};
constexpr eng::Vec2 kHeroinePlace{62, -42};  // her middle, in the window
constexpr float kHeroineScale = 0.52f;
constexpr eng::Color4B kHeroinePlate{255, 228, 240, 255};
// The purchase question: the item's card (the left 112 points of its list icon) at the panel's
// left, between the title and the buttons; the price and name centred this far across.
constexpr float kItemCardSize = 112, kItemCardX = 96, kItemCardScale = 1.2f, kBesideCard = 0.62f;

struct CharMap {
    const char* picture;
    int width, height;
};
constexpr CharMap kGeneralDigits{"num_general1.png", 16, 40};
constexpr CharMap kCoinDigits{"num_coin.png", 24, 40};
constexpr CharMap kDayDigits{"pop_nun_characterclear.png", 40, 48};

// Picks between a sprite frame and a file of that name; a missing one gives null.
eng::Sprite* picture(const std::string& name, bool fromFrame) {
    return fromFrame ? eng::Sprite::createWithSpriteFrameName(name) : eng::Sprite::create(name);
}

// Anchored in the middle of whatever holds it.
void addNumber(eng::Node* panel, const std::string& digits, const CharMap& charMap, const eng::Vec2& place,
               const eng::Vec2& anchor) {
    eng::LabelAtlas* number = eng::LabelAtlas::create(digits, charMap.picture, charMap.width, charMap.height, '0');
    if (!number) return;
    number->setAnchorPoint(anchor);
    number->setPosition(place);
    panel->addChild(number);
}

eng::Label* addText(eng::Node* panel, const std::string& text, const std::string& font, float size,
                    const eng::Size& box, eng::TextHAlignment alignment, const eng::Vec2& place,
                    const eng::Color3B& colour) {
    eng::Label* label = eng::Label::createWithSystemFont(text, font, size, box, alignment, eng::TextVAlignment::CENTER);
    label->setColor(colour);
    label->setPosition(place);
    panel->addChild(label);
    return label;
}

}  // namespace

StoreAlert* StoreAlert::create4b(const eng::Color4B& colour) {
    return SceneKit::create(new StoreAlert(), &StoreAlert::initWithColor, colour);
}

bool StoreAlert::initWithColor(const eng::Color4B& colour) {
    if (!eng::LayerColor::initWithColor(colour)) return false;
    rewardGold = rewardEnergy = rewardPopularity = 0;
    return true;
}

void StoreAlert::onExit() {
    eng::LayerColor::onExit();
    // Pressing confirm ends here too through close, but the reward handlers have emptied reopen by
    // then, so only an unanswered notice moves on.
    if (reopen) followToNextScene();
}

// A reward notice whose scene is replaced before she confirms it opens again on the scene that
// follows, so its reward is neither lost nor paid twice.
void StoreAlert::followToNextScene() {
    // Taken out and emptied first, so this alert cannot be rebuilt twice.
    const auto fill = std::move(reopen);
    reopen = nullptr;
    // A rebuilt rank notice sets the flag again through fill; with no next scene it stays clear,
    // and a later display may open the notice anew.
    manager->rankNoticeOpen = false;
    eng::Scene* next = eng::Director::getInstance()->getNextScene();
    if (!next) return;
    StoreAlert* again = create4b({getColor().r, getColor().g, getColor().b, getOpacity()});
    if (!again) return;
    again->setPosition(getPosition());
    fill(again);
    next->addChild(again, getLocalZOrder());
}

bool StoreAlert::onTouchBegan(eng::Touch*, eng::Event*) { return true; }

void StoreAlert::onTouchEnded(eng::Touch*, eng::Event*) {}

// ---- the shared frame -----------------------------------------------------------------------

void StoreAlert::initFrame(bool withState) {
    // manager and player stay unset without state, so a variant built that way must use handlers
    // that touch neither.
    if (withState) {
        manager = GameManager::shareGameManager();
        player = manager->player;
    }
    blockTouches();
}

void StoreAlert::blockTouches() {
    // The gift notice builds its second panel on the same alert.
    if (touchListener) return;
    touchListener = TouchBlocker::attach(
        this, [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); },
        [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); });
}

eng::Sprite* StoreAlert::panelPicture(const std::string& name, bool popIn) {
    // panel is the one the other helpers fill, so a variant makes it before it adds titles,
    // numbers or buttons.
    panel = PopPanel::create(name, popIn);
    return panel;
}

eng::Vec2 StoreAlert::windowCentre() {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    return {win.width / 2, win.height / 2};
}

void StoreAlert::addPanel(const std::string& name) {
    // Created at scale 0: the panel stays unseen until the variant calls showPanel.
    panelPicture(name, true)->setPosition(windowCentre());
    addChild(panel);
}

void StoreAlert::addPanelButton(const std::string& name, eng::MenuItem::Callback callback, bool popIn) {
    eng::MenuItemSprite* item = eng::MenuItemSprite::create(panelPicture(name, popIn), nullptr, std::move(callback));
    item->setPosition(windowCentre());
    // The picture grows from its centre while the whole panel answers the finger.
    panel->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE);
    panel->setPosition(Layout::middleOf(item));
    eng::Menu* menu = eng::Menu::create(item);
    menu->setPosition(eng::Vec2::ZERO);
    addChild(menu);
}

eng::MenuItemSprite* StoreAlert::makeButton(const std::string& name, bool fromFrame, eng::MenuItem::Callback callback) {
    eng::Sprite* pressed = picture(name, fromFrame);
    if (pressed) pressed->setColor(kPressedTint);
    return eng::MenuItemSprite::create(picture(name, fromFrame), pressed, std::move(callback));
}

void StoreAlert::addMenu(const std::vector<eng::MenuItem*>& items, int z) {
    eng::Menu* menu = eng::Menu::createWithArray(items);
    menu->setPosition(eng::Vec2::ZERO);
    panel->addChild(menu, z);
}

void StoreAlert::addButton(const std::string& name, bool fromFrame, const eng::Vec2& place,
                           eng::MenuItem::Callback callback) {
    eng::MenuItemSprite* item = makeButton(name, fromFrame, std::move(callback));
    item->setPosition(place);
    addMenu({item});
}

void StoreAlert::addConfirm(eng::MenuItem::Callback callback) {
    addButton("button_confirm.png", true, {panel->getContentSize().width / 2, kButtonHeight}, std::move(callback));
}

// Null when the picture is missing; the rank notice hangs its badge on the title and leaves it out
// then.
eng::Sprite* StoreAlert::addTitle(const std::string& name) {
    eng::Sprite* title = eng::Sprite::create(name);
    if (!title) return nullptr;
    const eng::Size& size = panel->getContentSize();
    title->setPosition(size.width / 2, size.height - kTitleDrop);
    panel->addChild(title);
    return title;
}

void StoreAlert::showPanel() { PopPanel::popIn(panel); }

// ---- the variants ---------------------------------------------------------------------------

void StoreAlert::initPopularUpgrade(int gold, int energy, int rank) {
    initFrame();
    manager->rankNoticeOpen = true;
    reopen = [gold, energy, rank](StoreAlert* again) { again->initPopularUpgrade(gold, energy, rank); };
    rewardGold = gold;
    rewardEnergy = energy;
    addPanelButton(
        "bg_pop1.png", [this](eng::Ref* s) { functionPopularConfirm(s); }, false);
    PopPanel::addGlows(panel, kGlowFrontZ, kGlowBackZ);
    const eng::Size size = panel->getContentSize();
    if (eng::Sprite* title = addTitle("pop_newrank.png")) {
        const std::string badge = "main_rank_" + std::to_string(player->boPlayermodel.popularityRank + 2) + ".png";
        if (eng::Sprite* rankBadge = eng::Sprite::createWithSpriteFrameName(badge)) {
            rankBadge->setPosition(title->getContentSize().width / 2, -48);
            title->addChild(rankBadge);
        }
    }
    const std::pair<const char*, int> amounts[] = {{"金币", gold}, {"体力", energy}};
    for (int i = 0; i < 2; ++i) {
        const float x = size.width * (i == 0 ? 0.32f : 0.68f);
        addText(panel, amounts[i].first, "Helvetica-Bold", kCaptionSize, eng::Size::ZERO, eng::TextHAlignment::CENTER,
                {x, 150}, kTextColour);
        addNumber(panel, std::to_string(amounts[i].second), kGeneralDigits, {x, 110}, eng::Vec2::ANCHOR_MIDDLE);
    }
    showPanel();
}

void StoreAlert::initLevelUpgrade(const std::vector<int>& rewards) {
    initFrame();
    reopen = [rewards](StoreAlert* again) { again->initLevelUpgrade(rewards); };
    const auto reward = [&](size_t i) { return i < rewards.size() ? rewards[i] : 0; };
    addPanel("bg_pop1.png");
    manager->levelUpPending = true;
    PopPanel::addGlows(panel, kGlowFrontZ, kGlowBackZ);
    addTitle("pop_update.png");
    const eng::Size size = panel->getContentSize();
    const char* captions[] = {"体力上限", "金币", "人气"};
    // A reward that did not change (the cap between two levels of one cap) gets no "0" row; the
    // rows that remain close up from the top.
    float y = size.height - 124;
    for (size_t i = 0; i < 3; ++i) {
        if (reward(i) == 0) continue;
        addText(panel, captions[i], "Helvetica-Bold", kCaptionSize, eng::Size::ZERO, eng::TextHAlignment::RIGHT,
                {size.width / 2 - 70, y}, kTextColour)
            ->setAnchorPoint(eng::Vec2(1, 0.5f));
        addNumber(panel, std::to_string(reward(i)), kGeneralDigits, {size.width / 2 - 40, y}, eng::Vec2(0, 0.5f));
        y -= 40;
    }
    rewardGold = reward(1);
    rewardPopularity = reward(2);
    eng::log("升级给的经验%d，给的Poplar%d", rewardGold, rewardPopularity);
    addConfirm([this](eng::Ref* s) { functionLevelConfirm(s); });
    showPanel();
}

void StoreAlert::initWithSmallString(const std::string& text) {
    initFrame();
    addPanelButton("bg_pop3.png", [this](eng::Ref* s) { functionClose(s); });
    addText(panel, text, "Helvetica-Bold", 30, {270, 112}, eng::TextHAlignment::CENTER, Layout::middleOf(panel),
            kTextColour);
    showPanel();
}

void StoreAlert::initWithRBS(int n) { initWithSmallString(BoPoint::RB(n)); }

void StoreAlert::functionBigString(const std::string& text) {
    initFrame(false);
    addPanelButton("bg_pop1.png", [this](eng::Ref* s) { functionClose(s); });
    addText(panel, text, "Helvetica-Bold", 24, {338, 312}, eng::TextHAlignment::LEFT, Layout::middleOf(panel),
            kTextColour);
    showPanel();
}

void StoreAlert::initWithdickNotice(int days) {
    initFrame();
    addPanel("pop_bg_characterclear.png");
    const eng::Size size = panel->getContentSize();
    addNumber(panel, std::to_string(days), kDayDigits, {size.width / 2, 64}, eng::Vec2::ANCHOR_MIDDLE);
    addButton("button_close.png", true, {size.width - 24, size.height - 24}, [this](eng::Ref* s) { functionClose(s); });
    showPanel();
}

void StoreAlert::initWithPicName(const std::string& name) {
    initFrame();
    addPanel("bg_pop1.png");
    PopPanel::addGlows(panel, kGlowFrontZ, kGlowBackZ);
    addTitle("pop_gift.png");
    if (eng::Sprite* gift = eng::Sprite::createWithSpriteFrameName(name)) {
        gift->setPosition(Layout::middleOf(panel));
        panel->addChild(gift);
    }
    eng::log("pic name is %s", name.c_str());
    addConfirm([this](eng::Ref* s) { functionClose(s); });
    showPanel();
}

void StoreAlert::initWithGold(int gold) {
    initFrame();
    addPanel("bg_pop1.png");
    addTitle("pop_mission completed.png");
    addNumber(panel, std::to_string(gold), kCoinDigits, Layout::middleOf(panel), eng::Vec2::ANCHOR_MIDDLE);
    addConfirm([this](eng::Ref* s) { functionClose(s); });
    showPanel();
}

void StoreAlert::initWithNameGoldAndWords(const std::string& icon, const std::string& price, const std::string& words) {
    initFrame();
    addPanel("close_pop_bg.png");
    panel->setPosition(BoPoint::spIOS1(320, 246));
    const eng::Size size = panel->getContentSize();
    // The item on its card at the left, its price and name beside it.
    const float textX = addItemCard(icon) ? size.width * kBesideCard : size.width / 2;
    addNumber(panel, price, kCoinDigits, {textX, size.height - 108}, eng::Vec2::ANCHOR_MIDDLE);
    addText(panel, words, "Helvetica", 26, eng::Size::ZERO, eng::TextHAlignment::CENTER, {textX, size.height - 152},
            kWordsColour);

    eng::MenuItemSprite* confirm = makeButton("button_confirm.png", true, [this](eng::Ref* s) { functionBuy(s); });
    confirm->setPosition(size.width * 0.71f, kButtonHeight);
    eng::MenuItemSprite* cancel = makeButton("button_cancel.png", false, [this](eng::Ref* s) { functionNotBuy(s); });
    cancel->setPosition(size.width * 0.29f, kButtonHeight);
    addMenu({confirm, cancel});
    showPanel();
}

// The card at the left of the item's list icon (the name beside it on the icon is left out).
bool StoreAlert::addItemCard(const std::string& icon) {
    if (icon.empty()) return false;
    eng::Sprite* card = eng::Sprite::createWithSpriteFrameName(icon);
    if (!card) {
        eng::logWarning("missing picture: %s", icon.c_str());
        return false;
    }
    const eng::Rect whole = card->getTextureRect();
    card->setTextureRect({whole.origin, {std::min(kItemCardSize, whole.size.width), whole.size.height}});
    const eng::Size size = panel->getContentSize();
    card->setPosition(kItemCardX, (size.height - kTitleDrop + kButtonHeight) / 2);
    card->setScale(kItemCardScale);
    panel->addChild(card);
    return true;
}

void StoreAlert::initWithNoMoneyOrPower(int kind) {
    initFrame();
    addPanel("bg_pop1.png");
    if (kind == 1)
        addTitle("pop_lack of money.png");
    else if (kind == 2)
        addTitle("pop_lack of hp.png");
    else
        eng::logWarning("initWithNoMoneyOrPower: unknown kind %d", kind);
    addHeroineFrame();
    addConfirm([this](eng::Ref* s) { functionClickClose(s); });
    showPanel();
}

// Her, from the waist up, on a plate of her own at the notice's left, beside what it says.
void StoreAlert::addHeroineFrame() {
    playerModelSprite* heroine =
        playerModelSprite::newWithMap(GameManager::shareGameManager()->player->boPlayermodel.outfit);
    if (!heroine) {
        eng::logWarning("StoreAlert: the heroine could not be drawn on the notice");
        return;
    }
    eng::ClippingRect* window = eng::ClippingRect::create(kHeroineFrame.size);
    window->setPosition(kHeroineFrame.origin);
    panel->addChild(window);
    eng::LayerColor* plate =
        eng::LayerColor::create(kHeroinePlate, kHeroineFrame.size.width, kHeroineFrame.size.height);
    window->addChild(plate);
    heroine->setScale(kHeroineScale);
    heroine->setPosition(kHeroinePlace);
    window->addChild(heroine);
}

void StoreAlert::addNote(const std::string& text) {
    if (!panel) return;
    const float middle = panel->getContentSize().width / 2;
    addText(panel, text, "Helvetica-Bold", kNoteSize, {kNoteWidth, 60}, eng::TextHAlignment::CENTER,
            {middle, kNoteHeight}, kTextColour);
}

void StoreAlert::initWithtype(const std::string& kind) {
    initFrame();
    addPanel("bg_pop1.png");
    if (kind == "success") {
        addTitle("pop_bought.png");
        addConfirm([this](eng::Ref* s) { functionClickClose(s); });
    } else if (kind == "nomoney" || kind == "nomoneygo") {
        addTitle("pop_lack of money.png");
        addHeroineFrame();
        if (kind == "nomoney")
            addConfirm([this](eng::Ref* s) { functionClickClose(s); });
        else
            addConfirm([this](eng::Ref* s) { functionGoOut(s); });
    } else {
        eng::logWarning("initWithtype: unknown kind %s", kind.c_str());
        addConfirm([this](eng::Ref* s) { functionClickClose(s); });
    }
    showPanel();
}

void StoreAlert::initWihtWork(int amount) {
    initFrame();
    addPanel("bg_pop1.png");
    addTitle("pop_pay calculation.png");
    addNumber(panel, std::to_string(amount), kCoinDigits, Layout::middleOf(panel), eng::Vec2::ANCHOR_MIDDLE);
    addConfirm([this](eng::Ref* s) { functionClose(s); });
    showPanel();
}

void StoreAlert::initGift() {
    initFrame();
    addPanel("bg_pop4.png");
    PopPanel::addGlows(panel, 1, 2);
    eng::MenuItemSprite* box = eng::MenuItemSprite::create(eng::Sprite::create("icon_gift.png"), nullptr,
                                                           [this](eng::Ref* s) { functionOpenGift(s); });
    box->setPosition(Layout::middleOf(panel));
    addMenu({box}, 3);  // the box above the glows, where it can be seen and pressed
    showPanel();
}

void StoreAlert::initGittScond() {
    initFrame();
    addPanel("pop_bg_event3.png");
    PopPanel::addGlows(panel, kGlowFrontZ, kGlowBackZ);
    addConfirm([this](eng::Ref* s) { functionGiftConfirm(s); });
    showPanel();
}

// ---- buttons --------------------------------------------------------------------------------

void StoreAlert::close() { removeFromParentAndCleanup(true); }

void StoreAlert::playClick() { manager->audio->playEffect(1); }

void StoreAlert::functionClose(eng::Ref*) { close(); }

void StoreAlert::functionClickClose(eng::Ref*) {
    playClick();
    close();
}

void StoreAlert::functionPopularConfirm(eng::Ref*) {
    reopen = nullptr;
    manager->rankNoticeOpen = false;
    BoPlayerModel& profile = player->boPlayermodel;
    profile.gold = Saturating::add(profile.gold, rewardGold);
    profile.energy = Saturating::add(profile.energy, rewardEnergy);
    profile.popularityRank =
        profile.popularityRank >= kTopPopularityRank ? kTopPopularityRank : profile.popularityRank + 1;
    manager->levelUpPending = false;
    eng::NotificationCenter::getInstance()->postNotification("changeResourece");
    player->saveProfile();
    close();
}

void StoreAlert::functionLevelConfirm(eng::Ref*) {
    reopen = nullptr;
    BoPlayerModel& profile = player->boPlayermodel;
    profile.gold = Saturating::add(profile.gold, rewardGold);
    profile.popularity = Saturating::add(profile.popularity, rewardPopularity);
    manager->levelUpPending = false;
    eng::NotificationCenter::getInstance()->postNotification("changeResourece");
    player->saveProfile();
    // During the opening the first level comes while going out; the player goes back there.
    if (profile.tutorialDone == 0) replaceWithGoingOut();
    close();
}

void StoreAlert::functionBuy(eng::Ref*) {
    playClick();
    eng::NotificationCenter::getInstance()->postNotification("buyComplete");
    close();
}

void StoreAlert::functionNotBuy(eng::Ref*) {
    playClick();
    eng::NotificationCenter::getInstance()->postNotification("noComplete");
    close();
}

void StoreAlert::functionGoOut(eng::Ref*) {
    playClick();
    replaceWithGoingOut();
    close();
}

void StoreAlert::replaceWithGoingOut() { eng::Director::getInstance()->replaceScene(Scenes::goingOut()); }

void StoreAlert::functionOpenGift(eng::Ref*) {
    // The box sits inside this panel and goes with it. The alert and its touch blocking stay, and
    // addPanel fills panel again.
    panel->removeFromParentAndCleanup(true);
    panel = nullptr;
    initGittScond();
}

void StoreAlert::functionGiftConfirm(eng::Ref*) {
    TextList& hands = player->boPlayermodel.ownedHand;
    // Added only if absent, so opening another gift gives no second entry; the save runs either
    // way.
    if (!BoPoint::containWithVector("35", hands)) hands.push_back("35");
    player->saveProfile();
    close();
}
