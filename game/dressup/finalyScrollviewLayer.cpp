#include "dressup/finalyScrollviewLayer.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "core/BoPoint.h"
#include "core/GameAudio.h"
#include "core/GameManager.h"
#include "core/Player.h"
#include "core/Saturating.h"
#include "core/TaskFlags.h"
#include "dressup/ChestLayer.h"
#include "dressup/DressMenuItemSprite.h"
#include "dressup/MakeUpLayer.h"
#include "eng/Director.h"
#include "eng/LabelAtlas.h"
#include "eng/Log.h"
#include "eng/NotificationCenter.h"
#include "eng/RepeatForever.h"
#include "eng/ScaleTo.h"
#include "eng/Sequence.h"
#include "eng/Sprite.h"
#include "ui/BoMenu.h"
#include "ui/BoScrollview.h"
#include "ui/Layout.h"
#include "ui/SceneKit.h"
#include "ui/StoreAlert.h"

namespace {

constexpr eng::Color4B kPopupColour{0, 0, 0, 128};
constexpr const char* kLevelDigits = "num_clotheslv.png";
constexpr int kDigitWidth = 18;
constexpr int kDigitHeight = 32;
// In the digit atlas ':' and ';' are the glyphs after '9': they draw "Lv".
constexpr const char* kLevelPrefix = ":;";
constexpr float kPulseSeconds = 0.4f;
constexpr float kButtonX = 89;
constexpr float kFirstButtonGap = 60;
constexpr float kButtonStep = 120;
constexpr int kPageRowHeight = 136;
constexpr int kPageOverlap = 64;
// Above the chosen marker (depth 10), which would hide the item otherwise.
constexpr int kIconZ = 11;
constexpr int kBadgeZ = 12;
constexpr int kTutorialHintZ = 13;
constexpr float kTutorialHintX = 18;

struct ListCategory {
    TargetClassify category;
    const char* iconPrefix;
};

struct ListKind {
    int value;
    const char* atlas;
    std::vector<ListCategory> categories;
};

// Values 25 to 27 lie beyond the 24 classes, so they cannot be mistaken for one; the other lists
// use the value of their class. The table is built once on first use and kept, so the pointers
// findKind hands out stay valid.
const std::vector<ListKind>& listKinds() {
    static const std::vector<ListKind> kinds = {
        {kClassUnder, "TUnder_default", {{kClassUnder, "undericon_"}}},
        {kClassTrouser, "TTrouser_default", {{kClassTrouser, "trousericon_"}}},
        {kClassSock, "TSock_default", {{kClassSock, "sockicon_"}}},
        {kClassShoe, "TShoe_default", {{kClassShoe, "shoeicon_"}}},
        {kClassShadow, "TShadow_default", {{kClassShadow, "shadowicon_"}}},
        {kClassBrow, "TBrow_default", {{kClassBrow, "browicon_"}}},
        {kClassColored, "TColored_default", {{kClassColored, "caihuiicon_"}}},
        {kClassEye, "TEye_default", {{kClassEye, "eyeicon_"}}},
        {kClassFace, "TFace_default", {{kClassFace, "faceicon_"}}},
        {kClassLip, "TLip_default", {{kClassLip, "lipicon_"}}},
        {kClassHair, "THair_default", {{kClassHair, "hairicon_"}}},
        {25, "TShangyi_default", {{kClassJacket, "clothicon_"}}},
        {26,
         "Tshinpin_default",
         {{kClassEar, "earicon_"},
          {kClassHand, "handicon_"},
          {kClassNeck, "neckicon_"},
          {kClassBody, "bodyicon_"},
          {kClassHead, "headicon_"},
          {kClassBag, "bagicon_"}}},
        {27, "TDress_default", {{kClassSuit, "dressicon_"}}},
    };
    return kinds;
}

const ListKind* findKind(int value) {
    for (const ListKind& kind : listKinds())
        if (kind.value == value) return &kind;
    return nullptr;
}

constexpr std::array<const char*, 24> kClassNames = {
    "kClassUnder", "kClassCoat",  "kClassJacket", "kClassTrouser", "kClassSuit",      "kClassSock",
    "kClassShoe",  "kClassNeck",  "kClassHand",   "kClassBag",     "kClassEar",       "kClassGlass",
    "kClassHead",  "kClassScarf", "kClassShadow", "kClassBrow",    "kClassColored",   "kClassEye",
    "kClassFace",  "kClassLip",   "kClassBody",   "kClassHair",    "kClassHandRight", "kClassBagRight"};

// The outfit slot of an item: hands and bags above 100 are the left ones.
std::string slotKey(TargetClassify category, int number) {
    // The results are keys of the outfit map, so their uneven spelling, as in pbagleft and
    // pbagRight, has to stay. Hand item 100 still goes to phandRight, 101 to phandLeft.
    switch (category) {
        case kClassHand: return number > 100 ? "phandLeft" : "phandRight";
        case kClassBag: return number > 100 ? "pbagleft" : "pbagRight";
        case kClassUnder: return "punderwear";
        case kClassJacket: return "pjacket";
        case kClassTrouser: return "ptrouser";
        case kClassSuit: return "psuit";
        case kClassSock: return "psock";
        case kClassShoe: return "pshoe";
        case kClassNeck: return "pneck";
        case kClassEar: return "pear";
        case kClassHead: return "phead";
        case kClassShadow: return "pshadow";
        case kClassBrow: return "pbrow";
        case kClassColored: return "pcolord";
        case kClassEye: return "peye";
        case kClassFace: return "pface";
        case kClassLip: return "plip";
        case kClassBody: return "pbody";
        case kClassHair: return "phair";
        default: return "";
    }
}

// Taps on these never empty the slot.
bool alwaysWorn(TargetClassify category) {
    return category == kClassUnder || category == kClassBrow || category == kClassEye || category == kClassLip ||
           category == kClassHair;
}

std::string iconFrame(const TableRow& row) {
    return BoPoint::getFromMap(row, "iconName") + std::to_string(BoPoint::toInt(BoPoint::getFromMap(row, "number"))) +
           ".png";
}

eng::Sprite* addFrameCentred(eng::Node* parent, const std::string& frame, int z = 0) {
    eng::Sprite* sprite = eng::Sprite::createWithSpriteFrameName(frame);
    if (!sprite) return nullptr;
    sprite->setPosition(Layout::middleOf(parent));
    parent->addChild(sprite, z);
    return sprite;
}

eng::LabelAtlas* addDigits(eng::Node* parent, const std::string& text, const eng::Vec2& anchor,
                           const eng::Vec2& place) {
    eng::LabelAtlas* digits = eng::LabelAtlas::create(text, kLevelDigits, kDigitWidth, kDigitHeight, '0');
    if (!digits) return nullptr;
    digits->setAnchorPoint(anchor);
    digits->setPosition(place);
    digits->setScale(finalyScrollviewLayer::kDigitScale);
    parent->addChild(digits);
    return digits;
}

bool isWholeNumber(const std::string& text) {
    const size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
    return text.size() > start && text.find_first_not_of("0123456789", start) == std::string::npos;
}

// An item for sale needs its price and its level: a missing one would read as 0, a free item or
// one for any level.
bool offerable(const TableRow& row, const std::string& category) {
    for (const char* column : {"price", "level"}) {
        auto cell = row.find(column);
        if (cell != row.end() && isWholeNumber(cell->second)) continue;
        eng::logWarning("%s item %s has no %s; it is not offered", category.c_str(),
                        row.contains("number") ? row.at("number").c_str() : "?", column);
        return false;
    }
    return true;
}

}  // namespace

