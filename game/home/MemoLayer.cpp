#include "home/MemoLayer.h"

#include <string>
#include <utility>

#include "core/BoPoint.h"
#include "core/GameAudio.h"
#include "core/GameManager.h"
#include "core/Player.h"
#include "core/StyleScores.h"
#include "core/WhyUserDefault.h"
#include "eng/CallFunc.h"
#include "eng/Director.h"
#include "eng/Label.h"
#include "eng/LabelAtlas.h"
#include "eng/LayerColor.h"
#include "eng/Menu.h"
#include "eng/MenuItemSprite.h"
#include "eng/MoveTo.h"
#include "eng/RemoveSelf.h"
#include "eng/Sequence.h"
#include "eng/Sprite.h"
#include "home/MainLayer.h"
#include "ui/Layout.h"
#include "ui/MaskLayer.h"
#include "ui/playerModelSprite.h"

namespace {

constexpr const char* kDigits = "num_general1.png";
constexpr int kDigitWidth = 16, kDigitHeight = 40;
constexpr const char* kMonths = "num_month.png";
constexpr int kMonthWidth = 56, kMonthHeight = 40;
constexpr float kValueRight = 200;
constexpr float kTagRightShort = 184, kTagRightLong = 168;  // beside a one- or two-digit value
constexpr float kButtonX = 112, kBadgeScale = 0.78f;
constexpr eng::Vec2 kRightMiddle{1, 0.5f};
constexpr eng::Color3B kNameColour{207, 53, 144};
constexpr eng::Vec2 kNamePlace{24, 844};
constexpr float kBorderWidth = 18;  // of the panel picture, from its edge to inside its dashed line
// A deep green: a light one does not read on the white panel.
constexpr eng::Color3B kStarColour{70, 110, 30};
constexpr eng::Color4B kVeil{0, 0, 0, 128};
constexpr eng::Color4B kCardColour{255, 255, 255, 250};
constexpr eng::Color3B kCardTitleColour{180, 40, 120};
constexpr eng::Color3B kScoreColour{67, 67, 67};
constexpr eng::Color4B kCardFrameColour{255, 143, 184, 255};
constexpr eng::Size kCardSize{372, 112};
constexpr float kCardLeft = 254, kCardBelowTop = 72, kCardFrame = 3;

eng::MenuItemSprite* frameButton(const char* frame, eng::MenuItem::Callback callback, const eng::Vec2& place) {
    eng::MenuItemSprite* item =
        eng::MenuItemSprite::create(eng::Sprite::createWithSpriteFrameName(frame), nullptr, std::move(callback));
    item->setPosition(place);
    return item;
}

}  // namespace

