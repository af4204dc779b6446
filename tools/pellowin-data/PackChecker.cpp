#include "PackChecker.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <set>

#include "core/BoPoint.h"
#include "core/TaskFlags.h"
#include "eng/FileUtils.h"
#include "eng/Log.h"
#include "home/StateLayer.h"
#include "minigames/GameAdventure.h"

namespace fs = std::filesystem;

namespace {
// A zero-based node index, so the adventure needs at least kAdventureEnd + 1 nodes. Checks on
// answers and the walk through the story both stop at this node.
constexpr size_t kAdventureEnd = GameAdventure::kEndNode;
const std::vector<std::string> kStyles = {"noble", "sexy", "art", "sports", "fashion", "leisure"};

std::vector<std::string> withSuffix(const std::vector<std::string>& names, const std::string& suffix) {
    std::vector<std::string> out;
    for (const auto& name : names) out.push_back(name + suffix);
    return out;
}

// Accepts one leading minus and at least one digit: "-5" passes, while "", "-" and "+5" fail. The
// size of the number is not tested, so a text too long for an int passes too.
bool isIntegerText(const std::string& text) {
    size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
    return text.size() > start && text.find_first_not_of("0123456789", start) == std::string::npos;
}

// A property list may hold a number as an integer or as a string of digits; both count.
bool isInteger(const eng::Value& value) {
    return value.getType() == eng::Value::Type::INTEGER ||
           (value.getType() == eng::Value::Type::STRING && isIntegerText(value.asString()));
}

std::string inQuotes(const std::string& text) { return "\"" + text + "\""; }
}  // namespace

std::vector<std::string> PackChecker::run() {
    problems.clear();
    tables = lists = 0;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        problem(dir.string(), "not a folder");
        return problems;
    }
    checkEveryTableDecodes();
    checkClothingTables();
    checkTable({"csv/noTaskTalk.csv", "number", [] {
                    std::vector<std::string> c = {"npc", "number", "add", "csv1", "csv2", "csv3"};
                    for (const auto& s : {"2", "3"})
                        for (const auto& name : withSuffix(kStyles, s)) c.push_back(name);
                    return c;
                }()});
    std::vector<std::string> chatter = {"bg", "event0", "event1"};
    chatter.insert(chatter.end(), kStyles.begin(), kStyles.end());
    checkTable({"csv/feihua.csv", "bg", chatter});
    checkTable({"csv/renwu1.csv", "phone", {"phone", "place", "word", "condition"}});
    checkFortuneTable();
    checkPropertyLists();
    return problems;
}

void PackChecker::problem(const std::string& file, const std::string& message) {
    problems.push_back(file + ": " + message);
}

std::optional<CCSVParse> PackChecker::openTable(const std::string& file) {
    std::error_code ec;
    if (!fs::is_regular_file(dir / file, ec)) {
        problem(file, "missing");
        return std::nullopt;
    }
    CCSVParse parse(std::cin, ";");
    if (!parse.openFile(path(file))) {
        problem(file, "does not decode with the data key");
        return std::nullopt;
    }
    // The game cuts lines at carriage returns only.
    for (size_t n = 0; n < parse.lines.size(); ++n)
        if (parse.lines[n].find('\n', 1) != std::string::npos) {
            problem(file, "line " + std::to_string(n + 1) +
                              " ends with a line feed alone; lines must end with CR LF, or the game reads the next"
                              " one as part of it");
            break;
        }
    return parse;
}

// Looks at the files present, so an absent table is reported by the check that names it. This is
// also the one place that counts tables, which keeps those opened again later from being counted
// twice.
void PackChecker::checkEveryTableDecodes() {
    std::error_code ec;
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(dir / "csv", ec))
        if (entry.path().extension() == ".csv") files.push_back("csv/" + entry.path().filename().string());
    // A folder that cannot be opened gives an empty loop; without this test it would look like a
    // folder with no tables.
    if (ec) problem("csv", "no table folder");
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        ++tables;
        auto parse = openTable(file);
        if (parse && parse->lines.size() < 2) problem(file, "has fewer than two lines (description and column names)");
    }
}

