#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/TextTypes.h"
#include "eng/Geometry.h"
#include "eng/Layer.h"
#include "eng/RefPtr.h"

class GameManager;
class NpcSprite;
class Player;
class playerModelSprite;
namespace eng {
class FiniteTimeAction;
class Label;
class LayerColor;
class Menu;
class MenuItemSprite;
class Sprite;
}  // namespace eng

// Plays one story event: the script "csv/<id>.csv", one command a row, over the layer that hosts it.
// At its end it tells that owner (an ELayer) through onEventFin and removes itself.
class EventLayer : public eng::Layer {
public:
    // What is said is set in this font and size, in the wide box or, beside a portrait, the narrow one.
    static constexpr const char* kTextFont = "Helvetica-Bold";
    static constexpr float kTextSize = 26;
    static constexpr eng::Size kWideTextBox{506, 200};
    static constexpr eng::Size kNarrowTextBox{344, 200};

    // Row 1 has already run when it returns.
    static EventLayer* newLayer(int id);
    bool initLayer(int id);
    void nomalInit(int id);
    void readEventCSVWithID(int id);
    void selectEventWithID(int id);
    TextList runEvent();
    void nextEvent();
    void actionEvent();
    void sayNew();
    void nextSentence();

    void onClickTextField(eng::Ref* sender);
    void dialogChoose(eng::Ref* sender);
    void wordsClick(eng::Ref* sender);
    void nothing(eng::Ref* sender);
    void wordsRoll(float dt);
    void sceneCallFo(eng::Node* sender, const std::string& name);
    void cginCallFo2(eng::Node* sender, const std::string& name);

    // The event on stage in the running scene, or null; scripted flows drive it.
    static EventLayer* onStage();
    // The button the event waits on (speech box, rolling-text screen, first choice), or null while
    // a row's animation runs.
    eng::Node* tapTarget() const;
    // Choice k (1 to 3) of the choice on screen, when it is a real option.
    eng::Node* choiceButton(int k) const;

    GameManager* manager = nullptr;
    Player* player = nullptr;
    eng::Size winSize;
    std::string leavingSide;
    int eventId = 0;
    TextList currentRow;
    TextList sentences;
    std::vector<TextList> rows;
    int cursor = 0;
    eng::MenuItemSprite* textBox = nullptr;
    eng::Label* textLabel = nullptr;
    std::string lastSaid;  // the sentence shown last, kept up while choices answer it
    eng::Label* nameLabel1 = nullptr;
    eng::Label* nameLabel2 = nullptr;
    eng::Sprite* background = nullptr;
    eng::Sprite* namePlate1 = nullptr;
    eng::Sprite* namePlate2 = nullptr;
    eng::Sprite* heartIcon = nullptr;
    eng::Sprite* coinIcon = nullptr;
    eng::Sprite* energyIcon = nullptr;
    eng::Sprite* popularityIcon = nullptr;
    playerModelSprite* heroine = nullptr;
    NpcSprite* npc = nullptr;
    int sentenceIndex = 0;
    std::vector<eng::RefPtr<eng::Label>> rollLines, risingLines;
    int revealedLines = 0, rollTick = 0, finishedLines = 0;
    eng::LayerColor* flashLayer = nullptr;
    eng::Sprite* cgPicture = nullptr;
    eng::Menu* choiceMenu = nullptr;

private:
    using Command = void (EventLayer::*)();

    EventLayer() = default;
    static Command commandFor(const std::string& word);
    const std::string& column(size_t n) const;
    const std::string& command() const { return column(1); }

    void buildTextBox();
    void buildNamePlates();
    void buildRewardIcons();
    void swallowTouches();

    void runRowAtCursor();
    void doScene();
    void doEnergy();
    void doCoins();
    void doPopular();
    void doHeart();
    void doMusic();
    void doEmote();
    void doMove();
    void doIn();
    void doOut();
    void doSay();
    void doWord();
    void doCgin();
    void doCgout();
    void doChoose();
    void doFin();

    // The command's own action on target, then (after `before`) the next row.
    void thenNext(eng::Node* target, eng::FiniteTimeAction* own, std::function<void()> before = {});
    // A row with nothing to show costs half a second.
    void pause();
    void flyReward(eng::Sprite* icon, int amount);
    void showSpeaker(const std::string& code);
    void useTextArea(bool narrow);
    void addRollingLines(const std::string& paragraph, eng::Node* screen);
    void endWords();
    bool isOption(int i) const;
    eng::MenuItemSprite* choiceButtonFor(const std::string& text);
    eng::Node* figureFor(const std::string& who) const;
    void endEvent();

    float rollClock = 0;  // time not yet spent on rolling ticks
};
