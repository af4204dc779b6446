#include "ContentChecker.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "core/BoPoint.h"
#include "core/CCSVParse.h"
#include "core/GameAudio.h"
#include "eng/FileUtils.h"
#include "eng/ImageIO.h"
#include "eng/Log.h"
#include "story/GoOutLaye.h"

namespace fs = std::filesystem;

namespace {

struct Category {
    const char* table;     // file in csv/
    const char* picture;   // picture prefix
    const char* suffixes;  // pictures per item: "" one, "ab" front and back, "s" a close-up too
    const char* icon;      // list icon prefix, empty without a list
    const char* atlas;
};

const Category kCategories[] = {
    {"under.csv", "under", "", "undericon_", "TUnder_default"},
    {"coat.csv", "coat", "", "", ""},
    {"cloth.csv", "cloth", "", "clothicon_", "TShangyi_default"},
    {"trouser.csv", "trouser", "", "trousericon_", "TTrouser_default"},
    {"dress.csv", "dress", "ab", "dressicon_", "TDress_default"},
    {"sock.csv", "sock", "", "sockicon_", "TSock_default"},
    {"shoe.csv", "shoe", "", "shoeicon_", "TShoe_default"},
    {"neck.csv", "neck", "", "neckicon_", "Tshinpin_default"},
    {"bag.csv", "bag", "", "bagicon_", "Tshinpin_default"},
    {"hand.csv", "hand", "", "handicon_", "Tshinpin_default"},
    {"ear.csv", "ear", "", "earicon_", "Tshinpin_default"},
    {"head.csv", "head", "ab", "headicon_", "Tshinpin_default"},
    {"shadow.csv", "shadow", "s", "shadowicon_", "TShadow_default"},
    {"brow.csv", "brow", "s", "browicon_", "TBrow_default"},
    {"caihui.csv", "caihui", "s", "caihuiicon_", "TColored_default"},
    {"eye.csv", "eye", "s", "eyeicon_", "TEye_default"},
    {"face.csv", "face", "s", "faceicon_", "TFace_default"},
    {"lip.csv", "lip", "s", "lipicon_", "TLip_default"},
    {"body.csv", "body", "", "bodyicon_", "Tshinpin_default"},
    {"hair.csv", "hair", "abs", "hairicon_", "THair_default"},
};

// Events the game starts by their number: the guided opening, the map's place stories, work
// shifts and their endings.
const char* kFixedEvents[] = {"1",   "2",   "3",   "4",   "5",    "6",    "7",    "8",    "9",   "200",
                              "300", "400", "401", "500", "600",  "801",  "1001", "1101", "426", "427",
                              "802", "803", "902", "903", "1002", "1003", "1102", "1103"};

// Items the game hands out itself: the opening's gift, the old-store compensation packs, the
// gift-box notice, the sign-in board and the friends' gifts, as (table, number).
std::vector<std::pair<std::string, int>> givenItems() {
    std::vector<std::pair<std::string, int>> items = {{"dress.csv", 78},
                                                      {"shoe.csv", 83},
                                                      {"hand.csv", 35},
                                                      // the sign-in board's items
                                                      {"eye.csv", 13},
                                                      {"hair.csv", 3},
                                                      {"dress.csv", 70},
                                                      {"neck.csv", 1},
                                                      {"shoe.csv", 5},
                                                      {"body.csv", 7},
                                                      {"dress.csv", 76}};
    for (int n = 101; n <= 110; ++n) items.push_back({"dress.csv", n});
    for (int n = 301; n <= 310; ++n) items.push_back({"dress.csv", n});
    for (int n = 401; n <= 407; ++n) items.push_back({"dress.csv", n});
    const char* gifts[] = {
        "hair.csv 10",    "bag.csv 39",    "sock.csv 11",  "hand.csv 20",    "cloth.csv 58", "trouser.csv 38",
        "trouser.csv 58", "cloth.csv 7",   "shoe.csv 50",  "dress.csv 1",    "shoe.csv 11",  "neck.csv 9",
        "hair.csv 28",    "hand.csv 24",   "bag.csv 7",    "ear.csv 28",     "head.csv 6",   "ear.csv 5",
        "hand.csv 36",    "dress.csv 58",  "bag.csv 31",   "hair.csv 47",    "lip.csv 3",    "neck.csv 17",
        "head.csv 1",     "hand.csv 29",   "bag.csv 36",   "ear.csv 30",     "sock.csv 10",  "dress.csv 42",
        "hair.csv 4",     "hand.csv 11",   "ear.csv 4",    "body.csv 20",    "body.csv 13",  "sock.csv 27",
        "shoe.csv 38",    "caihui.csv 11", "body.csv 26",  "coat.csv 2",     "shoe.csv 58",  "trouser.csv 53",
        "bag.csv 1",      "hand.csv 4",    "shadow.csv 3", "trouser.csv 61", "brow.csv 11",  "neck.csv 7",
        "bag.csv 22",     "shadow.csv 9",  "hand.csv 28",  "dress.csv 39"};
    for (const char* g : gifts) {
        std::string s(g);
        items.push_back({s.substr(0, s.find(' ')), std::atoi(s.c_str() + s.find(' ') + 1)});
    }
    return items;
}

const std::set<std::string> kCommands = {"scene", "energy", "coins",  "popular", "heart", "music",
                                         "emote", "move",   "in",     "out",     "say",   "word",
                                         "cgin",  "cgout",  "reward", "choose",  "fin"};

// Takes any char, including the negative ones that bytes of Chinese text can be, for which
// std::isdigit has no defined result.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Scanned by hand: a regular expression recurses once per character and a long enough number
// overflows the stack.
bool isNumber(const std::string& s) {
    // 1 past a minus sign, otherwise 0. The size must exceed it, so neither "" nor "-" counts as a
    // number.
    size_t start = !s.empty() && s[0] == '-';
    return s.size() > start && std::all_of(s.begin() + start, s.end(), isDigit);
}

// Width and height from a PNG's header; 0 x 0 when it is not a PNG.
std::pair<int, int> pngSize(const fs::path& file) {
    // A PNG opens with an 8-byte signature, then the length and type of its first chunk, so the
    // width is at byte 16 and the height at byte 20. A file shorter than these 24 bytes fails the
    // read and gives 0 x 0, as does one that cannot be opened.
    std::ifstream in(file, std::ios::binary);
    unsigned char h[24] = {};
    in.read(reinterpret_cast<char*>(h), 24);
    if (!in || h[1] != 'P' || h[2] != 'N' || h[3] != 'G') return {0, 0};
    // Most significant byte first: 0, 0, 2, 0 is 2 * 256 = 512.
    auto be = [&](int at) { return (h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3]; };
    return {be(16), be(20)};
}

// Every whole number in the text, in order; nothing at all when one does not fit an int, so that
// the caller's shape check reports it.
std::vector<long long> numbersIn(const std::string& text) {
    // "{{2,3},{40,50}}" gives 2, 3, 40, 50. Anything that is not a digit separates, even a decimal
    // point: "1.5" gives 1 and 5, which a caller notices by the count. The values are held as long
    // long so that callers can add two of them without overflow.
    std::vector<long long> out;
    for (size_t at = 0; at < text.size();) {
        // A minus counts as a sign only right before a digit; elsewhere it is skipped like other
        // punctuation.
        bool negative = text[at] == '-' && at + 1 < text.size() && isDigit(text[at + 1]);
        if (!negative && !isDigit(text[at])) {
            ++at;
            continue;
        }
        // Steps over the sign. Without this the digit scan would stop on the minus at once, end
        // would equal at, and the outer loop would never move on.
        size_t end = at + negative;
        while (end < text.size() && isDigit(text[end])) ++end;
        std::string digits = text.substr(at, end - at);
        // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would
        // make a good number look too large.
        errno = 0;
        long long value = std::strtoll(digits.c_str(), nullptr, 10);
        if (errno == ERANGE || value < INT_MIN || value > INT_MAX) return {};
        out.push_back(value);
        at = end;
    }
    return out;
}

// Strips line breaks and spaces from the front only, for cells whose text starts on a new line. A
// blank at the end stays, and isNumber then refuses the text.
std::string trimmed(std::string s) {
    while (!s.empty() && (s.front() == '\n' || s.front() == ' ')) s.erase(s.begin());
    return s;
}

}  // namespace

