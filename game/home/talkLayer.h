#pragma once
#include <string>

#include "eng/Geometry.h"
#include "eng/Layer.h"

class GameManager;
class Player;
namespace eng {
class Event;
class Label;
class Sprite;
class Touch;
}  // namespace eng

// The hub's chatter: ten seconds after the last pop a speech bubble with a random line appears;
// touching it pops it into a coin that flies to the resource display and pays 5 gold.
class talkLayer : public eng::Layer {
public:
    static constexpr int kBubbleSeconds = 10;
    static constexpr int kTouchableAfter = 4;  // seconds waited before a touch counts
    static constexpr int kBubbleGold = 5;
    static constexpr const char* kTalksFile = "data/talks.plist";
    static constexpr const char* kTickKey = "talkUpdate";

    static talkLayer* create();
    // A line of chatter as its bubble shows it.
    static eng::Label* lineLabel(const std::string& text);
    bool init() override;

    void talkUpdate(float dt);
    void openAlert();
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;

    int getSecondsWaited() const { return secondsWaited; }
    eng::Sprite* getTalkBubble() const { return talkBubble; }

private:
    talkLayer() = default;

    void listenForTouches();
    void addTrail(eng::Sprite* bubble, eng::Vec2 big, eng::Vec2 small);
    void addLine(eng::Sprite* bubble);
    void popBubble();
    void flyCoin(const eng::Vec2& from);
    void payCoin();

    GameManager* manager = nullptr;
    Player* player = nullptr;
    int secondsWaited = 0;
    eng::Sprite* talkBubble = nullptr;
    eng::Sprite* coinSprite = nullptr;
    // A bubble that is already popping takes no second touch (it would pay twice).
    bool popping = false;
};
