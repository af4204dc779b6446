#pragma once
#include <functional>
#include <string>

#include "core/ELayer.h"
#include "core/TargetClassify.h"
#include "dressup/ItemListSlide.h"
#include "ui/TapGuard.h"

class CCMenuItemSpriteScale;
class GameAudio;
class GameManager;
class GoldAndEnergy;
class MaskLayer;
class Player;
class finalyScrollviewLayer;
class playerModelSprite;
namespace eng {
class Label;
class LayerColor;
class Menu;
class Ref;
class Scene;
class Sprite;
}  // namespace eng

// The wardrobe: the heroine on the left, the eight clothing categories on the right, each opening
// an item list that dresses her. A photo button captures the screen.
class ChestLayer : public ELayer {
public:
    static constexpr const char* kAtlas = "Tchest_default";
    static constexpr const char* kPhotoFile = "sharephoto.png";
    static constexpr int kShareEnergy = 10;
    static constexpr int kShareInterval = 86400;
    static constexpr int kCategoryCount = 8;
    static constexpr int kPopupZ = 100;
    static constexpr int kFlashZ = 99;

    static eng::Scene* createScene();
    // Decodes what the scene shows on entry ahead of it.
    static void prefetch();
    static ChestLayer* create();
    // The wardrobe most recently built, or null once it is gone.
    static ChestLayer* GetInstance();
    bool init() override;
    ~ChestLayer() override;
    void onExit() override;

    void dressOneCloth(int number, TargetClassify category, bool wear);
    void dressRefreshAll();

    void funcitongoFinal(eng::Ref* sender);
    void functionBack(eng::Ref* sender);
    void functionPhoto(eng::Ref* sender);
    void shareALert();
    void allMoveOut();
    void allMoveIn();
    // False when the name is not a PNG or JPG file or nothing could be written.
    bool saveScreenshot(const std::string& fileName, std::function<void(const std::string&)> callback);
    void guideupdate(float dt);
    void initTopMenu();

    // The list value each category button opens, by tag.
    static int listForCategory(int tag);

    playerModelSprite* getModel() const { return model; }
    GoldAndEnergy* getHud() const { return hud; }
    eng::Sprite* getCategoryPanel() const { return categoryPanel; }
    eng::Menu* getCategoryMenu() const { return categoryMenu; }
    eng::Menu* getLeftMenu() const { return leftMenu; }
    CCMenuItemSpriteScale* getBackButton() const { return backButton; }
    CCMenuItemSpriteScale* getPhotoButton() const { return photoButton; }
    finalyScrollviewLayer* getItemList() const { return lists.getList(); }
    int getListDepth() const { return lists.getDepth(); }
    MaskLayer* getShareMask() const { return shareMask; }

private:
    void showStyleChange(const std::string& change);
    ChestLayer() = default;

    void initBackground();
    void initCategoryPanel();
    void initLeftMenu();
    void initSharePrompt();
    void initPhotoButton();
    void initModel();
    void addCategoryButton(int index);
    bool shareRewardDue() const;
    bool wearsTutorialOutfit() const;
    void leaveWardrobe();
    void leaveAfterTutorial();
    void replaceWithHub();
    void removeShareMask();
    void photoTaken(const std::string& path);

    GameManager* manager = nullptr;
    Player* player = nullptr;
    playerModelSprite* model = nullptr;
    eng::Label* styleChange = nullptr;
    eng::Sprite* background = nullptr;
    GoldAndEnergy* hud = nullptr;
    eng::Sprite* categoryPanel = nullptr;
    eng::Menu* categoryMenu = nullptr;
    eng::Menu* leftMenu = nullptr;
    CCMenuItemSpriteScale* backButton = nullptr;
    CCMenuItemSpriteScale* photoButton = nullptr;
    ItemListSlide lists{this, 1.5f};
    MaskLayer* shareMask = nullptr;
    eng::LayerColor* flashLayer = nullptr;
    TapGuard transitions;  // a list sliding, the photo, the way back to the hub

    static ChestLayer* m_pInstance;
};