// The pack is recognised by .artgen-frames, the list that checkAtlases reads back. With the error
// code a path that cannot be looked at gives false instead of an exception.
bool ContentChecker::isDrawnPack(const fs::path& dataDir) {
    std::error_code ec;
    return fs::is_regular_file(dataDir / ".artgen-frames", ec);
}

std::vector<std::string> ContentChecker::run() {
    problems.clear();
    checkPicturesDecode();
    checkSounds();
    checkAtlases();
    checkClothing();
    checkGivenItems();
    checkEventReferences();
    checkMissionPlaces();
    checkScripts();
    checkMiniGamePictures();
    for (const char* picture : {"player.png", "eyeclosed.png", "playerFace.png"})
        needPicture("pictures", picture, "the heroine");
    return problems;
}

// The name is relative to the pack's root. A directory of that name does not count, and a lookup
// error reads as missing.
bool ContentChecker::exists(const std::string& name) const {
    std::error_code ec;
    return fs::is_regular_file(dir / name, ec);
}

// The first argument is the file the problem is listed under, not where the picture is looked for;
// pictures are looked up from the pack's root.
void ContentChecker::needPicture(const std::string& file, const std::string& picture, const std::string& where) {
    if (!exists(picture)) problem(file, where + " names the picture " + picture + ", which is missing");
}

