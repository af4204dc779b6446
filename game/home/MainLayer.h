#pragma once
#include <string>
#include <vector>

#include "core/ELayer.h"
#include "core/TextTypes.h"
#include "eng/Geometry.h"
#include "ui/TapGuard.h"

// Forward declarations are enough for these types because the class holds and passes them by
// pointer. TapGuard and Vec2 are stored by value, so their full headers are included above.
class GameManager;
class GoldAndEnergy;
class MaskLayer;
class Player;
class StateLayer;
class playerModelSprite;
namespace eng {
class Label;
class Menu;
class MenuItem;
class MenuItemSprite;
class ProgressTimer;
class Ref;
class Scene;
class Sprite;
}  // namespace eng

// The home scene every other scene returns to: the heroine in her outfit, the resource display and
// the buttons that lead everywhere. It also runs the guided opening of a new profile, draws phone
// calls, offers the daily gift and asks for an interstitial on every fifth entry.
class MainLayer : public ELayer {
public:
    static constexpr int kMenuZ = 4;
    static constexpr int kOverlayZ = 99;  // talk layer, guide cover
    static constexpr int kNoticeZ = 100;
    static constexpr int kGuideEndZ = 101;
    static constexpr int kDailyGiftZ = 300;
    static constexpr int kDressMenuTag = 997;
    static constexpr int kNewBadgeTag = 996;
    static constexpr int kHintTag = 888;
    static constexpr int kMarkerTag = 99;
    static constexpr int kBoxTapsToOpen = 3;
    static constexpr int kDailyGiftSeconds = 86400;
    static constexpr int kMaxPhoneTasks = 3;
    static constexpr int kInterstitialEntry = 5;
    static constexpr int kPhoneEvents[] = {230, 330, 530, 630, 830, 930};
    static constexpr const char* kNewClothesNotice = "升级后有新的服装解锁，快去看看吧";

    static eng::Scene* createScene();
    // Decodes what the scene shows on entry ahead of it.
    static void prefetch();
    static MainLayer* create();
    // The live hub; a bare one (no buttons, no heroine) when none exists.
    static MainLayer* GetInstance();
    ~MainLayer() override;
    bool init() override;
    void onExit() override;
    void update(float dt) override;

    void onEventFin(eng::Layer* layer) override;
    void mainMenuIn();
    void mainMenuOut();
    void guideEnd();

    // These handlers must stay non-static, non-const members taking one eng::Ref*, because
    // addButton and addDressItem accept exactly that type of member pointer.
    void functionGoOut(eng::Ref* sender);
    void functionBeauty(eng::Ref* sender);
    void functionMakeUp(eng::Ref* sender);
    void functionDress(eng::Ref* sender);
    void functionMemo(eng::Ref* sender);
    void functionNormalTask(eng::Ref* sender);
    void functionFriends(eng::Ref* sender);
    void functionReward(eng::Ref* sender);
    void functionPoneTask(eng::Ref* sender);

    // The getters are const but hand out mutable pointers to the live nodes, so a change made
    // through one shows in the hub itself. Each can be null until its node has been built.
    eng::Menu* getMainMenu() const { return mainMenu; }
    eng::MenuItemSprite* getDressItem() const { return dressItem; }
    eng::MenuItemSprite* getWardrobeItem() const { return wardrobeItem; }
    eng::MenuItemSprite* getPhoneItem() const { return phoneItem; }
    int getPendingPhoneEvent() const { return pendingPhoneEvent; }
    bool isDressMenuOpen() const { return dressMenuOpen; }
    int getBoxTaps() const { return boxTaps; }
    playerModelSprite* getModel() const { return model; }
    eng::Sprite* getBackground() const { return background; }
    StateLayer* getStateLayer() const { return stateLayer; }

    // A dress, or trousers with a jacket: what the heroine needs to go out.
    static bool isDressed(const TextMap& outfit);

private:
    // Pairs an item with its two positions, so a slide in either direction can use the same list.
    struct Button {
        eng::MenuItemSprite* item;
        eng::Vec2 in, out;
    };