finalyScrollviewLayer* finalyScrollviewLayer::create() { return SceneKit::create(new finalyScrollviewLayer()); }

bool finalyScrollviewLayer::init() {
    if (!eng::Layer::init()) return false;
    manager = GameManager::shareGameManager();
    player = manager->player;
    eng::NotificationCenter* centre = eng::NotificationCenter::getInstance();
    centre->addObserver(
        this, [this](eng::Ref* s) { buyComplete(s); }, "buyComplete");
    centre->addObserver(
        this, [this](eng::Ref* s) { notBuy(s); }, "noComplete");
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    if (eng::Sprite* background = eng::Sprite::create("bg_menu2.png")) {
        background->setAnchorPoint({1, 0.5f});
        background->setPosition(win.width, win.height - 510);
        addChild(background);
    }
    return true;
}

// A list that never reached the stage must not stay observed.
finalyScrollviewLayer::~finalyScrollviewLayer() { eng::NotificationCenter::getInstance()->removeAllObservers(this); }

void finalyScrollviewLayer::onExit() {
    eng::Layer::onExit();
    releaseAtlas();
    eng::NotificationCenter::getInstance()->removeAllObservers(this);
}

void finalyScrollviewLayer::releaseAtlas() {
    if (atlasName.empty()) return;
    SceneKit::releaseAtlas(atlasName);
}