void ContentChecker::needFrame(const std::string& atlas, const std::string& frame, const std::string& file,
                               const std::string& where) {
    if (!atlasFrames[atlas].count(frame))
        problem(file, where + " needs the frame " + frame + " in " + atlas + ".plist");
}

// A missing or unreadable table comes back empty, so the callers' loops simply have nothing to do.
// Rows map column names to text, and a column may be absent, which is why callers test count()
// before at().
Table ContentChecker::table(const std::string& file, const std::string& keyWord) {
    CCSVParse parse(std::cin, ";");
    if (!exists(file) || !parse.openFile((dir / file).string())) return {};  // the pack checker reports it
    return parse.rows(keyWord);
}

// A picture that is there but does not decode (cut short, another format) leaves a scene without
// its buttons while everything else passes.
void ContentChecker::checkPicturesDecode() {
    std::error_code ec;
    std::vector<fs::path> pictures;
    for (fs::recursive_directory_iterator it(dir, ec), end; it != end; it.increment(ec)) {
        const std::string extension = it->path().extension().string();
        if (it->is_regular_file(ec) && (extension == ".png" || extension == ".jpg")) pictures.push_back(it->path());
    }
    std::sort(pictures.begin(), pictures.end());
    for (const fs::path& picture : pictures) {
        const std::string name = fs::relative(picture, dir, ec).string();
        eng::LogCapture::start();
        const eng::PixelImage image = eng::ImageIO::loadImage(picture.string());
        eng::LogCapture::stop();
        if (image.width > 0) continue;
        const auto& lines = eng::LogCapture::lines();
        problem(name, "does not decode" + (lines.empty() ? std::string() : ": " + lines.back()));
    }
}

// Every music and effect the game plays by number is preloaded at start.
void ContentChecker::checkSounds() {
    std::vector<std::string> sounds;
    for (int n = 1; n <= GameAudio::kMusicCount; ++n) sounds.push_back(GameAudio::musicFile(n));
    for (int n = 1; n <= GameAudio::kSoundCount; ++n) sounds.push_back(GameAudio::soundFile(n));
    for (const std::string& sound : sounds) {
        std::ifstream in(dir / sound, std::ios::binary);
        char head[3] = {};
        in.read(head, 3);
        const bool tagged = in && std::string(head, 3) == "ID3";
        const bool framed =
            in && static_cast<unsigned char>(head[0]) == 0xFF && (static_cast<unsigned char>(head[1]) & 0xE0) == 0xE0;
        if (!exists(sound))
            problem(sound, "missing; the game plays it");
        else if (!tagged && !framed)
            problem(sound, "is not an MP3 file");
    }
}

void ContentChecker::checkAtlases() {
    std::error_code ec;
    std::map<std::string, std::set<std::string>> promised;
    std::ifstream list(dir / ".artgen-frames");
    for (std::string line; std::getline(list, line);) {
        auto tab = line.find('\t');
        if (tab != std::string::npos) promised[line.substr(0, tab)].insert(line.substr(tab + 1));
    }
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (entry.path().extension() != ".plist") continue;
        checkAtlas(entry.path().stem().string());
    }
    for (const auto& [atlas, frames] : promised)
        for (const auto& frame : frames)
            if (!atlasFrames[atlas].count(frame))
                problem(atlas + ".plist", "lacks the frame " + frame + " its recipes draw");
}