void PackChecker::checkTable(const TableSpec& table, Table* rowsOut) {
    auto parse = openTable(table.file);
    if (!parse) return;
    TextList names = parse->columnNames();
    std::set<std::string> stored;
    for (const auto& name : names) stored.insert(name.find(table.keyWord) != std::string::npos ? table.keyWord : name);
    for (const auto& column : table.columns) {
        if (stored.contains(column)) continue;
        if (!names.empty() && names[0] == "\n" + column)
            problem(table.file, "column " + inQuotes(column) +
                                    " is first, so it arrives with the line feed of the line end and is never found;"
                                    " put the key column " +
                                    inQuotes(table.keyWord) + " first");
        else
            problem(table.file, "has no column " + inQuotes(column));
    }
    Table rows = parse->rows(table.keyWord);
    if (rows.empty()) problem(table.file, "has no rows");
    for (size_t n = 0; n < rows.size(); ++n) {
        size_t values = BoPoint::split(parse->lines[n + 2], ",").size();
        if (values != names.size())
            problem(table.file, "row " + std::to_string(n + 1) + " has " + std::to_string(values) + " values for " +
                                    std::to_string(names.size()) + " columns");
    }
    if (rowsOut) *rowsOut = std::move(rows);
}

void PackChecker::checkClothingTables() {
    static const char* files[] = {"under",  "coat", "cloth", "trouser", "dress", "sock",   "shoe",
                                  "neck",   "bag",  "hand",  "ear",     "head",  "shadow", "brow",
                                  "caihui", "eye",  "face",  "lip",     "body",  "hair"};
    std::vector<std::string> columns = {"number", "name", "price", "level", "order", "total"};
    columns.insert(columns.end(), kStyles.begin(), kStyles.end());
    for (const char* name : files) {
        std::string file = std::string("csv/") + name + ".csv";
        Table rows;
        checkTable({file, "number", columns}, &rows);
        std::set<std::string> numbers;
        for (size_t n = 0; n < rows.size(); ++n) {
            std::string where = "row " + std::to_string(n + 1) + ": ";
            TableRow& row = rows[n];
            if (!numbers.insert(row["number"]).second)
                problem(file, where + "item number " + row["number"] + " repeats");
            const std::string& price = row["price"];
            if (price.empty() || price.find_first_not_of("0123456789") != std::string::npos)
                problem(file, where + "price " + inQuotes(price) + " is not decimal digits");
            if (!isIntegerText(row["level"]))
                problem(file, where + "level " + inQuotes(row["level"]) + " is not a number");
        }
    }
}

void PackChecker::checkFortuneTable() {
    const std::string file = "csv/fortune-telling.csv";
    auto parse = openTable(file);
    if (!parse) return;
    if (parse->lines.size() < 2) problem(file, "has no rows");
    for (size_t n = 1; n < parse->lines.size(); ++n)
        if (BoPoint::split(parse->lines[n], ",").size() < 3)
            problem(file, "line " + std::to_string(n) + " has fewer than three values (number, suit, text)");
}

bool PackChecker::readWithoutComplaint(const std::string& file, const std::function<void(const std::string&)>& read) {
    std::error_code ec;
    if (!fs::is_regular_file(dir / file, ec)) {
        problem(file, "missing");
        return false;
    }
    ++lists;
    eng::LogCapture::start();
    read(path(file));
    eng::LogCapture::stop();
    for (const auto& line : eng::LogCapture::lines()) problem(file, line);
    return eng::LogCapture::lines().empty();
}

std::optional<eng::ValueMap> PackChecker::readMap(const std::string& file) {
    eng::ValueMap map;
    if (!readWithoutComplaint(
            file, [&](const std::string& p) { map = eng::FileUtils::getInstance().getValueMapFromFile(p); }))
        return std::nullopt;
    return map;
}

std::optional<eng::ValueVector> PackChecker::readVector(const std::string& file) {
    eng::ValueVector vector;
    if (!readWithoutComplaint(
            file, [&](const std::string& p) { vector = eng::FileUtils::getInstance().getValueVectorFromFile(p); }))
        return std::nullopt;
    return vector;
}

void PackChecker::requireKeys(const eng::ValueMap& map, const std::vector<std::string>& keys, const std::string& file,
                              const std::string& where) {
    for (const auto& key : keys)
        if (!map.contains(key)) problem(file, where + " has no " + inQuotes(key));
}

