#include <gtest/gtest.h>

#include <array>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "WardrobeFixture.h"
#include "core/BoPoint.h"
#include "dressup/MakeUpLayer.h"
#include "eng/NotificationCenter.h"
#include "ui/StoreAlert.h"
#include "ui/playerModelSprite.h"

// Random walks through the dress-up scenes over the real clothing tables: after every try-on,
// purchase, cancel, real change, rebuild and restart, each style score is the sum of what she
// wears (bounded), and she wears nothing she does not own.
namespace {

// Arguments for initWithScrollNum; one value may cover several categories, as 26 does with ear,
// hand, neck and bag. A value without a list would leave no buttons to choose from.
constexpr int kWardrobeLists[] = {1, 25, 4, 26, 27, 6, 7, 22};
constexpr int kMakeUpLists[] = {16, 15, 18, 20, 19, 17};
constexpr int kStyleMax = 99;

// The order is set by scoresOf() and has to match kScoreColumns, because recomputed() adds column
// i to values[i]. Index 0 is the total, which is bounded differently from the rest.
struct Scores {
    std::array<int, 7> values{};
    bool operator==(const Scores&) const = default;
};

// Googletest prints a failed comparison through this operator; without it the message would show
// raw bytes.
std::ostream& operator<<(std::ostream& out, const Scores& s) {
    for (int v : s.values) out << v << ' ';
    return out;
}

Scores scoresOf(const BoPlayerModel& p) {
    return {{p.styleTotal, p.styleNoble, p.styleSexy, p.styleArt, p.styleSports, p.styleFashion, p.styleLeisure}};
}

// The scores recomputed from scratch: the worn items' values summed, then bounded.
Scores recomputed(const BoPlayerModel& p, const std::vector<Table>& tables) {
    Scores sum;
    for (size_t slot = 0; slot < kOutfitSlotKeys.size(); ++slot) {
        const int number = BoPoint::toInt(BoPoint::getFromMap(p.outfit, kOutfitSlotKeys[slot]));
        if (number == 0) continue;
        // Tables are stored at category minus one, so the slot is first turned into its category.
        // A number missing from its table adds nothing.
        for (const TableRow& row : tables[outfitSlotCategory(slot) - 1]) {
            if (BoPoint::toInt(BoPoint::getFromMap(row, "number")) != number) continue;
            for (size_t i = 0; i < kScoreColumns.size(); ++i)
                sum.values[i] += BoPoint::toInt(BoPoint::getFromMap(row, kScoreColumns[i]));
            break;
        }
    }
    // Bounds apply after the whole sum: 97 + 5 - 4 gives 98, whereas capping at every item would
    // give 99 - 4 = 95. The total at index 0 has a floor of 0 but no cap.
    for (size_t i = 0; i < sum.values.size(); ++i) {
        if (sum.values[i] < 0) sum.values[i] = 0;
        if (i > 0 && sum.values[i] > kStyleMax) sum.values[i] = kStyleMax;
    }
    return sum;
}

// Worn slots whose item is not owned; under 1 comes back by itself when a dress comes off.
std::vector<std::string> unownedWorn(const BoPlayerModel& p) {
    std::vector<std::string> found;
    for (size_t slot = 0; slot < kOutfitSlotKeys.size(); ++slot) {
        const std::string number = BoPoint::getFromMap(p.outfit, kOutfitSlotKeys[slot]);
        if (BoPoint::toInt(number) == 0) continue;
        if (outfitSlotCategory(slot) == kClassUnder && number == "1") continue;
        const TextList* owned = p.ownedList(outfitSlotCategory(slot));
        // A category without an owned list counts as not owned, so a worn item there is reported
        // instead of slipping through.
        if (!owned || !BoPoint::containWithVector(number, *owned))
            found.push_back(std::string(kOutfitSlotKeys[slot]) + " " + number);
    }
    return found;
}

}  // namespace

class StyleScoresProperty : public WardrobeFixture, public ::testing::WithParamInterface<unsigned> {
protected:
    enum class Scene { Wardrobe, MakeUp };

