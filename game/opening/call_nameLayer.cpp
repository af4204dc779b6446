#include "opening/call_nameLayer.h"

#include <vector>

#include "core/BoPlayerModel.h"
#include "core/GameAudio.h"
#include "core/GameManager.h"
#include "core/Player.h"
#include "core/Scenes.h"
#include "eng/CallFunc.h"
#include "eng/Director.h"
#include "eng/EditBox.h"
#include "eng/EventDispatcher.h"
#include "eng/EventListenerTouchOneByOne.h"
#include "eng/FadeIn.h"
#include "eng/Label.h"
#include "eng/Log.h"
#include "eng/Menu.h"
#include "eng/MenuItemSprite.h"
#include "eng/MoveTo.h"
#include "eng/Scene.h"
#include "eng/Sequence.h"
#include "eng/Sprite.h"
#include "ui/SceneKit.h"
#include "ui/playerModelSprite.h"

namespace {

// The two signs that share a month: sign holds up to and including lastDay, later from the day
// after.
struct SignRange {
    int lastDay;
    const char* sign;
    const char* later;
};
// Indexed by month minus one, so the order of the rows matters. Each row's later sign is the next
// row's first one, and December's leads back to January's.
constexpr SignRange kSigns[12] = {
    {19, "魔羯座", "水瓶座"}, {18, "水瓶座", "双鱼座"}, {20, "双鱼座", "白羊座"}, {19, "白羊座", "金牛座"},
    {20, "金牛座", "双子座"}, {21, "双子座", "巨蟹座"}, {22, "巨蟹座", "狮子座"}, {22, "狮子座", "处女座"},
    {22, "处女座", "天秤座"}, {23, "天秤座", "天蝎座"}, {22, "天蝎座", "射手座"}, {21, "射手座", "魔羯座"},
};
constexpr const char* kBloodTypes[] = {"A", "B", "O", "AB"};

constexpr float kPickerSeconds = 0.3f;
constexpr float kIntroFadeSeconds = 0.5f;
constexpr float kIntroHeroineScale = 0.72f;
constexpr eng::Vec2 kIntroHeroinePlace{384, 700};
constexpr int kOptionsPerRow = 7;
// The grid sits centred in the picker under its heading, clear of the frame on both sides.
constexpr float kOptionStep = 84, kFirstOptionX = 132, kFirstRowY = 500, kHeadingY = 560;
const eng::Color3B kHeadingColour{184, 51, 110};
const eng::Color3B kPressedTint{200, 200, 200};

eng::Sprite* picture(const std::string& name, bool fromFrame) {
    return fromFrame ? eng::Sprite::createWithSpriteFrameName(name) : eng::Sprite::create(name);
}

// A picture button that darkens while pressed; null when the picture is missing.
eng::MenuItemSprite* pictureButton(const std::string& name, bool fromFrame, eng::MenuItem::Callback callback) {
    // The menu item needs a separate sprite for each state, so the same picture is loaded twice
    // and only the pressed copy is tinted.
    eng::Sprite* normal = picture(name, fromFrame);
    eng::Sprite* pressed = picture(name, fromFrame);
    if (!normal || !pressed) return nullptr;
    pressed->setColor(kPressedTint);
    return eng::MenuItemSprite::create(normal, pressed, std::move(callback));
}

// The length of the space at `at`, 0 when there is none.
size_t spaceAt(const std::string& text, size_t at) {
    static const std::string ideographicSpace = "\u3000";
    // Lengths are in bytes: the ideographic space takes three in UTF-8. The caller must pass an
    // index inside the text; a tail too short to hold that space compares unequal and gives 0.
    if (text[at] == ' ' || text[at] == '\t') return 1;
    return text.compare(at, ideographicSpace.size(), ideographicSpace) == 0 ? ideographicSpace.size() : 0;
}

}  // namespace

eng::Scene* call_nameLayer::createScene() { return SceneKit::sceneWith(create()); }

call_nameLayer* call_nameLayer::create() { return SceneKit::create(new call_nameLayer()); }

