#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "WardrobeFixture.h"
#include "core/BoPoint.h"
#include "eng/Label.h"
#include "eng/LabelAtlas.h"
#include "eng/NotificationCenter.h"
#include "ui/BoScrollview.h"
#include "ui/StoreAlert.h"
#include "ui/playerModelSprite.h"

namespace {

TableRow item(const std::string& number, const std::string& level, const std::string& price = "100") {
    return {{"number", number}, {"name", "item " + number},
            {"price", price},   {"level", level},
            {"order", "10"},    {"total", "1"},
            {"noble", ""},      {"sexy", ""},
            {"art", ""},        {"sports", ""},
            {"fashion", ""},    {"leisure", ""}};
}

std::vector<std::string> numbersOf(const Table& rows) {
    std::vector<std::string> numbers;
    for (const TableRow& row : rows) numbers.push_back(row.at("number"));
    return numbers;
}

// Gives the first atlas label's text, or an empty string when there is none, so a missing label
// fails the comparison instead of crashing. The badge itself must not be null.
std::string labelText(eng::Node* badge) {
    for (eng::Node* child : badge->getChildren())
        if (auto* digits = dynamic_cast<eng::LabelAtlas*>(child)) return digits->getString();
    return "";
}

}  // namespace

TEST(finalyScrollviewLayerRules, ContentHeightIsWholePagesOfTheView) {
    struct Case {
        int rows, height;
    };
    // Six rows fill a page of 818: 7 rows need 2 * 818 = 1636 and 13 need 3 * 818 = 2454. The
    // pairs 6 and 7, 12 and 13 catch rounding that is off by one, and an empty list still gets a
    // full page.
    for (Case c : {Case{0, 818}, {1, 818}, {6, 818}, {7, 1636}, {12, 1636}, {13, 2454}})
        EXPECT_EQ(finalyScrollviewLayer::contentHeight(c.rows), c.height) << c.rows << " rows";
}

TEST(finalyScrollviewLayerRules, ClassTypeNamesTurnIntoCategories) {
    struct Case {
        const char* text;
        TargetClassify category;
    };
    for (Case c : {Case{"kClassUnder", kClassUnder},
                   {"kClassJacket", kClassJacket},
                   {"kClassBody", kClassBody},
                   {"kClassHair", kClassHair},
                   {"kClassBagRight", kClassBagRight},
                   {"kclassunder", kClassBagRight},
                   {"", kClassBagRight}})
        EXPECT_EQ(finalyScrollviewLayer::choosType(c.text), c.category) << c.text;
}

using finalyScrollviewLayerData = WardrobeFixture;

TEST_F(finalyScrollviewLayerData, OwnedComeFirstInReverseThenBuyableThenLocked) {
    player->boStoremodel.clothingTables[kClassUnder - 1] = {item("1", "1"),  item("2", "5"), item("3", "-1"),
                                                            item("4", "-1"), item("5", "2"), item("9", "3"),
                                                            item("6", "10"), item("7", "4"), item("8", "5")};
    player->boPlayermodel.level = 3;
    player->boPlayermodel.ownedUnder = {"9", "4"};
    finalyScrollviewLayer* list = finalyScrollviewLayer::create();
    Table rows = list->initData(1);
    // 3 is never offered and not owned; 4 is owned although never offered. The locked ones come in
    // the order they unlock, the table's order among equal levels.
    EXPECT_EQ(numbersOf(rows), (std::vector<std::string>{"9", "4", "1", "5", "7", "2", "8", "6"}));
    EXPECT_EQ(rows[0].at("isDone"), "yes");
    EXPECT_EQ(rows[2].at("isDone"), "no");
    EXPECT_EQ(rows[2].at("iconName"), "undericon_");
    EXPECT_EQ(rows[2].at("classType"), "kClassUnder");
    EXPECT_EQ(rows[2].at("keyName"), "punderwear");
    // The columns are written into the loaded table too.
    EXPECT_EQ(player->boStoremodel.clothingTables[kClassUnder - 1][3].at("isDone"), "yes");
    EXPECT_TRUE(eng::SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded("TUnder_default.plist"));
}

