#include "dressup/MakeUpLayer.h"

#include <string>

#include "app/Scenes.h"
#include "core/BoPoint.h"
#include "core/GameManager.h"
#include "core/Player.h"
#include "dressup/finalyScrollviewLayer.h"
#include "dressup/playerModelFace.h"
#include "eng/CallFunc.h"
#include "eng/Director.h"
#include "eng/EventDispatcher.h"
#include "eng/EventListenerTouchOneByOne.h"
#include "eng/Log.h"
#include "eng/Menu.h"
#include "eng/MenuItemSprite.h"
#include "eng/MoveTo.h"
#include "eng/Scene.h"
#include "eng/Sequence.h"
#include "eng/Sprite.h"
#include "eng/SpriteFrameCache.h"
#include "eng/TextureCache.h"
#include "eng/Touch.h"
#include "ui/CCMenuItemSpriteScale.h"
#include "ui/GoldAndEnergy.h"

namespace {

constexpr float kListSeconds = 0.3f;
constexpr float kPanelRight = 224;
constexpr float kPanelHeight = 888;
constexpr float kPanelDrop = 506;
constexpr int kModelZ = 0;
constexpr int kPanelZ = 1;
constexpr int kListZ = 2;
constexpr int kCategoryMenuZ = 2;

struct Category {
    const char* label;
    int list;
};
constexpr Category kCategories[MakeUpLayer::kCategoryCount] = {
    {"button_brow.png", kClassBrow}, {"button_eyeshadow.png", kClassShadow}, {"button_eye.png", kClassEye},
    {"button_lip.png", kClassLip},   {"button_face.png", kClassFace},        {"button_tattoo.png", kClassColored},
};

eng::Size winSize() { return eng::Director::getInstance()->getWinSize(); }
eng::Vec2 windowCentre() { return {winSize().width / 2, winSize().height / 2}; }
eng::Vec2 panelShown() { return {winSize().width, winSize().height - kPanelDrop}; }
eng::Vec2 panelHidden() { return {1.3f * winSize().width, winSize().height - kPanelDrop}; }
eng::Vec2 listHidden() { return {1.3f * winSize().width, 0}; }

// A missing picture is logged by the engine; the scene still works without it.
eng::Sprite* frameOrBlank(const std::string& frame) {
    eng::Sprite* sprite = eng::Sprite::createWithSpriteFrameName(frame);
    return sprite ? sprite : eng::Sprite::create();
}

eng::Sprite* pictureOrBlank(const std::string& file) {
    eng::Sprite* sprite = eng::Sprite::create(file);
    return sprite ? sprite : eng::Sprite::create();
}

}  // namespace

MakeUpLayer* MakeUpLayer::m_pInstance = nullptr;

eng::Scene* MakeUpLayer::createScene() {
    eng::Scene* scene = eng::Scene::create();
    if (MakeUpLayer* layer = create()) scene->addChild(layer);
    return scene;
}

