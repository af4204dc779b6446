/*
 * Builds a simple title scene holding one layer with a picture, a hint and music. createScene
 * calls create, which calls init.
 */
#include "app/TitlePlaceholder.h"

#include "core/GameAudio.h"
#include "core/GameManager.h"
#include "eng/Director.h"
#include "eng/Label.h"
#include "eng/Scene.h"
#include "eng/Sprite.h"

eng::Scene* TitlePlaceholder::createScene() {
    eng::Scene* scene = eng::Scene::create();
    // If the layer cannot be built, the scene is still returned, just empty.
    if (TitlePlaceholder* layer = create()) scene->addChild(layer);
    return scene;
}

TitlePlaceholder* TitlePlaceholder::create() {
    auto* layer = new TitlePlaceholder();
    if (!layer->init()) {
        // Deleted directly because autorelease has not been called yet; after that call the layer
        // must not be deleted by hand.
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool TitlePlaceholder::init() {
    if (!eng::Layer::init()) return false;
    GameManager* manager = GameManager::shareGameManager();
    eng::Size win = eng::Director::getInstance()->getWinSize();
    // A missing picture is skipped, and the hint and music still come.
    if (eng::Sprite* background = eng::Sprite::create("beganBg.png")) {
        background->setPosition(win.width / 2, win.height / 2);
        addChild(background);
    }
    eng::Label* hint = eng::Label::createWithSystemFont("点击屏幕进入游戏", "Helvetica-Bold", 34);
    hint->setPosition(win.width / 2, 400);
    addChild(hint);
    manager->audio->playMusci(1);
    return true;
}