    // Private, so code outside the class has to obtain a hub through the static functions and
    // can't place one on the stack.
    MainLayer() = default;

    void initCounters();
    void loadAtlases();
    void initBackground();
    void initNoraml();
    void initMainUI();
    void initGuidedUI();
    void initPlayingUI();
    // Returns a fresh list by value: editing an entry's positions changes nothing in the hub,
    // while its item pointer still leads to the real button.
    std::vector<Button> buttons() const;
    void createButtons();
    void createPhone();
    eng::MenuItemSprite* addButton(const std::string& frame, bool scaling, int tag,
                                   void (MainLayer::*handler)(eng::Ref*));
    void slideButtons(bool in);

    void moveGoOutScene();
    void VisbDress();
    void openDressSubMenu();
    void addNewBadges();
    void leadToWardrobe();
    eng::MenuItemSprite* addDressItem(eng::Menu* menu, const std::string& frame, void (MainLayer::*handler)(eng::Ref*));
    void stopDressPulse();

    bool checkPhoneTask();
    std::vector<std::string> phoneCandidates() const;
    void ringPhone();
    void initEveryGift();
    void showEveryGift();
    void addStateLayer();
    void addFriendHeart();
    bool friendHasGift() const;
    void keepTaskMark();
    void askForInterstitial();

    void startGuideStep();
    void playGuideEvent(int eventId, const std::string& key);
    void removeGuideCover();
    void guideBox();
    void tapBox(eng::Ref* sender);
    void guideBoxGive();
    void confirmGift(eng::Ref* sender);
    void showHubAfterGift();
    void addClickMeHint(const eng::Vec2& place);
    bool hasGuideStep(const std::string& key) const;

    void endPhoneEvent();
    void endGuideEvent3();
    void endGuideEvent8();
    void endGuide();

    static void pulse(eng::Node* node, float scale);
    static void addPointer(eng::Node* button);
    static eng::Sprite* addPopPanel(MaskLayer* mask, const std::string& picture);
    static void setShown(eng::MenuItem* item, bool visible, bool enabled);
    eng::Vec2 heroinePlace() const;
    static eng::Vec2 heroineOffStage();

    // Shared by the whole program and not an owning smart pointer, so it does not keep the hub
    // alive by itself.
    static MainLayer* m_pInstance;

    eng::MenuItemSprite* makeUpItem = nullptr;
    eng::MenuItemSprite* wardrobeItem = nullptr;
    eng::MenuItemSprite* outItem = nullptr;
    eng::MenuItemSprite* dressItem = nullptr;
    eng::MenuItemSprite* statusItem = nullptr;
    eng::MenuItemSprite* dateItem = nullptr;
    eng::MenuItemSprite* freeCoinItem = nullptr;
    eng::MenuItemSprite* taskItem = nullptr;
    eng::MenuItemSprite* phoneItem = nullptr;
    int pendingPhoneEvent = 0;
    int boxTaps = 0;
    eng::Label* boxTapLabel = nullptr;
    eng::ProgressTimer* boxTapBar = nullptr;
    MaskLayer* boxMask = nullptr;
    MaskLayer* giftMask = nullptr;
    eng::Sprite* guideCover = nullptr;
    eng::Sprite* rankBadge = nullptr;
    eng::Sprite* clickMeHint = nullptr;
    playerModelSprite* model = nullptr;
    GoldAndEnergy* hud = nullptr;
    GameManager* manager = nullptr;
    Player* player = nullptr;
    StateLayer* stateLayer = nullptr;
    eng::Sprite* background = nullptr;
    eng::Menu* mainMenu = nullptr;
    bool offerWallAllowed = false;
    bool dressMenuOpen = false;
    // A panel sliding in (until it is closed) or the way to another scene.
    TapGuard transitions;
    // The guide's atlas was loaded with the hub, so it leaves with it.
    bool guideAtlasLoaded = false;
};