TargetClassify finalyScrollviewLayer::choosType(const std::string& classType) {
    for (size_t i = 0; i < kClassNames.size(); ++i)
        if (classType == kClassNames[i]) return static_cast<TargetClassify>(i + 1);
    // An unknown name counts as the last class instead of failing.
    return kClassBagRight;
}

int finalyScrollviewLayer::contentHeight(int rows) {
    const int page = static_cast<int>(kViewHeight);
    // Rounds up to whole pages so that the content fills the view. 10 rows need 136 * 10 - 64 =
    // 1296; with a page of, say, 800 that is 1296 / 800 + 1 = 2 pages, 1600. A height that is an
    // exact multiple gets one page more, and an empty list still gets one page as long as a page
    // is taller than 64.
    return ((kPageRowHeight * rows - kPageOverlap) / page + 1) * page;
}

// ---- rows -------------------------------------------------------------------------------------

TextList* finalyScrollviewLayer::ownedList(TargetClassify category) {
    return player->boPlayermodel.ownedList(category);
}

Table finalyScrollviewLayer::initData(int value) {
    const ListKind* kind = findKind(value);
    if (!kind) {
        eng::logWarning("finalyScrollviewLayer: no item list %d", value);
        return {};
    }
    atlasName = kind->atlas;
    SceneKit::loadAtlas(atlasName);

    Table working;
    for (const ListCategory& entry : kind->categories) {
        const TextList& owned = *ownedList(entry.category);
        for (TableRow& row : player->boStoremodel.clothingTables[entry.category - 1]) {
            const std::string number = BoPoint::getFromMap(row, "number");
            row["keyName"] = slotKey(entry.category, BoPoint::toInt(number));
            row["iconName"] = entry.iconPrefix;
            row["classType"] = kClassNames[entry.category - 1];
            if (BoPoint::containWithVector(number, owned)) {
                row["isDone"] = "yes";
                working.insert(working.begin(), row);
            } else if (BoPoint::getFromMap(row, "level") != "-1" && offerable(row, kClassNames[entry.category - 1])) {
                row["isDone"] = "no";
                working.push_back(row);
            }
        }
    }
    const int level = player->boPlayermodel.level;
    auto group = [&](auto belongs) {
        Table part;
        std::copy_if(working.begin(), working.end(), std::back_inserter(part), belongs);
        return part;
    };
    auto isOwned = [](const TableRow& r) { return r.at("isDone") == "yes"; };
    auto levelOf = [](const TableRow& r) { return BoPoint::toInt(BoPoint::getFromMap(r, "level")); };
    Table result = group(isOwned);
    Table buyable = group([&](const TableRow& r) { return !isOwned(r) && levelOf(r) <= level; });
    Table locked = group([&](const TableRow& r) { return !isOwned(r) && levelOf(r) > level; });
    // What unlocks first comes first.
    std::stable_sort(locked.begin(), locked.end(),
                     [&](const TableRow& a, const TableRow& b) { return levelOf(a) < levelOf(b); });
    result.insert(result.end(), buyable.begin(), buyable.end());
    result.insert(result.end(), locked.begin(), locked.end());
    return result;
}

