#pragma once
#include "eng/Layer.h"

class GameManager;
namespace eng {
class Scene;
}

// The title: the first scene of every run. Its first tap starts a new profile, loads the saved one,
// or converts a store written by an earlier version (with a gift of clothes and gold).
class beganSecne : public eng::Layer {
public:
    static eng::Scene* createScene();
    static beganSecne* create();
    bool init() override;

    // The start decision; every touch is accepted.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;

    // Hands the title's pictures to the decoders before the scene is made: they decode while the
    // window opens.
    static void decodeAhead();

    // The swimwear, uniform and costume packs and 38888 gold.
    static void addGiftAndGold();

    static constexpr int kGiftGold = 38888;
    static constexpr const char* kHintFont = "Helvetica-Bold";  // the first text a run draws
    static constexpr const char* kApology =
        "        尊敬的玩家您好，为了给您呈现更好的游戏体验，我们将《Pellowin》做了较大变动的改版，"
        "可能会导致您的部分游戏数据丢失，为此给您带来的不便我们深表歉意；作为补偿特意为您奉上泳装大礼包、"
        "制服大礼包、cos装大礼包和8888金币！感谢您对我们游戏的支持~祝您游戏愉快！";

    // Shown before a new game starts in place of a profile that could not be read back.
    static constexpr const char* kStoreLost =
        "        很抱歉，您的存档已损坏，它的备份也无法读取，只能开始新的游戏。损坏的存档文件已另外保存在存档文件夹中"
        "（文件名以 .damaged 结尾）。";

private:
    beganSecne() = default;

    void initBackground();
    void initHint();
    void listenForTouches();
    // A store that holds a profile but not the current version's mark.
    static bool isEarlierVersionStore();
    static void prefetchNextScene();
    void showApology();
    void showBigNotice(const char* text);
    eng::Scene* startGame();

    GameManager* manager = nullptr;
};