bool call_nameLayer::init() {
    if (!eng::Layer::init()) return false;
    manager = GameManager::shareGameManager();
    player = manager->player;
    initIntro();
    if (!initSetup()) return false;
    listenForTouches();
    SceneKit::prefetchAfterEntry(this, &Scenes::prefetchHub);
    return true;
}

void call_nameLayer::initIntro() {
    eng::Size win = eng::Director::getInstance()->getWinSize();
    intro = eng::Sprite::create("bg_begin.png");
    eng::Sprite* subtitles = intro ? eng::Sprite::create("img_subtitles.png") : nullptr;
    if (!subtitles) {
        introDone = true;  // nothing to wait for
        if (intro) addChild(intro);
        return;
    }
    intro->setPosition(320, win.height / 2);
    addChild(intro);
    subtitles->setPosition(384, 304);
    subtitles->setOpacity(0);
    intro->addChild(subtitles);
    subtitles->runAction(eng::Sequence::create(eng::FadeIn::create(kIntroFadeSeconds),
                                               eng::CallFunc::create([this] { introDone = true; })));
    // Her, as she starts out, over the welcome.
    if (playerModelSprite* heroine = playerModelSprite::newWithMap(player->boPlayermodel.outfit)) {
        heroine->setScale(kIntroHeroineScale);
        heroine->setPosition(kIntroHeroinePlace);
        heroine->setCascadeOpacityEnabled(true);
        heroine->setOpacity(0);
        intro->addChild(heroine);
        heroine->runAction(eng::FadeIn::create(kIntroFadeSeconds));
    }
}

bool call_nameLayer::initSetup() {
    eng::Size win = eng::Director::getInstance()->getWinSize();
    setupBackground = eng::Sprite::create("bg_22.jpg");
    panel = eng::Sprite::create("bg_set up.png");
    if (!setupBackground || !panel) return false;
    setupBackground->setPosition(win.width / 2, win.height / 2);
    // Built in full but kept hidden behind the intro stage; onTouchBegan makes it visible.
    setupBackground->setVisible(false);
    addChild(setupBackground, 1);
    panel->setPosition(384, 568);
    setupBackground->addChild(panel);
    if ((marker = eng::Sprite::create("button_arrow.png"))) {
        marker->setVisible(false);
        panel->addChild(marker);
    }
    initNameBox();
    initMenu();
    // The value labels share their centres with the buttons from initMenu, so they are added after
    // the menu to be drawn on top of it.
    initLabels();
    return true;
}

void call_nameLayer::initNameBox() {
    nameBox = eng::EditBox::create(eng::Size(400, 64), eng::Sprite::create("button_name.png"));
    if (!nameBox) return;
    nameBox->setPosition(280, 528);
    // The current name is only a placeholder, so the box itself starts empty. A player who never
    // opens it keeps the profile's name, while one who opens it and leaves it blank gets
    // kDefaultName from editBoxEditingDidEnd.
    nameBox->setPlaceHolder(player->boPlayermodel.name);
    nameBox->setMaxLength(kNameLength);
    nameBox->setReturnType(eng::EditBox::KeyboardReturnType::DONE);
    nameBox->setInputFlag(eng::EditBox::InputFlag::INITIAL_CAPS_WORD);
    nameBox->setFontColor(eng::Color3B::WHITE);
    nameBox->setPlaceholderFontColor(eng::Color3B::WHITE);
    nameBox->setDelegate(this);
    panel->addChild(nameBox, 2);
}

void call_nameLayer::initMenu() {
    const std::string pickerButton = "button_day month blood.png";
    // Passes a null button through, so a missing picture is not dereferenced while the items are
    // being placed.
    auto place = [](eng::MenuItem* item, float x, float y) {
        if (item) item->setPosition(x, y);
        return item;
    };
    setupMenu = eng::Menu::create(
        place(pictureButton(pickerButton, false, [this](eng::Ref* s) { functionMonth(s); }), 132, 400),
        place(pictureButton(pickerButton, false, [this](eng::Ref* s) { functionDay(s); }), 356, 399),
        place(pictureButton(pickerButton, false, [this](eng::Ref* s) { functionBlood(s); }), 132, 184),
        place(pictureButton("button_confirm.png", true, [this](eng::Ref* s) { functionDone(s); }), 280, 96));
    // With the menu at the origin, the item positions above are plain panel coordinates and line
    // up with those in initLabels.
    setupMenu->setPosition(0, 0);
    panel->addChild(setupMenu);
}

