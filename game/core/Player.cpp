#include "core/Player.h"

#include <cstdio>
#include <iostream>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "core/BoPoint.h"
#include "core/CCSVParse.h"
#include "core/ProfileBounds.h"
#include "core/ProfileSchema.h"
#include "core/Saturating.h"
#include "core/StyleScores.h"
#include "core/WhyUserDefault.h"
#include "core/WornOutfit.h"
#include "eng/FileUtils.h"
#include "eng/Log.h"

namespace {
using M = BoPlayerModel;

// First piece of every saved list and map. It keeps the token of an empty list from being empty,
// and the loaders skip it by starting at piece 1.
constexpr const char* kListHead = "200";
// A plain text is read back as a whole token, so only ">" can break it; a name may hold "," or
// "/". List and map pieces are cut further and must be free of all three.
constexpr const char* kTokenSeparators = ">";
constexpr const char* kElementSeparators = ",/>";

// Last guard of the save format: a separator inside a saved text would shift every later token.
std::string withoutSeparators(const std::string& text, std::string_view separators) {
    std::string clean;
    for (char c : text)
        if (separators.find(c) == std::string_view::npos) clean += c;
    if (clean != text)
        eng::logWarning("profile text \"%s\" holds a separator; saved as \"%s\"", text.c_str(), clean.c_str());
    return clean;
}

// An empty piece would vanish on reading and shift the rest, so it is saved as "0", the game's
// "nothing".
std::string elementText(const std::string& element) {
    // Cleaning comes before the empty test, because an element made only of separators, such as
    // ",/", turns empty here.
    std::string clean = withoutSeparators(element, kElementSeparators);
    if (!clean.empty()) return clean;
    eng::logWarning("profile list element is empty; saved as \"0\"");
    return "0";
}

// Stands in for an empty text in tokenText. The last return covers every member but the first two,
// so another text field in the schema needs its own branch here.
std::string newGameText(std::string M::*member) {
    if (member == &M::name) return M::kNewName;
    if (member == &M::bloodType) return M::kNewBloodType;
    return M::kNewStarSign;
}

// std::visit picks the overload by the member's type. Each form written here must match what
// readToken parses for the same type.
std::string tokenText(const BoPlayerModel& model, const ProfileField& field) {
    struct Visitor {
        const BoPlayerModel& model;
        std::string operator()(int M::*m) const { return std::to_string(model.*m); }
        std::string operator()(std::string M::*m) const {
            std::string clean = withoutSeparators(model.*m, kTokenSeparators);
            if (!clean.empty()) return clean;
            // An empty text would write ">>", which split reads as one cut, moving every later
            // token down by one.
            eng::logWarning("profile text is empty; saved as \"%s\"", newGameText(m).c_str());
            return newGameText(m);
        }
        std::string operator()(TextList M::*m) const { return Player::saveVector(model.*m); }
        std::string operator()(TextMap M::*m) const { return Player::saveMap(model.*m); }
    };
    return std::visit(Visitor{model}, field.member);
}

// The list and map loaders add to what the member already holds, so the model must be fresh, as
// readProfileText makes it.
void readToken(BoPlayerModel& model, const ProfileField& field, const std::string& token) {
    struct Visitor {
        BoPlayerModel& model;
        const std::string& token;
        void operator()(int M::*m) const { model.*m = BoPoint::toInt(token); }
        void operator()(std::string M::*m) const { model.*m = token; }
        void operator()(TextList M::*m) const { Player::loadVector(model.*m, token); }
        void operator()(TextMap M::*m) const { Player::loadMap(model.*m, token); }
    };
    std::visit(Visitor{model, token}, field.member);
}

eng::ValueMap toValueMap(const TableRow& row) {
    eng::ValueMap map;
    for (const auto& [key, value] : row) map[key] = value;
    return map;
}
}  // namespace

Player::Player() {
    WhyUserDefault* store = WhyUserDefault::shared();
    if (!store->loadBool("playerInfo")) {
        store->saveBool("ismusic", true);
        store->saveBool("iseffect", true);
        store->saveBool("isOLDgame", true);
    }
    if (!loadsTablesLater) loadAllCSV();
}