void ContentChecker::checkAtlas(const std::string& atlas) {
    const std::string file = atlas + ".plist";
    // The capture has to surround the load: what the reader logs about a malformed file is then
    // reported as a problem of this atlas.
    eng::LogCapture::start();
    const eng::ValueMap root = eng::FileUtils::getInstance().getValueMapFromFile((dir / file).string());
    eng::LogCapture::stop();
    for (const auto& line : eng::LogCapture::lines()) problem(file, line);
    // One branch is a temporary, so the whole expression is one too; binding it to a const
    // reference keeps it alive to the end of the function.
    const eng::ValueMap& meta = root.count("metadata") ? root.at("metadata").asValueMap() : eng::ValueMap();
    const std::string texture = meta.count("textureFileName") ? meta.at("textureFileName").asString() : "";
    auto [width, height] = pngSize(dir / texture);
    if (texture.empty() || width == 0) {
        problem(file, "its texture \"" + texture + "\" is missing or not a PNG");
        // Frames cannot be measured without the picture's size. None are recorded then, so items
        // that need this atlas are reported too.
        return;
    }
    // Text that does not hold exactly two numbers fails in the same way as a wrong size. The
    // frames are still checked afterwards, against the PNG's real size.
    const auto size = numbersIn(meta.count("size") ? meta.at("size").asString() : "");
    if (size.size() != 2 || size[0] != width || size[1] != height)
        problem(file, "metadata size does not match " + texture);
    if (!root.count("frames")) problem(file, "has no frames");
    for (const auto& [name, frame] : root.count("frames") ? root.at("frames").asValueMap() : eng::ValueMap()) {
        // The four numbers are x, y, width and height. In a picture 256 wide, x 200 with width 56
        // just fits, and width 57 is reported.
        const auto rect = numbersIn(frame.asValueMap().count("frame") ? frame.asValueMap().at("frame").asString() : "");
        if (rect.size() != 4 || rect[0] < 0 || rect[1] < 0 || rect[0] + rect[2] > width || rect[1] + rect[3] > height)
            problem(file, "frame " + name + " lies outside " + texture);
        // Recorded even when it lies outside, so that one bad frame is not reported again as
        // missing by needFrame.
        atlasFrames[atlas].insert(name);
    }
}

void ContentChecker::checkClothing() {
    for (const auto& c : kCategories) {
        const std::string file = std::string("csv/") + c.table;
        Table rows = table(file, "number");
        for (const auto& row : rows) {
            const std::string n = row.count("number") ? row.at("number") : "0";
            const std::string where = "item " + n;
            const std::string base = std::string(c.picture) + "_" + n;
            const std::string suffixes = c.suffixes;
            if (suffixes.find('a') != std::string::npos) {
                needPicture(file, base + "_a.png", where);
                needPicture(file, base + "_b.png", where);
            } else {
                needPicture(file, base + ".png", where);
            }
            if (suffixes.find('s') != std::string::npos) needPicture(file, base + "s.png", where);
            if (*c.icon) needFrame(c.atlas, std::string(c.icon) + n + ".png", file, where);
        }
        clothing[c.table] = std::move(rows);
    }
    // Trousers over a dress put the back picture of under 1 on.
    needPicture("csv/under.csv", "under_1_b.png", "the default under");
}

void ContentChecker::checkGivenItems() {
    for (const auto& [file, number] : givenItems()) {
        bool found = false;
        for (const auto& row : clothing[file])
            found = found || (row.count("number") && row.at("number") == std::to_string(number));
        if (!found) problem("csv/" + file, "has no item " + std::to_string(number) + ", which the game hands out");
    }
}

void ContentChecker::needEvent(const std::string& id, const std::string& file, const std::string& where) {
    if (!isNumber(id) || std::atoi(id.c_str()) <= 0) {
        problem(file, where + ": \"" + id + "\" is not an event number");
        return;
    }
    if (!exists("csv/" + id + ".csv"))
        problem(file, where + " names event " + id + ", whose script csv/" + id + ".csv is missing");
}