void call_nameLayer::initLabels() {
    const BoPlayerModel& profile = player->boPlayermodel;
    monthLabel = addValueLabel(std::to_string(profile.birthMonth), 132, 400);
    dayLabel = addValueLabel(std::to_string(profile.birthDay), 356, 399);
    if (eng::Sprite* sign = eng::Sprite::create("button_sign.png")) {
        sign->setPosition(176, 311);
        panel->addChild(sign);
    }
    starLabel = addValueLabel(profile.starSign, 176, 311);
    bloodLabel = addValueLabel(profile.bloodType, 132, 184);
}

eng::Label* call_nameLayer::addValueLabel(const std::string& text, float x, float y) {
    eng::Label* label = eng::Label::createWithSystemFont(text, "Helvetica", 40);
    label->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE);
    label->setColor(eng::Color3B::WHITE);
    label->setPosition(x, y);
    panel->addChild(label);
    return label;
}

void call_nameLayer::listenForTouches() {
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](eng::Touch* touch, eng::Event* event) { return onTouchBegan(touch, event); };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

bool call_nameLayer::onTouchBegan(eng::Touch*, eng::Event*) {
    // Touches during the fade are accepted but have no effect. Clearing introDone below makes this
    // test stop later touches too, so the reveal happens once, and isIntroDone is true only
    // between the end of the fade and that touch.
    if (!introDone) return true;
    setupBackground->setVisible(true);
    if (intro) intro->removeFromParentAndCleanup(true);
    intro = nullptr;
    introDone = false;
    return true;
}

void call_nameLayer::functionMonth(eng::Ref*) { openPicker(PickerKind::Month); }
void call_nameLayer::functionDay(eng::Ref*) { openPicker(PickerKind::Day); }
void call_nameLayer::functionBlood(eng::Ref*) { openPicker(PickerKind::Blood); }

void call_nameLayer::openPicker(PickerKind kind) {
    manager->audio->playEffect(1);
    removePicker();
    picker = eng::Sprite::create("bg_day month blood.png");
    if (!picker) return;  // logged as missing; the setup stays usable
    if (marker) {
        marker->setPosition(markerPlace(kind));
        marker->setVisible(true);
    }
    setSetupEnabled(false);
    eng::Size win = eng::Director::getInstance()->getWinSize();
    picker->setAnchorPoint(eng::Vec2(0.5f, 1));
    picker->setPosition(win.width / 2, 0);
    addChild(picker, 1);
    eng::Label* heading = eng::Label::createWithSystemFont(kind == PickerKind::Month ? "选择月份"
                                                           : kind == PickerKind::Day ? "选择日期"
                                                                                     : "选择血型",
                                                           "Helvetica-Bold", 32);
    heading->setColor(kHeadingColour);
    heading->setPosition(picker->getContentSize().width / 2, kHeadingY);
    picker->addChild(heading);
    pickerMenu = makeOptions(kind);
    pickerMenu->setEnabled(false);
    picker->addChild(pickerMenu);
    picker->runAction(eng::Sequence::create(eng::MoveTo::create(kPickerSeconds, eng::Vec2(win.width / 2, openY(kind))),
                                            eng::CallFunc::create([this] { pickerMenu->setEnabled(true); })));
}

eng::Menu* call_nameLayer::makeOptions(PickerKind kind) {
    std::vector<std::string> texts;
    if (kind == PickerKind::Blood) {
        texts.assign(std::begin(kBloodTypes), std::end(kBloodTypes));
    } else {
        // The day picker follows the month chosen so far: with month 4 in the profile it offers 30
        // days.
        int count = kind == PickerKind::Month ? 12 : daysInMonth(player->boPlayermodel.birthMonth);
        for (int n = 1; n <= count; ++n) texts.push_back(std::to_string(n));
    }
    std::vector<eng::MenuItem*> items;
    for (size_t i = 0; i < texts.size(); ++i) items.push_back(makeOption(static_cast<int>(i), texts[i], kind));
    eng::Menu* menu = eng::Menu::createWithArray(items);
    menu->setPosition(0, 0);
    return menu;
}