// A row without a usable price or level would sell its item for nothing or at any level.
TEST_F(finalyScrollviewLayerData, ItemsWithoutAPriceOrLevelAreNotOffered) {
    TableRow noPrice = item("2", "1");
    noPrice.erase("price");
    TableRow shortRow = item("6", "1");
    shortRow.erase("level");
    shortRow.erase("price");
    player->boStoremodel.clothingTables[kClassUnder - 1] = {item("1", "1"), noPrice,        item("3", "1", ""),
                                                            item("4", "x"), item("5", "1"), shortRow};
    player->boPlayermodel.ownedUnder = {"3"};
    eng::LogCapture::start();
    Table rows = finalyScrollviewLayer::create()->initData(1);
    EXPECT_EQ(numbersOf(rows), (std::vector<std::string>{"3", "1", "5"})) << "an owned item needs no price";
    for (const char* line :
         {"kClassUnder item 2 has no price; it is not offered", "kClassUnder item 4 has no level; it is not offered",
          "kClassUnder item 6 has no price; it is not offered"})
        EXPECT_TRUE(eng::LogCapture::contains(line)) << line;
}

TEST_F(finalyScrollviewLayerData, OrnamentsNameTheirSideAndListLaterCategoriesFirst) {
    auto& tables = player->boStoremodel.clothingTables;
    tables[kClassEar - 1] = {item("1", "1")};
    tables[kClassHand - 1] = {item("7", "1"), item("105", "1")};
    tables[kClassNeck - 1] = {item("2", "1")};
    // Body and head are emptied because list 26 covers them too, and their loaded rows would join
    // the expected ones.
    tables[kClassBody - 1] = {};
    tables[kClassHead - 1] = {};
    tables[kClassBag - 1] = {item("8", "1"), item("108", "1")};
    player->boPlayermodel.ownedEar = {"1"};
    player->boPlayermodel.ownedBag = {"8"};
    finalyScrollviewLayer* list = finalyScrollviewLayer::create();
    Table rows = list->initData(26);
    // Owned rows come out in reverse, so bag 8 precedes ear 1. The rows for sale keep category
    // order: hands 7 and 105, neck 2, bag 108.
    ASSERT_EQ(numbersOf(rows), (std::vector<std::string>{"8", "1", "7", "105", "2", "108"}));
    // Left and right items share a table and are told apart by number: 7 and 8 go to the right
    // slot, 105 and 108 to the left. The key pbagleft has a small l, unlike phandLeft, and lookups
    // depend on that spelling.
    EXPECT_EQ(rows[0].at("keyName"), "pbagRight");
    EXPECT_EQ(rows[2].at("keyName"), "phandRight");
    EXPECT_EQ(rows[3].at("keyName"), "phandLeft");
    EXPECT_EQ(rows[5].at("keyName"), "pbagleft");
    EXPECT_EQ(rows[3].at("iconName"), "handicon_");
    EXPECT_EQ(rows[3].at("classType"), "kClassHand");
}

TEST_F(finalyScrollviewLayerData, ListValuesWithoutAListAreEmpty) {
    finalyScrollviewLayer* list = finalyScrollviewLayer::create();
    for (int value : {0, 2, 3, 12, 14, 21, 23, 28}) EXPECT_TRUE(list->initData(value).empty()) << value;
}

TEST_F(finalyScrollviewLayerData, PanelLaysOutOneButtonPerRowFromTheTop) {
    finalyScrollviewLayer* list = finalyScrollviewLayer::create();
    list->initWithScrollNum(7);
    const size_t n = list->getRows().size();
    // More than seven rows guarantee at least two pages; with a single page the offset would be 0
    // and the scroll start would go untested.
    ASSERT_GT(n, 7u);
    const float height = static_cast<float>(finalyScrollviewLayer::contentHeight(static_cast<int>(n)));
    BoScrollview* view = list->getScrollView();
    EXPECT_EQ(view->getViewSize(), eng::Size(178, 818));
    EXPECT_FLOAT_EQ(view->getContentSize().height, height);
    // With y growing upwards, a negative offset shows the top of the content: two pages give 818 -
    // 1636 = -818.
    EXPECT_FLOAT_EQ(view->getContentOffset().y, 818 - height);
    EXPECT_EQ(view->getPosition(), eng::Vec2(640 - 112, 1136 - 526));
    ASSERT_EQ(list->getButtons().size(), n);
    EXPECT_EQ(list->getButtons()[2]->getTag(), 2);
    // The x is half the view width of 178. Row 2 lies 60 + 2 * 120 = 300 below the top of the
    // content.
    EXPECT_EQ(list->getButtons()[2]->getPosition(), eng::Vec2(89, height - 60 - 240));
    // Rebuilding replaces the buttons rather than adding to them.
    list->initWithScrollNum(1);
    EXPECT_EQ(list->getButtons().size(), list->getRows().size());
    EXPECT_EQ(list->getListValue(), 1);
}

