#include "minigames/PuzzleLayer.h"

#include <algorithm>
#include <cstdio>

#include "core/BoPoint.h"
#include "core/GameManager.h"
#include "core/Player.h"
#include "core/Saturating.h"
#include "core/Scenes.h"
#include "eng/CallFunc.h"
#include "eng/DelayTime.h"
#include "eng/Director.h"
#include "eng/FileUtils.h"
#include "eng/Label.h"
#include "eng/LabelAtlas.h"
#include "eng/Log.h"
#include "eng/Menu.h"
#include "eng/MenuItemSprite.h"
#include "eng/NotificationCenter.h"
#include "eng/Random.h"
#include "eng/ScaleTo.h"
#include "eng/Scene.h"
#include "eng/Sequence.h"
#include "eng/Sprite.h"
#include "minigames/ImgNode.h"
#include "ui/SafeSprite.h"
#include "ui/SceneKit.h"
#include "ui/StoreAlert.h"

// The running puzzle, through which the tiles reach their layer. Set in init and cleared in
// onExit.
PuzzleLayer* PuzzleLayer::pPuzzle = nullptr;

namespace {

constexpr const char* kDigits = "num_puzzle.png";
constexpr int kGlyphWidth = 24;
constexpr int kGlyphHeight = 40;
constexpr const char* kClockKey = "updateTime";

// The strip begins at '0' and glyphs are found by character code. The colon of the clock follows
// '9' directly, so it has to be the eleventh glyph in the picture.
eng::LabelAtlas* digits(const std::string& text) {
    return eng::LabelAtlas::create(text, kDigits, kGlyphWidth, kGlyphHeight, '0');
}

eng::MenuItemSprite* button(const std::string& file, eng::MenuItem::Callback callback) {
    return eng::MenuItemSprite::create(SafeSprite::fromFile(file), SafeSprite::fromFile(file), std::move(callback));
}

void addCentred(eng::Node* parent, eng::Node* child, eng::Vec2 at, int z = 0) {
    if (!child) return;
    child->setAnchorPoint({0.5f, 0.5f});
    child->setPosition(at);
    parent->addChild(child, z);
}

}  // namespace

eng::Scene* PuzzleLayer::createScene() { return SceneKit::sceneWith(create()); }

PuzzleLayer* PuzzleLayer::create() { return SceneKit::create(new PuzzleLayer()); }

void PuzzleLayer::prefetch() {
    SceneKit::prefetch({"bg_normally.png", "bg_puzzle.png", "button_puzzle_pic.png", "button_puzzle_piece.png"});
}

bool PuzzleLayer::init() {
    if (!eng::Layer::init()) return false;
    pPuzzle = this;
    SceneKit::prefetchAfterEntry(this, &Scenes::prefetchHub);  // the way back
    choosePicture();
    initBoard();
    initChild();
    return true;
}

void PuzzleLayer::onExit() {
    // A newer puzzle may already have taken over the pointer, in which case it must be left alone.
    if (pPuzzle == this) pPuzzle = nullptr;
    eng::Layer::onExit();
}

// The grid stands in the middle of the board's visible width, 20 points in from its side and its foot.
eng::Vec2 PuzzleLayer::centreOf(int p) {
    return {kGridLeft + 200.0f * static_cast<float>(p % 3), kGridTop - 200.0f * static_cast<float>(p / 3)};
}

int PuzzleLayer::getRand(int a, int b) { return a + eng::Random::below(b - a + 1); }

int PuzzleLayer::getGold() const {
    const int time = getTime();
    // A time of 0 pays 410 and 65 pays 280. At 200 the formula reaches 10, the fixed amount for
    // anything slower, so there is no jump.
    return time > 200 ? 10 : (205 - time) * 2;
}

void PuzzleLayer::choosePicture() {
    const eng::ValueVector table = eng::FileUtils::getInstance().getValueVectorFromFile("data/pazz.plist");
    const int pick = getRand(0, kPictures - 1);
    // With a table shorter than kPictures the draw can miss. The picture fields then keep the
    // values they had.
    if (pick >= static_cast<int>(table.size())) {
        eng::logWarning("PuzzleLayer: data/pazz.plist has no picture %d", pick);
        return;
    }
    const eng::ValueMap& entry = table[static_cast<size_t>(pick)].asValueMap();
    pictureNumber = BoPoint::toInt(BoPoint::getFromMapV(entry, "ID"));
    pictureName = BoPoint::getFromMapV(entry, "name");
    pictureDetail = BoPoint::getFromMapV(entry, "detail");
}