eng::MenuItem* call_nameLayer::makeOption(int index, const std::string& text, PickerKind kind) {
    eng::Sprite* normal = eng::Sprite::create("button_option1.png");
    eng::Sprite* selected = eng::Sprite::create("button_option2.png");
    if (!normal) return nullptr;
    auto* item = eng::MenuItemSprite::create(normal, selected, [this, kind](eng::Ref* s) { chooseOption(kind, s); });
    item->setTag(index + 1);
    item->setPosition((index % kOptionsPerRow) * kOptionStep + kFirstOptionX,
                      kFirstRowY - (index / kOptionsPerRow) * kOptionStep);
    eng::Label* label = eng::Label::createWithSystemFont(text, "Helvetica", 40);
    label->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE);
    label->setColor(eng::Color3B::BLACK);
    label->setPosition(item->getContentSize().width / 2, item->getContentSize().height / 2);
    item->addChild(label);
    return item;
}

void call_nameLayer::chooseOption(PickerKind kind, eng::Ref* sender) {
    int tag = static_cast<eng::Node*>(sender)->getTag();
    BoPlayerModel& profile = player->boPlayermodel;
    manager->audio->playEffect(1);
    if (kind == PickerKind::Blood) {
        profile.bloodType = kBloodTypes[tag - 1];
        bloodLabel->setString(profile.bloodType);
    } else {
        if (kind == PickerKind::Month) {
            profile.birthMonth = tag;
            // A shorter month can pull the day back: with day 31, choosing month 2 stores day 28.
            // That is why both labels are rewritten below, and why changeStar runs only after the
            // day is settled.
            profile.birthDay = clampDay(tag, profile.birthDay);
        } else {
            profile.birthDay = tag;
        }
        monthLabel->setString(std::to_string(profile.birthMonth));
        dayLabel->setString(std::to_string(profile.birthDay));
        changeStar();
    }
    closePicker(kind);
}

void call_nameLayer::closePicker(PickerKind kind) {
    // Stops a second choice during the slide, which would start another closing move on the same
    // panel.
    pickerMenu->setEnabled(false);
    float width = eng::Director::getInstance()->getWinSize().width;
    picker->runAction(eng::Sequence::create(eng::MoveTo::create(kPickerSeconds, eng::Vec2(width / 2, closedY(kind))),
                                            eng::CallFunc::create([this] {
                                                // The panel has to go before the setup is enabled,
                                                // so that no old picker remains when a button opens
                                                // the next one.
                                                removePicker();
                                                setSetupEnabled(true);
                                                if (marker) marker->setVisible(false);
                                            })));
}

eng::Vec2 call_nameLayer::markerPlace(PickerKind kind) {
    switch (kind) {
        case PickerKind::Month: return {47, 400};
        case PickerKind::Day: return {272, 400};
        case PickerKind::Blood: break;
    }
    // Blood ends up here, as would any kind without a case of its own. Each place lies about 85 to
    // the left of the matching button's centre.
    return {47, 184};
}

// The blood-type picker, with its single row, stops lower than the month and day pickers.
float call_nameLayer::openY(PickerKind kind) {
    float height = eng::Director::getInstance()->getWinSize().height;
    // This is the height of the panel's top edge. In a window 1000 high, the blood picker stops at
    // 352 and the other two at 532.
    return kind == PickerKind::Blood ? 0.27f * height + 82 : height / 2 + 32;
}

float call_nameLayer::closedY(PickerKind kind) { return kind == PickerKind::Blood ? 82 : 32; }

