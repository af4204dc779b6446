#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/CCSVParse.h"
#include "eng/Value.h"

// Validates a built data folder against what the game reads: every table decodes and has the
// columns the game looks up, every property list has the shape the game walks, every task is one
// the game can complete. Each check adds
// problems as "<file>: <what is wrong>"; an empty list means the pack is sound.
class PackChecker {
public:
    explicit PackChecker(std::filesystem::path dataDir) : dir(std::move(dataDir)) {}

    std::vector<std::string> run();
    int tablesChecked() const { return tables; }
    int propertyListsChecked() const { return lists; }

private:
    struct TableSpec {
        std::string file;
        std::string keyWord;
        std::vector<std::string> columns;
    };

    void checkEveryTableDecodes();
    void checkClothingTables();
    void checkTable(const TableSpec& table, Table* rowsOut = nullptr);
    void checkFortuneTable();
    void checkPropertyLists();

    void checkNotices(const eng::ValueMap& root, const std::string& file);
    void checkTaskList(const eng::ValueVector& root, const std::string& file);
    void checkTaskCanBeDone(const eng::ValueMap& task, const std::string& file);
    void checkMissionSearch(const eng::ValueMap& root, const std::string& file);
    void checkMissions(const eng::ValueMap& root, const eng::ValueMap& bubbles, const std::string& file);
    void checkBubblePositions(const eng::ValueVector& root, const std::string& file);
    void checkBubbles(const eng::ValueMap& root, const std::string& file);
    void checkLevels(const eng::ValueMap& root, const std::string& file);
    void checkTalks(const eng::ValueVector& root, const std::string& file);
    void checkRaffle(const eng::ValueMap& root, const std::string& file);
    void checkPuzzles(const eng::ValueVector& root, const std::string& file);
    void checkAdventure(const eng::ValueVector& root, const std::string& file);
    void checkAdventureReachesEveryNode(const eng::ValueVector& root, const std::string& file);

    // The table's parser when the file exists and decodes.
    std::optional<CCSVParse> openTable(const std::string& file);
    std::optional<eng::ValueMap> readMap(const std::string& file);
    std::optional<eng::ValueVector> readVector(const std::string& file);
    // The engine's complaints while it read a property list are the problems.
    bool readWithoutComplaint(const std::string& file, const std::function<void(const std::string&)>& read);
    void requireKeys(const eng::ValueMap& map, const std::vector<std::string>& keys, const std::string& file,
                     const std::string& where);
    void requireIntegers(const eng::ValueMap& map, const std::vector<std::string>& keys, const std::string& file,
                         const std::string& where);

    void problem(const std::string& file, const std::string& message);
    std::string path(const std::string& file) const { return (dir / file).string(); }

    std::filesystem::path dir;
    std::vector<std::string> problems;
    int tables = 0;
    int lists = 0;
};
