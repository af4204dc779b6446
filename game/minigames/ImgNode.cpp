#include "minigames/ImgNode.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "eng/Director.h"
#include "eng/EaseSineInOut.h"
#include "eng/EventDispatcher.h"
#include "eng/EventListenerTouchOneByOne.h"
#include "eng/MoveTo.h"
#include "eng/Touch.h"
#include "minigames/PuzzleLayer.h"
#include "ui/SafeSprite.h"
#include "ui/SceneKit.h"

ImgNode* ImgNode::create(int k) { return SceneKit::create(new ImgNode(), &ImgNode::initWithIndex, k); }

bool ImgNode::initWithIndex(int k) {
    if (!eng::Sprite::init()) return false;
    correctIndex = k;
    position = k - 1;
    char file[40];
    std::snprintf(file, sizeof file, "picture%d_%d.png", PuzzleLayer::pPuzzle->pictureNumber, k);
    picture = SafeSprite::fromFile(file);
    addChild(picture);
    whiteEdge = SafeSprite::fromFile("WhiteEdge.png");
    whiteEdge->setPosition(picture->getContentSize().width / 2, picture->getContentSize().height / 2);
    picture->addChild(whiteEdge);
    if (k == 9) setVisible(false);

    auto* listener = eng::EventListenerTouchOneByOne::create();
    // Each tile has its own listener and the hit test comes only on release, so a touch must be
    // passed on for the right tile to see it.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](eng::Touch* t, eng::Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); };
    listener->onTouchCancelled = [this](eng::Touch* t, eng::Event* e) { onTouchCancelled(t, e); };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

bool ImgNode::onTouchBegan(eng::Touch*, eng::Event*) {
    if (startsClock) {
        startsClock = false;
        PuzzleLayer::pPuzzle->startUpdateTime();
    }
    // False means no release event follows; this is how a solved puzzle locks its tiles.
    return touchEnabled;
}

void ImgNode::onTouchMoved(eng::Touch*, eng::Event*) {}

void ImgNode::onTouchEnded(eng::Touch* touch, eng::Event*) {
    if (touchIsOnTile(touch) && getIsMove()) imgNodeMoveTo();
}

void ImgNode::onTouchCancelled(eng::Touch*, eng::Event*) {}

// The square reaches 100 to each side of the centre, matching the 200 spacing of
// PuzzleLayer::centreOf.
bool ImgNode::touchIsOnTile(const eng::Touch* touch) const {
    const eng::Vec2 centre = convertToWorldSpace({0, 0});
    const eng::Vec2 at = touch->getLocation();
    return std::abs(at.x - centre.x) <= kTouchSquare / 2 && std::abs(at.y - centre.y) <= kTouchSquare / 2;
}

// The row test matters: positions 2 and 3 differ by 1 but lie in rows 0 and 1. Tile 9 shares the
// gap's position, so its difference is 0 and it never moves.
bool ImgNode::getIsMove() const {
    const int a = PuzzleLayer::pPuzzle->blankPosition;
    const int b = position;
    const bool sameColumn = a % 3 == b % 3 && std::abs(a - b) == 3;
    const bool sameRow = a / 3 == b / 3 && std::abs(a - b) == 1;
    return sameColumn || sameRow;
}

void ImgNode::imgNodeMoveTo() {
    PuzzleLayer* puzzle = PuzzleLayer::pPuzzle;
    // Read before reSetOneSubScr, which changes blankPosition. The positions are updated at once,
    // while the slide still takes 0.2 s.
    const int gap = puzzle->blankPosition;
    runAction(eng::EaseSineInOut::create(eng::MoveTo::create(0.2f, PuzzleLayer::centreOf(gap))));
    puzzle->reSetOneSubScr(this, gap);
    if (puzzle->getIsComplete()) puzzle->showNineImgNode();
}

bool ImgNode::getIsMatching() const { return correctIndex == position + 1; }

void ImgNode::removeWhiteEdge() {
    if (!whiteEdge) return;
    whiteEdge->removeFromParentAndCleanup(true);
    whiteEdge = nullptr;
}