// ---- in the wardrobe ----------------------------------------------------------------------------

class finalyScrollviewLayerScene : public WardrobeFixture {
protected:
    // The base set-up comes first because it creates the player and loads the tables the list is
    // built from. A failed ASSERT here keeps the test body from running with a null list.
    void SetUp() override {
        WardrobeFixture::SetUp();
        // The real trouser table: 1 owned and worn, 2 at level 1 for 500, 3 at level 2 for 600.
        enterWardrobe();
        list = openCategory("button_trouser.png");
        ASSERT_NE(list, nullptr);
        // Sounds from entering and opening the list must not satisfy a later effectPlayed() check.
        harness->audio().clearCalls();
    }

    // Taps an item for sale and lets the purchase question pop in.
    void offer(const std::string& icon) {
        harness->tap(eng::Harness::centreOf(itemButton(icon)));
        harness->advance(0.5);
    }

    // Reads what the model on stage shows, which during a try-on differs from
    // outfit.at("ptrouser").
    int modelTrouser() const { return wardrobe->getModel()->getSlotNumber("ptrouser"); }

    // Takes the last alert among the children, or null when none is open.
    StoreAlert* topAlert() const {
        StoreAlert* last = nullptr;
        for (eng::Node* child : list->getChildren())
            if (auto* alert = dynamic_cast<StoreAlert*>(child)) last = alert;
        return last;
    }

    finalyScrollviewLayer* list = nullptr;
};

TEST_F(finalyScrollviewLayerScene, BadgesTellOwnedBuyableAndLockedApart) {
    DressMenuItemSprite* owned = itemButton("trousericon_1.png");
    DressMenuItemSprite* buyable = itemButton("trousericon_2.png");
    DressMenuItemSprite* locked = itemButton("trousericon_3.png");
    ASSERT_TRUE(owned && buyable && locked);
    EXPECT_EQ(owned->getChildByTag(finalyScrollviewLayer::kPriceBadgeTag), nullptr);
    eng::Node* price = buyable->getChildByTag(finalyScrollviewLayer::kPriceBadgeTag);
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->getPictureName(), "button_coinby.png");
    EXPECT_EQ(labelText(price), "500");
    // The flag is needed because the loop passes silently when no child has the lock picture.
    bool lockShown = false;
    for (eng::Node* child : locked->getChildren())
        if (child->getPictureName() == "button_lock.png") {
            lockShown = true;
            // ':' and ';' follow '9' in ASCII, so in a character atlas they pick the two glyphs
            // after the digits; 2 is the level needed.
            EXPECT_EQ(labelText(child), ":;2");
        }
    EXPECT_TRUE(lockShown);
    // Owned first, the worn one marked.
    EXPECT_EQ(list->getButtons().front(), owned);
    EXPECT_TRUE(owned->getDressed());
    EXPECT_NE(owned->getChildByTag(DressMenuItemSprite::kMarkerTag), nullptr);
    EXPECT_FALSE(buyable->getDressed());
}

class TutorialHintTest : public WardrobeFixture {
protected:
    // True when `above` is drawn after `below`, both on the same item button.
    static bool drawnAbove(const eng::Node* above, const eng::Node* below) {
        if (!above || !below || above->getParent() != below->getParent()) return false;
        const std::vector<eng::Node*> order = above->getParent()->sortedChildren();
        return std::find(order.begin(), order.end(), above) > std::find(order.begin(), order.end(), below);
    }

    eng::Node* hintOn(const DressMenuItemSprite* button) const {
        for (eng::Node* hint : harness->findPicture("img_new.png"))
            if (hint->getParent() == button) return hint;
        return nullptr;
    }
};