// ---- the panel --------------------------------------------------------------------------------

void finalyScrollviewLayer::initWithScrollNum(int value) {
    // Can run again on the same layer: the pointers are dropped and the old scroll view goes with
    // its menu and buttons before new rows are read.
    buttons.clear();
    rows.clear();
    if (scrollView) scrollView->removeFromParent();
    scrollView = nullptr;
    menu = nullptr;
    listValue = value;
    rows = initData(value);

    const eng::Size win = eng::Director::getInstance()->getWinSize();
    const int height = contentHeight(static_cast<int>(rows.size()));
    scrollView = BoScrollview::create({kViewWidth, kViewHeight});
    scrollView->setContentSize({kViewWidth, static_cast<float>(height)});
    scrollView->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE);
    // A scroll view ignores its anchor by default; without this the middle anchor would not apply
    // to the position below.
    scrollView->setIgnoreAnchorPointForPosition(false);
    scrollView->setPosition(win.width - 112, win.height - 526);
    scrollView->setDirection(eng::ScrollView::Direction::VERTICAL);
    // Starts at the top of the list. Offsets count from the bottom, so two pages need minus one
    // view height and a single page needs 0.
    scrollView->setContentOffset({0, kViewHeight - height});
    addChild(scrollView);

    menu = BoMenu::create();
    menu->setPosition(0, 0);
    scrollView->getContainer()->addChild(menu);
    for (size_t i = 0; i < rows.size(); ++i) addButton(static_cast<int>(i), static_cast<float>(height));
}

void finalyScrollviewLayer::addButton(int index, float height) {
    const TableRow& row = rows[index];
    eng::Sprite* normal = eng::Sprite::createWithSpriteFrameName("button_choose before.png");
    // An empty sprite keeps the button alive when the frame is missing; skipping it would shift
    // buttons against rows.
    if (!normal) normal = eng::Sprite::create();
    DressMenuItemSprite* button = DressMenuItemSprite::itemFromNormalSprite(
        normal, nullptr, nullptr, [this](eng::Ref* s) { clipMenuFunciton(s); },
        choosType(BoPoint::getFromMap(row, "classType")));
    button->setTag(index);
    // Index 0 lies 60 below the top of the content, index 3 lies 60 + 360 = 420 below.
    button->setPosition(kButtonX, height - kFirstButtonGap - kButtonStep * index);
    menu->addChild(button);
    buttons.push_back(button);
    addFrameCentred(button, iconFrame(row), kIconZ);
    addTutorialHint(button, row);
    addBadge(button, row);
    const int number = BoPoint::toInt(BoPoint::getFromMap(row, "number"));
    if (BoPoint::toInt(BoPoint::getFromMap(player->boPlayermodel.outfit, row.at("keyName"))) == number) mark(button);
}

void finalyScrollviewLayer::addTutorialHint(DressMenuItemSprite* button, const TableRow& row) {
    if (player->boPlayermodel.tutorialDone != 0) return;
    const TargetClassify category = button->getClassify();
    const int number = BoPoint::toInt(BoPoint::getFromMap(row, "number"));
    if (category != kClassSuit && category != kClassShoe) return;
    if (number != 78 && number != 83) return;
    eng::Sprite* hint = eng::Sprite::createWithSpriteFrameName("img_new.png");
    if (!hint) return;
    // On the card's upper left corner, clear of the name and the price beside the card.
    const eng::Size size = button->getContentSize();
    hint->setPosition(kTutorialHintX, size.height / 2 - 4);
    button->addChild(hint, kTutorialHintZ);
    hint->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(kPulseSeconds, 1.1f), eng::ScaleTo::create(kPulseSeconds, 1.0f))));
}

