#pragma once
#include <string>
#include <vector>

#include "core/TargetClassify.h"
#include "core/TextTypes.h"
#include "eng/Layer.h"

class BoMenu;
class BoScrollview;
class DressMenuItemSprite;
class GameManager;
class Player;
class StoreAlert;
namespace eng {
class Ref;
}

// The item list that slides in at the right of the wardrobe and the makeup scene: owned items,
// then those gold can buy, then those locked behind a level. Owned items are worn by a tap, the
// others are tried on and offered for sale.
class finalyScrollviewLayer : public eng::Layer {
public:
    static constexpr int kNoSelection = 999;
    static constexpr int kPriceBadgeTag = 888;
    static constexpr int kPopupZ = 100;
    static constexpr float kViewWidth = 178;
    static constexpr float kViewHeight = 818;
    // Prices and levels drawn this much smaller: four digits fit the column right of the card.
    static constexpr float kDigitScale = 0.77f;
    static constexpr const char* kLevelTooLow = "真可惜，等级还不够，努力升级获得更美丽的装扮吧！";

    static finalyScrollviewLayer* create();
    bool init() override;
    ~finalyScrollviewLayer() override;
    void onExit() override;

    void initWithScrollNum(int listValue);
    // Writes keyName, iconName, classType and isDone into the loaded tables.
    Table initData(int listValue);
    // Content height for n rows: whole pages of the view, at least one.
    static int contentHeight(int rows);
    static TargetClassify choosType(const std::string& classType);

    void tryDressCloth(TargetClassify category, int index, int number, bool wear);
    void clipMenuFunciton(eng::Ref* sender);
    void buyMenuFunction(eng::Ref* sender);
    void functionUnlock(eng::Ref* sender);
    void buyComplete(eng::Ref* sender);
    void notBuy(eng::Ref* sender);

    int getListValue() const { return listValue; }
    const Table& getRows() const { return rows; }
    const std::vector<DressMenuItemSprite*>& getButtons() const { return buttons; }
    int getSelectedIndex() const { return selectedIndex; }
    BoScrollview* getScrollView() const { return scrollView; }

private:
    finalyScrollviewLayer() = default;

    void addButton(int index, float contentHeight);
    void addBadge(DressMenuItemSprite* button, const TableRow& row);
    void addTutorialHint(DressMenuItemSprite* button, const TableRow& row);
    // Black at half opacity over everything, filled by the caller.
    StoreAlert* openPopup();
    void unmarkCategory(TargetClassify category, bool keepFlags);
    static void mark(DressMenuItemSprite* button);
    static void unmark(DressMenuItemSprite* button);
    void addPurchaseTaskFlags(TargetClassify category);
    void appendTaskFlag(const std::string& id);
    TextList* ownedList(TargetClassify category);
    void releaseAtlas();

    int listValue = 0;
    std::string atlasName;
    Table rows;
    std::vector<DressMenuItemSprite*> buttons;
    int selectedIndex = kNoSelection;
    BoScrollview* scrollView = nullptr;
    BoMenu* menu = nullptr;
    GameManager* manager = nullptr;
    Player* player = nullptr;
};
