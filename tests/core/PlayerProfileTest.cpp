#include "core/Player.h"

#include <climits>
#include <string_view>

#include "CoreTest.h"
#include "core/BoPoint.h"
#include "core/ProfileSchema.h"
#include "core/TargetClassify.h"

namespace {

class PlayerProfileTest : public CoreTest {
protected:
    // A profile with a different value in every field, one-entry maps so the text is exact.
    static BoPlayerModel tokenNumberedModel() {
        // Numbering by token makes a misplaced field visible: gold, token 9, holds 9, the list at
        // token 23 holds 23 and x23, and the map at token 50 holds k50/v50.
        BoPlayerModel m;
        for (const auto& field : ProfileSchema::fields()) {
            std::string t = std::to_string(field.token);
            // The lambda is instantiated for each member pointer type in the variant. if constexpr
            // discards the assignments that don't fit T, which would not compile otherwise.
            // remove_reference_t is needed because decltype(m.*member) is a reference type and
            // would match none of the four.
            std::visit(
                [&](auto member) {
                    using T = std::remove_reference_t<decltype(m.*member)>;
                    if constexpr (std::is_same_v<T, int>) m.*member = field.token;
                    if constexpr (std::is_same_v<T, std::string>) m.*member = "文" + t;
                    if constexpr (std::is_same_v<T, TextList>) m.*member = {t, "x" + t};
                    if constexpr (std::is_same_v<T, TextMap>) m.*member = {{"k" + t, "v" + t}};
                },
                field.member);
        }
        // Set by hand because the save does not hold sexy, so no token number would describe it.
        m.styleSexy = 33;
        return m;
    }

    // Pass withScores = false when one side has made-up scores: a load sums them afresh from the
    // outfit, so the fields named style... would differ.
    static void expectSameProfile(const BoPlayerModel& a, const BoPlayerModel& b, bool withScores = true) {
        for (const auto& field : ProfileSchema::fields()) {
            // A negative token means the field has no place in the text, so a load cannot bring it
            // back.
            if (field.token < 0) continue;
            if (!withScores && std::string_view(field.name).starts_with("style")) continue;
            // Maps are compared by content. Their text would also depend on the order in which the
            // entries are written.
            if (ProfileSchema::isMap(field))
                EXPECT_EQ(a.*std::get<TextMap BoPlayerModel::*>(field.member),
                          b.*std::get<TextMap BoPlayerModel::*>(field.member))
                    << field.name;
            else
                EXPECT_EQ(ProfileSchema::valueText(a, field), ProfileSchema::valueText(b, field)) << field.name;
        }
    }

    static TextList tokensOf(const std::string& text) { return Player::split(text, ">"); }

    static std::string join(const TextList& tokens, size_t count) {
        std::string text;
        // Stops at the shorter of count and the list, and puts no '>' after the last token. A
        // count of 62 therefore keeps tokens 0 to 61.
        for (size_t n = 0; n < count && n < tokens.size(); ++n) text += (n ? ">" : "") + tokens[n];
        return text;
    }

    // The profile the store holds after a save.
    std::string storedProfile() { return WhyUserDefault::shared()->loadString("0FileString"); }

    // The fixture owns the player. The pointer stays valid when the vector grows, since only the
    // unique_ptr moves and not the Player, so a test can hold a saver and a loader at once.
    Player* newPlayer() {
        players.emplace_back(new Player());
        return players.back().get();
    }

