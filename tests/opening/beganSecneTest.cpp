#include "opening/beganSecne.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "../FileSizeLimit.h"
#include "OpeningFixture.h"
#include "core/BoPoint.h"
#include "eng/RefPtr.h"
#include "home/MainLayer.h"
#include "opening/call_nameLayer.h"
#include "ui/SaveFailureNotice.h"

namespace {

class beganSecneTest : public OpeningFixture {
protected:
    beganSecne* title() { return runningLayer<beganSecne>(); }
    void tapScreen() { harness->tap({320, 700}); }
};

TEST_F(beganSecneTest, ShowsTheTitlePulsingLineAndMainTheme) {
    freshStore();
    start(beganSecne::createScene());
    for (const char* picture : {"beganBg.png", "beganStar.png", "logo.png"}) EXPECT_EQ(count(picture), 1u) << picture;
    auto lines = harness->findText("点击屏幕进入游戏");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(eng::Harness::centreOf(lines[0]).x, 320);
    EXPECT_EQ(harness->audio().currentMusic(), "music_1.mp3");
    // Start values outside the expected range, so the first frame replaces both.
    float smallest = 2, largest = 0;
    // 72 frames at 60 a second are 1.2 seconds, enough to meet both ends of the pulse, 1.0 and
    // 1.1.
    for (int frame = 0; frame < 72; ++frame) {
        harness->step();
        smallest = std::min(smallest, lines[0]->getScale());
        largest = std::max(largest, lines[0]->getScale());
    }
    EXPECT_FLOAT_EQ(largest, 1.1f);
    EXPECT_FLOAT_EQ(smallest, 1.0f);
    EXPECT_EQ(count("bg_pop1.png"), 0u);
}

// One kind of store and whether the apology is due. currentVersion has no effect when saved is
// false, because freshStore is used then.
struct StoreCase {
    const char* name;
    bool saved, currentVersion, apology;
};
// GoogleTest finds this by argument type and prints the case's name instead of its raw bytes.
void PrintTo(const StoreCase& c, std::ostream* os) { *os << c.name; }

class beganSecneStoreTest : public beganSecneTest, public ::testing::WithParamInterface<StoreCase> {};

TEST_P(beganSecneStoreTest, ApologisesOnlyToAnEarlierVersionsStore) {
    const StoreCase& c = GetParam();
    if (c.saved)
        savedStore(returningProfile(500), c.currentVersion);
    else
        freshStore();
    start(beganSecne::createScene());
    EXPECT_EQ(count("bg_pop1.png"), c.apology ? 1u : 0u);
    EXPECT_EQ(shows(beganSecne::kApology), c.apology);
}

INSTANTIATE_TEST_SUITE_P(Stores, beganSecneStoreTest,
                         ::testing::Values(StoreCase{"Fresh", false, false, false},
                                           StoreCase{"Current", true, true, false},
                                           StoreCase{"Earlier", true, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(beganSecneTest, AFreshStoreLeadsToTheSetupWithANewGame) {
    freshStore();
    // A value that a new game does not have, so the 20000 below shows that the tap reset the
    // profile in memory.
    player->boPlayermodel.gold = 7;
    start(beganSecne::createScene());
    tapScreen();
    ASSERT_NE(runningLayer<call_nameLayer>(), nullptr);
    EXPECT_TRUE(manager->titleTapped);
    const BoPlayerModel& p = player->boPlayermodel;
    EXPECT_EQ(p.gold, 20000);
    EXPECT_EQ(p.name, "小美");
    EXPECT_EQ(p.ownedSuit, TextList{"0"});
    EXPECT_EQ(p.tutorialDone, 0);
}

TEST_F(beganSecneTest, ACurrentStoreLoadsTheSavedProfile) {
    // returningProfile hands back a copy and resets the player, so 4321 can reach the player only
    // by being loaded. Its tutorialDone of 1 is what leads to the main layer instead of the setup.
    savedStore(returningProfile(4321), true);
    WhyUserDefault::purgeShared();  // a new run reads the file
    start(beganSecne::createScene());
    tapScreen();
    const BoPlayerModel& p = player->boPlayermodel;
    EXPECT_EQ(p.gold, 4321);
    EXPECT_EQ(p.tutorialDone, 1);
    EXPECT_EQ(p.ownedSuit, TextList{"0"});
    EXPECT_NE(runningLayer<MainLayer>(), nullptr);
    EXPECT_TRUE(manager->titleTapped);
}

// The title decodes the hub ahead before the profile is read; that must not look up an outfit
// that is not there yet (each missing key logs the game's missing-key warning).
TEST_F(beganSecneTest, DecodingTheHubAheadLooksUpNoOutfitBeforeTheProfileIsRead) {
    savedStore(returningProfile(4321), true);
    WhyUserDefault::purgeShared();
    eng::LogCapture::start();
    start(beganSecne::createScene());
    harness->advance(0.2);
    EXPECT_FALSE(eng::LogCapture::contains("出现崩溃现象"));
    tapScreen();
    harness->advance(0.2);
    EXPECT_FALSE(eng::LogCapture::contains("出现崩溃现象"));
}

TEST_F(beganSecneTest, AnEarlierVersionsStoreStartsANewGameWithTheGift) {
    BoPlayerModel old = returningProfile(999);
    // Item 55 is in neither the new game nor the gift; its absence below shows that the old
    // profile was dropped and not extended.
    old.ownedSuit = {"0", "55"};
    savedStore(old, false);
    WhyUserDefault::purgeShared();
    start(beganSecne::createScene());
    harness->tapPicture("bg_pop1.png");  // the notice takes the first tap
    ASSERT_EQ(count("bg_pop1.png"), 0u);
    EXPECT_FALSE(manager->titleTapped);
    tapScreen();

    const BoPlayerModel& p = player->boPlayermodel;
    // The vectors are compared in order, so the groups must be listed as the gift adds them: 301
    // to 310, 401 to 407, 101 to 110. That is 10 + 7 + 10 = 27 items, plus "0" makes 28.
    TextList expected{"0"};
    for (auto [first, last] : {std::pair{301, 310}, {401, 407}, {101, 110}})
        for (int item = first; item <= last; ++item) expected.push_back(std::to_string(item));
    EXPECT_EQ(p.ownedSuit, expected);
    EXPECT_EQ(p.ownedSuit.size(), 28u);
    for (const char* pack : {"swim", "uniform", "cos"}) EXPECT_EQ(BoPoint::getFromMap(p.packFlags, pack), "1") << pack;
    EXPECT_EQ(p.gold, 38888);
    EXPECT_EQ(p.tutorialDone, 0);
    // The flag is set as a bool and read back as the text "1". At this point it is only in the
    // store's memory.
    EXPECT_EQ(WhyUserDefault::shared()->loadString("isOLDgame"), "1");
    EXPECT_NE(runningLayer<MainLayer>(), nullptr);

    // Nothing is saved before the opening story ends: the file still has the earlier version's mark.
    WhyUserDefault::purgeShared();
    EXPECT_EQ(WhyUserDefault::shared()->loadString("isOLDgame"), "");
}

TEST_F(beganSecneTest, TheApologyKeepsTapsFromTheTitle) {
    savedStore(returningProfile(999), false);
    start(beganSecne::createScene());
    // The tap must neither reach the title nor close the notice.
    harness->tap({320, 80});  // outside the notice's panel
    EXPECT_FALSE(manager->titleTapped);
    EXPECT_EQ(count("bg_pop1.png"), 1u);
}

// The store as a previous run left it on disk: each file whole, damaged or gone.
struct LostCase {
    const char* name;
    const char* store;  // nullptr: no file
    const char* backup;
    bool told;
};
void PrintTo(const LostCase& c, std::ostream* os) { *os << c.name; }

class beganSecneLostStoreTest : public beganSecneTest, public ::testing::WithParamInterface<LostCase> {};

TEST_P(beganSecneLostStoreTest, APlayerWhoseStoreIsLostIsToldBeforeANewGame) {
    const LostCase& c = GetParam();
    const std::filesystem::path store = saveFolder() / "WUD_Default.bin";
    WhyUserDefault::purgeShared();
    std::filesystem::remove(store);
    std::filesystem::remove(store.string() + ".bac");
    if (c.store) std::ofstream(store, std::ios::binary) << c.store;
    if (c.backup) std::ofstream(store.string() + ".bac", std::ios::binary) << c.backup;
    start(beganSecne::createScene());
    EXPECT_EQ(shows(beganSecne::kStoreLost), c.told);
    if (!c.told) return;
    EXPECT_TRUE(std::filesystem::exists(store.string() + ".bac.damaged")) << "the damaged backup is kept aside";
    harness->tapPicture("bg_pop1.png");  // the notice takes the first tap
    EXPECT_FALSE(shows(beganSecne::kStoreLost));
    EXPECT_FALSE(manager->titleTapped);
    tapScreen();
    EXPECT_NE(runningLayer<call_nameLayer>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Stores, beganSecneLostStoreTest,
                         ::testing::Values(LostCase{"BothDamaged", "QUJD\nRA\n", "{\"time\":1,\"play", true},
                                           LostCase{"StoreGoneBackupDamaged", nullptr, "{\"time\":1,\"play", true},
                                           LostCase{"BackupWhole", "QUJD\nRA\n",
                                                    R"({"time":1,"playerInfo":"1","isOLDgame":"1"})", false},
                                           LostCase{"FirstStart", nullptr, nullptr, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Restored from its backup at start, the store is written again before any scene is on stage.
TEST_F(beganSecneTest, AStoreThatCannotBeWrittenAtStartIsToldOnTheTitle) {
    SaveFailureNotice::watch();
    const std::filesystem::path store = saveFolder() / "WUD_Default.bin";
    WhyUserDefault::purgeShared();
    std::ofstream(store, std::ios::binary) << "QUJD\nRA\n";
    std::ofstream(store.string() + ".bac", std::ios::binary) << R"({"time":1,"isOLDgame":"1"})";
    {
        FileSizeLimit limit(16);
        start(beganSecne::createScene());
    }
    EXPECT_TRUE(shows(SaveFailureNotice::kText));
    EXPECT_FALSE(shows(beganSecne::kStoreLost)) << "the backup was whole";
}

TEST_F(beganSecneTest, TheGiftAddsOnlyMissingItemsAndSetsTheGold) {
    BoPlayerModel& p = player->boPlayermodel;
    // 305 and 401 are already owned, so 25 of the 27 gift items are added to these three, again
    // giving 28. The new ones go at the end: index 3 is 301 and the last is 110.
    p.ownedSuit = {"0", "305", "401"};
    p.gold = 100;
    p.packFlags = {{"swim", "0"}, {"uniform", "0"}, {"cos", "0"}};
    beganSecne::addGiftAndGold();
    EXPECT_EQ(p.ownedSuit.size(), 28u);
    EXPECT_EQ(std::count(p.ownedSuit.begin(), p.ownedSuit.end(), "305"), 1);
    EXPECT_EQ(p.ownedSuit[3], "301");
    EXPECT_EQ(p.ownedSuit.back(), "110");
    // The gold is set, not added: 100 becomes 38888. That makes a second call harmless too, since
    // it finds no missing items.
    EXPECT_EQ(p.gold, 38888);
    beganSecne::addGiftAndGold();
    EXPECT_EQ(p.ownedSuit.size(), 28u);
}

TEST_F(beganSecneTest, ASecondTapChangesNothing) {
    freshStore();
    start(beganSecne::createScene());
    // Without this reference the scene change could free the layer, and the second touch would use
    // a dead object.
    eng::RefPtr<beganSecne> layer(title());  // kept alive to be touched again while it leaves
    ASSERT_NE(layer.get(), nullptr);
    EXPECT_TRUE(layer->onTouchBegan(nullptr, nullptr));
    harness->step();
    call_nameLayer* setup = runningLayer<call_nameLayer>();
    ASSERT_NE(setup, nullptr);
    // A second new game would put the gold back to 20000, and a second scene change would replace
    // the setup layer; both are checked below.
    player->boPlayermodel.gold = 5;
    EXPECT_TRUE(layer->onTouchBegan(nullptr, nullptr));
    harness->step(2);
    EXPECT_EQ(runningLayer<call_nameLayer>(), setup);
    EXPECT_EQ(player->boPlayermodel.gold, 5);
}

}  // namespace
