#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "eng/LayerColor.h"
#include "eng/Value.h"

class BoMenu;
class BoScrollview;
class GameManager;
class MaskLayer;
class Player;
namespace eng {
class Menu;
class MenuItemSprite;
class Node;
class Ref;
class Sprite;
}  // namespace eng

// The task list that slides over the hub: the phone tasks the hub's calls hand out, with their
// countdowns, then the normal tasks tested against the profile. Finished tasks are claimed here.
// During the guided opening it cannot be closed until the four guide tasks are claimed.
class StateLayer : public eng::LayerColor {
public:
    static constexpr int kMaxListed = 5;
    static constexpr size_t kMaxPhoneTasks = 3;
    static constexpr int kRowHeight = 104;
    static constexpr int kPhoneTagBase = 1000;
    static constexpr int kNotStartedTag = 9995;
    static constexpr int kFinishedTag = 9996;
    static constexpr int kStateTag = 9997;
    static constexpr int kCountdownTag = 9998;
    static constexpr int kPanelZ = 10;
    static constexpr int kRewardZ = 11;
    static constexpr int kNoticeZ = 100;
    // Values of a listed row's "success".
    static constexpr int kUnderWay = 0, kClaimable = 1, kFollow = 3, kRecommend = 4;
    static constexpr int kShareTask = 2, kFollowTask = 23, kRecommendTask = 24;
    static constexpr int kShareGap = 86400;  // seconds before the share task is offered again
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kHubSeconds = 0.3f;

    static StateLayer* create4b(const eng::Color4B& colour);
    void initlayer();
    // The normal tasks to show, at most five, in table order.
    void initDate();
    // Sets each listed row's "success"; whether any can be claimed, also kept in taskDoneBadge.
    bool chickMission();
    bool isTaskDone(int id);
    // Whether isTaskDone has a condition for the task; without one it is never done.
    static bool knowsTask(int id);
    // The taskFlags entries any one of which completes the task; empty when it tests no flag.
    static std::vector<std::string> flagsAwaited(int id);
    void showWithAnimation(bool slide);
    void initUI();

    void FunctionBuy(eng::Ref* sender);
    void functionGoPhoneTask(eng::Ref* sender);
    void functionGoPhoneTaskSecond(eng::Ref* sender);
    void functionBack(eng::Ref* sender);
    void updatePhone(float dt);

    const std::vector<eng::ValueMap>& getListedTasks() const { return listedTasks; }
    const std::vector<eng::MenuItemSprite*>& getPhoneItems() const { return phoneItems; }
    eng::MenuItemSprite* getCloseItem() const { return closeItem; }
    eng::Node* getPanelLayer() const;
    BoScrollview* getScrollView() const { return scrollView; }
    BoMenu* getListMenu() const { return listMenu; }
    MaskLayer* getRewardMask() const { return rewardMask; }
    int32_t getRewardExperience() const { return rewardExperience; }
    int32_t getRewardGold() const { return rewardGold; }
    int32_t getRewardPopularity() const { return rewardPopularity; }
    int32_t getPlace() const { return place; }

private:
    StateLayer() = default;

    bool isListed(const eng::ValueMap& row) const;
    bool shareTaskDue() const;
    int affinity(size_t friendIndex) const;
    bool hasFlag(const char* flag) const;

    void addPanel();
    void blockTouches();
    void cutPhoneTasks();
    void addRows();
    eng::MenuItemSprite* addRow(eng::Sprite* picture, int tag, float y, void (StateLayer::*handler)(eng::Ref*));
    void initWithNoramlTask(eng::MenuItemSprite* item, const eng::ValueMap& task);
    void initWithPhoneTask(eng::MenuItemSprite* item, const std::string& phone);
    void startCountdown();

    // The phone-task table's row of `phone`, or null.
    const eng::ValueMap* phoneRow(const std::string& phone) const;
    int slotOf(const std::string& phone) const;
    int missionState(const char* family, int slot) const;
    const eng::ValueMap& missionOf(int slot) const;
    int remainingSeconds(int slot) const;
    void markFinished(eng::MenuItemSprite* item);

    void chooseReward(const eng::ValueMap& mission, int score);
    void showReward(int stars);
    void confirmReward(eng::Ref* sender);
    void openGuideExit();
    void returnHub();

    int32_t rewardExperience = 0;
    int32_t rewardGold = 0;
    int32_t rewardPopularity = 0;
    int32_t place = 0;
    eng::MenuItemSprite* closeItem = nullptr;
    std::vector<eng::MenuItemSprite*> phoneItems;
    eng::Sprite* panel = nullptr;
    GameManager* manager = nullptr;
    Player* player = nullptr;
    BoScrollview* scrollView = nullptr;
    eng::Menu* panelMenu = nullptr;
    BoMenu* listMenu = nullptr;
    std::vector<eng::ValueMap> listedTasks;
    eng::LayerColor* panelLayer = nullptr;
    MaskLayer* rewardMask = nullptr;
};
