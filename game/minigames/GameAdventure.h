#pragma once
#include <cstdint>
#include <string>

#include "eng/Layer.h"
#include "eng/MenuItem.h"
#include "eng/ScrollViewDelegate.h"
#include "eng/Value.h"

class GameManager;
class MaskLayer;
class Player;
namespace eng {
class Label;
class Menu;
class Ref;
class Scene;
}  // namespace eng

// The branching text adventure: each node tells a piece of the story and offers two answers that
// lead on or to death. Node 57 is the end.
class GameAdventure : public eng::Layer, public eng::ScrollViewDelegate {
public:
    static constexpr int kEndNode = 57;
    static constexpr int kRevivePrice = 1000;

    static eng::Scene* createScene();
    // Decodes what the game shows on entry ahead of it.
    static void prefetch();
    static GameAdventure* create();
    bool init() override;

    void scrollViewDidScroll(eng::ScrollView* view) override;
    void scrollViewDidZoom(eng::ScrollView* view) override;

    // How deep the text box's border is drawn.
    static constexpr float kFrameBorder = 6;
    // Where the page's text box begins, in window points.
    static float frameTop();
    // A node's "dead" text as the death screen prints it.
    static eng::Label* deathLabel(const std::string& dead);

    void gotoLayer(int index);
    void functionChooseOne(eng::Ref* sender);
    void functionChooseTwo(eng::Ref* sender);
    void SuccessToNext();

    eng::Menu* gameOverMenu = nullptr;
    GameManager* manager = nullptr;
    Player* player = nullptr;
    eng::Layer* page = nullptr;
    eng::Node* textFrame = nullptr;  // on the page, sized to its text
    eng::ValueVector nodes;
    eng::ValueMap current;
    MaskLayer* reviveMask = nullptr;
    int32_t nextIndex = 0;

protected:
    GameAdventure() = default;

private:
    void addText(const std::string& detail);
    void addAnswers(int index);
    void addPictures();
    void answer(const char* gotoKey);
    void die();
    void showDeath();
    void showReviveOffer();
    void revive();
    void showEnd();
    void fullWindowButton(const char* picture, eng::MenuItem::Callback callback, eng::Menu** menuOut);
    static void backToMap();
};