// During the guide the dress and the shoes it hands out carry "NEW" over their icons.
TEST_F(TutorialHintTest, TheNewHintIsDrawnOverTheIconOfTheGuidesDressAndShoes) {
    player->boPlayermodel.tutorialDone = 0;
    player->boPlayermodel.ownedSuit.push_back("78");
    player->boPlayermodel.ownedShoe.push_back("83");
    player->boPlayermodel.outfit["psuit"] = "78";  // worn: the marker raises the icon
    enterWardrobe();
    struct Item {
        const char* category;
        const char* icon;
        const char* shot;
    };
    for (const Item item :
         {Item{"button_suit.png", "dressicon_78.png", "dress"}, Item{"button_shoe.png", "shoeicon_83.png", "shoes"}}) {
        SCOPED_TRACE(item.icon);
        ASSERT_NE(openCategory(item.category), nullptr);
        DressMenuItemSprite* button = itemButton(item.icon);
        ASSERT_NE(button, nullptr);
        eng::Node* icon = harness->findPicture(item.icon).front();
        eng::Node* hint = hintOn(button);
        ASSERT_NE(hint, nullptr);
        EXPECT_TRUE(drawnAbove(hint, icon));
        screenshot(std::string("guide-new-") + item.shot);
        wardrobe->functionBack(nullptr);
        harness->advance(0.4);
    }
}

TEST_F(finalyScrollviewLayerScene, BuyingTriesOnThenChargesOwnsAndWears) {
    player->boPlayermodel.gold = 500;  // exactly the price
    const int rank = player->boPlayermodel.rankNumber;
    offer("trousericon_2.png");
    EXPECT_TRUE(effectPlayed(1));
    ASSERT_TRUE(shows("close_pop_bg.png"));
    EXPECT_EQ(modelTrouser(), 2);                                 // tried on
    EXPECT_EQ(player->boPlayermodel.outfit.at("ptrouser"), "1");  // not yet worn
    EXPECT_EQ(list->getSelectedIndex(), itemButton("trousericon_2.png")->getTag());

    ASSERT_TRUE(harness->tapPicture("button_confirm.png"));
    harness->advance(0.5);
    const BoPlayerModel& p = player->boPlayermodel;
    EXPECT_EQ(p.gold, 0);
    EXPECT_EQ(p.rankNumber, rank + 500);
    EXPECT_EQ(p.ownedTrouser, (TextList{"1", "2"}));
    EXPECT_EQ(p.outfit.at("ptrouser"), "2");
    EXPECT_EQ(modelTrouser(), 2);
    EXPECT_EQ(savedProfile().ownedTrouser, (TextList{"1", "2"}));
    EXPECT_EQ(savedProfile().gold, 0);
    DressMenuItemSprite* bought = itemButton("trousericon_2.png");
    EXPECT_EQ(bought->getChildByTag(finalyScrollviewLayer::kPriceBadgeTag), nullptr);
    EXPECT_TRUE(bought->getDressed());
    EXPECT_NE(bought->getChildByTag(DressMenuItemSprite::kMarkerTag), nullptr);
    // The old trousers lose their marker; their flag stays until the next tap.
    DressMenuItemSprite* old = itemButton("trousericon_1.png");
    EXPECT_EQ(old->getChildByTag(DressMenuItemSprite::kMarkerTag), nullptr);
    ASSERT_NE(topAlert(), nullptr);
    EXPECT_TRUE(shows("pop_bought.png"));
}

TEST_F(finalyScrollviewLayerScene, TooLittleGoldKeepsTheTryOnAndBuysNothing) {
    player->boPlayermodel.gold = 499;
    offer("trousericon_2.png");
    ASSERT_TRUE(harness->tapPicture("button_confirm.png"));
    harness->advance(0.5);
    EXPECT_TRUE(shows("pop_lack of money.png"));
    EXPECT_EQ(player->boPlayermodel.gold, 499);
    EXPECT_EQ(player->boPlayermodel.ownedTrouser, (TextList{"1"}));
    EXPECT_EQ(player->boPlayermodel.outfit.at("ptrouser"), "1");
    // The refusal leaves the model in trousers 2 while the outfit above still says 1; the price
    // badge stays, so the item remains marked as for sale.
    EXPECT_EQ(modelTrouser(), 2);
    EXPECT_NE(itemButton("trousericon_2.png")->getChildByTag(finalyScrollviewLayer::kPriceBadgeTag), nullptr);
}

