#pragma once
#include <string>
#include <utility>
#include <vector>

#include "core/TextTypes.h"
#include "eng/Geometry.h"
#include "eng/Layer.h"

class CardSprite;
class GameManager;
class Player;
class StoreAlert;
namespace eng {
class Label;
class Menu;
class Ref;
class Scene;
}  // namespace eng

// Fortune telling: forty face-down cards fan out, the tapped one gives way to a card drawn from
// a 52-card deck, which turns over to show its fortune. Nothing in the profile changes here.
class Gamecard : public eng::Layer {
public:
    static constexpr int kCardCount = 40;
    static constexpr int kAlertZ = 100;
    static constexpr float kDealTime = 2.0f;
    static constexpr const char* kFortuneFile = "csv/fortune-telling.csv";

    static eng::Scene* createScene();
    // Decodes what the game shows on entry ahead of it.
    static void prefetch();
    static Gamecard* create();
    // A fortune as the card prints it, in its box on the card's face.
    static eng::Label* fortuneLabel(const std::string& fortune);
    bool init() override;

    // 1: the start pop-up, 2: the closing pop-up.
    void addAlext(int kind);
    void beginPoker(eng::Ref* sender);
    void openCard(eng::Ref* sender);
    void exitPoker(eng::Ref* sender);
    // [number, suit, fortune text] of a card drawn from the run's source of chance.
    TextList changeTalk() const;

    // The next card (number 1 … 26, suit 1 … 4) of the run's source of chance.
    static std::pair<int, int> drawCard();
    // Column 2 of the first row naming the card; empty when none does.
    static std::string fortuneFor(const std::vector<TextList>& rows, int number, int suit);

    const std::vector<TextList>& getFortunes() const { return fortunes; }
    eng::Menu* getCardMenu() const { return cardMenu; }
    CardSprite* getDrawnCard() const { return drawnCard; }
    StoreAlert* getAlert() const { return alert; }
    // The line under the dealt fan saying what to do, or null.
    eng::Label* getHint() const { return hint; }

private:
    Gamecard() = default;

    void loadFortunes();
    void initCards();
    void showHint();
    eng::Node* buildFront(const TextList& draw) const;
    void showDrawnCard(eng::Node* front);
    void listenForClose();

    GameManager* manager = nullptr;
    Player* player = nullptr;
    eng::Size winSize;
    std::vector<TextList> fortunes;
    StoreAlert* alert = nullptr;
    eng::Menu* cardMenu = nullptr;
    CardSprite* drawnCard = nullptr;
    eng::Label* hint = nullptr;
};
