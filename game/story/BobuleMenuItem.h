#pragma once
#include <string>

#include "eng/MenuItemSprite.h"
#include "eng/Value.h"

class GameManager;
class Player;
namespace eng {
class Label;
class ProgressTimer;
class Sprite;
}  // namespace eng

// One bubble of the outing day: closed, open (a bar of the energy it asks for), then complete.
// Each tap on the open bubble spends one energy and sends its icons flying to the resource display.
class BobuleMenuItem : public eng::MenuItemSprite {
public:
    static constexpr int kExperience = 2;
    static constexpr int kGold = 4;
    static constexpr const char* kClosedPicture = "button_prompt.png";
    static constexpr const char* kOpenPicture = "button_prompt2.png";

    static BobuleMenuItem* create(eng::Node* normal, eng::Node* selected, Callback handler, const std::string& bubbleId,
                                  const std::string& stateKey);

    void setOpen();
    void setClose();
    // True when this tap completed the bubble.
    bool changePercent();
    void goldAnimation(int coins, int experienceIcons);
    bool isComplete() const;
    int power() const;
    // The frame of the pictogram a closed bubble shows: its record's "icon", else the sparkle.
    std::string taskPicture() const;

    std::string bubbleId;
    std::string stateKey;
    int progress = 0;
    eng::ValueMap record;
    eng::Label* remainLabel = nullptr;
    eng::ProgressTimer* progressBar = nullptr;

private:
    enum class Icon { EXPERIENCE, COIN, ENERGY };

    BobuleMenuItem() = default;
    bool initWithBubble(eng::Node* normal, eng::Node* selected, Callback handler, const std::string& id,
                        const std::string& key);
    void showTask(eng::Node* closedPicture) const;
    void spendOne();
    void showProgress();
    void becomeBlank();
    // Starts one icon's flight after `delay`; `onArrival` runs when it lands.
    void flyIcon(Icon icon, float delay, std::function<void()> onArrival);
    void countCompletion();
    void vanish();

    GameManager* manager = nullptr;
    Player* player = nullptr;
};
