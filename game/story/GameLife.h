#pragma once
#include <string>

#include "core/ELayer.h"
#include "core/TextTypes.h"
#include "eng/Geometry.h"
#include "eng/Value.h"

class GameManager;
class GoldAndEnergy;
class MaskLayer;
class Player;
class bobuleLayer;
namespace eng {
class LayerColor;
class Event;
class Label;
class Node;
class ProgressTimer;
class Ref;
class Scene;
class Sprite;
class Touch;
}  // namespace eng

// The outing day: a work shift or a mission played out against the wall clock. Its start time lives
// in the profile, so a mission keeps running while the player is elsewhere.
class GameLife : public ELayer {
public:
    static constexpr int kShiftSeconds = 600;
    static constexpr int kEventZ = 100;
    static constexpr int kNoticeZ = 100;
    static constexpr int kHintZ = 100;
    static constexpr int kBubbleZ = 10;
    static constexpr int kResultZ = 11;
    static constexpr const char* kNoPower = "nopower";

    // request: "stage" (0 new, 1 resume) and, for missions, "eventId".
    static eng::Scene* createSceneWithType(const eng::ValueMap& request);
    static GameLife* create_type(const eng::ValueMap& request);
    static eng::Scene* createScene();
    static GameLife* create();
    // The first day's hint on its panel.
    static eng::Label* hintLabel();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void initData();
    void initBobule();
    void initBg();
    void addResultFigure(eng::Node* panel);
    void initWorker();
    void initBobuleLayer();
    void missionTaskAnimationIn();
    void timeUpdate(float dt);
    bool checkEndTime();
    void initEndLayer();
    void functionBack(eng::Ref* sender);
    void onEventFin(eng::Layer* layer) override;
    void notifitionNoPower(eng::Ref* sender);
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;

    // The ending event of the shift at place, or 0 where the place offers no work.
    static int workEndingEvent(int place);
    // An outing state key of the place: "MBegan%d" with the place, "DB%db%d" with place and slot.
    static std::string outingKey(const char* format, int place, int slot = 0);

    bool ended = false;
    eng::ValueMap data;
    TextList bubbleIds;
    int eventId = 0;
    int stage = 0;
    eng::ProgressTimer* timeBar = nullptr;
    eng::Label* timeLabel = nullptr;
    eng::Sprite* timeFrame = nullptr;
    eng::Label* starProgress = nullptr;    // missions: bubbles done against the star thresholds
    eng::LayerColor* starPlate = nullptr;  // behind starProgress
    int gainedExperience = 0, gainedGold = 0, gainedPopularity = 0;
    GoldAndEnergy* hud = nullptr;
    bobuleLayer* bubbleLayer = nullptr;
    MaskLayer* resultMask = nullptr;
    MaskLayer* hintMask = nullptr;
    GameManager* manager = nullptr;
    Player* player = nullptr;
    eng::Sprite* missionBanner = nullptr;

private:
    struct Countdown {
        int began, total;
        // Seconds to the end; the start and the length come from the store and the tables.
        int left() const;
    };

    GameLife() = default;
    bool initWithRequest(const eng::ValueMap* request);
    void acceptTouches();
    bool isTutorial() const;
    bool isMission() const;
    bool isWork() const;
    int stateValue(const char* format) const;
    void setState(const char* format, const std::string& value);
    void showHint();
    void closeHint();
    void startOuting();
    void addBubbleLayer();
    void addBackButton(const std::string& picture);
    void addCountdown();
    void addStarProgress();
    void showStarProgress();
    Countdown currentCountdown() const;
    void showCountdown(int left, int total);
    void finish();
    // Fills the gained fields; returns the stars.
    int countGains();
    void confirmResults();
};