void finalyScrollviewLayer::addBadge(DressMenuItemSprite* button, const TableRow& row) {
    if (row.at("isDone") == "yes") return;
    const int level = BoPoint::toInt(BoPoint::getFromMap(row, "level"));
    if (level > player->boPlayermodel.level) {
        button->setCallback([this](eng::Ref* s) { functionUnlock(s); });
        if (eng::Sprite* badge = addFrameCentred(button, "button_lock.png", kBadgeZ))
            addDigits(badge, kLevelPrefix + std::to_string(level), eng::Vec2::ANCHOR_MIDDLE, {88, 32});
        return;
    }
    button->setCallback([this](eng::Ref* s) { buyMenuFunction(s); });
    if (eng::Sprite* badge = addFrameCentred(button, "button_coinby.png", kBadgeZ)) {
        // The tag lets buyComplete take the badge off; the lock badge needs none, as it stays for
        // the life of the list.
        badge->setTag(kPriceBadgeTag);
        addDigits(badge, BoPoint::getFromMap(row, "price"), {0, 0.5f}, {52, 32});
    }
}

// ---- markers ----------------------------------------------------------------------------------

void finalyScrollviewLayer::mark(DressMenuItemSprite* button) {
    button->setDressed(true);
    button->addArraw();
}

void finalyScrollviewLayer::unmark(DressMenuItemSprite* button) {
    button->setDressed(false);
    button->deletArraw();
}

// With keepFlags each button of the category loses its marker whatever its flag says, and the
// flags stay; otherwise only buttons flagged as dressed are cleared, flag and marker both.
void finalyScrollviewLayer::unmarkCategory(TargetClassify category, bool keepFlags) {
    for (DressMenuItemSprite* button : buttons) {
        if (button->getClassify() != category) continue;
        if (keepFlags)
            button->deletArraw();
        else if (button->getDressed())
            unmark(button);
    }
}

// ---- taps -------------------------------------------------------------------------------------

void finalyScrollviewLayer::tryDressCloth(TargetClassify category, int, int number, bool wear) {
    // The class of the item decides which scene is asked. The scene is looked up at each tap, and
    // if it is gone the item is only logged.
    if (isMakeupClass(category)) {
        MakeUpLayer* makeUp = MakeUpLayer::GetInstance();
        if (!makeUp) {
            eng::logWarning("finalyScrollviewLayer: no makeup scene to dress item %d of category %d", number, category);
            return;
        }
        makeUp->dressOneFace(number, category, wear);
        return;
    }
    ChestLayer* wardrobe = ChestLayer::GetInstance();
    if (!wardrobe) {
        eng::logWarning("finalyScrollviewLayer: no wardrobe to dress item %d of category %d", number, category);
        return;
    }
    wardrobe->dressOneCloth(number, category, wear);
}

void finalyScrollviewLayer::appendTaskFlag(const std::string& id) {
    TextList& flags = player->boPlayermodel.taskFlags;
    if (!BoPoint::containWithVector(id, flags)) flags.push_back(id);
}

void finalyScrollviewLayer::clipMenuFunciton(eng::Ref* sender) {
    manager->audio->playEffect(2);
    auto* button = dynamic_cast<DressMenuItemSprite*>(sender);
    if (!button || button->getTag() < 0 || button->getTag() >= static_cast<int>(rows.size())) return;
    const TableRow& row = rows[button->getTag()];
    const TargetClassify category = button->getClassify();
    int number = BoPoint::toInt(BoPoint::getFromMap(row, "number"));
    if (alwaysWorn(category)) {
        if (category == kClassEye && number != 1) appendTaskFlag(TaskFlags::kEyesChanged);
        if (category == kClassHair && number != 1) appendTaskFlag(TaskFlags::kHairChanged);
        unmarkCategory(category, false);
        mark(button);
    } else if (BoPoint::toInt(BoPoint::getFromMap(player->boPlayermodel.outfit, row.at("keyName"))) == number) {
        unmark(button);
        number = 0;
    } else {
        unmarkCategory(category, false);
        mark(button);
    }
    tryDressCloth(category, button->getTag(), number, true);
}

StoreAlert* finalyScrollviewLayer::openPopup() {
    StoreAlert* alert = StoreAlert::create4b(kPopupColour);
    if (!alert) return nullptr;
    alert->setPosition(0, 0);
    addChild(alert, kPopupZ);
    return alert;
}

