#pragma once
#include <optional>
#include <string>

#include "core/BoPlayerModel.h"
#include "core/BoStoreModel.h"
#include "core/TextTypes.h"
#include "core/WhyUserDefault.h"
#include "eng/Ref.h"

// The one profile of the run: the heroine's persistent state and the tables loaded at start.
class Player : public eng::Ref {
public:
    // Stores the first-start switches when no profile was ever saved, then loads every table
    // (unless the tables are to be loaded later).
    Player();

    // The desktop game loads the tables after the title's first frame, which needs none of them.
    static void setLoadsTablesLater(bool later) { loadsTablesLater = later; }
    bool hasTables() const { return hasTables_; }

    BoPlayerModel boPlayermodel;
    BoStoreModel boStoremodel;

    void loadAllCSV();
    void initTask();
    void newGameFile();
    void initMission();
    // Nothing is written before the opening story has finished (tutorialDone).
    // False when the store could not be written: the profile stays in memory and the next save
    // writes it again; the file on disk keeps the previous save.
    bool saveProfile();
    void loadProfile();
    void fixAndroidProfile();
    // No upper clamp: gains may lift energy above maxEnergy.
    void addPower(int n);

    // The save format: tokens 0 to 70 joined by ">".
    static std::string profileText(const BoPlayerModel& model);
    // Starts from an empty model; tokens 62 to 70 are optional.
    static void readProfileText(BoPlayerModel& model, const std::string& text);
    static void repairProfile(BoPlayerModel& model);

    static std::string saveVector(const TextList& list);
    static std::string saveMap(const TextMap& map);
    static void loadVector(TextList& list, const std::string& text);
    static void loadMap(TextMap& map, const std::string& text);
    // Cuts at every character of the set; empty pieces are dropped.
    static TextList split(const std::string& text, const std::string& set);
    static void DetectVector(TextList& list);
    static void DetectVectorSize(TextList& list, size_t n);
    static void DetectMap(TextMap& map);

    // The table "csv/<name>" with the "number" key column.
    static Table Loadcsv(const std::string& name);
    // Any table file with the given key column.
    static Table loadTable(const std::string& file, const std::string& keyWord);

    static constexpr const char* kProfileKey = "0FileString";
    // Posted when a save could not be written.
    static constexpr const char* kSaveFailed = WhyUserDefault::kSaveFailed;

private:
    // The profile as the store holds it: a save's log line names what differs from it.
    std::optional<BoPlayerModel> storedModel;
    static inline bool loadsTablesLater = false;
    bool hasTables_ = false;
};
