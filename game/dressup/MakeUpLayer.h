#pragma once
#include "core/TargetClassify.h"
#include "dressup/ItemListSlide.h"
#include "eng/Layer.h"
#include "ui/TapGuard.h"

class GameManager;
class GoldAndEnergy;
class Player;
class finalyScrollviewLayer;
class playerModelFace;
namespace eng {
class Menu;
class Ref;
class Scene;
class Sprite;
}  // namespace eng

// The makeup scene: the face in close-up, the six makeup categories on the right, each opening an
// item list that dresses the face.
class MakeUpLayer : public eng::Layer {
public:
    static constexpr const char* kAtlas = "TMakeUp_default";
    static constexpr int kCategoryCount = 6;

    static eng::Scene* createScene();
    // Decodes what the scene shows on entry ahead of it.
    static void prefetch();
    static MakeUpLayer* create();
    // The makeup scene most recently built, or null once it is gone.
    static MakeUpLayer* GetInstance();
    bool init() override;
    ~MakeUpLayer() override;
    void onExit() override;

    void dressOneFace(int number, TargetClassify category, bool wear);
    void dressRefreshAll();

    void goScrollview(eng::Ref* sender);
    void functionBack(eng::Ref* sender);
    void initUI();
    void initMenu();

    // The list value each category button opens, by tag.
    static int listForCategory(int tag);

    playerModelFace* getModel() const { return model; }
    GoldAndEnergy* getHud() const { return hud; }
    eng::Sprite* getCategoryPanel() const { return categoryPanel; }
    eng::Menu* getCategoryMenu() const { return categoryMenu; }
    finalyScrollviewLayer* getItemList() const { return lists.getList(); }
    int getListDepth() const { return lists.getDepth(); }

private:
    MakeUpLayer() = default;

    void initModel();
    void addCategoryButton(int index);

    GameManager* manager = nullptr;
    Player* player = nullptr;
    playerModelFace* model = nullptr;
    GoldAndEnergy* hud = nullptr;
    eng::Sprite* categoryPanel = nullptr;
    eng::Menu* categoryMenu = nullptr;
    // Put aside wholly off the screen (its right edge at 1.3 widths would leave 32 points of it on it).
    ItemListSlide lists{this, 1.35f};
    TapGuard transitions;  // a list sliding in or out

    static MakeUpLayer* m_pInstance;
};
