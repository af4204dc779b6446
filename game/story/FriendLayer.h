#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/ELayer.h"
#include "core/TextTypes.h"
#include "eng/RefPtr.h"

class GameManager;
class GoldAndEnergy;
class MaskLayer;
class Player;
namespace eng {
class Menu;
class MenuItemSprite;
class Node;
class Ref;
class Scene;
class Sprite;
}  // namespace eng

// The friends scene: six friends with their affinity hearts, dates that cost energy and are rated
// by the heroine's style, and a clothing gift at every step of the affinity ladder.
class FriendLayer : public ELayer {
public:
    static constexpr const char* kAtlas = "TFriend_default";
    static constexpr const char* kBackdrop = "bg_normally.png";
    static constexpr int kFriendCount = 6;
    static constexpr int kDateEnergy = 3;
    static constexpr const char* kGiftHint = "和好友约会获得好感度可得到特殊礼物哦";
    static constexpr std::array<int, 10> affinitySteps{10, 30, 60, 100, 150, 210, 280, 360, 450, 550};

    static eng::Scene* createScene();
    static FriendLayer* create();
    bool init() override;
    void onExit() override;

    void initUI();
    void functionBack(eng::Ref* sender);
    void functionYue(eng::Ref* sender);
    void functionMaskGoon(eng::Ref* sender);
    void functionGift(eng::Ref* sender);
    // 0 when the friend has no date to offer; sets dateBackground and dateStars otherwise.
    int getTalkEventID(int tag);
    void onEventFin(eng::Layer* layer) override;

    // How many steps of the ladder lie at or below the affinity.
    static int fullHearts(int affinity);
    // The date button's tag of friend row `row`.
    static int dateTag(int row);

    int dateBackground = 0;
    int dateStars = 0;
    GoldAndEnergy* hud = nullptr;
    std::vector<eng::RefPtr<eng::Node>> fadeNodes;
    eng::Sprite* backdrop = nullptr;
    eng::Sprite* friendBoard = nullptr;
    GameManager* manager = nullptr;
    Player* player = nullptr;
    eng::Menu* dateMenu = nullptr;
    MaskLayer* datePopup = nullptr;
    MaskLayer* dateLayer = nullptr;
    eng::Menu* backMenu = nullptr;
    eng::MenuItemSprite* backButton = nullptr;

private:
    FriendLayer() = default;

    void listenForTouches();
    void addBoard();
    void addHud();
    void addBackButton();
    void unlockFriends();
    // True when the row is a friend.
    bool addFriendRow(int row);
    void addGiftButton(int row);
    void addHearts(int row, int affinity);
    void addFaded(eng::Node* node, eng::Node* parent, int z = 0);
    void showFirstDateHint();
    void openDatePopup(int tag);
    void closeDatePopup();
    void goHomeToDress();
    void startDate(int eventId);
    void addRatingStars(eng::Sprite* panel);
    void confirmRating();
    void replaceWithHub();
    const TableRow* dateRow(int npc) const;
    int rateDate(const TableRow& row) const;
    bool meetsTaste(const TableRow& row, const char* tier, int extra) const;
    TextList* giftList(const std::string& kind);
};
