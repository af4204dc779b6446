#pragma once
#include <functional>
#include <string>

#include "eng/Geometry.h"
#include "eng/LayerColor.h"

class GameManager;
class MaskLayer;
class Player;
namespace eng {
class Menu;
class MenuItemSprite;
class Node;
class Ref;
class Sprite;
}  // namespace eng

// The status panel the hub slides in from the left: the heroine's name, birthday, star sign,
// level, popularity with its rank badge and the total price of her clothes, and the buttons for
// the sound switch, the about-us card and back.
class MemoLayer : public eng::LayerColor {
public:
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kHiddenX = -200;
    static constexpr int kAboutZ = 100;
    static constexpr int kClickEffect = 1;
    static constexpr int kMainTheme = 1;
    static constexpr const char* kMusicKey = "ismusic";
    static constexpr const char* kMusicOnButton = "staste_btn_musicoff.png";  // shown while on
    static constexpr const char* kMusicOffButton = "staste_btn_musicon.png";  // shown while off

    static MemoLayer* create4b(const eng::Color4B& colour);
    void initlayer();

    // What a platform adds beside the panel (the browser: whether it keeps the saves, and taking a
    // save out or bringing one in), given the built layer. None by default.
    using Extras = std::function<void(MemoLayer*)>;
    static void setExtras(Extras extras);

    void functionMusic(eng::Ref* sender);
    void functionOurs(eng::Ref* sender);
    void functionBack(eng::Ref* sender);

    // The month as its glyph of the month picture: 1 … 9, then ":", ";", "<" for 10, 11, 12.
    static std::string monthGlyph(int month);

    eng::Sprite* getPanel() const { return panel; }
    eng::MenuItemSprite* getMusicItem() const { return musicItem; }
    MaskLayer* getAboutMask() const { return aboutMask; }

private:
    MemoLayer() = default;
    static Extras& extras();

    void addName();
    void addBirthday();
    void addStarSign();
    void addLevel();
    void addPopularity();
    void addButtons();
    void addStyleCard();
    void addNumber(int value, float y);
    void addRightTag(eng::Node* tag, float y, int valueBelowTen);
    void closeAbout(eng::Ref* sender);
    void returnHub();

    MaskLayer* aboutMask = nullptr;
    GameManager* manager = nullptr;
    Player* player = nullptr;
    eng::Sprite* panel = nullptr;
    eng::MenuItemSprite* musicItem = nullptr;
    eng::Menu* buttons = nullptr;
};