void Player::loadAllCSV() {
    // File, then its category's place in clothingTables; glass (11) and scarf (13) have no file.
    static const std::pair<const char*, int> files[] = {
        {"under.csv", 0}, {"coat.csv", 1},  {"cloth.csv", 2},   {"trouser.csv", 3}, {"dress.csv", 4},
        {"sock.csv", 5},  {"shoe.csv", 6},  {"neck.csv", 7},    {"bag.csv", 9},     {"hand.csv", 8},
        {"ear.csv", 10},  {"head.csv", 12}, {"shadow.csv", 14}, {"brow.csv", 15},   {"caihui.csv", 16},
        {"eye.csv", 17},  {"face.csv", 18}, {"lip.csv", 19},    {"body.csv", 20},   {"hair.csv", 21},
    };
    boStoremodel.clothingTables.assign(22, Table());
    for (const auto& [file, category] : files) boStoremodel.clothingTables[category] = Loadcsv(file);
    initTask();
    hasTables_ = true;
}

void Player::initTask() {
    BoStoreModel& store = boStoremodel;
    const auto& files = eng::FileUtils::getInstance();
    store.noTaskTalkTable = loadTable(BoPoint::LB("csv/noTaskTalk.csv"), "number");
    eng::log("now string is %d", static_cast<int>(store.noTaskTalkTable.size()));
    store.feihuaTable = loadTable(BoPoint::LB("csv/feihua.csv"), "bg");
    eng::log("now string is %d", static_cast<int>(store.feihuaTable.size()));
    store.taskList = files.getValueVectorFromFile("data/taskplist.plist");
    store.searchMissions = files.getValueMapFromFile("data/SerchMissionPlist.plist");
    store.missions = files.getValueMapFromFile("data/MissionPlist.plist");
    store.bubblePositions = files.getValueVectorFromFile("data/bobulePosion.plist");
    store.missionBubbles = files.getValueMapFromFile("data/MissionBubblePlist.plist");

    CCSVParse parse(std::cin, ";");
    parse.openFile(BoPoint::LB("csv/renwu1.csv"));
    Table rows = parse.rows("phone");
    // The rows below are appended, unlike the tables above, which are assigned; without the clear
    // a second call would double them.
    store.phoneTaskTable.clear();
    for (size_t n = 0; n < rows.size(); ++n) {
        eng::log("nowarray size is %lu", static_cast<unsigned long>(BoPoint::split(parse.lines[n + 2], ",").size()));
        store.phoneTaskTable.emplace_back(toValueMap(rows[n]));
    }
}

void Player::newGameFile() {
    BoPlayerModel& p = boPlayermodel;
    p = BoPlayerModel();
    p.outfit = {{"punderwear", "4"}, {"pcoat", "0"},     {"pjacket", "6"}, {"ptrouser", "1"},  {"psuit", "0"},
                {"psock", "0"},      {"pshoe", "6"},     {"pneck", "0"},   {"phandLeft", "0"}, {"phandRight", "0"},
                {"pbagleft", "0"},   {"pbagRight", "0"}, {"pear", "0"},    {"pglass", "0"},    {"phead", "0"},
                {"pscarf", "0"},     {"pshadow", "1"},   {"pbrow", "1"},   {"pcolord", "0"},   {"peye", "1"},
                {"pface", "0"},      {"plip", "1"},      {"pbody", "0"},   {"phair", "1"}};
    p.ownedUnder = {"4"};
    p.ownedCoat = {"0"};
    p.ownedJacket = {"6"};
    p.ownedTrouser = {"1"};
    p.ownedSock = {"0"};
    p.ownedShoe = {"6"};
    p.ownedNeck = {"0"};
    p.ownedHand = {"0"};
    p.ownedBag = {"0"};
    p.ownedEar = {"0"};
    p.ownedGlass = {"0"};
    p.ownedHead = {"0"};
    p.ownedScarf = {"0"};
    p.ownedShadow = {"1"};
    p.ownedBrow = {"1"};
    p.ownedColored = {"1"};
    p.ownedEye = {"1"};
    p.ownedFace = {"0"};
    p.ownedLip = {"1"};
    p.ownedBody = {"0"};
    p.ownedHair = {"1"};
    p.ownedSuit = {"0"};
    p.name = M::kNewName;
    p.bloodType = M::kNewBloodType;
    p.starSign = M::kNewStarSign;
    p.level = 1;
    p.birthMonth = 1;
    p.birthDay = 1;
    p.gold = 20000;
    p.styleTotal = 9;
    p.energy = 12;
    p.maxEnergy = 12;
    p.spareInt2 = 5;
    p.shareRewardsLeft = 1;
    p.npcAffinity = {"0", "0", "0", "0", "0", "1"};
    p.packFlags = {{"cos", "0"}, {"swim", "0"}, {"uniform", "0"}};
    p.friendStates = TextList(6, "0");
    p.rankNumber = 2450;
    p.spareFlags = {"1", "0", "0", "0", "0", "0", "0"};
    p.firstTimeFlags = {{"fistbouble", "0"}, {"fisttyue", "0"}};
    initMission();
    p.spareFlag2 = 1;
}