TEST_F(finalyScrollviewLayerScene, CancellingTakesTheTryOnOff) {
    offer("trousericon_2.png");
    ASSERT_EQ(modelTrouser(), 2);
    ASSERT_TRUE(harness->tapPicture("button_cancel.png"));
    harness->advance(0.5);
    // The model returns to the trousers of the stored outfit, which the try-on had not changed.
    EXPECT_EQ(modelTrouser(), 1);
    EXPECT_EQ(player->boPlayermodel.gold, 20000);
}

TEST_F(finalyScrollviewLayerScene, ALockedItemOnlyTellsTheLevelIsTooLow) {
    harness->tap(eng::Harness::centreOf(itemButton("trousericon_3.png")));
    harness->advance(0.5);
    EXPECT_FALSE(harness->findText(finalyScrollviewLayer::kLevelTooLow).empty());
    EXPECT_EQ(modelTrouser(), 1);
    // A locked item does not become the selection, so the tap has not started a purchase.
    EXPECT_EQ(list->getSelectedIndex(), finalyScrollviewLayer::kNoSelection);
}

TEST_F(finalyScrollviewLayerScene, ABoughtItemIsNeverChargedAgain) {
    offer("trousericon_2.png");
    ASSERT_TRUE(harness->tapPicture("button_confirm.png"));
    harness->advance(0.5);
    ASSERT_EQ(player->boPlayermodel.gold, 19500);
    const int rank = player->boPlayermodel.rankNumber;
    ASSERT_TRUE(harness->tapPicture("button_confirm.png"));  // closes the notice of success
    harness->advance(0.5);
    // Its tap now wears or takes off, and a repeated confirmation changes nothing.
    eng::NotificationCenter::getInstance()->postNotification("buyComplete");
    // Here offer() serves just for its tap: trousers 2 have been worn since the purchase, so the
    // tap takes them off. That is why no question appears and the slot ends at 0.
    offer("trousericon_2.png");
    harness->advance(0.5);
    EXPECT_EQ(player->boPlayermodel.gold, 19500);
    EXPECT_EQ(player->boPlayermodel.rankNumber, rank);
    EXPECT_EQ(player->boPlayermodel.ownedTrouser, (TextList{"1", "2"}));
    EXPECT_FALSE(shows("close_pop_bg.png"));
    EXPECT_EQ(player->boPlayermodel.outfit.at("ptrouser"), "0");
}

TEST_F(finalyScrollviewLayerScene, WornTrousersComeOffAndAnotherMovesTheMarker) {
    DressMenuItemSprite* worn = itemButton("trousericon_1.png");
    harness->tap(eng::Harness::centreOf(worn));
    EXPECT_TRUE(effectPlayed(2));
    EXPECT_EQ(player->boPlayermodel.outfit.at("ptrouser"), "0");
    EXPECT_EQ(savedProfile().outfit.at("ptrouser"), "0");
    EXPECT_FALSE(worn->getDressed());
    // Flag and marker are checked separately because they can differ for a while, as with the old
    // trousers after a purchase.
    EXPECT_EQ(worn->getChildByTag(DressMenuItemSprite::kMarkerTag), nullptr);
    harness->tap(eng::Harness::centreOf(worn));
    EXPECT_EQ(player->boPlayermodel.outfit.at("ptrouser"), "1");
    EXPECT_TRUE(worn->getDressed());
}

TEST_F(finalyScrollviewLayerScene, TappingTheWornUnderLeavesItOn) {
    // SetUp() left the trouser list open; going back to the hub brings the category buttons within
    // reach, and the list pointer is then replaced.
    wardrobe->functionBack(nullptr);
    harness->advance(0.4);
    list = openCategory("button_under.png");
    ASSERT_NE(list, nullptr);
    DressMenuItemSprite* worn = itemButton("undericon_4.png");
    ASSERT_TRUE(worn && worn->getDressed());
    harness->tap(eng::Harness::centreOf(worn));
    // Trousers would read 0 after the same tap; the under slot keeps its item.
    EXPECT_EQ(player->boPlayermodel.outfit.at("punderwear"), "4");
    EXPECT_TRUE(worn->getDressed());
    EXPECT_NE(worn->getChildByTag(DressMenuItemSprite::kMarkerTag), nullptr);
}