void PuzzleLayer::initBoard() {
    eng::Sprite* background = SafeSprite::fromFile("bg_normally.png");
    background->setPosition(BoPoint::spIOS1(320, 480));
    addChild(background);
    board = SafeSprite::fromFile("bg_puzzle.png");
    board->setPosition(384, 612);
    background->addChild(board);
    eng::Sprite* frame = SafeSprite::fromFile("button_puzzle_pic.png");
    frame->setPosition(116, 732);
    board->addChild(frame);
    char file[32];
    std::snprintf(file, sizeof file, "picture%d.png", pictureNumber);
    addCentred(frame, SafeSprite::fromFile(file),
               {frame->getContentSize().width / 2, frame->getContentSize().height / 2});
    initBoardTexts();
    initClockAndQuit();
    eng::Sprite* grid = SafeSprite::fromFile("button_puzzle_piece.png");
    grid->setPosition(kGridLeft + 200, kGridTop - 200);
    board->addChild(grid);
}

void PuzzleLayer::initBoardTexts() {
    eng::Label* name = eng::Label::createWithSystemFont(pictureName, "Arial", 40);
    name->setColor({207, 53, 144});
    name->setAnchorPoint({0, 0.5f});
    name->setPosition(216, 796);
    board->addChild(name);
    board->addChild(detailLabel(pictureDetail));
}

eng::Label* PuzzleLayer::detailLabel(const std::string& detail) {
    eng::Label* label = eng::Label::createWithSystemFont(detail, "Arial", 28);
    label->setDimensions(365, 30);
    label->setColor({67, 67, 67});
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(216, 748);
    return label;
}

void PuzzleLayer::initClockAndQuit() {
    eng::Sprite* plate = SafeSprite::fromFile("button_puzzle time.png");
    plate->setPosition(524, -44);
    board->addChild(plate);
    timerLabel = digits("00:00");
    addCentred(plate, timerLabel, {plate->getContentSize().width / 2, plate->getContentSize().height / 2});
    eng::MenuItemSprite* quit = button("button_quit.png", [this](eng::Ref* sender) { exit_callback(sender); });
    quit->setPosition(96, -44);
    // Kept as a member so that showNineImgNode can switch the quit button off.
    menu = eng::Menu::create(quit);
    menu->setPosition(0, 0);
    board->addChild(menu, 1);
}

// The new tiles are autoreleased and the array does not retain them. They need to be added to the
// board within this same call, which showImgNode does.
void PuzzleLayer::initChild() {
    blankPosition = 8;
    for (int k = 1; k <= kTiles; ++k) tiles[static_cast<size_t>(k - 1)] = ImgNode::create(k);
    upSetSubScript();
    showImgNode();
}

void PuzzleLayer::resetCaint_bg(int n) {
    shuffleBag.clear();
    for (int p = 0; p < n; ++p) shuffleBag.push_back(p);
}

// Draws without repeats until the bag is empty, then refills it. The bag must hold at least one
// number besides exclude, otherwise getRand would get an empty range.
int PuzzleLayer::clcaProbability_bg(int exclude, int n) {
    if (shuffleBag.empty()) resetCaint_bg(n);
    std::erase(shuffleBag, exclude);
    const int index = getRand(0, static_cast<int>(shuffleBag.size()) - 1);
    const int drawn = shuffleBag[static_cast<size_t>(index)];
    shuffleBag.erase(shuffleBag.begin() + index);
    if (shuffleBag.empty()) resetCaint_bg(n);
    return drawn;
}

// Nine draws from a fresh bag give each tile a different position. The tenth, at the end of the
// last round, comes from the refilled bag and is not used; it leaves the bag partly drawn, so
// another shuffle would first need resetCaint_bg.
void PuzzleLayer::upSetSubScript() {
    int v = clcaProbability_bg(-1, kTiles);
    for (int k = 1; k <= kTiles; ++k) {
        tiles[static_cast<size_t>(k - 1)]->changeSubScript(v);
        if (k == kTiles) blankPosition = v;
        v = clcaProbability_bg(v, kTiles);
    }
    makeSolvable();
}

// Counts the pairs in which a higher tile comes before a lower one. The positions must be a
// permutation of 0 to 8, since they index the array. An order of 3 1 2 4 5 6 7 8 has two.
int PuzzleLayer::inversions() const {
    // Tiles 1 to 8 in reading order of the grid; the gap does not count.
    std::array<int, kTiles> atPosition{};
    for (const ImgNode* tile : tiles) atPosition[static_cast<size_t>(tile->position)] = tile->correctIndex;
    int count = 0;
    for (size_t i = 0; i < atPosition.size(); ++i)
        for (size_t j = i + 1; j < atPosition.size(); ++j)
            if (atPosition[i] != kTiles && atPosition[j] != kTiles && atPosition[i] > atPosition[j]) ++count;
    return count;
}