    void enter(Scene which) {
        // The old list belongs to the scene being replaced, so openList() must not try to detach
        // it afterwards.
        list = nullptr;
        eng::Scene* scene = which == Scene::Wardrobe ? ChestLayer::createScene() : MakeUpLayer::createScene();
        harness->runScene(scene);
        harness->advance(0.5);
        sceneLayer = scene->getChildren().front();
        onStage = which;
    }

    // Null unless the layer on stage is a ChestLayer, so enter(Scene::Wardrobe) has to come first.
    ChestLayer* wardrobeOnStage() const { return dynamic_cast<ChestLayer*>(sceneLayer); }

    void openList() {
        if (list) list->removeFromParent();
        const int value = onStage == Scene::Wardrobe ? kWardrobeLists[pick(std::size(kWardrobeLists))]
                                                     : kMakeUpLists[pick(std::size(kMakeUpLists))];
        list = finalyScrollviewLayer::create();
        list->initWithScrollNum(value);
        sceneLayer->addChild(list, 2);
        trace << " open " << value;
    }

    // The count must be at least 1: for 0, count - 1 wraps to the largest size_t and the result is
    // no valid index.
    size_t pick(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(rng); }

    // A button's tag is its index into getRows(), so the button has to come from the current list.
    bool owns(DressMenuItemSprite* button) const {
        const TableRow& row = list->getRows()[button->getTag()];
        const TextList* owned = player->boPlayermodel.ownedList(button->getClassify());
        return owned && BoPoint::containWithVector(BoPoint::getFromMap(row, "number"), *owned);
    }

    // Price is left out on purpose of the walk: tryOn() decides by the gold it sets whether she
    // can pay.
    bool buyable(DressMenuItemSprite* button) const {
        const TableRow& row = list->getRows()[button->getTag()];
        return !owns(button) && BoPoint::toInt(BoPoint::getFromMap(row, "level")) <= player->boPlayermodel.level;
    }

    // Returns null when nothing matches, without drawing a random number; callers then skip their
    // step.
    DressMenuItemSprite* someButton(bool wantOwned) {
        std::vector<DressMenuItemSprite*> matching;
        for (DressMenuItemSprite* button : list->getButtons())
            if (wantOwned ? owns(button) : buyable(button)) matching.push_back(button);
        return matching.empty() ? nullptr : matching[pick(matching.size())];
    }

    std::string itemOf(DressMenuItemSprite* button) const {
        return BoPoint::getFromMap(list->getRows()[button->getTag()], "number");
    }

    // The player taps the pop-ups away.
    void closePopups() {
        // Collected first, since removing a child while looping over getChildren() would
        // invalidate the loop.
        std::vector<eng::Node*> alerts;
        for (eng::Node* child : list->getChildren())
            if (dynamic_cast<StoreAlert*>(child)) alerts.push_back(child);
        for (eng::Node* alert : alerts) alert->removeFromParent();
    }

    void tryOn() {
        DressMenuItemSprite* button = someButton(false);
        if (!button) return;
        trace << " try " << itemOf(button);
        list->buyMenuFunction(button);
        // 0 cancels, 1 confirms with no gold, 2 confirms with gold.
        const int answer = static_cast<int>(pick(3));
        if (answer == 0) {
            trace << " cancel";
            eng::NotificationCenter::getInstance()->postNotification("noComplete");
        } else {
            // Sometimes she cannot afford it, and it stays tried on.
            if (answer == 1) player->boPlayermodel.gold = 0;
            trace << (answer == 1 ? " buy-poor" : " buy");
            eng::NotificationCenter::getInstance()->postNotification("buyComplete");
            // Refilled after either purchase, so gold spent in one step does not turn a later
            // plain buy into a poor one.
            player->boPlayermodel.gold = 20000;
        }
        closePopups();
    }

    // Tapping an item she already wears can take it off, so "wear" in the trace may also mean a
    // removal.
    void realChange() {
        DressMenuItemSprite* button = someButton(true);
        if (!button) return;
        trace << " wear " << itemOf(button);
        list->clipMenuFunciton(button);
    }

    void rebuild() {
        trace << " rebuild";
        if (onStage == Scene::Wardrobe)
            ChestLayer::GetInstance()->dressRefreshAll();
        else
            MakeUpLayer::GetInstance()->dressRefreshAll();
    }