// Gives at most one problem per key: either it is absent or it is not an integer. Keys passed here
// need not be passed to requireKeys as well, which would report an absence twice.
void PackChecker::requireIntegers(const eng::ValueMap& map, const std::vector<std::string>& keys,
                                  const std::string& file, const std::string& where) {
    for (const auto& key : keys) {
        auto it = map.find(key);
        if (it == map.end())
            problem(file, where + " has no " + inQuotes(key));
        else if (!isInteger(it->second))
            problem(file, where + ": " + inQuotes(key) + " is not an integer");
    }
}

void PackChecker::checkPropertyLists() {
    if (auto root = readMap("data/RBS.plist")) checkNotices(*root, "data/RBS.plist");
    if (auto root = readVector("data/taskplist.plist")) checkTaskList(*root, "data/taskplist.plist");
    if (auto root = readMap("data/SerchMissionPlist.plist")) checkMissionSearch(*root, "data/SerchMissionPlist.plist");
    // Read before the missions and kept, because the missions name bubbles by id.
    auto bubbles = readMap("data/MissionBubblePlist.plist");
    if (bubbles) checkBubbles(*bubbles, "data/MissionBubblePlist.plist");
    // If the bubble list could not be read, an empty map stands in for it. The missions are still
    // checked, but each bubble they name is then reported as absent too.
    if (auto root = readMap("data/MissionPlist.plist"))
        checkMissions(*root, bubbles.value_or(eng::ValueMap()), "data/MissionPlist.plist");
    if (auto root = readVector("data/bobulePosion.plist")) checkBubblePositions(*root, "data/bobulePosion.plist");
    if (auto root = readMap("data/Levelplist.plist")) checkLevels(*root, "data/Levelplist.plist");
    if (auto root = readVector("data/talks.plist")) checkTalks(*root, "data/talks.plist");
    if (auto root = readMap("data/rolling_raffle.plist")) checkRaffle(*root, "data/rolling_raffle.plist");
    if (auto root = readVector("data/pazz.plist")) checkPuzzles(*root, "data/pazz.plist");
    if (auto root = readVector("data/writingGame.plist")) checkAdventure(*root, "data/writingGame.plist");
}

// The story scripts show texts 11 to 16.
void PackChecker::checkNotices(const eng::ValueMap& root, const std::string& file) {
    auto it = root.find("ch");
    if (it == root.end() || it->second.getType() != eng::Value::Type::VECTOR) {
        problem(file, "has no array \"ch\"");
        return;
    }
    // Index 16 is the last text needed, and counting from 0 that takes 17 entries.
    if (it->second.asValueVector().size() < 17) problem(file, "\"ch\" holds fewer than 17 texts");
    for (const auto& text : it->second.asValueVector())
        if (text.getType() != eng::Value::Type::STRING) problem(file, "\"ch\" holds something other than a string");
}

void PackChecker::checkTaskList(const eng::ValueVector& root, const std::string& file) {
    for (size_t n = 0; n < root.size(); ++n) {
        std::string where = "entry " + std::to_string(n);
        requireIntegers(root[n].asValueMap(), {"ID", "Gold", "only"}, file, where);
        requireKeys(root[n].asValueMap(), {"Name", "Detail"}, file, where);
        checkTaskCanBeDone(root[n].asValueMap(), file);
    }
}

// A task the game never completes holds one of the list's few places for ever.
void PackChecker::checkTaskCanBeDone(const eng::ValueMap& task, const std::string& file) {
    if (!task.contains("ID") || !isInteger(task.at("ID"))) return;
    const int id = task.at("ID").asInt();
    const std::string name = task.contains("Name") ? " (" + task.at("Name").asString() + ")" : "";
    const std::string where = "task " + std::to_string(id) + name;
    if (!StateLayer::knowsTask(id)) {
        problem(file, where + " has no condition the game tests, so it is never done");
        return;
    }
    const std::vector<std::string> flags = StateLayer::flagsAwaited(id);
    if (flags.empty() || std::any_of(flags.begin(), flags.end(), TaskFlags::isSetByTheGame)) return;
    std::string awaited;
    for (const std::string& flag : flags) awaited += (awaited.empty() ? "" : " or ") + inQuotes(flag);
    problem(file, where + " waits for the task flag " + awaited + ", which nothing in the game sets");
}

