#pragma once
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/TextTypes.h"

// Checks that a built data folder holds what its own tables and scripts name: every picture
// decodes, every music and effect the game plays is there, the pictures and
// list icons of every clothing item, every event a table or the game starts by number, story
// scripts made of known commands whose pictures exist, missions on their places' backgrounds, the
// mini-games' pictures, and every frame artgen put in an atlas.
// Problems are "<file>: <what is wrong>", like the pack checker's.
class ContentChecker {
public:
    explicit ContentChecker(std::filesystem::path dataDir) : dir(std::move(dataDir)) {}

    // A folder artgen drew into (it leaves its frame list there); a folder of tables alone has no
    // pictures to check.
    static bool isDrawnPack(const std::filesystem::path& dataDir);

    std::vector<std::string> run();

private:
    void checkPicturesDecode();
    void checkSounds();
    void checkAtlases();
    void checkAtlas(const std::string& atlas);
    void checkClothing();
    void checkGivenItems();
    void checkEventReferences();
    // Every mission a place offers, and so every phone task sent there, plays on the place's own
    // background: the one its story events show.
    void checkMissionPlaces();
    std::vector<std::string> sceneBackgrounds(int eventId);
    void checkScripts();
    // The adventure's backgrounds and pictures, the puzzle's whole pictures and their tiles.
    void checkMiniGamePictures();
    void checkScript(const std::string& file);
    void checkRow(const std::string& file, size_t row, const TextList& cols, size_t rowCount, int& npcOnStage);

    void needPicture(const std::string& file, const std::string& picture, const std::string& where);
    void needFrame(const std::string& atlas, const std::string& frame, const std::string& file,
                   const std::string& where);
    void needEvent(const std::string& id, const std::string& file, const std::string& where);
    Table table(const std::string& file, const std::string& keyWord);
    bool exists(const std::string& name) const;
    void problem(const std::string& file, const std::string& message) { problems.push_back(file + ": " + message); }

    std::filesystem::path dir;
    std::vector<std::string> problems;
    std::map<std::string, std::set<std::string>> atlasFrames;  // atlas → frames it holds
    std::map<std::string, Table> clothing;                     // table file → rows
};