    void restart() {
        trace << " restart";
        // An empty scene takes the old layers off stage before the player's data is replaced
        // beneath them. Purging the settings and resetting the model then force loadProfile() to
        // start from what was saved.
        harness->runScene(eng::Scene::create());
        harness->step();
        WhyUserDefault::purgeShared();
        player->boPlayermodel = BoPlayerModel{};
        player->loadProfile();
        enter(pick(2) == 0 ? Scene::Wardrobe : Scene::MakeUp);
    }

    // Both checks read the stored outfit, not the model on stage, so a try-on still showing must
    // leave them unaffected. A failed ASSERT leaves just this helper, hence the caller's
    // HasFatalFailure() test.
    void expectInvariant(int step) {
        const BoPlayerModel& p = player->boPlayermodel;
        ASSERT_EQ(scoresOf(p), recomputed(p, player->boStoremodel.clothingTables))
            << "after step " << step << ":" << trace.str();
        ASSERT_EQ(unownedWorn(p), std::vector<std::string>{}) << "after step " << step << ":" << trace.str();
    }

    std::mt19937 rng;
    std::ostringstream trace;
    finalyScrollviewLayer* list = nullptr;
    eng::Node* sceneLayer = nullptr;
    Scene onStage = Scene::Wardrobe;
};

TEST_P(StyleScoresProperty, ScoresAreTheSumOfWhatSheWears) {
    rng.seed(GetParam());
    BoPlayerModel& p = player->boPlayermodel;
    p.level = 60;  // every item can be bought
    p.gold = 20000;
    // The new game's scores are those of its outfit.
    const Scores start = recomputed(p, player->boStoremodel.clothingTables);
    ASSERT_EQ(scoresOf(p), start);
    // Saved before the walk so that a restart finds level 60 again.
    player->saveProfile();
    enter(Scene::Wardrobe);
    openList();
    for (int step = 1; step <= 80; ++step) {
        // Try-ons and real changes have two cases out of eight, a quarter of the steps each on
        // average; the other actions have an eighth.
        switch (pick(8)) {
            case 0: openList(); break;
            case 1:
            case 2: tryOn(); break;
            case 3:
            case 4: realChange(); break;
            case 5: rebuild(); break;
            case 6:
                enter(onStage == Scene::Wardrobe ? Scene::MakeUp : Scene::Wardrobe);
                openList();
                break;
            case 7:
                restart();
                openList();
                break;
        }
        expectInvariant(step);
        if (HasFatalFailure()) return;
    }
}

// The range excludes its end: seeds 1 to 8, named Seed1 to Seed8.
INSTANTIATE_TEST_SUITE_P(Walks, StyleScoresProperty, ::testing::Range(1u, 9u),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

using UnownedTryOnTest = StyleScoresProperty;

TEST_F(UnownedTryOnTest, ADressSheCouldNotAffordIsNotSavedByTheNextChange) {
    player->boPlayermodel.level = 60;
    enter(Scene::Wardrobe);
    list = finalyScrollviewLayer::create();
    // Opened by value because openList() would choose a list at random.
    list->initWithScrollNum(27);
    sceneLayer->addChild(list, 2);
    DressMenuItemSprite* dress = someButton(false);
    ASSERT_NE(dress, nullptr);
    list->buyMenuFunction(dress);
    player->boPlayermodel.gold = 0;
    eng::NotificationCenter::getInstance()->postNotification("buyComplete");
    closePopups();
    ASSERT_EQ(wardrobeOnStage()->getModel()->getSlotNumber("psuit"), BoPoint::toInt(itemOf(dress))) << "still tried on";

    list->removeFromParent();
    list = finalyScrollviewLayer::create();
    list->initWithScrollNum(1);
    sceneLayer->addChild(list, 2);
    DressMenuItemSprite* under = someButton(true);
    ASSERT_NE(under, nullptr);
    // This real change saves the outfit while the dress is still on the model, which is the moment
    // an unowned item could get into the profile.
    list->clipMenuFunciton(under);

    EXPECT_EQ(BoPoint::getFromMap(player->boPlayermodel.outfit, "psuit"), "0");
    EXPECT_EQ(BoPoint::getFromMap(savedProfile().outfit, "psuit"), "0") << "a restart would dress her in it";
    EXPECT_EQ(unownedWorn(savedProfile()), std::vector<std::string>{});
}