// Does nothing when no picker is open, so openPicker can call it every time. Both pointers are
// cleared together because pickerMenu is a child of picker and goes away with it.
void call_nameLayer::removePicker() {
    if (!picker) return;
    picker->removeFromParentAndCleanup(true);
    picker = nullptr;
    pickerMenu = nullptr;
}

void call_nameLayer::setSetupEnabled(bool enabled) {
    setupMenu->setEnabled(enabled);
    if (nameBox) nameBox->setEnabled(enabled);
}

void call_nameLayer::changeStar() {
    BoPlayerModel& profile = player->boPlayermodel;
    // The sign is derived from the birthday and stored beside it, so code that changes the month
    // or day must call this afterwards. initLabels shows the stored sign without working it out
    // again.
    profile.starSign = starSignOf(profile.birthMonth, profile.birthDay);
    starLabel->setString(profile.starSign);
}

void call_nameLayer::prefetch() {
    SceneKit::prefetch({"bg_begin.png", "img_subtitles.png", "bg_22.jpg", "bg_set up.png"});
}

void call_nameLayer::functionDone(eng::Ref*) {
    manager->audio->playEffect(1);
    manager->audio->playEffect(3);
    // Until now the choices have changed only the profile in memory; it must be saved before the
    // hub takes over.
    player->saveProfile();
    eng::Director::getInstance()->replaceScene(Scenes::hub());
}

void call_nameLayer::editBoxEditingDidBegin(eng::EditBox*) { eng::log("Start Edit"); }

void call_nameLayer::editBoxTextChanged(eng::EditBox* box, const std::string& text) {
    std::string kept = withoutSeparators(text);
    // The text is set again only when a character was dropped. If setting it reports another
    // change, that pass finds nothing to remove and the exchange ends.
    if (kept != text) box->setText(kept);
    eng::log("TextChange");
}

void call_nameLayer::editBoxEditingDidEnd(eng::EditBox* box) {
    if (isBlankName(box->getText())) box->setText(kDefaultName);
    // The name is kept here too: a player who taps away instead of pressing return keeps her entry.
    player->boPlayermodel.name = box->getText();
    eng::log("End Edit,%s", box->getText().c_str());
}

void call_nameLayer::editBoxReturn(eng::EditBox* box) {
    player->boPlayermodel.name = box->getText();
    eng::log("Text:%s", box->getText().c_str());
}

std::string call_nameLayer::starSignOf(int month, int day) {
    // Keeps the index into kSigns within its twelve rows. The day is not checked: anything above
    // lastDay gives the later sign, so 20 March is 双鱼座 and 21 March is 白羊座.
    if (month < 1 || month > 12) return "未知星座";
    const SignRange& range = kSigns[month - 1];
    return day <= range.lastDay ? range.sign : range.later;
}

int call_nameLayer::daysInMonth(int month) {
    switch (month) {
        case 1:
        case 3:
        case 5:
        case 7:
        case 8:
        case 10:
        case 12: return 31;
        case 2: return 28;
        default: return 30;
    }
}

int call_nameLayer::clampDay(int month, int day) {
    // The limits must agree with daysInMonth, or a month change could leave a day that the picker
    // does not offer. Only the upper end is limited; a day below 1 comes back unchanged.
    if (month == 2 && day > 27) return 28;
    if ((month == 4 || month == 6 || month == 9 || month == 11) && day > 30) return 30;
    return day;
}

std::string call_nameLayer::withoutSeparators(const std::string& text) {
    std::string kept;
    // Going byte by byte does not harm Chinese names: in UTF-8 every byte of a multibyte character
    // is 0x80 or above, so none can match these ASCII signs.
    for (char c : text)
        if (c != '>' && c != ',' && c != '/') kept += c;
    return kept;
}

bool call_nameLayer::isBlankName(const std::string& text) {
    // Moves on by the byte length of each space and stops at the first other character. An ASCII
    // space followed by an ideographic one advances 1 and then 3 bytes, reaches the end and counts
    // as blank; an empty text skips the loop and is blank too.
    for (size_t at = 0; at < text.size();) {
        size_t space = spaceAt(text, at);
        if (space == 0) return false;
        at += space;
    }
    return true;
}
