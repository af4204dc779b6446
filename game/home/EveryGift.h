#pragma once
#include "core/BoPlayerModel.h"
#include "eng/Geometry.h"
#include "eng/Layer.h"

class GameManager;
class Player;
namespace eng {
class MenuItemSprite;
class Ref;
class Sprite;
}  // namespace eng

// The daily sign-in board: one sign-in per opening advances the day count and pays that day's
// reward from a 30-day calendar (gold and clothes the first time round, gold after that).
// The days already signed in this cycle carry a check mark.
class EveryGift : public eng::Layer {
public:
    static constexpr int kCycleDays = 30;
    static constexpr int kNoticeZ = 100;
    static constexpr int kDeanAfterDays = 5;
    static constexpr const char* kDeanNotice = "新人物迪恩解锁，外出去酒吧触发你的美丽邂逅吧!";
    static constexpr int kClickEffect = 1;
    static constexpr int kCollectEffect = 2;

    // Gold, or an item number appended to one of the owned lists.
    struct Reward {
        int gold = 0;
        TextList BoPlayerModel::*owned = nullptr;
        const char* item = "";
    };

    static EveryGift* create();
    bool init() override;

    // What the sign-in that raises the day count to dayCount (from 1) pays.
    static Reward rewardFor(int dayCount);
    // The cell (1 … 30) that sign-in marks.
    static int cycleDay(int dayCount);
    // The days of the current cycle already marked when the board opens with dayCount.
    static int markedDays(int dayCount);
    // Centre of a day's cell on the board.
    static eng::Vec2 cellCentre(int day);

    void functionGOit(eng::Ref* sender);
    void functionCLose(eng::Ref* sender);

    eng::Sprite* getBoard() const { return board; }
    eng::MenuItemSprite* getTodayItem() const { return todayItem; }

private:
    EveryGift() = default;

    void addBoard();
    void addTodayItem();
    void addNotice();
    eng::Sprite* addCheck(int day);
    void payReward(int dayCount);
    void showTodayMark(int dayCount);

    GameManager* manager = nullptr;
    Player* player = nullptr;
    eng::Sprite* board = nullptr;
    eng::MenuItemSprite* todayItem = nullptr;
};