void ContentChecker::checkEventReferences() {
    for (const char* id : kFixedEvents) needEvent(id, "csv", "the game");
    for (const auto& row : table("csv/feihua.csv", "bg")) {
        const std::string where = "place " + (row.count("bg") ? row.at("bg") : std::string("?"));
        needEvent(trimmed(row.count("event0") ? row.at("event0") : ""), "csv/feihua.csv", where);
        for (const auto& id : BoPoint::split(row.count("event1") ? row.at("event1") : "", "|"))
            needEvent(trimmed(id), "csv/feihua.csv", where);
    }
    for (const auto& row : table("csv/noTaskTalk.csv", "number")) {
        const std::string where = "friend " + (row.count("npc") ? row.at("npc") : std::string("?"));
        for (const char* column : {"csv1", "csv2", "csv3"})
            for (const auto& id : BoPoint::split(row.count(column) ? trimmed(row.at(column)) : "", "|"))
                needEvent(trimmed(id), "csv/noTaskTalk.csv", where);
        needPicture("csv/noTaskTalk.csv", "bg_" + (row.count("number") ? row.at("number") : "0") + ".jpg", where);
    }
    for (const auto& row : table("csv/renwu1.csv", "phone")) {
        const std::string phone = row.count("phone") ? row.at("phone") : "";
        needEvent(phone, "csv/renwu1.csv", "phone task " + phone);
        needEvent(trimmed(row.count("condition") ? row.at("condition") : ""), "csv/renwu1.csv",
                  "phone task " + phone + "'s condition");
    }
    const auto& files = eng::FileUtils::getInstance();
    const eng::ValueMap missions = exists("data/MissionPlist.plist")
                                       ? files.getValueMapFromFile((dir / "data/MissionPlist.plist").string())
                                       : eng::ValueMap();
    for (const auto& [id, mission] : missions) {
        needEvent(id, "data/MissionPlist.plist", "mission " + id);
        const auto& m = mission.asValueMap();
        if (m.count("bg"))
            needPicture("data/MissionPlist.plist", "bg_" + m.at("bg").asString() + ".jpg", "mission " + id);
    }
    const eng::ValueMap search = exists("data/SerchMissionPlist.plist")
                                     ? files.getValueMapFromFile((dir / "data/SerchMissionPlist.plist").string())
                                     : eng::ValueMap();
    for (const auto& [place, events] : search)
        for (const auto& [id, level] : events.asValueMap())
            if (!missions.count(id))
                problem("data/SerchMissionPlist.plist",
                        "place " + place + " offers mission " + id + ", which data/MissionPlist.plist lacks");
}

std::vector<std::string> ContentChecker::sceneBackgrounds(int eventId) {
    std::vector<std::string> backgrounds;
    CCSVParse parse(std::cin, ";");
    const std::string file = "csv/" + std::to_string(eventId) + ".csv";
    if (!exists(file) || !parse.openFile((dir / file).string())) return backgrounds;  // reported elsewhere
    for (const std::string& line : parse.lines) {
        const TextList cols = BoPoint::split(line, ",");
        if (cols.size() > 4 && cols[1] == "scene") backgrounds.push_back(cols[4]);
    }
    return backgrounds;
}