// Sets 127 keys to "0" and leaves other keys alone. The M families cover slots 1 to 6 (24 plain
// keys and 48 bubble keys), the D families slots 2 to 6 (15 and 40).
void Player::initMission() {
    TextMap& state = boPlayermodel.missionState;
    auto put = [&state](const char* format, int a, int b = 0, const char* suffix = "") {
        char key[32];
        // Formats with a single %d ignore b, which printf allows. Slot 2, bubble 3 with suffix "n"
        // gives "MB2b3n".
        std::snprintf(key, sizeof key, format, a, b);
        state[std::string(key) + suffix] = "0";
    };
    for (const char* family : {"MBegan%d", "Mid%d", "Mmpower%d", "Mmpao%d"})
        for (int slot = 1; slot <= 6; ++slot) put(family, slot);
    for (const char* suffix : {"", "n"})
        for (int slot = 1; slot <= 6; ++slot)
            for (int bubble = 1; bubble <= 4; ++bubble) put("MB%db%d", slot, bubble, suffix);
    for (const char* family : {"DBegan%d", "DEnd%d", "Dmpower%d"})
        for (int slot = 2; slot <= 6; ++slot) put(family, slot);
    for (const char* suffix : {"", "n"})
        for (int slot = 2; slot <= 6; ++slot)
            for (int bubble = 1; bubble <= 4; ++bubble) put("DB%db%d", slot, bubble, suffix);
}

bool Player::saveProfile() {
    if (boPlayermodel.tutorialDone == 0) return true;
    WhyUserDefault* store = WhyUserDefault::shared();
    store->saveBool("playerInfo", true);
    std::string text = profileText(boPlayermodel);
    eng::logDetail("游戏的存档是%s", text.c_str());
    store->saveString(kProfileKey, text);
    const std::optional<size_t> written = store->write();
    if (!written) {
        eng::logError("游戏的存档失败");
        return false;
    }
    // One line a save: the whole profile in every line grew the log by kilobytes a minute.
    const std::string changed =
        storedModel ? ProfileSchema::changes(*storedModel, boPlayermodel) : std::string("a new profile");
    eng::log("save proflie: %zu bytes to %s, changed %s", *written, WhyUserDefault::kDefaultCategory,
             changed.empty() ? "nothing" : changed.c_str());
    storedModel = boPlayermodel;
    return true;
}

void Player::loadProfile() {
    std::string text = WhyUserDefault::shared()->loadString(kProfileKey);
    eng::logDetail("游戏的读档是%s", text.c_str());
    readProfileText(boPlayermodel, text);
    fixAndroidProfile();
    ProfileBounds::apply(boPlayermodel, BoPoint::getNowTime());
    // The figure never shows what a dress excludes (nor a saved coat): neither does the outfit,
    // so the scores, which the save does not all hold, count what she is seen to wear.
    if (WornOutfit::wear(boPlayermodel.outfit)) eng::log("loadProfile: the outfit drops what the figure does not show");
    StyleScores::recount(boPlayermodel, boStoremodel.clothingTables);
    if (!text.empty()) storedModel = boPlayermodel;
}

void Player::fixAndroidProfile() { repairProfile(boPlayermodel); }

void Player::addPower(int n) {
    BoPlayerModel& p = boPlayermodel;
    if (n < 0 && p.energy == p.maxEnergy) {
        p.energyTimerStart = BoPoint::getNowTime();
        eng::log("时间戳&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&");
    }
    p.energy = Saturating::add(p.energy, n);
    if (p.energy < 0) p.energy = 0;
}

std::string Player::profileText(const BoPlayerModel& model) {
    std::string text = "0";
    text.reserve(4096);
    // Tokens are written in list order but read by number, so the two agree only while the schema
    // lists its tokens ascending from 1 without gaps. The leading "0" fills position 0.
    for (const auto& field : ProfileSchema::fields())
        if (field.token > 0) text += ">" + tokenText(model, field);
    return text;
}

void Player::readProfileText(BoPlayerModel& model, const std::string& text) {
    model = BoPlayerModel();
    TextList tokens = split(text, ">");
    if (tokens.size() > 1) eng::log("%s", tokens[1].c_str());
    if (tokens.size() < static_cast<size_t>(ProfileSchema::kFirstOptionalToken))
        eng::logWarning("profile has only %zu tokens; the fields after them stay empty", tokens.size());
    // A field whose token lies past the end of the text keeps its default, which is how shorter
    // saves without the optional tokens load.
    for (const auto& field : ProfileSchema::fields())
        if (field.token > 0 && static_cast<size_t>(field.token) < tokens.size())
            readToken(model, field, tokens[field.token]);
}

