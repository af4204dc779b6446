#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/ProfileBounds.h"
#include "eng/LayerColor.h"
#include "eng/MenuItem.h"

class GameManager;
class Player;
namespace eng {
class Event;
class EventListenerTouchOneByOne;
class MenuItemSprite;
class Sprite;
class Touch;
}  // namespace eng

// Every modal message of the game: a translucent full-window layer that keeps touches from
// everything beneath it and carries one centred panel. create4b makes it empty; one init… method
// per kind of notice fills it. A button closes it.
class StoreAlert : public eng::LayerColor {
public:
    static StoreAlert* create4b(const eng::Color4B& colour);
    bool initWithColor(const eng::Color4B& colour) override;
    void onExit() override;

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    // The panel is the button; confirming grants the rank's gold and energy. `rank` is not used.
    void initPopularUpgrade(int gold, int energy, int rank);
    // Energy-cap increase, gold and popularity; confirming grants the gold and popularity.
    void initLevelUpgrade(const std::vector<int>& rewards);
    void initWithSmallString(const std::string& text);
    // Text number n of the message table.
    void initWithRBS(int n);
    void functionBigString(const std::string& text);
    void initWithdickNotice(int days);
    void initWithPicName(const std::string& picture);
    // The caller has already granted the gold.
    void initWithGold(int gold);
    // The purchase question, with the item's card from its list icon (a frame) beside the price.
    void initWithNameGoldAndWords(const std::string& icon, const std::string& price, const std::string& words);
    // 1: not enough gold, 2: not enough energy.
    void initWithNoMoneyOrPower(int kind);
    // One more line on a notice built above, between its title and its button: what the notice's
    // picture cannot say (the energy a date needs).
    void addNote(const std::string& text);
    // "success", "nomoney" or "nomoneygo".
    void initWithtype(const std::string& kind);
    void initWihtWork(int amount);
    void initGift();
    void initGittScond();

    int32_t getRewardGold() const { return rewardGold; }
    int32_t getRewardEnergy() const { return rewardEnergy; }
    int32_t getRewardPopularity() const { return rewardPopularity; }
    // The picture that holds the content (inside the button where the panel is one).
    eng::Sprite* getPanel() const { return panel; }

    static constexpr int kGlowBackZ = -2;
    static constexpr int kGlowFrontZ = -1;
    static constexpr int kTopPopularityRank = ProfileBounds::kTopPopularityRank;

private:
    StoreAlert() = default;

    void initFrame(bool withState = true);
    void blockTouches();
    eng::Sprite* panelPicture(const std::string& picture, bool popIn);
    static eng::Vec2 windowCentre();
    void addPanel(const std::string& picture);
    bool addItemCard(const std::string& icon);
    void addHeroineFrame();
    // The panel as a button that fills the alert's only menu.
    void addPanelButton(const std::string& picture, eng::MenuItem::Callback callback, bool popIn = true);
    eng::MenuItemSprite* makeButton(const std::string& picture, bool fromFrame, eng::MenuItem::Callback callback);
    void addMenu(const std::vector<eng::MenuItem*>& items, int z = 0);
    void addButton(const std::string& picture, bool fromFrame, const eng::Vec2& place,
                   eng::MenuItem::Callback callback);
    eng::Sprite* addTitle(const std::string& picture);
    void showPanel();
    void addConfirm(eng::MenuItem::Callback callback);

    void close();
    void followToNextScene();
    void functionClose(eng::Ref* sender);
    void functionClickClose(eng::Ref* sender);
    void functionPopularConfirm(eng::Ref* sender);
    void functionLevelConfirm(eng::Ref* sender);
    void functionBuy(eng::Ref* sender);
    void functionNotBuy(eng::Ref* sender);
    void functionGoOut(eng::Ref* sender);
    void replaceWithGoingOut();
    void functionOpenGift(eng::Ref* sender);
    void functionGiftConfirm(eng::Ref* sender);
    void playClick();

    int32_t rewardGold = 0;
    int32_t rewardEnergy = 0;
    int32_t rewardPopularity = 0;
    GameManager* manager = nullptr;
    Player* player = nullptr;
    eng::Sprite* panel = nullptr;
    eng::EventListenerTouchOneByOne* touchListener = nullptr;
    // Fills a fresh alert with this reward notice again; empty once it is confirmed.
    std::function<void(StoreAlert*)> reopen;
};