void ContentChecker::checkMissionPlaces() {
    const std::string listFile = "data/SerchMissionPlist.plist", missionFile = "data/MissionPlist.plist";
    const auto& files = eng::FileUtils::getInstance();
    const eng::ValueMap search =
        exists(listFile) ? files.getValueMapFromFile((dir / listFile).string()) : eng::ValueMap();
    const eng::ValueMap missions =
        exists(missionFile) ? files.getValueMapFromFile((dir / missionFile).string()) : eng::ValueMap();
    std::map<int, std::string> placeBackground;
    for (int place = 1; place <= GoOutLaye::kPlaceCount; ++place)
        for (int story : GoOutLaye::storyEventsAt(place))
            for (const std::string& bg : sceneBackgrounds(story)) {
                auto [known, fresh] = placeBackground.emplace(place, bg);
                if (!fresh && known->second != bg)
                    problem("csv/" + std::to_string(story) + ".csv",
                            "place " + std::to_string(place) + "'s story shows bg_" + bg +
                                ".jpg, its other stories bg_" + known->second + ".jpg");
            }
    // Where `who` is sent to place `place`: each of its missions must show the place's background.
    const auto checkPlace = [&](int place, const std::string& file, const std::string& who) {
        const auto list = search.find(std::to_string(place));
        if (list == search.end() || list->second.getType() != eng::Value::Type::MAP ||
            list->second.asValueMap().empty()) {
            problem(file, who + " sends her to place " + std::to_string(place) + ", which offers no mission");
            return;
        }
        const auto background = placeBackground.find(place);
        if (background == placeBackground.end()) return;  // a place without a story has no background to keep
        const std::string want = "bg_" + background->second + ".jpg";
        for (const auto& [id, level] : list->second.asValueMap()) {
            const auto mission = missions.find(id);
            if (mission == missions.end() || mission->second.getType() != eng::Value::Type::MAP)
                continue;  // reported elsewhere
            const eng::ValueMap& record = mission->second.asValueMap();
            const std::string shown = "bg_" + (record.count("bg") ? record.at("bg").asString() : "?") + ".jpg";
            if (shown != want)
                problem(file, who + " plays mission " + id + " on " + shown + ", not the place's " + want);
            for (const std::string& bg : sceneBackgrounds(BoPoint::toInt(id)))
                if ("bg_" + bg + ".jpg" != want)
                    problem(file, who + " plays mission " + id + ", whose story shows bg_" + bg +
                                      ".jpg, not the place's " + want);
        }
    };
    for (int place = 1; place <= GoOutLaye::kPlaceCount; ++place)
        if (search.count(std::to_string(place))) checkPlace(place, listFile, "place " + std::to_string(place));
    for (const auto& row : table("csv/renwu1.csv", "phone")) {
        const std::string phone = row.count("phone") ? row.at("phone") : "";
        const int place = BoPoint::toInt(row.count("place") ? row.at("place") : "") - 1;
        const std::string who = "phone task " + phone + " (" + (row.count("word") ? row.at("word") : "") + ")";
        if (place < 1 || place > GoOutLaye::kPlaceCount)
            problem("csv/renwu1.csv", who + " names no place of the map");
        else
            checkPlace(place, "csv/renwu1.csv", who);
    }
}

void ContentChecker::checkMiniGamePictures() {
    const auto& files = eng::FileUtils::getInstance();
    const std::string adventure = "data/writingGame.plist", puzzles = "data/pazz.plist";
    const eng::ValueVector nodes =
        exists(adventure) ? files.getValueVectorFromFile((dir / adventure).string()) : eng::ValueVector();
    for (size_t n = 0; n < nodes.size(); ++n) {
        const eng::ValueMap& node = nodes[n].asValueMap();
        const std::string where = "node " + std::to_string(n);
        if (node.count("bg")) needPicture(adventure, "bg_" + node.at("bg").asString() + ".jpg", where);
        for (const char* slot : {"position1", "position2", "position3"})
            if (node.count(slot) && node.at(slot).asInt() != 0)
                needPicture(adventure, "adventure_" + node.at(slot).asString() + ".png", where);
    }
    const eng::ValueVector pictures =
        exists(puzzles) ? files.getValueVectorFromFile((dir / puzzles).string()) : eng::ValueVector();
    for (const auto& entry : pictures) {
        const eng::ValueMap& picture = entry.asValueMap();
        if (!picture.count("ID")) continue;  // the pack checker reports it
        const std::string id = picture.at("ID").asString(), where = "picture " + id;
        needPicture(puzzles, "picture" + id + ".png", where);
        for (int tile = 1; tile <= 9; ++tile)
            needPicture(puzzles, "picture" + id + "_" + std::to_string(tile) + ".png", where);
    }
}

void ContentChecker::checkScripts() {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir / "csv", ec)) {
        const std::string stem = entry.path().stem().string();
        if (entry.path().extension() == ".csv" && isNumber(stem))
            checkScript("csv/" + entry.path().filename().string());
    }
}

