#pragma once
#include <string>

#include "core/TextTypes.h"
#include "eng/Layer.h"

class BobuleMenuItem;
class GameManager;
class Player;
namespace eng {
class Event;
class Menu;
class Ref;
class Touch;
}  // namespace eng

// The bubbles of the outing day: up to three slots at random spots. The slot keys of the profile
// keep the ids on display, so a reopened day shows the same bubbles.
class bobuleLayer : public eng::Layer {
public:
    static constexpr const char* kAtlas = "TBoble_default";
    static constexpr int kSlots = 3;

    static bobuleLayer* createWithVector(const TextList& ids);
    void onExit() override;

    void checkPao();
    void functionOpen(eng::Ref* sender);
    void functionClick(eng::Ref* sender);
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;

    // The live bubble of a slot (not one that is completed and waiting for its icons), or null.
    BobuleMenuItem* bubbleInSlot(int slot) const;

    TextList ids;
    eng::Menu* bubbleMenu = nullptr;
    TextList positions;
    TextList slotKeys;
    TextList shownIds;
    int selectedSlot = 0;
    GameManager* manager = nullptr;
    Player* player = nullptr;

private:
    bobuleLayer() = default;
    bool initWithVector(const TextList& bubbleIds);
    bool isTutorial() const;
    int slotCount() const;
    std::string slotKey(int slot) const;
    void acceptTouches();
    void restoreOrDraw();
    void addBubble(int slot, float delay, float startScale);
    void refillSlot();
    std::string nextId() const;
    void saveUnlessTutorial();
};