// Two levels of dictionary: place to events, and event to level. Keys are texts and must look like
// integers, while the level may be an integer or a digit string. A place that is not a dictionary
// is reported and skipped, since it has no events to go through.
void PackChecker::checkMissionSearch(const eng::ValueMap& root, const std::string& file) {
    for (const auto& [place, events] : root) {
        if (!isIntegerText(place)) problem(file, "place " + inQuotes(place) + " is not a number");
        if (events.getType() != eng::Value::Type::MAP) {
            problem(file, "place " + place + " is not a dictionary of event levels");
            continue;
        }
        for (const auto& [event, level] : events.asValueMap())
            if (!isIntegerText(event) || !isInteger(level))
                problem(file, "place " + place + ": event " + inQuotes(event) + " needs an integer level");
    }
}

void PackChecker::checkMissions(const eng::ValueMap& root, const eng::ValueMap& bubbles, const std::string& file) {
    for (const auto& [id, mission] : root) {
        std::string where = "mission " + id;
        const eng::ValueMap& m = mission.asValueMap();
        requireIntegers(m,
                        {"bg", "time", "popular", "star2", "star3", "exp1", "exp2", "exp3", "gold1", "gold2", "gold3"},
                        file, where);
        requireKeys(m, {"word", "bubble"}, file, where);
        if (!m.contains("bubble")) continue;
        for (const auto& bubble : BoPoint::split(m.at("bubble").asString(), ","))
            if (!bubbles.contains(bubble))
                problem(file, where + ": bubble " + inQuotes(bubble) + " is not in data/MissionBubblePlist.plist");
    }
}

void PackChecker::checkBubblePositions(const eng::ValueVector& root, const std::string& file) {
    if (root.empty()) problem(file, "holds no positions");
    for (const auto& position : root) {
        // Exactly two integers are needed: "120|-40" passes, "120" has one part and "1.5|2" has a
        // part that is not an integer.
        TextList xy = BoPoint::split(position.asString(), "|");
        if (xy.size() != 2 || !isIntegerText(xy[0]) || !isIntegerText(xy[1]))
            problem(file, "position " + inQuotes(position.asString()) + " is not x|y");
    }
}

void PackChecker::checkBubbles(const eng::ValueMap& root, const std::string& file) {
    for (const auto& [id, bubble] : root) {
        requireIntegers(bubble.asValueMap(), {"power", "energy"}, file, "bubble " + id);
        requireKeys(bubble.asValueMap(), {"details"}, file, "bubble " + id);
    }
}

void PackChecker::checkLevels(const eng::ValueMap& root, const std::string& file) {
    std::optional<int> previous;  // the experience of the level before, when it is known
    for (int level = 1; level <= 60; ++level) {
        auto it = root.find(std::to_string(level));
        const eng::ValueVector* row = it == root.end() ? nullptr : &it->second.asValueVector();
        if (!row)
            problem(file, "has no level " + std::to_string(level));
        else if (row->size() < 4 || !std::all_of(row->begin(), row->begin() + 4, isInteger))
            problem(file, "level " + std::to_string(level) + " is not an array of four integers");
        std::optional<int> experience;
        if (row && !row->empty() && isInteger(row->front())) experience = row->front().asInt();
        // A level reached with no more experience than the one before comes with it, unearned.
        if (previous && experience && *experience <= *previous)
            problem(file, "level " + std::to_string(level) + " needs " + std::to_string(*experience) +
                              " experience, no more than level " + std::to_string(level - 1));
        previous = experience;
    }
}

void PackChecker::checkTalks(const eng::ValueVector& root, const std::string& file) {
    if (root.empty()) problem(file, "holds no talk lines");
    for (const auto& line : root)
        if (line.getType() != eng::Value::Type::STRING) problem(file, "holds something other than a string");
}