// Returns null when the base layer cannot be set up. The result is autoreleased, so the caller has
// to add it to a parent to keep it.
MemoLayer* MemoLayer::create4b(const eng::Color4B& colour) {
    auto* layer = new MemoLayer();
    if (!layer->initWithColor(colour)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    layer->initlayer();
    return layer;
}

void MemoLayer::initlayer() {
    manager = GameManager::shareGameManager();
    player = manager->player;
    panel = eng::Sprite::create("status_pop_bg.png");
    if (!panel) panel = eng::Sprite::create();  // back must stay reachable
    panel->setAnchorPoint({0, 1});
    panel->setPosition(0, eng::Director::getInstance()->getWinSize().height - 112);
    addChild(panel);
    addName();
    addBirthday();
    addStarSign();
    addLevel();
    addPopularity();
    addNumber(player->boPlayermodel.rankNumber, 356);
    addButtons();
    addStyleCard();
    if (extras()) extras()(this);
}

// Beside the panel, over her head where it hides nothing of her: the six scores a friend judges on
// a date, which the panel's own picture has no room for.
void MemoLayer::addStyleCard() {
    const float top = eng::Director::getInstance()->getWinSize().height - kCardBelowTop;
    eng::LayerColor* frame =
        eng::LayerColor::create(kCardFrameColour, kCardSize.width + 2 * kCardFrame, kCardSize.height + 2 * kCardFrame);
    frame->setPosition(kCardLeft - kCardFrame, top - kCardSize.height - kCardFrame);
    addChild(frame);
    eng::LayerColor* card = eng::LayerColor::create(kCardColour, kCardSize.width, kCardSize.height);
    card->setPosition(kCardLeft, top - kCardSize.height);
    addChild(card);
    eng::Label* title = eng::Label::createWithSystemFont("她的风格（约会时好友会看）", "Helvetica-Bold", 22);
    title->setColor(kCardTitleColour);
    title->setAnchorPoint({0, 0.5f});
    title->setPosition(16, kCardSize.height - 20);
    card->addChild(title);
    const StyleScores::Six scores = StyleScores::of(player->boPlayermodel);
    for (size_t i = 0; i < scores.size(); ++i) {
        const std::string text = std::string(StyleScores::kNames[i]) + " " + std::to_string(scores[i]);
        eng::Label* cell = eng::Label::createWithSystemFont(text, "Helvetica", 24);
        cell->setColor(kScoreColour);
        cell->setAnchorPoint({0, 0.5f});
        cell->setPosition(16 + kCardSize.width / 3 * (i % 3), kCardSize.height - 56 - 34 * (i / 3));
        card->addChild(cell);
    }
}

MemoLayer::Extras& MemoLayer::extras() {
    static Extras added;
    return added;
}

void MemoLayer::setExtras(Extras extras) { MemoLayer::extras() = std::move(extras); }

// Relies on ':', ';' and '<' following '9' in ASCII: month 10 is 48 + 10 = 58, which is ':'. The
// month has to be 1 to 12 to hit a cell of the picture.
std::string MemoLayer::monthGlyph(int month) { return std::string(1, static_cast<char>('0' + month)); }

void MemoLayer::addName() {
    eng::Label* name = eng::Label::createWithSystemFont(player->boPlayermodel.name, "Helvetica", 30);
    name->setColor(kNameColour);
    name->setAnchorPoint({0, 0.5f});
    name->setPosition(kNamePlace);
    // A name of seven characters is wider than the panel: it is drawn smaller, not over the border.
    const float room = panel->getContentSize().width - kBorderWidth - kNamePlace.x;
    const float width = name->getContentSize().width;
    if (room > 0 && width > room) name->setScale(room / width);
    panel->addChild(name);
}

// The number is anchored at its right end, so longer values grow to the left. Without the digit
// picture the value is left out and the rest of the panel still appears.
void MemoLayer::addNumber(int value, float y) {
    eng::LabelAtlas* number = eng::LabelAtlas::create(std::to_string(value), kDigits, kDigitWidth, kDigitHeight, '0');
    if (!number) return;
    number->setAnchorPoint(kRightMiddle);
    number->setPosition(kValueRight, y);
    panel->addChild(number);
}

// Accepts the result of a create call as it is, since null adds nothing. valueBelowTen is the
// number beside the tag: 7 puts the tag's right edge at 184, 12 puts it at 168.
void MemoLayer::addRightTag(eng::Node* tag, float y, int valueBelowTen) {
    if (!tag) return;
    tag->setAnchorPoint(kRightMiddle);
    tag->setPosition(valueBelowTen < 10 ? kTagRightShort : kTagRightLong, y);
    panel->addChild(tag);
}

void MemoLayer::addBirthday() {
    const int day = player->boPlayermodel.birthDay;
    addNumber(day, 756);
    addRightTag(
        eng::LabelAtlas::create(monthGlyph(player->boPlayermodel.birthMonth), kMonths, kMonthWidth, kMonthHeight, '1'),
        756, day);
}

void MemoLayer::addStarSign() {
    eng::Label* sign = eng::Label::createWithSystemFont(player->boPlayermodel.starSign, "Helvetica", 26);
    sign->setColor(kStarColour);
    sign->setAnchorPoint(kRightMiddle);
    sign->setPosition(kValueRight, 676);
    panel->addChild(sign);
}

void MemoLayer::addLevel() {
    const int level = player->boPlayermodel.level;
    addRightTag(eng::Sprite::createWithSpriteFrameName("status_pop_lv.png"), 596, level);
    addNumber(level, 596);
}

void MemoLayer::addPopularity() {
    addNumber(player->boPlayermodel.popularity, 516);
    const std::string badgeFrame = "main_rank_" + std::to_string(player->boPlayermodel.popularityRank + 1) + ".png";
    if (eng::Sprite* badge = eng::Sprite::createWithSpriteFrameName(badgeFrame)) {
        // A little smaller than in the hub, so it sits on its row beside its label.
        badge->setAnchorPoint(kRightMiddle);
        badge->setScale(kBadgeScale);
        badge->setPosition(kValueRight, 436);
        panel->addChild(badge);
    }
}

void MemoLayer::addButtons() {
    const bool musicOn = WhyUserDefault::shared()->loadBool(kMusicKey);
    musicItem = frameButton(musicOn ? kMusicOnButton : kMusicOffButton, [this](eng::Ref* s) { functionMusic(s); },
                            {kButtonX, 276});
    buttons = eng::Menu::create(
        musicItem, frameButton("staste_btn_tpt.png", [this](eng::Ref* s) { functionOurs(s); }, {kButtonX, 180}),
        frameButton("button_back_m.png", [this](eng::Ref* s) { functionBack(s); }, {kButtonX, 68}));
    buttons->setPosition(0, 0);
    panel->addChild(buttons);
}

void MemoLayer::functionMusic(eng::Ref*) {
    WhyUserDefault* store = WhyUserDefault::shared();
    // The stored value is the only record of the setting, so the new state is its opposite and is
    // saved before the music is stopped or started. If the frame is missing, the old picture stays
    // but the setting still changes.
    const bool turnOn = !store->loadBool(kMusicKey);
    store->saveBool(kMusicKey, turnOn);
    if (eng::Sprite* image = eng::Sprite::createWithSpriteFrameName(turnOn ? kMusicOnButton : kMusicOffButton))
        musicItem->setNormalImage(image);
    if (!turnOn) manager->audio->stopMusic();
    store->flush();
    if (turnOn) manager->audio->playMusci(kMainTheme);
}

void MemoLayer::functionOurs(eng::Ref*) {
    manager->audio->playEffect(kClickEffect);
    aboutMask = MaskLayer::create4b(kVeil);
    if (!aboutMask) return;
    addChild(aboutMask, kAboutZ);
    eng::Sprite* card = eng::Sprite::create("aboutus_bg.png");
    if (!card) card = eng::Sprite::create();
    card->setPosition(Layout::windowCentre());
    aboutMask->addChild(card);
    auto close = [this](eng::Ref* s) { closeAbout(s); };
    eng::Menu* menu = eng::Menu::create(frameButton("aboutus_btn_contact.png", close, {398, 165}),
                                        frameButton("button_close.png", close, {484, 672}));
    menu->setPosition(0, 0);
    card->addChild(menu);
}

// Reached from the card's own buttons, which exist only as long as the mask does. Clearing the
// pointer makes getAboutMask report that the card is gone.
void MemoLayer::closeAbout(eng::Ref*) {
    aboutMask->removeFromParentAndCleanup(true);
    aboutMask = nullptr;
}

void MemoLayer::functionBack(eng::Ref*) {
    manager->audio->playEffect(kClickEffect);
    buttons->setEnabled(false);  // a second press while sliding would bring the hub's menu in twice
    // The steps run in this order on the layer itself: RemoveSelf comes last because returnHub is
    // called on this layer.
    runAction(eng::Sequence::create(eng::MoveTo::create(kSlideSeconds, {kHiddenX, 0}),
                                    eng::CallFunc::create([this] { returnHub(); }), eng::RemoveSelf::create()));
}

void MemoLayer::returnHub() {
    MainLayer* hub = MainLayer::GetInstance();
    hub->mainMenuIn();
    if (eng::Node* heroine = hub->getModel())
        heroine->runAction(eng::MoveTo::create(kSlideSeconds, BoPoint::spIOS1(316, 450)));
    if (eng::Node* background = hub->getBackground())
        background->runAction(eng::MoveTo::create(kSlideSeconds, Layout::windowCentre()));
}
