#pragma once
#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "core/ELayer.h"
#include "core/ProfileBounds.h"
#include "eng/Value.h"

class GameManager;
class Player;
namespace eng {
class LayerColor;
class LabelAtlas;
class ProgressTimer;
class Ref;
class Sprite;
}  // namespace eng

// The resource display at the top of most scenes. While on stage it regenerates energy over real
// time and turns experience into levels and popularity into ranks.
class GoldAndEnergy : public ELayer {
public:
    static constexpr int kEnergyInterval = 180;                      // seconds per energy point
    static constexpr const char* kExtraEnergyHintKey = "fistextra";  // in firstTimeFlags
    static constexpr int kGoldCap = ProfileBounds::kMostGold;
    static constexpr int kTopLevel = ProfileBounds::kTopLevel;
    static constexpr const char* kLevelFile = "data/Levelplist.plist";
    static constexpr const char* kChangeResource = "changeResourece";
    static constexpr const char* kEnergyTick = "updateEnergy";
    static constexpr int kLevelNoticeZ = 999;
    static constexpr int kPopularNoticeZ = 1000;
    static constexpr int kUnreachable = INT_MAX;

    static GoldAndEnergy* create();
    static GoldAndEnergy* createWithAction(bool withAction);
    bool initWithAction(bool withAction);

    void onEnter() override;
    void onExit() override;

    void moveAllOut();
    void onlyEnergy();
    void fixEnergy(bool catchUp);
    void explainExtraEnergy();
    void updateEnergy(float dt);
    void refreshLevel();
    void checkPopularName();
    void changeResource(eng::Ref* sender);

    eng::Sprite* getEnergyButton() const { return energyButton; }
    eng::Sprite* getLevelButton() const { return levelButton; }
    eng::Sprite* getCoinButton() const { return coinButton; }
    eng::LabelAtlas* getGoldLabel() const { return goldLabel; }
    eng::LabelAtlas* getEnergyLabel() const { return energyLabel; }
    eng::LabelAtlas* getLevelLabel() const { return levelLabel; }
    eng::ProgressTimer* getEnergyBar() const { return energyBar; }
    eng::ProgressTimer* getExperienceBar() const { return experienceBar; }
    int getLevelStartExperience() const { return levelStartExperience; }
    int getNextLevelExperience() const { return nextLevelExperience; }
    // The newest display on stage: the only one that applies the level and rank rules, since an
    // older one would judge against the numbers it read when it was made.
    bool isJudge() const { return judge == this; }

private:
    GoldAndEnergy() = default;

    void initLevelRange();
    void initPlates();
    void initBars();
    void initLabels();
    eng::Sprite* addPlate(const std::string& frame);
    eng::ProgressTimer* addBar(eng::Sprite* plate);
    eng::Vec2 platePlace(const eng::Sprite* plate) const;
    eng::Vec2 offStagePlace(const eng::Sprite* plate) const;
    // Column `column` of the level table's row `level`; nothing, with a warning, where the row
    // or column is missing.
    std::optional<int> levelValue(int level, int column) const;
    // The same, 0 where it is missing: a reward the table does not give is no reward.
    int levelColumn(int level, int column) const;
    // The experience that reaches a level; kUnreachable where the table does not say.
    int experienceFor(int level) const;
    void showEnergy();
    void showExperience();
    void fillEnergyBar();
    // Adds the energy of the whole intervals elapsed; returns how many.
    int addElapsedEnergy();
    // Cuts energy above the cap back to it, which ends the interval; true when it did.
    bool capEnergy();
    void startIdleInterval();
    void endIntervalAboveCap();
    void startEnergyTick();
    void stopEnergyTick();
    void openLevelNotice(const std::vector<int>& rewards);
    void openPopularNotice(int gold, int energy, int rank);

    static GoldAndEnergy* judge;

    bool popularNoticeShown = false;
    bool withAction = false;
    eng::ValueMap levelTable;
    GameManager* manager = nullptr;
    Player* player = nullptr;
    eng::Sprite* energyButton = nullptr;
    eng::LayerColor* extraEnergyHint = nullptr;  // shown once, the first time energy passes the cap
    eng::Sprite* levelButton = nullptr;
    eng::Sprite* coinButton = nullptr;
    eng::LabelAtlas* goldLabel = nullptr;
    eng::LabelAtlas* energyLabel = nullptr;
    eng::LabelAtlas* levelLabel = nullptr;
    eng::ProgressTimer* energyBar = nullptr;
    eng::ProgressTimer* experienceBar = nullptr;
    int levelStartExperience = 0;
    int nextLevelExperience = 0;
};