MakeUpLayer* MakeUpLayer::create() {
    auto* layer = new MakeUpLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

MakeUpLayer* MakeUpLayer::GetInstance() { return m_pInstance; }

MakeUpLayer::~MakeUpLayer() {
    if (m_pInstance == this) m_pInstance = nullptr;
}

int MakeUpLayer::listForCategory(int tag) {
    if (tag < 1 || tag > kCategoryCount) return 0;
    return kCategories[tag - 1].list;
}

// ---- building ---------------------------------------------------------------------------------

bool MakeUpLayer::init() {
    if (!eng::Layer::init()) return false;
    manager = GameManager::shareGameManager();
    player = manager->player;
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(std::string(kAtlas) + ".plist");
    m_pInstance = this;
    listDepth = 1;
    initTouches();
    eng::Sprite* background = pictureOrBlank("bg_1.jpg");
    background->setPosition(windowCentre());
    addChild(background);
    categoryPanel = pictureOrBlank("bg_menu.png");
    categoryPanel->setAnchorPoint({1, 0.5f});
    categoryPanel->setPosition(panelShown());
    addChild(categoryPanel, kPanelZ);
    initModel();
    categoryMenu = eng::Menu::create();
    categoryMenu->setPosition(0, 0);
    categoryPanel->addChild(categoryMenu, kCategoryMenuZ);
    initUI();
    initMenu();
    return true;
}

void MakeUpLayer::onExit() {
    eng::Layer::onExit();
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(std::string(kAtlas) + ".plist");
    eng::TextureCache::getInstance()->removeTextureForKey(std::string(kAtlas) + ".png");
}

// Touches are also left to everything below.
void MakeUpLayer::initTouches() {
    eng::EventListenerTouchOneByOne* listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](eng::Touch* touch, eng::Event*) {
        const eng::Size win = winSize();
        const float top = win.height - categoryPanel->getContentSize().height;
        const eng::Rect panel(win.width - kPanelRight, top, kPanelRight, kPanelHeight);
        if (!panel.containsPoint(touch->getLocation())) functionBack(nullptr);
        return false;
    };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void MakeUpLayer::initModel() {
    model = playerModelFace::newWithMap(player->boPlayermodel.outfit);
    if (!model) {
        eng::log("MakeUpLayer: the face could not be drawn");
        return;
    }
    model->setPosition(windowCentre());
    addChild(model, kModelZ);
}

void MakeUpLayer::initUI() {
    hud = GoldAndEnergy::create();
    if (hud) {
        hud->setPosition(0, 0);
        addChild(hud);
    }
    auto* back = CCMenuItemSpriteScale::itemFromNormalSprite(frameOrBlank(BoPoint::LB("button_back_s.png")), nullptr,
                                                             nullptr, [this](eng::Ref* s) { functionBack(s); });
    back->setPosition(80, BoPoint::addHeight() + 64);
    eng::Menu* menu = eng::Menu::create(back);
    menu->setPosition(0, 0);
    addChild(menu);
}

void MakeUpLayer::initMenu() {
    for (int i = 0; i < kCategoryCount; ++i) addCategoryButton(i);
}

void MakeUpLayer::addCategoryButton(int index) {
    const eng::Size panel = categoryPanel->getContentSize();
    eng::MenuItemSprite* button =
        eng::MenuItemSprite::create(frameOrBlank("button_choose before.png"), frameOrBlank("button_choose.png"),
                                    [this](eng::Ref* s) { goScrollview(s); });
    button->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE);
    button->setPosition(panel.width / 2, panel.height - 96 - 104 * index);
    button->setTag(index + 1);
    categoryMenu->addChild(button);
    if (eng::Sprite* label = eng::Sprite::createWithSpriteFrameName(BoPoint::LB(kCategories[index].label))) {
        const eng::Size size = button->getContentSize();
        label->setPosition(size.width / 2, size.height / 2);
        button->addChild(label);
    }
}

// ---- lists ------------------------------------------------------------------------------------

void MakeUpLayer::goScrollview(eng::Ref* sender) {
    auto* button = dynamic_cast<eng::Node*>(sender);
    const int list = button ? listForCategory(button->getTag()) : 0;
    listDepth += 1;
    categoryMenu->setEnabled(false);
    categoryPanel->runAction(eng::MoveTo::create(kListSeconds, panelHidden()));
    itemList = finalyScrollviewLayer::create();
    itemList->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE);
    itemList->setPosition(0.3f * winSize().width, 0);
    itemList->initWithScrollNum(list);
    addChild(itemList, kListZ);
    itemList->runAction(eng::MoveTo::create(kListSeconds, {0, 0}));
}

// A second back while the list slides out restarts the slide rather than closing twice.
void MakeUpLayer::closeList() {
    finalyScrollviewLayer* list = itemList;
    list->stopAllActions();
    list->runAction(eng::Sequence::create(eng::MoveTo::create(kListSeconds, listHidden()), eng::CallFunc::create([this, list] {
        list->removeFromParent();
        if (itemList == list) itemList = nullptr;
        listDepth = 1;
    })));
    categoryPanel->stopAllActions();
    categoryPanel->runAction(eng::Sequence::create(eng::MoveTo::create(kListSeconds, panelShown()),
                                                   eng::CallFunc::create([this] { categoryMenu->setEnabled(true); })));
}

void MakeUpLayer::functionBack(eng::Ref*) {
    if (listDepth != 1 && itemList) {
        closeList();
        return;
    }
    eng::Director::getInstance()->replaceScene(Scenes::hub());
}

void MakeUpLayer::dressOneFace(int number, TargetClassify category, bool wear) {
    if (model) model->dressSomeFace(number, category, wear);
}

void MakeUpLayer::dressRefreshAll() {
    if (model) model->RefreshClothes();
}