void Player::repairProfile(BoPlayerModel& p) {
    DetectMap(p.outfit);
    DetectVector(p.doneTasks);
    DetectVector(p.taskFlags);
    DetectVectorSize(p.npcAffinity, 6);
    for (TextList* owned : {&p.ownedUnder, &p.ownedCoat,   &p.ownedJacket, &p.ownedTrouser, &p.ownedSock,  &p.ownedShoe,
                            &p.ownedNeck,  &p.ownedHand,   &p.ownedBag,    &p.ownedEar,     &p.ownedGlass, &p.ownedHead,
                            &p.ownedScarf, &p.ownedShadow, &p.ownedBrow,   &p.ownedColored, &p.ownedEye,   &p.ownedFace,
                            &p.ownedLip,   &p.ownedBody,   &p.ownedHair,   &p.ownedSuit})
        DetectVector(*owned);
    DetectMap(p.packFlags);
    DetectVectorSize(p.friendStates, 6);
    DetectVectorSize(p.spareFlags, 7);
    DetectVector(p.seenEvents);
    DetectMap(p.firstTimeFlags);
    DetectMap(p.missionState);
    DetectVector(p.phoneTasksInUse);
    for (TextList* drawn : {&p.drawnMissions1, &p.drawnMissions2, &p.drawnMissions3, &p.drawnMissions4,
                            &p.drawnMissions5, &p.drawnMissions6})
        DetectVector(*drawn);
}

// {"4", "7"} becomes "200,4,7" and an empty list "200".
std::string Player::saveVector(const TextList& list) {
    std::string text = kListHead;
    for (const auto& element : list) text += "," + elementText(element);
    return text;
}

std::string Player::saveMap(const TextMap& map) {
    std::string text = kListHead;
    for (const auto& [key, value] : map) {
        std::string cleanKey = withoutSeparators(key, kElementSeparators);
        if (cleanKey.empty()) {
            eng::logWarning("profile map key \"%s\" is empty without its separators; entry not saved", key.c_str());
            continue;
        }
        text += "," + cleanKey + "/" + elementText(value);
    }
    return text;
}

// Appends after the existing elements, from piece 1 on: "200,4,7" adds "4" and "7".
void Player::loadVector(TextList& list, const std::string& text) {
    TextList pieces = split(text, ",");
    for (size_t n = 1; n < pieces.size(); ++n) list.push_back(pieces[n]);
}

void Player::loadMap(TextMap& map, const std::string& text) {
    TextList pieces = split(text, ",");
    for (size_t n = 1; n < pieces.size(); ++n) {
        TextList pair = split(pieces[n], "/");
        // "swim/" and "swim" both give a single piece, since split drops the empty value. Reading
        // pair[1] would then run past the end.
        if (pair.size() < 2) {
            eng::logWarning("profile map entry \"%s\" has no value; skipped", pieces[n].c_str());
            continue;
        }
        map[pair[0]] = pair[1];
    }
}

TextList Player::split(const std::string& text, const std::string& set) {
    TextList pieces;
    size_t position = 0;
    while ((position = text.find_first_not_of(set, position)) != std::string::npos) {
        // With no further separator find_first_of gives npos, and the minimum turns it into the
        // text's end. ">a>>b" yields "a" and "b".
        size_t end = std::min(text.find_first_of(set, position), text.size());
        pieces.push_back(text.substr(position, end - position));
        position = end;
    }
    return pieces;
}

void Player::DetectVector(TextList& list) {
    std::unordered_set<std::string> seen;
    TextList unique;
    for (auto& element : list)
        if (seen.insert(element).second) unique.push_back(std::move(element));
    list = std::move(unique);
}

void Player::DetectVectorSize(TextList& list, size_t n) {
    // Shorter lists are not padded, so code reading a position must still check the size.
    if (list.size() > n) list.resize(n);
}

void Player::DetectMap(TextMap& map) { map = TextMap(map.begin(), map.end()); }

Table Player::Loadcsv(const std::string& name) { return loadTable(BoPoint::LB("csv/" + name), "number"); }

Table Player::loadTable(const std::string& file, const std::string& keyWord) {
    CCSVParse parse(std::cin, ";");
    parse.openFile(file);
    return parse.rows(keyWord);
}