// On a grid three wide, a sideways move keeps the order and a vertical one carries a tile past two
// others, so the count stays odd or even for good. The solved board has 0, so an odd count could
// never be solved. Swapping tiles 1 and 2 changes it by exactly one: 1 3 2 has one inversion, 2 3
// 1 has two.
void PuzzleLayer::makeSolvable() {
    if (inversions() % 2 == 0) return;
    const int first = tiles[0]->position;
    tiles[0]->changeSubScript(tiles[1]->position);
    tiles[1]->changeSubScript(first);
}

void PuzzleLayer::showImgNode() {
    for (ImgNode* tile : tiles) {
        tile->setPosition(centreOf(tile->position));
        board->addChild(tile);
    }
}

// Swaps the tile with the hidden ninth one, in the records only; the tile slides on screen by
// itself. With the gap at 8 and the tile at 5, the tile gets 8 while tile 9 and blankPosition get
// 5. These last two must stay equal, as getIsMove relies on blankPosition.
void PuzzleLayer::reSetOneSubScr(ImgNode* tile, int gap) {
    const int old = tile->position;
    tile->changeSubScript(gap);
    tiles[kTiles - 1]->changeSubScript(old);
    blankPosition = old;
}

bool PuzzleLayer::getIsComplete() const {
    return std::all_of(tiles.begin(), tiles.end(), [](const ImgNode* tile) { return tile->getIsMatching(); });
}

void PuzzleLayer::showNineImgNode() {
    ImgNode* last = tiles[kTiles - 1];
    last->setPosition(centreOf(kTiles - 1));
    last->setVisible(true);
    unschedule(kClockKey);
    menu->setEnabled(false);
    removeAllWhiteEdge();
    // Every tile, not just the one that moved: another move would solve it again and pay twice.
    for (ImgNode* tile : tiles) tile->touchEnabled = false;
    runAction(eng::Sequence::create(eng::DelayTime::create(2.0f), eng::CallFunc::create([this] { addAlext(); })));
}

void PuzzleLayer::removeAllWhiteEdge() {
    for (ImgNode* tile : tiles) tile->removeWhiteEdge();
}

// The key lets showNineImgNode stop the clock again.
void PuzzleLayer::startUpdateTime() {
    schedule([this](float dt) { updateTime(dt); }, 1.0f, kClockKey);
}

void PuzzleLayer::updateTime(float) {
    // Seconds run from 0 to 59, so 00:59 is followed by 01:00.
    if (++seconds == 60) {
        seconds = 0;
        ++minutes;
    }
    showTime();
}

void PuzzleLayer::showTime() {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
    if (timerLabel) timerLabel->setString(text);
}

void PuzzleLayer::addAlext() {
    resultNotice = StoreAlert::create4b({0, 0, 0, 128});
    if (!resultNotice) return;
    resultNotice->setPosition(0, 0);
    addChild(resultNotice, 100);
    eng::Sprite* panel = SafeSprite::fromFile("bg_pop1.png");
    panel->setPosition(BoPoint::spIOS1(320, 480));
    panel->setScale(0.1f);
    resultNotice->addChild(panel);
    eng::Sprite* title = SafeSprite::fromFile("pop_puzzle_1.png");
    title->setPosition(208, 248);
    panel->addChild(title);
    addCentred(panel, digits(std::to_string(getTime())), {180, 220});
    addCentred(panel, digits(std::to_string(getGold())), {192, 172});
    eng::MenuItemSprite* gotIt = button("button_got it.png", [this](eng::Ref* sender) { IKnow_callback(sender); });
    gotIt->setPosition(208, 88);
    eng::Menu* noticeMenu = eng::Menu::create(gotIt);
    noticeMenu->setPosition(0, 0);
    panel->addChild(noticeMenu, 1);
    panel->runAction(eng::Sequence::create(eng::ScaleTo::create(0.2f, 1.1f), eng::ScaleTo::create(0.1f, 0.9f),
                                           eng::ScaleTo::create(0.1f, 1.0f)));
}

void PuzzleLayer::IKnow_callback(eng::Ref*) {
    Player* player = GameManager::shareGameManager()->player;
    player->boPlayermodel.gold = Saturating::add(player->boPlayermodel.gold, getGold());
    eng::NotificationCenter::getInstance()->postNotification("changeResourece");
    player->saveProfile();
    resultNotice->removeFromParentAndCleanup(true);
    resultNotice = nullptr;
    runAction(eng::Sequence::create(eng::DelayTime::create(2.0f), eng::CallFunc::create([] {
                                        eng::Director::getInstance()->replaceScene(Scenes::goingOut());
                                    })));
}

// Quitting pays nothing and goes to the hub, whereas a solved puzzle leads to the going-out scene.
void PuzzleLayer::exit_callback(eng::Ref*) { eng::Director::getInstance()->replaceScene(Scenes::hub()); }