void finalyScrollviewLayer::buyMenuFunction(eng::Ref* sender) {
    manager->audio->playEffect(1);
    auto* button = dynamic_cast<DressMenuItemSprite*>(sender);
    if (!button || button->getTag() < 0 || button->getTag() >= static_cast<int>(rows.size())) return;
    const int index = button->getTag();
    const TableRow& row = rows[index];
    if (StoreAlert* alert = openPopup())
        alert->initWithNameGoldAndWords(iconFrame(row), BoPoint::getFromMap(row, "price"),
                                        BoPoint::getFromMap(row, "name"));
    // buyComplete has no other way to know which item was offered.
    selectedIndex = index;
    // Tried on without being worn: wear is false, and notBuy refreshes the figure if the offer is
    // declined.
    tryDressCloth(button->getClassify(), index, BoPoint::toInt(BoPoint::getFromMap(row, "number")), false);
}

void finalyScrollviewLayer::functionUnlock(eng::Ref*) {
    if (StoreAlert* alert = openPopup()) alert->initWithSmallString(kLevelTooLow);
}

void finalyScrollviewLayer::addPurchaseTaskFlags(TargetClassify category) {
    switch (category) {
        case kClassUnder: appendTaskFlag(TaskFlags::kUnderBought); break;
        case kClassShoe: appendTaskFlag(TaskFlags::kShoesBought); break;
        case kClassEar:
        case kClassHand:
        case kClassNeck:
        case kClassHead:
        case kClassBag: appendTaskFlag(TaskFlags::kOrnamentBought); break;
        case kClassBody:
            appendTaskFlag(TaskFlags::kBodyOrnamentBought);
            appendTaskFlag(TaskFlags::kOrnamentBought);
            break;
        default: break;
    }
}

void finalyScrollviewLayer::buyComplete(eng::Ref*) {
    if (selectedIndex < 0 || selectedIndex >= static_cast<int>(rows.size())) {
        eng::logWarning("finalyScrollviewLayer: no item was offered for sale");
        return;
    }
    const TableRow& row = rows[selectedIndex];
    DressMenuItemSprite* button = buttons[selectedIndex];
    const TargetClassify category = button->getClassify();
    const std::string numberText = BoPoint::getFromMap(row, "number");
    const int number = BoPoint::toInt(numberText);
    const int price = BoPoint::toInt(BoPoint::getFromMap(row, "price"));
    BoPlayerModel& profile = player->boPlayermodel;
    if (profile.gold < price) {
        if (StoreAlert* alert = openPopup()) alert->initWithNoMoneyOrPower(1);
        return;
    }
    TextList* owned = ownedList(category);
    // A second confirmation of the same offer must not charge again.
    if (!owned || BoPoint::containWithVector(numberText, *owned)) {
        eng::logWarning("finalyScrollviewLayer: item %d is owned already", number);
        return;
    }
    owned->push_back(numberText);
    addPurchaseTaskFlags(category);

    button->setCallback([this](eng::Ref* s) { clipMenuFunciton(s); });
    button->removeChildByTag(kPriceBadgeTag);
    profile.outfit[row.at("keyName")] = numberText;
    unmarkCategory(category, true);
    mark(button);
    tryDressCloth(category, selectedIndex, number, true);

    profile.gold = Saturating::subtract(profile.gold, price);
    profile.rankNumber = Saturating::add(profile.rankNumber, price);
    eng::NotificationCenter::getInstance()->postNotification("changeResourece");
    player->saveProfile();
    if (StoreAlert* alert = openPopup()) alert->initWithtype("success");
}

void finalyScrollviewLayer::notBuy(eng::Ref*) {
    // Goes by the list, not by an item, since the whole figure is refreshed. Makeup lists use
    // their class as value, so the test holds for them; 25 to 27 are clothing lists.
    if (isMakeupClass(listValue)) {
        if (MakeUpLayer* makeUp = MakeUpLayer::GetInstance()) makeUp->dressRefreshAll();
        return;
    }
    if (ChestLayer* wardrobe = ChestLayer::GetInstance()) wardrobe->dressRefreshAll();
}