void ContentChecker::checkScript(const std::string& file) {
    CCSVParse parse(std::cin, ";");
    if (!parse.openFile((dir / file).string())) return;  // the pack checker reports it
    // Counts the header row as well, since jumps are measured against the lines of the file.
    const size_t rowCount = parse.lines.size();
    // The friend brought on by the latest "in" row, carried from row to row in file order; jumps
    // are not followed.
    int npcOnStage = 0;
    bool ends = false;
    for (size_t i = 0; i < rowCount; ++i) {
        // Padding to eight columns lets checkRow read up to c[7] without testing the length. Short
        // rows then fail by content, as empty cells.
        TextList cols = BoPoint::split(parse.lines[i], ",");
        while (cols.size() < 8) cols.push_back("");
        if (i == 0 && cols[1] == "command") continue;  // a header row costs half a second and is harmless
        checkRow(file, i + 1, cols, rowCount, npcOnStage);
        ends = ends || cols[1] == "fin";
    }
    if (!ends) problem(file, "has no \"fin\" row, so the event never ends");
}

void ContentChecker::checkRow(const std::string& file, size_t row, const TextList& c, size_t rowCount,
                              int& npcOnStage) {
    const std::string where = "row " + std::to_string(row);
    const std::string& command = c[1];
    if (!kCommands.count(command)) {
        problem(file, where + ": unknown command \"" + command + "\"");
        return;
    }
    if (!c[2].empty() && (!isNumber(c[2]) || std::atoi(c[2].c_str()) > int(rowCount)))
        problem(file, where + ": jump \"" + c[2] + "\" is not a row of the script");
    if (command == "scene") needPicture(file, "bg_" + c[4] + ".jpg", where);
    if (command == "cgin") needPicture(file, "cg_" + c[4] + ".png", where);
    if ((command == "energy" || command == "coins" || command == "popular") && !isNumber(c[4]))
        problem(file, where + ": " + command + " needs an amount");
    if (command == "music" && (std::atoi(c[4].c_str()) < 1 || std::atoi(c[4].c_str()) > 9))
        problem(file, where + ": music \"" + c[4] + "\" is not 1 to 9");
    if (command == "heart") {
        const TextList parts = BoPoint::split(c[4], "|");
        if (parts.size() != 2 || !isNumber(parts[0]) || std::atoi(parts[1].c_str()) < 2 ||
            std::atoi(parts[1].c_str()) > 7)
            problem(file, where + ": heart needs amount|friend (2 to 7)");
    }
    if (command == "in" && std::atoi(c[5].c_str()) != 1) {
        npcOnStage = std::atoi(c[5].c_str());
        needPicture(file, "npc_" + std::to_string(npcOnStage) + ".png", where);
        if (std::atoi(c[6].c_str()) >= 2)
            needPicture(file, "npc_" + c[5] + "_" + std::to_string(std::atoi(c[6].c_str())) + ".png", where);
    }
    if (command == "in" && c[7] != "left" && c[7] != "right" && c[7] != "center")
        problem(file, where + ": place \"" + c[7] + "\" is not left, right or center");
    if (command == "emote" && c[4] == "right" && std::atoi(c[5].c_str()) >= 2) {
        if (npcOnStage == 0)
            problem(file, where + ": an expression with no friend on stage");
        else
            needPicture(file,
                        "npc_" + std::to_string(npcOnStage) + "_" + std::to_string(std::atoi(c[5].c_str())) + ".png",
                        where);
    }
    if (command == "say") {
        if (c[5].empty()) problem(file, where + ": say with nothing to say");
        if (c[4] != "aside" && std::atoi(c[4].c_str()) >= 8) needPicture(file, "npc_" + c[4] + ".png", where);
    }
    if (command == "word" && c[4].empty()) problem(file, where + ": word with no text");
    if (command == "choose") {
        int buttons = 0;
        for (int k = 4; k <= 6; ++k) {
            if (c[k].empty()) continue;
            const TextList parts = BoPoint::split(c[k], "||");
            if (parts.size() != 3) continue;  // shown as an invisible button
            ++buttons;
            if (!isNumber(parts[2]) || std::atoi(parts[2].c_str()) < 1 || std::atoi(parts[2].c_str()) > int(rowCount))
                problem(file,
                        where + ": choice \"" + parts[1] + "\" jumps to \"" + parts[2] + "\", not a row of the script");
        }
        if (buttons == 0) problem(file, where + ": choose offers no choice");
    }
}