    std::vector<std::unique_ptr<Player>> players;
};

// Tokens 0 to 70 must appear in this order. Lists and maps open with 200, list elements are parted
// by commas and a map's key from its value by '/'. Two fields that swapped places would show up as
// two numbers out of order.
TEST_F(PlayerProfileTest, ProfileTextHasEveryTokenInItsPlace) {
    std::string expected =
        "0>200,k1/v1>文2>文3>文4>5>6>7>8>9>10>11>12>13>14>15>16>17>18>19>20>21>22"
        ">200,23,x23>200,24,x24>200,25,x25>200,26,x26>200,27,x27>200,28,x28>200,29,x29>200,30,x30"
        ">200,31,x31>200,32,x32>200,33,x33>200,34,x34>200,35,x35>200,36,x36>200,37,x37>200,38,x38"
        ">200,39,x39>200,40,x40>200,41,x41>200,42,x42>200,43,x43>200,44,x44>200,45,x45>200,46,x46"
        ">200,47,x47>48>49>200,k50/v50>200,51,x51>52>53>54>200,55,x55>200,56,x56>57>58>59"
        ">200,k60/v60>200,k61/v61>200,62,x62>63>64>200,65,x65>200,66,x66>200,67,x67>200,68,x68"
        ">200,69,x69>200,70,x70";
    EXPECT_EQ(Player::profileText(tokenNumberedModel()), expected);
}

TEST_F(PlayerProfileTest, NewGameValues) {
    Player* player = newPlayer();
    player->newGameFile();
    const BoPlayerModel& p = player->boPlayermodel;
    EXPECT_EQ(p.outfit.size(), 24u);
    EXPECT_EQ(p.outfit.at("punderwear"), "4");
    EXPECT_EQ(p.outfit.at("pjacket"), "6");
    EXPECT_EQ(p.outfit.at("phair"), "1");
    EXPECT_EQ(p.outfit.at("pbagRight"), "0");
    std::string text = Player::profileText(p);
    TextList tokens = tokensOf(text);
    ASSERT_EQ(tokens.size(), 71u);
    std::map<int, std::string> expected{{0, "0"},
                                        {2, "小美"},
                                        {3, "A"},
                                        {4, "魔羯座"},
                                        {5, "1"},
                                        {6, "0"},
                                        {7, "1"},
                                        {8, "1"},
                                        {9, "20000"},
                                        {10, "9"},
                                        {17, "12"},
                                        {18, "12"},
                                        {21, "5"},
                                        {22, "1"},
                                        {23, "200"},
                                        {25, "200,0,0,0,0,0,1"},
                                        {26, "200,4"},
                                        {28, "200,6"},
                                        {29, "200,1"},
                                        {31, "200,6"},
                                        {39, "200,1"},
                                        {43, "200,0"},
                                        {46, "200,1"},
                                        {47, "200,0"},
                                        {51, "200,0,0,0,0,0,0"},
                                        {53, "2450"},
                                        {54, "0"},
                                        {55, "200,1,0,0,0,0,0,0"},
                                        {56, "200"},
                                        {62, "200"},
                                        {63, "0"},
                                        {64, "1"},
                                        {70, "200"}};
    for (const auto& [token, value] : expected) EXPECT_EQ(tokens[token], value) << "token " << token;
    TextMap packs;
    Player::loadMap(packs, tokens[50]);
    EXPECT_EQ(packs, (TextMap{{"cos", "0"}, {"swim", "0"}, {"uniform", "0"}}));
}

TEST_F(PlayerProfileTest, NewProfileHolds127MissionKeysAllZero) {
    Player* player = newPlayer();
    player->newGameFile();
    const TextMap& state = player->boPlayermodel.missionState;
    EXPECT_EQ(state.size(), 127u);
    for (const auto& [key, value] : state) EXPECT_EQ(value, "0") << key;
    for (const char* key : {"MBegan1", "Mid6", "Mmpower3", "Mmpao6", "MB1b1", "MB6b4", "MB6b4n", "DBegan2", "DEnd6",
                            "Dmpower4", "DB2b1", "DB6b4n"})
        EXPECT_TRUE(state.contains(key)) << key;
    for (const char* key : {"DBegan1", "DEnd1", "MB7b1", "MB1b5", "DB1b1"}) EXPECT_FALSE(state.contains(key)) << key;
}

TEST_F(PlayerProfileTest, SaveBeforeTheOpeningHasFinishedWritesNothing) {
    Player* player = newPlayer();
    player->newGameFile();
    // Read after newPlayer, because constructing the player opens the store and creates this file.
    // The comparison below then shows that saveProfile itself left it alone. The save is refused
    // because newGameFile leaves tutorialDone at 0.
    std::string before = readBytes(savePath("WUD_Default.bin"));
    player->saveProfile();
    EXPECT_FALSE(WhyUserDefault::shared()->loadBool("playerInfo"));
    EXPECT_EQ(storedProfile(), "");
    EXPECT_EQ(readBytes(savePath("WUD_Default.bin")), before);
    EXPECT_FALSE(eng::LogCapture::contains("save proflie"));
}

TEST_F(PlayerProfileTest, SaveThenLoadReproducesEveryFieldAndSumsTheScoresOfTheOutfit) {
    Player* saver = newPlayer();
    saver->boPlayermodel = tokenNumberedModel();
    saver->boPlayermodel.popularityRank = 4;  // a rank there is, and a number no other field holds
    saver->boPlayermodel.missionState = {{"MBegan2", "1700000000"}, {"Mid2", "14"}, {"DEnd3", "0"}};
    // An outfit as the figure shows it: the load leaves it as it is.
    for (const char* key : kOutfitSlotKeys) saver->boPlayermodel.outfit[key] = "0";
    for (const char* key : {"pshadow", "pbrow", "peye", "plip"}) saver->boPlayermodel.outfit[key] = "1";
    saver->boPlayermodel.outfit["psuit"] = "78";
    saver->boPlayermodel.outfit["phair"] = "3";
    saver->saveProfile();
    EXPECT_TRUE(eng::LogCapture::contains("save proflie"));

    WhyUserDefault::purgeShared();
    Player* loader = newPlayer();
    EXPECT_TRUE(WhyUserDefault::shared()->loadBool("playerInfo"));
    loader->boStoremodel.clothingTables.assign(22, Table{});
    loader->boStoremodel.clothingTables[kClassSuit - 1] = {{{"number", "78"}, {"total", "7"}, {"sexy", "120"}}};
    loader->boStoremodel.clothingTables[kClassHair - 1] = {{{"number", "3"}, {"total", "2"}, {"noble", "4"}}};
    loader->loadProfile();
    expectSameProfile(loader->boPlayermodel, saver->boPlayermodel, /*withScores=*/false);
    // The scores are those of the outfit, sexy (which the save does not hold) included.
    const BoPlayerModel& p = loader->boPlayermodel;
    EXPECT_EQ(p.styleTotal, 9);
    EXPECT_EQ(p.styleNoble, 4);
    EXPECT_EQ(p.styleSexy, 99);
    EXPECT_EQ(p.styleArt, 0);
}

// A save is one line of the log: its size and the fields that changed since the store last held the
// profile. The whole profile is logged only for a player who asked for every line.
TEST_F(PlayerProfileTest, EachSaveLogsOneLineOfItsSizeAndWhatChanged) {
    auto saveLines = [] {
        std::vector<std::string> lines;
        for (const std::string& line : eng::LogCapture::lines())
            if (line.find("save") != std::string::npos || line.find("存档") != std::string::npos) lines.push_back(line);
        return lines;
    };
    Player* player = newPlayer();
    player->newGameFile();
    player->boPlayermodel.tutorialDone = 1;
    eng::LogCapture::start();
    ASSERT_TRUE(player->saveProfile());
    const size_t size = readBytes(savePath("WUD_Default.bin")).size();
    EXPECT_EQ(saveLines(), std::vector<std::string>{"save proflie: " + std::to_string(size) +
                                                    " bytes to WUD_Default.bin, changed a new profile"});

    struct Case {
        const char* label;
        void (*change)(BoPlayerModel&);
        const char* changed;
    };
    const Case cases[] = {
        {"nothing", [](BoPlayerModel&) {}, "nothing"},
        {"a number", [](BoPlayerModel& p) { p.gold = 12045; }, "gold=12045"},
        {"a list and a number",
         [](BoPlayerModel& p) {
             p.ownedShoe.push_back("83");
             p.taskFlags = {"5"};
             p.gold = 1;
         },
         "gold=1, taskFlags=5, ownedShoe=6,83"},
        {"a map, named without its long value", [](BoPlayerModel& p) { p.missionState["MBegan2"] = "1700000000"; },
         "missionState"},
        {"a long list, named alone",
         [](BoPlayerModel& p) { p.seenEvents = {"100", "200", "300", "400", "500", "600", "700", "800"}; },
         "seenEvents"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        eng::LogCapture::start();
        c.change(player->boPlayermodel);
        ASSERT_TRUE(player->saveProfile());
        const std::string expected = "save proflie: " + std::to_string(readBytes(savePath("WUD_Default.bin")).size()) +
                                     " bytes to WUD_Default.bin, changed " + c.changed;
        EXPECT_EQ(saveLines(), std::vector<std::string>{expected});
    }

    eng::setTerminalLevel(eng::LogLevel::Info);
    eng::LogCapture::setQuiet(true);
    eng::LogCapture::start();
    player->saveProfile();
    eng::setTerminalLevel(eng::LogLevel::Warning);
    eng::LogCapture::setQuiet(false);
    EXPECT_TRUE(eng::LogCapture::contains("游戏的存档是0>")) << "with --verbose the whole profile as well";
}

TEST_F(PlayerProfileTest, ALoadedProfileIsWhatTheNextSaveIsComparedWith) {
    Player* saver = newPlayer();
    saver->newGameFile();
    saver->boPlayermodel.tutorialDone = 1;
    ASSERT_TRUE(saver->saveProfile());
    WhyUserDefault::purgeShared();
    Player* loader = newPlayer();
    loader->loadProfile();
    eng::LogCapture::start();
    loader->boPlayermodel.energy = 3;
    ASSERT_TRUE(loader->saveProfile());
    EXPECT_TRUE(eng::LogCapture::contains(" bytes to WUD_Default.bin, changed energy=3"));
    EXPECT_FALSE(eng::LogCapture::contains("游戏的读档是")) << "the loaded profile is not logged whole";
}

// A store edited by hand or written by a faster clock: what cannot be is brought back in range,
// and every change is logged.
TEST_F(PlayerProfileTest, LoadingBoundsValuesAndTimesThatCannotBe) {
    const int now = BoPoint::getNowTime();
    const std::string ahead = std::to_string(now + 365 * 86400);
    Player* saver = newPlayer();
    saver->newGameFile();
    BoPlayerModel& s = saver->boPlayermodel;
    s.tutorialDone = 1;
    s.gold = 999999999;
    s.energy = -5;
    s.maxEnergy = 999999;
    s.experience = -1;
    s.level = 999;
    s.popularity = INT_MIN;
    s.popularityRank = 59;
    s.npcAffinity = {"1", "-3", "0", "0", "0", "1"};
    s.energyTimerStart = now + 3600;
    s.lastSignInTime = now + 365 * 86400;
    s.lastShareTime = now - 10;
    s.missionState["MBegan2"] = ahead;
    s.missionState["DEnd3"] = ahead;
    s.missionState["Mid2"] = ahead;  // a mission id, not a time
    ASSERT_TRUE(saver->saveProfile());

    WhyUserDefault::purgeShared();
    eng::LogCapture::start();
    Player* loader = newPlayer();
    loader->loadProfile();
    const BoPlayerModel& p = loader->boPlayermodel;
    EXPECT_EQ(p.gold, 99999999);
    EXPECT_EQ(p.energy, 0);
    EXPECT_EQ(p.maxEnergy, 9999);
    EXPECT_EQ(p.experience, 0);
    EXPECT_EQ(p.level, 60);
    EXPECT_EQ(p.popularity, 0);
    EXPECT_EQ(p.popularityRank, 9);
    EXPECT_EQ(p.npcAffinity, TextList({"1", "0", "0", "0", "0", "1"}));
    EXPECT_EQ(p.energyTimerStart, now);
    EXPECT_EQ(p.lastSignInTime, now);
    EXPECT_EQ(p.lastShareTime, now - 10);
    EXPECT_EQ(p.missionState.at("MBegan2"), std::to_string(now));
    EXPECT_EQ(p.missionState.at("DEnd3"), std::to_string(now));
    EXPECT_EQ(p.missionState.at("Mid2"), ahead);
    for (const std::string& line : {std::string("profile: gold 999999999 is outside 0 to 99999999; loaded as 99999999"),
                                    std::string("profile: energy -5 is outside 0 to 9999; loaded as 0"),
                                    std::string("profile: popularityRank 59 is outside 0 to 9; loaded as 9"),
                                    "profile: energyTimerStart " + std::to_string(now + 3600) +
                                        " lies ahead of the clock (" + std::to_string(now) + "); loaded as now",
                                    "profile: MBegan2 " + ahead + " lies ahead of the clock"})
        EXPECT_TRUE(eng::LogCapture::contains(line)) << line;
}

TEST_F(PlayerProfileTest, AFailedSaveIsNotReportedAsDoneAndTheNextSaveWritesTheProgress) {
    Player* player = newPlayer();
    player->newGameFile();
    player->boPlayermodel.tutorialDone = 1;
    // The test needs one good save first: it is the file that the failed save must leave
    // untouched.
    ASSERT_TRUE(player->saveProfile());
    const std::string before = readBytes(savePath("WUD_Default.bin"));
    // Restarts the capture, since the good save above has already logged the lines whose absence
    // is checked below.
    eng::LogCapture::start();
    player->boPlayermodel.gold = 12345;
    {
        // The profile does not fit into 64 bytes, so the write fails. The limit ends with this
        // block, which lets the later save through.
        FileSizeLimit limit(64);
        EXPECT_FALSE(player->saveProfile());
    }
    EXPECT_TRUE(eng::LogCapture::contains("游戏的存档失败"));
    EXPECT_FALSE(eng::LogCapture::contains("游戏的存档完成"));
    EXPECT_FALSE(eng::LogCapture::contains("save proflie"));
    EXPECT_EQ(readBytes(savePath("WUD_Default.bin")), before) << "the previous save stays whole";

    player->boPlayermodel.energy = 3;
    EXPECT_TRUE(player->saveProfile());
    WhyUserDefault::purgeShared();
    Player* loader = newPlayer();
    loader->loadProfile();
    // Gold was changed before the failed save and energy after it. Finding both on disk shows that
    // the failure lost no progress.
    EXPECT_EQ(loader->boPlayermodel.gold, 12345);
    EXPECT_EQ(loader->boPlayermodel.energy, 3);
}

TEST_F(PlayerProfileTest, ProfileOfAnEarlierVersionHas62Tokens) {
    BoPlayerModel full = tokenNumberedModel();
    // Keeps tokens 0 to 61, so the fields from token 62 (phoneTasksInUse) to 70 (drawnMissions6)
    // have no text to read and keep their defaults.
    std::string old = join(tokensOf(Player::profileText(full)), 62);
    BoPlayerModel loaded;
    Player::readProfileText(loaded, old);
    EXPECT_TRUE(loaded.phoneTasksInUse.empty());
    EXPECT_EQ(loaded.deanUnlocked, 0);
    EXPECT_EQ(loaded.spareFlag2, 0);
    EXPECT_TRUE(loaded.drawnMissions6.empty());
    EXPECT_EQ(loaded.missionState, full.missionState);
    EXPECT_EQ(loaded.name, "文2");
    // tutorialDone sits at token 54, within the part that is kept, and so has its own number as
    // value.
    EXPECT_EQ(loaded.tutorialDone, 54);
}

TEST_F(PlayerProfileTest, ShortOrEmptyProfilesLoadWithoutFault) {
    BoPlayerModel loaded;
    Player::readProfileText(loaded, "");
    EXPECT_EQ(loaded.level, 0);
    // Four tokens, 0 to 3, fill the outfit, the name and the blood type. Level lies beyond them
    // and stays 0, and the shortfall is logged.
    Player::readProfileText(loaded, "0>200,phair/3>小美>A");
    EXPECT_EQ(loaded.outfit.at("phair"), "3");
    EXPECT_EQ(loaded.bloodType, "A");
    EXPECT_EQ(loaded.level, 0);
    EXPECT_TRUE(eng::LogCapture::contains("profile has only 4 tokens"));
    // The entry phair has no '/' and is dropped. The same model is used again on purpose: phair/3
    // from the previous text must be gone too, so reading replaces a map and does not merge into
    // it.
    Player::readProfileText(loaded, "0>200,phair,pcoat/1>n");
    EXPECT_EQ(loaded.outfit, (TextMap{{"pcoat", "1"}}));
}

TEST_F(PlayerProfileTest, RepairsAfterLoading) {
    TextList tokens = tokensOf(Player::profileText(tokenNumberedModel()));
    tokens[56] = "200,5,5,7";            // seenEvents
    tokens[25] = "200,1,2,3,4,5,6,7,8";  // npcAffinity
    tokens[51] = "200,1,2,3,4,5,6,7";    // friendStates
    tokens[55] = "200,1,0,0,0,0,0,0,9";  // spareFlags
    tokens[31] = "200,6,83,6";           // ownedShoe
    tokens[62] = "200";                  // phoneTasksInUse
    tokens[70] = "200,3,3";              // drawnMissions6
    WhyUserDefault::shared()->saveString("0FileString", join(tokens, tokens.size()));
    Player* player = newPlayer();
    player->loadProfile();
    const BoPlayerModel& p = player->boPlayermodel;
    EXPECT_EQ(p.seenEvents, (TextList{"5", "7"}));
    EXPECT_EQ(p.npcAffinity, (TextList{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(p.friendStates.size(), 6u);
    EXPECT_EQ(p.spareFlags, (TextList{"1", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(p.ownedShoe, (TextList{"6", "83"}));
    EXPECT_TRUE(p.phoneTasksInUse.empty());
    EXPECT_EQ(p.drawnMissions6, (TextList{"3"}));
}

TEST_F(PlayerProfileTest, SeparatorsNeverReachTheProfileText) {
    BoPlayerModel m = tokenNumberedModel();
    // Separators are taken out, not escaped: 小>美 becomes 小美 and 7/8 becomes 78. What is left empty
    // needs care: the star sign falls back to 魔羯座, an empty list element becomes 0, and the map
    // entry whose key was ",/" is dropped.
    m.name = "小>美";
    m.starSign = ">";
    m.seenEvents = {"1,2", "3/4>", ""};
    m.outfit = {{"psuit", "7/8"}, {"p,x", "1"}, {",/", "9"}};
    std::string text = Player::profileText(m);
    ASSERT_EQ(tokensOf(text).size(), 71u);
    BoPlayerModel loaded;
    Player::readProfileText(loaded, text);
    EXPECT_EQ(loaded.name, "小美");
    EXPECT_EQ(loaded.starSign, "魔羯座") << "an empty text would vanish and shift every later token";
    EXPECT_EQ(loaded.seenEvents, (TextList{"12", "34", "0"}));
    EXPECT_EQ(loaded.outfit, (TextMap{{"psuit", "78"}, {"px", "1"}}));
    // Gold, token 9, and the last token, 70, still have their own values, so nothing after the
    // altered texts has shifted.
    EXPECT_EQ(loaded.gold, 9);
    EXPECT_EQ(loaded.drawnMissions6, (TextList{"70", "x70"}));
    EXPECT_TRUE(eng::LogCapture::contains("profile text \"小>美\" holds a separator; saved as \"小美\""));
    EXPECT_TRUE(eng::LogCapture::contains("profile list element is empty"));
}

struct PowerCase {
    const char* name;
    int energy, maxEnergy, change, energyAfter;
    // True where energy falls from the maximum to below it; a timer that is already running must
    // not be restarted.
    bool timerStarts;
};

class PlayerPower : public PlayerProfileTest, public ::testing::WithParamInterface<PowerCase> {};

TEST_P(PlayerPower, AddPower) {
    Player* player = newPlayer();
    BoPlayerModel& p = player->boPlayermodel;
    p.energy = GetParam().energy;
    p.maxEnergy = GetParam().maxEnergy;
    // 5 is a marker. It is still there afterwards unless addPower has started the timer.
    p.energyTimerStart = 5;
    // The clock counts microseconds while energyTimerStart holds seconds. LL makes the product 64
    // bits wide, as it would overflow an int.
    eng::Clock::setManual(1700000500LL * 1000000);
    player->addPower(GetParam().change);
    EXPECT_EQ(p.energy, GetParam().energyAfter);
    EXPECT_EQ(p.energyTimerStart, GetParam().timerStarts ? 1700000500 : 5);
    EXPECT_EQ(eng::LogCapture::contains("时间戳&&&&"), GetParam().timerStarts);
}

// The limits show in the numbers: 5 - 20 stops at 0, 10 + 5 gives 15 though the maximum is 12, and
// 11 - 1 leaves the timer alone because 11 was already below the maximum. The lambda turns the
// name into the test's suffix, which must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Cases, PlayerPower,
                         ::testing::Values(PowerCase{"SpendingFromFullStartsTheTimer", 12, 12, -2, 10, true},
                                           PowerCase{"OverspendingStopsAtZero", 5, 12, -20, 0, false},
                                           PowerCase{"AGainMayPassTheCap", 10, 12, 5, 15, false},
                                           PowerCase{"AGainFromFull", 12, 12, 3, 15, false},
                                           PowerCase{"SpendingBelowTheCap", 11, 12, -1, 10, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerProfileTest, FirstStartStoresTheSwitchesWithoutWriting) {
    // The constructor alone stores the switches, so the returned pointer is not needed.
    newPlayer();
    WhyUserDefault* store = WhyUserDefault::shared();
    EXPECT_EQ(store->loadString("ismusic"), "1");
    EXPECT_EQ(store->loadString("iseffect"), "1");
    EXPECT_EQ(store->loadString("isOLDgame"), "1");
    // The backup still has nothing but the time from when the store was opened: the switches stay
    // in memory until something flushes them.
    EXPECT_EQ(readBytes(savePath("WUD_Default.bin.bac")), reference::withCheck(R"({"time":1700000000})"));
}

TEST_F(PlayerProfileTest, ReturningPlayerKeepsTheSwitches) {
    // playerInfo must be set before the player is constructed, since that is when it decides
    // whether to store the switches. iseffect staying empty shows that none of the defaults was
    // written.
    WhyUserDefault::shared()->saveString("playerInfo", "1");
    WhyUserDefault::shared()->saveString("ismusic", "0");
    newPlayer();
    EXPECT_EQ(WhyUserDefault::shared()->loadString("ismusic"), "0");
    EXPECT_EQ(WhyUserDefault::shared()->loadString("iseffect"), "");
}

}  // namespace
