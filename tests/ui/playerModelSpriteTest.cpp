#include "ui/playerModelSprite.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ModelFixture.h"
#include "core/BoPoint.h"
#include "eng/Director.h"
#include "eng/RefPtr.h"
#include "eng/Scene.h"

namespace {

using Layers = std::map<std::string, int>;  // picture → depth
using SlotChanges = std::map<std::string, int>;

// Where a picture of each slot sits on the body picture.
eng::Vec2 expectedPosition(const std::string& picture) {
    static const std::vector<std::pair<std::string, eng::Vec2>> places = {
        {"under_", {333, 408}}, {"coat_", {337, 456}},     {"cloth_", {337, 456}}, {"trouser_", {354, 409}},
        {"dress_", {333, 408}}, {"sock_", {354, 409}},     {"shoe_", {348, 268}},  {"neck_", {341, 658}},
        {"bag_", {378, 406}},   {"ear_", {337, 755}},      {"glass_", {337, 755}}, {"head_", {332, 831}},
        {"scarf_", {332, 618}}, {"shadow_", {328, 798}},   {"brow_", {328, 798}},  {"caihui_", {328, 798}},
        {"eye_", {328, 798}},   {"eyeclosed", {328, 798}}, {"face_", {328, 798}},  {"lip_", {328, 798}},
        {"body_", {337, 456}}};
    if (picture.rfind("hand_", 0) == 0)
        return BoPoint::toInt(picture.substr(5)) > 100 ? eng::Vec2(1, 1) : eng::Vec2(410, 549);
    if (picture.rfind("hair_", 0) == 0)
        return picture.find("_b.png") != std::string::npos ? eng::Vec2(308, 554) : eng::Vec2(326, 710);
    for (const auto& [prefix, place] : places)
        if (picture.rfind(prefix, 0) == 0) return place;
    ADD_FAILURE() << "unexpected picture " << picture;
    return {};
}

// The pictures the model shows, each checked to sit at its slot's place.
Layers layersOf(const playerModelSprite* model) {
    // The map is keyed by picture, so a second layer with the same picture would vanish in it. The
    // count check catches that before the entry is overwritten.
    Layers layers;
    for (const eng::Node* child : model->getChildren()) {
        const std::string picture = child->getPictureName();
        EXPECT_EQ(layers.count(picture), 0u) << "two layers show " << picture;
        EXPECT_EQ(child->getPosition(), expectedPosition(picture)) << picture;
        layers[picture] = child->getLocalZOrder();
    }
    return layers;
}

// Reads the numbers the model itself holds, which can differ from the profile after a build or a
// try-on.
std::map<std::string, int> slotsOf(const playerModelSprite* model) {
    std::map<std::string, int> slots;
    for (const char* key : kOutfitSlotKeys) slots[key] = model->getSlotNumber(key);
    return slots;
}

// Writes empty slots as "0" and leaves none out, so comparing the result with a profile also
// checks that a real change wrote every slot.
TextMap asOutfit(const std::map<std::string, int>& slots) {
    TextMap outfit;
    for (const auto& [key, number] : slots) outfit[key] = std::to_string(number);
    return outfit;
}

// The "total" of the items the slots hold, from the fixture's tables.
int wornTotal(const std::map<std::string, int>& slots, const std::vector<Table>& tables) {
    // Categories start at 1 and tables at 0, hence the minus one. A slot adds the total of each
    // row in its category's table whose number equals the slot's; an item without a row adds
    // nothing.
    int total = 0;
    for (size_t slot = 0; slot < kOutfitSlotKeys.size(); ++slot)
        for (const TableRow& row : tables[outfitSlotCategory(slot) - 1])
            if (BoPoint::toInt(BoPoint::getFromMap(row, "number")) == slots.at(kOutfitSlotKeys[slot]))
                total += BoPoint::toInt(BoPoint::getFromMap(row, "total"));
    return total;
}

// The base outfit shows these.
const Layers kBaseLayers = {{"under_4.png", 5}, {"cloth_6.png", 30},  {"trouser_1.png", 25}, {"sock_2.png", 8},
                            {"shoe_6.png", 9},  {"shadow_1.png", 60}, {"brow_1.png", 61},    {"eye_1.png", 63},
                            {"lip_1.png", 65},  {"hair_1_b.png", -2}, {"hair_1_a.png", 45},  {"eyeclosed.png", 0}};

struct DressCase {
    const char* name;
    TextMap profile;                                   // changes to the base outfit before the build
    std::vector<std::pair<int, TargetClassify>> worn;  // put on (wear true) after the build
    int number;
    TargetClassify category;
    std::vector<std::string> gone;  // pictures that disappear
    Layers shown;                   // pictures that appear, with their depths
    SlotChanges slots;              // slot numbers that change
    int totalChange;                // change of what she wears, in "total", when worn
};

const DressCase kDressCases[] = {
    {"UnderReplacesUnder", {}, {}, 3, kClassUnder, {"under_4.png"}, {{"under_3.png", 6}}, {{"punderwear", 3}}, 3 - 4},
    {"UnderTakesOffDress250",
     {{"psuit", "250"}},
     {},
     3,
     kClassUnder,
     {"dress_250_a.png", "dress_250_b.png"},
     {{"under_3.png", 6}},
     {{"psuit", 0}, {"punderwear", 3}},
     3 - 250},
    {"UnderZeroStillTakesOffDress250",
     {{"psuit", "250"}},
     {},
     0,
     kClassUnder,
     {"dress_250_a.png", "dress_250_b.png"},
     {},
     {{"psuit", 0}},
     -250},
    {"UnderKeepsDress450",
     {{"psuit", "450"}},
     {},
     3,
     kClassUnder,
     {"under_4.png"},
     {{"under_3.png", 6}},
     {{"punderwear", 3}},
     3 - 4},
    {"UnderZeroKeepsItsPicture", {}, {}, 0, kClassUnder, {}, {}, {{"punderwear", 0}}, -4},
    {"CoatTakesOffDress150AndRestoresUnder",
     {{"psuit", "150"}},
     {},
     5,
     kClassCoat,
     {"dress_150_a.png", "dress_150_b.png"},
     {{"coat_5.png", 20}, {"under_1.png", 5}},
     {{"pcoat", 5}, {"psuit", 0}, {"punderwear", 1}},
     5 - 150 + 1},
    {"CoatTakesOffDress450",
     {{"psuit", "450"}},
     {},
     5,
     kClassCoat,
     {"dress_450_a.png", "dress_450_b.png"},
     {{"coat_5.png", 20}},
     {{"pcoat", 5}, {"psuit", 0}},
     5 - 450},
    {"CoatKeepsDress50", {{"psuit", "50"}}, {}, 5, kClassCoat, {}, {{"coat_5.png", 20}}, {{"pcoat", 5}}, 5},
    {"CoatZeroTakesCoatOff", {}, {{5, kClassCoat}}, 0, kClassCoat, {"coat_5.png"}, {}, {{"pcoat", 0}}, -5},
    {"JacketTakesOffAnyDressKeepingUnder",
     {{"psuit", "50"}},
     {},
     8,
     kClassJacket,
     {"dress_50_a.png", "dress_50_b.png"},
     {{"cloth_8.png", 31}},
     {{"pjacket", 8}, {"psuit", 0}},
     8 - 50},
    {"JacketOverDress150RestoresUnder",
     {{"psuit", "150"}},
     {},
     6,
     kClassJacket,
     {"dress_150_a.png", "dress_150_b.png"},
     {{"cloth_6.png", 30}, {"under_1.png", 5}},
     {{"pjacket", 6}, {"psuit", 0}, {"punderwear", 1}},
     6 - 150 + 1},
    {"JacketZeroKeepsDress", {{"psuit", "500"}}, {}, 0, kClassJacket, {"cloth_6.png"}, {}, {{"pjacket", 0}}, -6},
    {"TrouserOverDress150ShowsUnderBack",
     {{"psuit", "150"}},
     {},
     2,
     kClassTrouser,
     {"dress_150_a.png", "dress_150_b.png"},
     {{"trouser_2.png", 26}, {"under_1_b.png", 2}},
     {{"ptrouser", 2}, {"psuit", 0}, {"punderwear", 1}},
     2 - 150 + 1},
    {"TrouserOverDress500KeepsUnder",
     {{"psuit", "500"}},
     {},
     2,
     kClassTrouser,
     {"dress_500_a.png", "dress_500_b.png", "trouser_1.png"},
     {{"trouser_2.png", 26}},
     {{"ptrouser", 2}, {"psuit", 0}},
     2 - 1 - 500},
    {"Dress50TakesOffJacketAndTrouser",
     {},
     {},
     50,
     kClassSuit,
     {"cloth_6.png", "trouser_1.png"},
     {{"dress_50_a.png", 28}, {"dress_50_b.png", 1}},
     {{"psuit", 50}, {"pjacket", 0}, {"ptrouser", 0}},
     50 - 6 - 1},
    {"Dress150TakesOffSixSlots",
     {},
     {{5, kClassCoat}},
     150,
     kClassSuit,
     {"under_4.png", "cloth_6.png", "trouser_1.png", "coat_5.png", "sock_2.png", "shoe_6.png"},
     {{"dress_150_a.png", 29}, {"dress_150_b.png", 1}},
     {{"psuit", 150}, {"punderwear", 0}, {"pjacket", 0}, {"ptrouser", 0}, {"pcoat", 0}, {"psock", 0}, {"pshoe", 0}},
     150 - 4 - 6 - 1 - 5 - 2 - 6},
    {"Dress250TakesOffJacketTrouserUnder",
     {},
     {{5, kClassCoat}},
     250,
     kClassSuit,
     {"cloth_6.png", "trouser_1.png", "under_4.png"},
     {{"dress_250_a.png", 28}, {"dress_250_b.png", 3}},
     {{"psuit", 250}, {"pjacket", 0}, {"ptrouser", 0}, {"punderwear", 0}},
     250 - 6 - 1 - 4},
    {"Dress450TakesOffJacketTrouserCoat",
     {},
     {{5, kClassCoat}},
     450,
     kClassSuit,
     {"cloth_6.png", "trouser_1.png", "coat_5.png"},
     {{"dress_450_a.png", 28}, {"dress_450_b.png", 1}},
     {{"psuit", 450}, {"pjacket", 0}, {"ptrouser", 0}, {"pcoat", 0}},
     450 - 6 - 1 - 5},
    {"Dress100TakesOffNothing",
     {},
     {},
     100,
     kClassSuit,
     {},
     {{"dress_100_a.png", 28}, {"dress_100_b.png", 1}},
     {{"psuit", 100}},
     100},
    {"Dress500TakesOffNothing",
     {},
     {},
     500,
     kClassSuit,
     {},
     {{"dress_500_a.png", 28}, {"dress_500_b.png", 1}},
     {{"psuit", 500}},
     500},
    {"DressZeroRemovesOnlyTheDress",
     {{"psuit", "450"}},
     {},
     0,
     kClassSuit,
     {"dress_450_a.png", "dress_450_b.png"},
     {},
     {{"psuit", 0}},
     -450},
    {"DressWithoutBackPictureDropsTheOldBack",
     {},
     {{50, kClassSuit}},
     60,
     kClassSuit,
     {"dress_50_a.png", "dress_50_b.png"},
     {{"dress_60_a.png", 27}},
     {{"psuit", 60}},
     60 - 50},
    {"SockTakesOffDress150AndRestoresUnder",
     {{"psuit", "150"}},
     {},
     3,
     kClassSock,
     {"dress_150_a.png", "dress_150_b.png"},
     {{"sock_3.png", 7}, {"under_1.png", 5}},
     {{"psock", 3}, {"psuit", 0}, {"punderwear", 1}},
     3 - 150 + 1},
    {"SockKeepsDress250",
     {{"psuit", "250"}},
     {},
     3,
     kClassSock,
     {"sock_2.png"},
     {{"sock_3.png", 7}},
     {{"psock", 3}},
     3 - 2},
    {"ShoeTakesOffDress150AndRestoresUnder",
     {{"psuit", "150"}},
     {},
     6,
     kClassShoe,
     {"dress_150_a.png", "dress_150_b.png"},
     {{"shoe_6.png", 9}, {"under_1.png", 5}},
     {{"pshoe", 6}, {"psuit", 0}, {"punderwear", 1}},
     6 - 150 + 1},
    {"ShoeZeroKeepsDress500", {{"psuit", "500"}}, {}, 0, kClassShoe, {"shoe_6.png"}, {}, {{"pshoe", 0}}, -6},
    {"LeftHandReplacesRightHand",
     {},
     {{7, kClassHand}},
     105,
     kClassHand,
     {"hand_7.png"},
     {{"hand_105.png", 41}},
     {{"phandLeft", 105}, {"phandRight", 0}},
     105 - 7},
    {"RightHandReplacesLeftHand",
     {},
     {{105, kClassHand}},
     7,
     kClassHand,
     {"hand_105.png"},
     {{"hand_7.png", 40}},
     {{"phandRight", 7}, {"phandLeft", 0}},
     7 - 105},
    {"HandZeroTakesBothHandsOff", {}, {{105, kClassHand}}, 0, kClassHand, {"hand_105.png"}, {}, {{"phandLeft", 0}}, -105},
    {"LeftBagReplacesRightBag",
     {},
     {{8, kClassBag}},
     108,
     kClassBag,
     {"bag_8.png"},
     {{"bag_108.png", 43}},
     {{"pbagleft", 108}, {"pbagRight", 0}},
     108 - 8},
    {"RightBagReplacesLeftBag",
     {},
     {{108, kClassBag}},
     8,
     kClassBag,
     {"bag_108.png"},
     {{"bag_8.png", 42}},
     {{"pbagRight", 8}, {"pbagleft", 0}},
     8 - 108},
    {"NeckGoesOn", {}, {}, 3, kClassNeck, {}, {{"neck_3.png", 35}}, {{"pneck", 3}}, 3},
    {"NeckZeroTakesItOff", {}, {{3, kClassNeck}}, 0, kClassNeck, {"neck_3.png"}, {}, {{"pneck", 0}}, -3},
    {"EarGoesOn", {}, {}, 2, kClassEar, {}, {{"ear_2.png", 36}}, {{"pear", 2}}, 2},
    {"BodyGoesOn", {}, {}, 2, kClassBody, {}, {{"body_2.png", 33}}, {{"pbody", 2}}, 2},
    {"HeadShowsFrontAndBack", {}, {}, 3, kClassHead, {}, {{"head_3_a.png", 50}, {"head_3_b.png", -1}}, {{"phead", 3}}, 3},
    {"HeadZeroTakesBothOff",
     {},
     {{3, kClassHead}},
     0,
     kClassHead,
     {"head_3_a.png", "head_3_b.png"},
     {},
     {{"phead", 0}},
     -3},
    // Hair 2 has bows of its own: a head ornament takes their place.
    {"HeadHidesTheHairsOwnBows",
     {{"phair", "2"}},
     {},
     3,
     kClassHead,
     {"hair_2_a.png"},
     {{"head_3_a.png", 50}, {"head_3_b.png", -1}, {"hair_2_a_head.png", 46}},
     {{"phead", 3}},
     3},
    {"HeadOffBringsTheBowsBack",
     {{"phair", "2"}, {"phead", "3"}},
     {},
     0,
     kClassHead,
     {"head_3_a.png", "head_3_b.png", "hair_2_a_head.png"},
     {{"hair_2_a.png", 46}},
     {{"phead", 0}},
     -3},
    {"HairWithBowsUnderAHeadOrnamentShowsNone",
     {{"phead", "3"}},
     {},
     2,
     kClassHair,
     {"hair_1_a.png", "hair_1_b.png"},
     {{"hair_2_a_head.png", 46}, {"hair_2_b.png", -2}},
     {{"phair", 2}},
     2 - 1},
    {"HairSwapKeepsBackDepth",
     {},
     {},
     2,
     kClassHair,
     {"hair_1_a.png", "hair_1_b.png"},
     {{"hair_2_a.png", 46}, {"hair_2_b.png", -2}},
     {{"phair", 2}},
     2 - 1},
    {"HairWithoutPicturesRemovesBoth", {}, {}, 9, kClassHair, {"hair_1_a.png", "hair_1_b.png"}, {}, {{"phair", 9}}, 9 - 1},
    {"HairZeroRemovesBoth", {}, {}, 0, kClassHair, {"hair_1_a.png", "hair_1_b.png"}, {}, {{"phair", 0}}, -1},
    {"MakeupZeroKeepsItsPicture", {}, {}, 0, kClassShadow, {}, {}, {{"pshadow", 0}}, 0},
    {"MakeupSwaps", {}, {}, 2, kClassLip, {"lip_1.png"}, {{"lip_2.png", 66}}, {{"plip", 2}}, 0},
};

// GoogleTest finds this by argument type and prints the case name in failure messages instead of
// raw bytes.
void PrintTo(const DressCase& c, std::ostream* os) { *os << c.name; }

class DressSomeClothTest : public ModelFixture, public ::testing::WithParamInterface<std::tuple<DressCase, bool>> {};

TEST_P(DressSomeClothTest, SlotRule) {
    const auto& [c, wear] = GetParam();
    for (const auto& [key, number] : c.profile) player->boPlayermodel.outfit[key] = number;
    eng::RefPtr<playerModelSprite> model = playerModelSprite::newWithMap(player->boPlayermodel.outfit);
    ASSERT_TRUE(model);
    // These are real changes, so for such cases the profile and the saved file already hold an
    // outfit before the call under test.
    for (auto [number, category] : c.worn) model->dressSomeCloth(number, category, true);

    // All snapshots are copies taken before the call. A reference to the profile's outfit would
    // change along with it and the comparison would prove nothing.
    const Layers layersBefore = layersOf(model.get());
    const auto slotsBefore = slotsOf(model.get());
    const TextMap outfitBefore = player->boPlayermodel.outfit;
    const TextMap savedBefore = savedOutfit();
    const int totalBefore = player->boPlayermodel.styleTotal;
    // Counted from the slots rather than read from styleTotal, because a build does not bring that
    // score in line with what is worn.
    const int wornBefore = wornTotal(slotsBefore, player->boStoremodel.clothingTables);

    model->dressSomeCloth(c.number, c.category, wear);

    Layers expectedLayers = layersBefore;
    // Stops the test if a case names a picture that was not there, since its removal would
    // otherwise seem to be checked without being so.
    for (const std::string& picture : c.gone)
        ASSERT_EQ(expectedLayers.erase(picture), 1u) << picture << " was not shown before";
    // Assignment also covers a picture already shown that moves to a new depth.
    for (const auto& [picture, depth] : c.shown) expectedLayers[picture] = depth;
    EXPECT_EQ(layersOf(model.get()), expectedLayers);

    auto expectedSlots = slotsBefore;
    for (const auto& [key, number] : c.slots) expectedSlots[key] = number;
    EXPECT_EQ(slotsOf(model.get()), expectedSlots);

    // A real change must leave model, profile and saved file with the same outfit. The score is
    // compared with the sum of the worn items, not with its old value plus the change, so it has
    // to be counted afresh.
    if (wear) {
        EXPECT_EQ(player->boPlayermodel.styleTotal, wornBefore + c.totalChange);
        EXPECT_EQ(player->boPlayermodel.outfit, asOutfit(expectedSlots));
        EXPECT_EQ(savedOutfit(), asOutfit(expectedSlots));
    } else {
        // A try-on changes the pictures and slots checked above, but must leave score, profile and
        // saved file exactly as they were.
        EXPECT_EQ(player->boPlayermodel.styleTotal, totalBefore);
        EXPECT_EQ(player->boPlayermodel.outfit, outfitBefore);
        EXPECT_EQ(savedOutfit(), savedBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, DressSomeClothTest,
                         ::testing::Combine(::testing::ValuesIn(kDressCases), ::testing::Bool()), [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "Worn" : "TriedOn");
                         });

using PlayerModelTest = ModelFixture;

TEST_F(PlayerModelTest, BuildsEveryLayerAtItsPlaceAndDepthInOrder) {
    TextMap& outfit = player->boPlayermodel.outfit;
    for (auto [key, number] : {std::pair{"psuit", "100"},
                               {"pneck", "3"},
                               {"phandLeft", "105"},
                               {"phandRight", "7"},
                               {"pbagleft", "108"},
                               {"pbagRight", "8"},
                               {"pear", "2"},
                               {"phead", "3"},
                               {"pcolord", "1"},
                               {"pface", "1"},
                               {"pbody", "2"}})
        outfit[key] = number;
    eng::RefPtr<playerModelSprite> model = playerModelSprite::newWithMap(outfit);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->getPictureName(), "player.png");

    std::vector<std::pair<std::string, int>> drawn;
    for (const eng::Node* child : model->getChildren()) {
        EXPECT_EQ(child->getPosition(), expectedPosition(child->getPictureName()));
        drawn.emplace_back(child->getPictureName(), child->getLocalZOrder());
    }
    const std::vector<std::pair<std::string, int>> expected = {
        {"under_4.png", 5},     {"cloth_6.png", 30},  {"trouser_1.png", 25}, {"dress_100_a.png", 28},
        {"dress_100_b.png", 1}, {"sock_2.png", 8},    {"shoe_6.png", 9},     {"neck_3.png", 35},
        {"hand_105.png", 41},   {"hand_7.png", 40},   {"bag_108.png", 43},   {"bag_8.png", 42},
        {"ear_2.png", 36},      {"head_3_a.png", 50}, {"head_3_b.png", -1},  {"shadow_1.png", 60},
        {"brow_1.png", 61},     {"caihui_1.png", 62}, {"eye_1.png", 63},     {"face_1.png", 64},
        {"lip_1.png", 65},      {"body_2.png", 33},   {"hair_1_b.png", -2},  {"hair_1_a.png", 45},
        {"eyeclosed.png", 0}};
    EXPECT_EQ(drawn, expected);
}

// A build corrects numbers only inside the model: a coat is dropped to 0, and shadow, brow, eye
// and lip at 0 become 1. The profile keeps the old numbers until a real change writes all slots
// back.
TEST_F(PlayerModelTest, RebuildCorrectsNumbersWithoutWritingTheProfile) {
    TextMap& outfit = player->boPlayermodel.outfit;
    outfit["pcoat"] = "5";
    outfit["pshadow"] = outfit["pbrow"] = outfit["peye"] = outfit["plip"] = "0";
    // Copied after the edits, so it holds the uncorrected numbers that must survive the build.
    const TextMap profileOutfit = outfit;
    eng::RefPtr<playerModelSprite> model = playerModelSprite::newWithMap(outfit);

    EXPECT_EQ(model->getSlotNumber("pcoat"), 0);
    for (const char* key : {"pshadow", "pbrow", "peye", "plip"}) EXPECT_EQ(model->getSlotNumber(key), 1);
    // Unlike the other makeup, these two slots may stay empty.
    for (const char* key : {"pcolord", "pface"}) EXPECT_EQ(model->getSlotNumber(key), 0);
    Layers layers = layersOf(model.get());
    EXPECT_EQ(layers.count("coat_5.png"), 0u);
    EXPECT_EQ(layers, kBaseLayers);
    EXPECT_EQ(player->boPlayermodel.outfit, profileOutfit);
    // getOutfitMap() still gives the numbers the model was built from, so it disagrees with
    // getSlotNumber() here: coat 5 against 0.
    EXPECT_EQ(model->getOutfitMap(), profileOutfit);
    EXPECT_TRUE(savedOutfit().empty());

    // The corrected numbers reach the profile with the next real change.
    model->dressSomeCloth(2, kClassEar, true);
    EXPECT_EQ(player->boPlayermodel.outfit["pcoat"], "0");
    EXPECT_EQ(savedOutfit()["pshadow"], "1");
}

// What a dress number does during a build, as opposed to when it is put on later.
struct RebuildCase {
    int dress;
    int frontDepth, backDepth;
    std::vector<std::string> cleared;  // slots the dress empties
    std::vector<std::string> gone;     // and their pictures
};
void PrintTo(const RebuildCase& c, std::ostream* os) { *os << "Dress" << c.dress; }

class RebuildDressTest : public ModelFixture, public ::testing::WithParamInterface<RebuildCase> {};

// Starts from the full base outfit plus one dress and checks that the build empties the slots of
// that dress's band in the model alone.
TEST_P(RebuildDressTest, DressExcludesByNumberOnly) {
    const RebuildCase& c = GetParam();
    TextMap& outfit = player->boPlayermodel.outfit;
    outfit["psuit"] = std::to_string(c.dress);
    const TextMap profileOutfit = outfit;
    eng::RefPtr<playerModelSprite> model = playerModelSprite::newWithMap(outfit);

    // Starting from the model gives every slot key an entry; the profile's numbers then replace
    // the model's wherever the profile has one, so only keys it lacks are taken on trust.
    auto expectedSlots = slotsOf(model.get());
    for (const auto& [key, text] : profileOutfit) expectedSlots[key] = BoPoint::toInt(text);
    for (const std::string& key : c.cleared) expectedSlots[key] = 0;
    EXPECT_EQ(slotsOf(model.get()), expectedSlots);

    Layers expectedLayers = kBaseLayers;
    for (const std::string& picture : c.gone) expectedLayers.erase(picture);
    const std::string dress = "dress_" + std::to_string(c.dress);
    expectedLayers[dress + "_a.png"] = c.frontDepth;
    expectedLayers[dress + "_b.png"] = c.backDepth;
    EXPECT_EQ(layersOf(model.get()), expectedLayers);

    EXPECT_EQ(player->boPlayermodel.outfit, profileOutfit);
    // Building does not count the score. For dress 50 the worn items would give 50 + 4 + 2 + 6 + 1
    // = 63, far from 1000.
    EXPECT_EQ(player->boPlayermodel.styleTotal, 1000);
    EXPECT_TRUE(savedOutfit().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Bands, RebuildDressTest,
    ::testing::Values(
        RebuildCase{50, 28, 1, {"pjacket", "ptrouser"}, {"cloth_6.png", "trouser_1.png"}},
        RebuildCase{150,
                    29,
                    1,
                    {"pjacket", "ptrouser", "psock", "pshoe", "punderwear"},
                    {"cloth_6.png", "trouser_1.png", "sock_2.png", "shoe_6.png", "under_4.png"}},
        RebuildCase{250, 28, 3, {"punderwear", "pjacket", "ptrouser"}, {"under_4.png", "cloth_6.png", "trouser_1.png"}},
        RebuildCase{450, 28, 1, {"pjacket", "ptrouser"}, {"cloth_6.png", "trouser_1.png"}},
        RebuildCase{100, 28, 1, {}, {}}, RebuildCase{500, 28, 1, {}, {}}),
    [](const auto& info) { return "Dress" + std::to_string(info.param.dress); });

// The danger is a real change that writes the model's slots as they stand: after trying on dress
// 50 they hold psuit 50 and jacket 0. The ear must instead be added to the worn outfit, which also
// removes the dress from view.
TEST_F(PlayerModelTest, TryOnNeverReachesTheProfileWithTheNextRealChange) {
    eng::RefPtr<playerModelSprite> model = playerModelSprite::newWithMap(player->boPlayermodel.outfit);
    model->dressSomeCloth(50, kClassSuit, false);
    EXPECT_EQ(player->boPlayermodel.outfit["psuit"], "0");
    model->dressSomeCloth(2, kClassEar, true);
    TextMap saved = savedOutfit();
    EXPECT_EQ(saved["psuit"], "0");
    EXPECT_EQ(saved["pjacket"], "6");
    EXPECT_EQ(saved["pear"], "2");
    EXPECT_EQ(model->getSlotNumber("psuit"), 0) << "the real change shows what she wears";
    EXPECT_EQ(model->getSlotNumber("pjacket"), 6);
    // What she wears, the ear with it: under 4, jacket 6, trouser 1, sock 2, shoe 6, hair 1.
    EXPECT_EQ(player->boPlayermodel.styleTotal, 4 + 6 + 1 + 2 + 6 + 1 + 2);
}

// With tutorialDone at 0 a real change still updates the profile in memory, but nothing is written
// to the saved file.
TEST_F(PlayerModelTest, RealChangeDuringTheOpeningIsNotSaved) {
    player->boPlayermodel.tutorialDone = 0;
    eng::RefPtr<playerModelSprite> model = playerModelSprite::newWithMap(player->boPlayermodel.outfit);
    model->dressSomeCloth(3, kClassUnder, true);
    EXPECT_EQ(player->boPlayermodel.outfit["punderwear"], "3");
    EXPECT_TRUE(savedOutfit().empty());
}

// With no folder to find player.png in, the factory must return null rather than a model without a
// body.
TEST_F(PlayerModelTest, NoModelWithoutTheBodyPicture) {
    eng::FileUtils::getInstance().setSearchPaths({"/nonexistent"});
    EXPECT_EQ(playerModelSprite::newWithMap(player->boPlayermodel.outfit), nullptr);
}

// Rows come back in table order, so index 2 is dress 100. An empty table, a category without a
// table and category 0, which would index before the first table, must all give an empty list
// instead of a bad access.
TEST_F(PlayerModelTest, InitDataGivesTheRowsOfTableCategoriesOnly) {
    eng::RefPtr<playerModelSprite> model = playerModelSprite::newWithMap(player->boPlayermodel.outfit);
    EXPECT_EQ(model->initData(kClassSuit).size(), 7u);
    EXPECT_EQ(model->initData(kClassSuit)[2].at("number"), "100");
    EXPECT_EQ(model->initData(kClassHair).size(), 3u);
    EXPECT_TRUE(model->initData(kClassGlass).empty());
    EXPECT_TRUE(model->initData(kClassHandRight).empty());
    EXPECT_TRUE(model->initData(static_cast<TargetClassify>(0)).empty());
}

// One lookup in the order column, which holds either a single depth or "front|back".
struct DepthCase {
    const char* name;
    TargetClassify category;
    int number;
    bool front;
    int depth;
};
void PrintTo(const DepthCase& c, std::ostream* os) { *os << c.name; }

class DepthLookupTest : public ModelFixture, public ::testing::WithParamInterface<DepthCase> {};

// The rows are added before the model is built, so the lookup sees them however it reads the
// tables. The base outfit wears no dress, so they do not affect the build.
TEST_P(DepthLookupTest, ReadsTheOrderColumn) {
    const DepthCase& c = GetParam();
    auto& dresses = player->boStoremodel.clothingTables[kClassSuit - 1];
    dresses.push_back({{"number", "150"}, {"order", "12|4"}});  // a later row overrides
    dresses.push_back({{"number", "77"}, {"order", ""}});
    eng::RefPtr<playerModelSprite> model = playerModelSprite::newWithMap(player->boPlayermodel.outfit);
    EXPECT_EQ(model->theGoodsZorder(c.category, c.number, c.front), c.depth);
}

INSTANTIATE_TEST_SUITE_P(Cases, DepthLookupTest,
                         ::testing::Values(DepthCase{"SingleValueFront", kClassUnder, 3, true, 6},
                                           DepthCase{"SingleValueHasNoBack", kClassUnder, 3, false, 0},
                                           DepthCase{"PairFront", kClassUnder, 1, true, 5},
                                           DepthCase{"PairBack", kClassUnder, 1, false, 2},
                                           DepthCase{"NegativeBack", kClassHair, 2, false, -3},
                                           DepthCase{"LaterRowOverridesFront", kClassSuit, 150, true, 12},
                                           DepthCase{"LaterRowOverridesBack", kClassSuit, 150, false, 4},
                                           DepthCase{"EmptyOrder", kClassSuit, 77, true, 0},
                                           DepthCase{"NoRow", kClassSuit, 999, true, 0},
                                           DepthCase{"EmptyTable", kClassGlass, 1, true, 0},
                                           DepthCase{"NoTable", kClassHandRight, 7, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ScoreCase {
    const char* name;
    int noble, total;  // before
    std::string nobleCell, totalCell;
    bool remove;
    int nobleAfter, totalAfter;
};
void PrintTo(const ScoreCase& c, std::ostream* os) { *os << c.name; }

class ScoreBoundsTest : public ModelFixture, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(ScoreBoundsTest, KeepsScoresInBounds) {
    const ScoreCase& c = GetParam();
    auto& necks = player->boStoremodel.clothingTables[kClassNeck - 1];
    necks = {{{"number", "9"},
              {"total", c.totalCell},
              {"noble", c.nobleCell},
              {"sexy", "10"},
              {"art", ""},
              {"sports", ""},
              {"fashion", ""},
              {"leisure", "-5"}},
             {{"number", "9"}, {"total", "1000"}, {"noble", "1000"}}};  // only the first row counts
    eng::RefPtr<playerModelSprite> model = playerModelSprite::newWithMap(player->boPlayermodel.outfit);
    BoPlayerModel& p = player->boPlayermodel;
    p.styleNoble = c.noble;
    p.styleTotal = c.total;
    p.styleSexy = 95;
    p.styleLeisure = 3;
    model->minusProperty(9, kClassNeck, c.remove);
    EXPECT_EQ(p.styleNoble, c.nobleAfter);
    EXPECT_EQ(p.styleTotal, c.totalAfter);
    EXPECT_EQ(p.styleSexy, c.remove ? 85 : 99);
    EXPECT_EQ(p.styleLeisure, c.remove ? 8 : 0);
    EXPECT_EQ(p.styleArt, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScoreBoundsTest,
                         ::testing::Values(ScoreCase{"AddsBothColumns", 10, 50, "5", "20", false, 15, 70},
                                           ScoreCase{"SubtractsBothColumns", 10, 50, "5", "20", true, 5, 30},
                                           ScoreCase{"StyleScoreStopsAt99", 95, 50, "10", "", false, 99, 50},
                                           ScoreCase{"StyleScoreStopsAt0", 3, 50, "10", "", true, 0, 50},
                                           ScoreCase{"TotalHasNoUpperBound", 0, 95, "", "10", false, 0, 105},
                                           ScoreCase{"TotalStopsAt0", 0, 5, "", "10", true, 0, 0},
                                           ScoreCase{"EmptyCellsAddNothing", 40, 40, "", "", false, 40, 40}),
                         [](const auto& info) { return std::string(info.param.name); });

// Without a matching row the call must change nothing, not even pull scores into bounds: clamping
// first would turn the 150 into 99.
TEST_F(PlayerModelTest, ScoresIgnoreItemZeroAndUnknownItems) {
    eng::RefPtr<playerModelSprite> model = playerModelSprite::newWithMap(player->boPlayermodel.outfit);
    player->boPlayermodel.styleTotal = 120;
    player->boPlayermodel.styleNoble = 150;  // out of bounds only because nothing touched it
    model->minusProperty(0, kClassUnder, false);
    model->minusProperty(77, kClassUnder, true);
    EXPECT_EQ(player->boPlayermodel.styleTotal, 120);
    EXPECT_EQ(player->boPlayermodel.styleNoble, 150);
}

TEST_F(PlayerModelTest, EyesBlinkOnTheirLoop) {
    eng::Director* director = eng::Director::getInstance();
    director->reset();
    eng::Scene* scene = eng::Scene::create();
    playerModelSprite* model = playerModelSprite::newWithMap(player->boPlayermodel.outfit);
    scene->addChild(model);
    director->runWithScene(scene);

    const eng::Node* closedEye = nullptr;
    const eng::Node* eye = nullptr;
    for (const eng::Node* child : model->getChildren()) {
        if (child->getPictureName() == "eyeclosed.png") closedEye = child;
        if (child->getPictureName() == "eye_1.png") eye = child;
    }
    ASSERT_TRUE(closedEye && eye);
    auto closed = [&] {
        EXPECT_EQ(closedEye->getOpacity() == 255, !eye->isVisible());
        return closedEye->getOpacity() == 255;
    };
    double now = 0;
    auto runTo = [&](double t) {
        for (; now + 1e-9 < t; now += 1.0 / 100) director->mainLoop(1.0f / 100);
    };
    EXPECT_FALSE(closed());
    EXPECT_EQ(closedEye->getOpacity(), 0);
    // Closed at 3, 8.1 and 8.26 s for 0.1, 0.08 and 0.08 s; the loop then starts again.
    const std::vector<std::pair<double, bool>> timeline = {{2.95, false}, {3.05, true},  {3.15, false}, {8.05, false},
                                                           {8.15, true},  {8.22, false}, {8.30, true},  {8.38, false},
                                                           {11.3, false}, {11.4, true},  {11.48, false}};
    for (auto [t, shut] : timeline) {
        runTo(t);
        EXPECT_EQ(closed(), shut) << "at " << t << " s";
    }
    director->reset();
}

}  // namespace