// Walks the keys in numeric order, since each range must exceed the one before it and the last
// must be 360. Ranges 90, 180, 360 pass; 90, 90, 360 report entry 1. An empty list fails on the
// final test, as previous is still 0.
void PackChecker::checkRaffle(const eng::ValueMap& root, const std::string& file) {
    int previous = 0;
    for (size_t n = 0; n < root.size(); ++n) {
        std::string key = std::to_string(n);
        // With n entries the keys must be exactly "0" to "n − 1", so a stray key such as "x" shows
        // up as a missing number. The return avoids judging the order and the final 360 on an
        // incomplete sequence.
        auto it = root.find(key);
        if (it == root.end()) {
            problem(file, "has no entry " + inQuotes(key) + " (keys must be 0 to n − 1)");
            return;
        }
        requireIntegers(it->second.asValueMap(), {"range", "ID"}, file, "entry " + key);
        // A missing range counts as 0, so the entry is reported for the absent key and again for
        // not increasing.
        int range = it->second.asValueMap().count("range") ? it->second.asValueMap().at("range").asInt() : 0;
        if (range <= previous) problem(file, "entry " + key + ": ranges must increase");
        previous = range;
    }
    if (previous != 360) problem(file, "the last range must be 360");
}

void PackChecker::checkPuzzles(const eng::ValueVector& root, const std::string& file) {
    if (root.size() < 13) problem(file, "holds fewer than 13 pictures");
    for (size_t n = 0; n < root.size(); ++n) {
        requireIntegers(root[n].asValueMap(), {"ID"}, file, "entry " + std::to_string(n));
        requireKeys(root[n].asValueMap(), {"name", "detail"}, file, "entry " + std::to_string(n));
    }
}

void PackChecker::checkAdventure(const eng::ValueVector& root, const std::string& file) {
    if (root.size() <= kAdventureEnd) problem(file, "holds fewer than " + std::to_string(kAdventureEnd + 1) + " nodes");
    for (size_t n = 0; n < root.size(); ++n) {
        std::string where = "node " + std::to_string(n);
        const eng::ValueMap& node = root[n].asValueMap();
        requireIntegers(node, {"bg", "position1", "position2", "position3", "goto1", "goto2", "ID"}, file, where);
        requireKeys(node, {"detail", "answer1", "answer2", "dead"}, file, where);
        if (n == kAdventureEnd) continue;
        for (const char* go : {"goto1", "goto2"})
            if (node.contains(go) && node.at(go).asInt() > static_cast<int>(root.size()))
                problem(file, where + ": " + go + " leads past the last node");
        for (const char* answer : {"answer1", "answer2"})
            if (node.contains(answer) && node.at(answer).asString().empty())
                problem(file, where + ": " + answer + " is empty");
        const bool kills = (node.contains("goto1") && node.at("goto1").asInt() <= 1) ||
                           (node.contains("goto2") && node.at("goto2").asInt() <= 1);
        if (kills && node.contains("dead") && node.at("dead").asString().empty())
            problem(file, where + ": an answer dies but \"dead\" says nothing");
        if (node.contains("ID") && (node.at("ID").asInt() < 0 || node.at("ID").asInt() >= static_cast<int>(root.size())))
            problem(file,
                    where + ": a paid continue resumes at node " + node.at("ID").asString() + ", which does not exist");
    }
    checkAdventureReachesEveryNode(root, file);
}

// A node no answer leads to is text no player reads; the end must be reachable from the start.
void PackChecker::checkAdventureReachesEveryNode(const eng::ValueVector& root, const std::string& file) {
    std::vector<bool> seen(root.size(), false);
    // Walks depth first from node 0 with a list of nodes still to visit, following answers but not
    // the ID of a paid continue. A node that just a continue leads to is therefore reported as
    // unreached.
    std::vector<size_t> todo = {0};
    while (!todo.empty()) {
        const size_t n = todo.back();
        todo.pop_back();
        // The range test drops targets already reported as past the end, and also node 0 of an
        // empty list. The seen test lets the walk finish when answers lead back to earlier nodes.
        if (n >= root.size() || seen[n]) continue;
        seen[n] = true;
        if (n == kAdventureEnd) continue;
        const eng::ValueMap& node = root[n].asValueMap();
        // Subtracts 1 to turn the target into an index, so goto 2 pushes node 1. Targets of 1 or
        // less are deaths and lead nowhere.
        for (const char* go : {"goto1", "goto2"})
            if (node.contains(go) && node.at(go).asInt() > 1) todo.push_back(node.at(go).asInt() - 1);
    }
    // The end node is covered by this loop too, so a story that cannot be finished is reported
    // like any other unreached node.
    for (size_t n = 0; n < root.size(); ++n)
        if (!seen[n]) problem(file, "node " + std::to_string(n) + " is reached by no answer");
}
