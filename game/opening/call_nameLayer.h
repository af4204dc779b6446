#pragma once
#include <string>

#include "eng/EditBoxDelegate.h"
#include "eng/Layer.h"

class GameManager;
class Player;
namespace eng {
class EditBox;
class Label;
class Menu;
class MenuItem;
class Scene;
class Sprite;
}  // namespace eng

// The new-profile setup, shown once to a new player: an intro picture, then the heroine's name,
// birth month and day and blood type, written straight into the profile; the sign follows.
class call_nameLayer : public eng::Layer, public eng::EditBoxDelegate {
public:
    static eng::Scene* createScene();
    // Decodes what the scene shows on entry ahead of it.
    static void prefetch();
    static call_nameLayer* create();
    bool init() override;

    // Ends the intro once it has faded in.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;

    // Each replaces a picker that is open.
    void functionMonth(eng::Ref* sender);
    void functionDay(eng::Ref* sender);
    void functionBlood(eng::Ref* sender);
    void changeStar();
    void functionDone(eng::Ref* sender);

    void editBoxEditingDidBegin(eng::EditBox* box) override;
    void editBoxTextChanged(eng::EditBox* box, const std::string& text) override;
    void editBoxEditingDidEnd(eng::EditBox* box) override;
    void editBoxReturn(eng::EditBox* box) override;

    // "未知星座" for a month outside 1 to 12.
    static std::string starSignOf(int month, int day);
    static int daysInMonth(int month);
    // The day kept within the month after a month change.
    static int clampDay(int month, int day);
    // ">" ends a token of the save and "," and "/" cut its lists, so a name may hold none of them.
    static std::string withoutSeparators(const std::string& text);
    // Empty or spaces only (ASCII or ideographic).
    static bool isBlankName(const std::string& text);

    static constexpr int kNameLength = 7;
    static constexpr const char* kDefaultName = "小美";

    bool isIntroDone() const { return introDone; }
    // The open picker panel, if any.
    eng::Sprite* getPicker() const { return picker; }
    eng::EditBox* getNameBox() const { return nameBox; }

private:
    enum class PickerKind { Month, Day, Blood };

    call_nameLayer() = default;

    void initIntro();
    bool initSetup();
    void initNameBox();
    void initMenu();
    void initLabels();
    eng::Label* addValueLabel(const std::string& text, float x, float y);
    void listenForTouches();

    void openPicker(PickerKind kind);
    eng::Menu* makeOptions(PickerKind kind);
    eng::MenuItem* makeOption(int index, const std::string& text, PickerKind kind);
    void chooseOption(PickerKind kind, eng::Ref* sender);
    void closePicker(PickerKind kind);
    static eng::Vec2 markerPlace(PickerKind kind);
    static float openY(PickerKind kind);
    static float closedY(PickerKind kind);
    void removePicker();
    void setSetupEnabled(bool enabled);

    GameManager* manager = nullptr;
    Player* player = nullptr;
    bool introDone = false;
    eng::Sprite* intro = nullptr;
    eng::Sprite* setupBackground = nullptr;
    eng::Sprite* panel = nullptr;
    eng::Menu* setupMenu = nullptr;
    eng::EditBox* nameBox = nullptr;
    eng::Label* monthLabel = nullptr;
    eng::Label* dayLabel = nullptr;
    eng::Label* starLabel = nullptr;
    eng::Label* bloodLabel = nullptr;
    eng::Sprite* marker = nullptr;
    eng::Sprite* picker = nullptr;
    eng::Menu* pickerMenu = nullptr;
};