TEST_F(finalyScrollviewLayerScene, LeavingTheStageStopsObservingAndDropsTheAtlas) {
    // The extra reference keeps the list alive after the wardrobe drops it, so its state can still
    // be read. The release() below balances it.
    list->retain();
    wardrobe->functionBack(nullptr);
    harness->advance(0.4);
    ASSERT_EQ(wardrobe->getItemList(), nullptr);
    EXPECT_FALSE(list->isRunning());
    // The call returns how many observers it removed, so 0 means the list had already unregistered
    // itself.
    EXPECT_EQ(eng::NotificationCenter::getInstance()->removeAllObservers(list), 0);
    EXPECT_FALSE(eng::SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded("TTrouser_default.plist"));
    list->release();
    // Posted after the release, when an observer left behind would be called on a list that may no
    // longer exist.
    eng::NotificationCenter::getInstance()->postNotification("buyComplete");
    eng::NotificationCenter::getInstance()->postNotification("noComplete");
    EXPECT_EQ(player->boPlayermodel.gold, 20000);
}

// Which task ids a first purchase of each kind of item adds.
class finalyScrollviewLayerTaskFlags : public WardrobeFixture {};

TEST_F(finalyScrollviewLayerTaskFlags, FirstPurchasesMarkTheirTasksOnce) {
    struct Case {
        int list;
        std::string icon;
        TextList before, after;
    };
    const std::vector<Case> cases = {
        {1, "undericon_1.png", {}, {"1"}},       {7, "shoeicon_1.png", {}, {"5"}},
        {26, "earicon_1.png", {}, {"6"}},        {26, "bodyicon_1.png", {"6"}, {"6", "13"}},
        {26, "bodyicon_1.png", {}, {"13", "6"}}, {27, "dressicon_2.png", {}, {}},
    };
    enterWardrobe();
    player->boPlayermodel.level = 5;
    for (const Case& c : cases) {
        player->newGameFile();
        player->boPlayermodel.tutorialDone = 1;
        player->boPlayermodel.level = 5;
        player->boPlayermodel.taskFlags = c.before;
        finalyScrollviewLayer* list = finalyScrollviewLayer::create();
        wardrobe->addChild(list, 2);
        list->initWithScrollNum(c.list);
        DressMenuItemSprite* button = itemButton(c.icon);
        ASSERT_NE(button, nullptr) << c.icon;
        list->buyMenuFunction(button);
        eng::NotificationCenter::getInstance()->postNotification("buyComplete");
        EXPECT_EQ(player->boPlayermodel.taskFlags, c.after) << c.icon;
        list->removeFromParent();
    }
}

TEST_F(finalyScrollviewLayerTaskFlags, EyesAndHairOtherThanTheFirstMarkTheirTasks) {
    enterWardrobe();
    // Owned before the list opens, so that hair 2 is built as an owned item and its tap wears it
    // instead of offering it.
    player->boPlayermodel.ownedHair = {"1", "2"};
    finalyScrollviewLayer* list = openCategory("button_hair.png");
    ASSERT_NE(list, nullptr);
    harness->tap(eng::Harness::centreOf(itemButton("hairicon_1.png")));
    EXPECT_TRUE(player->boPlayermodel.taskFlags.empty());
    harness->tap(eng::Harness::centreOf(itemButton("hairicon_2.png")));
    // The second tap checks two things: the task is not added twice, and hair stays on where
    // trousers would come off.
    harness->tap(eng::Harness::centreOf(itemButton("hairicon_2.png")));
    EXPECT_EQ(player->boPlayermodel.taskFlags, (TextList{"2"}));
    EXPECT_EQ(player->boPlayermodel.outfit.at("phair"), "2");
    EXPECT_FALSE(itemButton("hairicon_1.png")->getDressed());
}

// Produces a picture without judging it; with the wait inside offer(), the pop-up has a full
// second to settle.
TEST_F(finalyScrollviewLayerScene, ScreenshotOfTheBuyPopup) {
    offer("trousericon_2.png");
    harness->advance(0.5);
    screenshot("buy-popup");
}
