#pragma once
#include <string>
#include <utility>
#include <vector>

#include "core/ELayer.h"
#include "core/TextTypes.h"
#include "eng/Value.h"

class GameManager;
class GoldAndEnergy;
class MaskLayer;
class Player;
namespace eng {
class LayerColor;
class Menu;
class MenuItem;
class Ref;
class Scene;
class Sprite;
}  // namespace eng

// The town map: six places, the mini-game panel and the way home. A press decides from the profile
// what happens at the place: its story event, a mission, work or a chatter event.
class GoOutLaye : public ELayer {
public:
    static constexpr const char* kAtlas = "Tgoout_default";
    static constexpr int kWorkGap = 3600;  // seconds after a shift before the place offers work again
    static constexpr int kPhoneTaskMarkTag = 77;
    static constexpr int kEventZ = 100;
    static constexpr int kGuideEventZ = 101;
    static constexpr int kPlaceCount = 6;  // buttons 1 to 6 are places

    // The story events of place 1 to kPlaceCount, in the order the place plays them.
    static std::vector<int> storyEventsAt(int place);

    static eng::Scene* createScene();
    // Decodes what the scene shows on entry ahead of it.
    static void prefetch();
    static GoOutLaye* create();
    bool init() override;
    void onExit() override;

    void functionGOOutt(eng::Ref* sender);
    void functionGoOutSecond(eng::Ref* sender);
    void functionGOwork(eng::Ref* sender);

    void RefreshLayer();
    // (1, id) for the place's first unseen story event, else (0, a chatter event).
    std::pair<int, int> firstEvent(int place);
    int runningPhoneTask(int place);
    int getFeihuaEventID(int place);
    int getMissionEventID(int place);
    // Opens the work panel of the place.
    void getWorkEventID(int place);
    void onEventFin(eng::Layer* layer) override;
    void moveToMainLayer();

    eng::Sprite* guidePicture = nullptr;
    GameManager* manager = nullptr;
    GoldAndEnergy* hud = nullptr;
    Player* player = nullptr;
    eng::Sprite* background = nullptr;
    eng::Menu* placeMenu = nullptr;
    eng::Menu* moreMenu = nullptr;
    eng::LayerColor* dimLayer = nullptr;
    MaskLayer* workPanel = nullptr;
    int selectedPlace = 0;

private:
    GoOutLaye() = default;

    void startGuide();
    void addPlaceButtons();
    void guardGuideButton(eng::MenuItem* item, int tag) const;
    void addBadge(eng::MenuItem* item, int place);
    void markPhoneTaskPlace(eng::MenuItem* item);
    bool offersWork(int place) const;
    bool guideBeforeStep(const char* step) const;
    std::string missionValue(const char* format, int place) const;
    TextList* drawnMissions(int place);
    // Whether her style meets every requirement of the chatter row.
    bool meetsChatterStyle(const TableRow& row) const;
    void playEvent(int eventId, int z);
    void startMission(int place);
    void openSidePanel();
    void closeSidePanel();
    static int miniGameFee(int tag);
    static void addFeeLabel(eng::Node* button, int fee);
    void buyMiniGame(int price, eng::Scene* (*open)());
    void openOutingDay(const eng::ValueMap& request);
};
