#pragma once
#include "eng/Geometry.h"
#include "eng/Layer.h"
#include "eng/Value.h"

class GameManager;
class Player;
class StoreAlert;
namespace eng {
class MenuItemSprite;
class MenuItemToggle;
class Ref;
class Scene;
class Sprite;
}  // namespace eng

// The prize wheel: start spins the disc, stop lets it slow down at a random rate, and the segment
// under the pointer pays energy, gold or a free spin. Another paid spin costs kSpinPrice.
class Gameturntable : public eng::Layer {
public:
    static constexpr int kSpinPrice = 300;
    static constexpr int kAlertZ = 100;
    static constexpr float kStartSpeed = 15.0f;
    static constexpr const char* kPrizeFile = "data/rolling_raffle.plist";

    static eng::Scene* createScene();
    // Decodes what the game shows on entry ahead of it.
    static void prefetch();
    static Gameturntable* create();
    bool init() override;

    void began(eng::Ref* sender);
    void update(float dt) override;
    void canRolling();
    void alertinit();
    void alertButton(eng::Ref* sender);
    void exit_callback(eng::Ref* sender);
    // The way back while the wheel stands still: a spin paid for and not used is paid back.
    void functionBack(eng::Ref* sender);

    // Where a disc stopped at `rotation` settles on the table's segments, and the prize id found
    // there (kNoPrize when the table has no segment for it).
    static constexpr int kNoPrize = -1;
    struct Landing {
        int prize = kNoPrize;
        int angle = 0;
        int target = 0;
    };
    static Landing landingFor(const eng::ValueMap& table, float rotation);

    eng::Sprite* getDisc() const { return disc; }
    eng::MenuItemToggle* getToggle() const { return toggle; }
    eng::MenuItemSprite* getBackItem() const { return backItem; }
    StoreAlert* getAlert() const { return alert; }
    bool isSpinning() const { return spinning; }
    int getLastPrize() const { return lastPrize; }
    float getSpeed() const { return speed; }

private:
    Gameturntable() = default;

    void addWheel();
    void addToggle();
    void showHighlight();
    void showPrize(eng::Sprite* picture);
    void payPrize();
    void blinkToggle();
    void addBackButton();
    void showBack(bool shown);

    GameManager* manager = nullptr;
    Player* player = nullptr;
    eng::Size winSize;
    eng::Sprite* board = nullptr;
    eng::Sprite* disc = nullptr;
    eng::Sprite* pointer = nullptr;
    eng::Sprite* highlight = nullptr;
    eng::MenuItemToggle* toggle = nullptr;
    StoreAlert* alert = nullptr;
    eng::MenuItemSprite* backItem = nullptr;
    bool spinPaid = true;  // the going-out map charged the first spin
    bool spinning = false;
    int lastPrize = 0;
    float speed = 0;
};
