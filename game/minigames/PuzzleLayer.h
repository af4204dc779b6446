#pragma once
#include <array>
#include <string>
#include <vector>

#include "eng/Layer.h"

class ImgNode;
class StoreAlert;
namespace eng {
class Label;
class LabelAtlas;
class Menu;
class Ref;
class Scene;
class Sprite;
struct Vec2;
}  // namespace eng

// The three-by-three sliding picture puzzle: the faster it is solved, the more gold it pays.
class PuzzleLayer : public eng::Layer {
public:
    static constexpr int kTiles = 9;
    static constexpr int kPictures = 13;
    // The centre of the top left tile on the board.
    static constexpr float kGridLeft = 120, kGridTop = 520;

    // The live puzzle; its tiles reach it here.
    static PuzzleLayer* pPuzzle;

    static eng::Scene* createScene();
    // Decodes what the game shows on entry ahead of it.
    static void prefetch();
    static PuzzleLayer* create();
    // A picture's "detail" as the board prints it under its name.
    static eng::Label* detailLabel(const std::string& detail);
    bool init() override;
    void onExit() override;

    // Centre of grid position p on the board.
    static eng::Vec2 centreOf(int p);
    static int getRand(int a, int b);
    int getTime() const { return minutes * 60 + seconds; }
    int getGold() const;

    void startUpdateTime();
    void updateTime(float dt);
    void initChild();
    void upSetSubScript();
    int clcaProbability_bg(int exclude, int n);
    void resetCaint_bg(int n);
    void showImgNode();
    // The tile moves into the gap at `gap`; the gap takes the tile's old place.
    void reSetOneSubScr(ImgNode* tile, int gap);
    bool getIsComplete() const;
    void showNineImgNode();
    void removeAllWhiteEdge();
    void addAlext();
    void IKnow_callback(eng::Ref* sender);
    void exit_callback(eng::Ref* sender);

    int pictureNumber = 0;
    std::string pictureName;
    std::string pictureDetail;
    eng::Sprite* board = nullptr;
    eng::LabelAtlas* timerLabel = nullptr;
    eng::Menu* menu = nullptr;
    std::array<ImgNode*, kTiles> tiles{};
    int blankPosition = 8;
    int seconds = 0;
    int minutes = 0;
    std::vector<int> shuffleBag;
    StoreAlert* resultNotice = nullptr;

protected:
    PuzzleLayer() = default;

private:
    void choosePicture();
    void initBoard();
    void initBoardTexts();
    void initClockAndQuit();
    // A random arrangement is unsolvable half of the time; one swap of two tiles fixes its parity.
    void makeSolvable();
    int inversions() const;
    void showTime();
};
