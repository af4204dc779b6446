#include "home/bolibao.h"

#include "core/GameManager.h"
#include "core/Tandrel_android.h"
#include "eng/Director.h"
#include "eng/Menu.h"
#include "eng/MenuItemSprite.h"
#include "eng/Sprite.h"
#include "ui/SceneKit.h"
#include "ui/TouchBlocker.h"

namespace {
constexpr int kBoardZ = 10;
}  // namespace

bolibao* bolibao::create() { return SceneKit::create(new bolibao()); }

bool bolibao::init() {
    if (!eng::Layer::init()) return false;
    manager = GameManager::shareGameManager();
    TouchBlocker::attach(
        this, [](eng::Touch*, eng::Event*) { return true; }, [](eng::Touch*, eng::Event*) {});
    eng::Sprite* board = eng::Sprite::create("freecoin_bg.png");
    if (!board) board = eng::Sprite::create();  // the close button must still be there
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    board->setPosition(win.width / 2, win.height / 2);
    addChild(board, kBoardZ);
    addOffers(board);
    return true;
}

void bolibao::addOffers(eng::Sprite* board) {
    const eng::Size size = board->getContentSize();
    eng::MenuItemSprite* close = eng::MenuItemSprite::create(eng::Sprite::createWithSpriteFrameName("button_close.png"),
                                                             nullptr, [this](eng::Ref* s) { functionClose(s); });
    close->setPosition(484, 575);
    eng::MenuItemSprite* wall = offerItem("freecoin_btn_tast.png", kOfferWallTag, manager->host->c2d_canshowOw());
    wall->setPosition(size.width / 2, 0.6f * size.height);
    eng::MenuItemSprite* video = offerItem("freecoin_btn_vcr.png", kVideoTag, manager->host->c2d_canshowTV());
    video->setPosition(size.width / 2, 0.3f * size.height);
    eng::Menu* menu = eng::Menu::create(close, wall, video);
    menu->setPosition(0, 0);
    board->addChild(menu);
}

eng::MenuItemSprite* bolibao::offerItem(const char* picture, int tag, bool available) {
    eng::MenuItemSprite* item =
        eng::MenuItemSprite::create(eng::Sprite::create(picture), nullptr, [this](eng::Ref* s) { functionOffer(s); });
    item->setTag(tag);
    item->setVisible(available);
    item->setEnabled(available);
    return item;
}

void bolibao::functionClose(eng::Ref*) { removeFromParentAndCleanup(true); }

void bolibao::functionOffer(eng::Ref* sender) {
    // Any tag other than kOfferWallTag lands on the video, so a third offer would need its own
    // branch here.
    if (static_cast<eng::Node*>(sender)->getTag() == kOfferWallTag)
        manager->host->c2d_showWhichQiang(0);
    else
        manager->host->c2d_showTV();
}
