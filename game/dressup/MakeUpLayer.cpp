#include "dressup/MakeUpLayer.h"

#include <string>

#include "core/BoPoint.h"
#include "core/GameManager.h"
#include "core/Player.h"
#include "core/Scenes.h"
#include "dressup/playerModelFace.h"
#include "eng/Director.h"
#include "eng/Log.h"
#include "eng/Menu.h"
#include "eng/MenuItemSprite.h"
#include "eng/Scene.h"
#include "eng/Sprite.h"
#include "ui/CCMenuItemSpriteScale.h"
#include "ui/GoldAndEnergy.h"
#include "ui/Layout.h"
#include "ui/SafeSprite.h"
#include "ui/SceneKit.h"

namespace {

constexpr int kModelZ = 0;
constexpr int kPanelZ = 1;
constexpr int kCategoryMenuZ = 2;

struct Category {
    const char* label;
    int list;
};
// Order matters: it is the order of the buttons from top to bottom, and listForCategory reads it
// by tag.
constexpr Category kCategories[MakeUpLayer::kCategoryCount] = {
    {"button_brow.png", kClassBrow}, {"button_eyeshadow.png", kClassShadow}, {"button_eye.png", kClassEye},
    {"button_lip.png", kClassLip},   {"button_face.png", kClassFace},        {"button_tattoo.png", kClassColored},
};

}  // namespace

MakeUpLayer* MakeUpLayer::m_pInstance = nullptr;

eng::Scene* MakeUpLayer::createScene() { return SceneKit::sceneWith(create()); }

MakeUpLayer* MakeUpLayer::create() { return SceneKit::create(new MakeUpLayer()); }

MakeUpLayer* MakeUpLayer::GetInstance() { return m_pInstance; }

MakeUpLayer::~MakeUpLayer() {
    // A newer makeup scene may already have taken the pointer while this one was still alive; it
    // must not be cleared then.
    if (m_pInstance == this) m_pInstance = nullptr;
}

int MakeUpLayer::listForCategory(int tag) {
    if (tag < 1 || tag > kCategoryCount) return 0;
    // Tags start at 1: tag 3 reads entry 2, the eye list.
    return kCategories[tag - 1].list;
}

// ---- building ---------------------------------------------------------------------------------

bool MakeUpLayer::init() {
    if (!eng::Layer::init()) return false;
    manager = GameManager::shareGameManager();
    player = manager->player;
    SceneKit::loadAtlas(kAtlas);
    SceneKit::prefetchAfterEntry(this, &Scenes::prefetchHub);
    m_pInstance = this;
    manager->newMakeupBadge = false;
    lists.backOnTouchBeside([this] { functionBack(nullptr); });
    eng::Sprite* background = SafeSprite::fromFile("bg_1.jpg");
    background->setPosition(Layout::windowCentre());
    addChild(background);
    categoryPanel = SafeSprite::fromFile("bg_menu.png");
    categoryPanel->setAnchorPoint({1, 0.5f});
    categoryPanel->setPosition(lists.panelShown());
    addChild(categoryPanel, kPanelZ);
    initModel();
    categoryMenu = eng::Menu::create();
    categoryMenu->setPosition(0, 0);
    categoryPanel->addChild(categoryMenu, kCategoryMenuZ);
    lists.setPanel(categoryPanel, categoryMenu);
    initUI();
    initMenu();
    return true;
}

void MakeUpLayer::prefetch() { SceneKit::prefetch({"bg_1.jpg", "bg_menu.png", "playerFace.png"}, {kAtlas}); }

void MakeUpLayer::onExit() {
    eng::Layer::onExit();
    SceneKit::releaseAtlas(kAtlas);
}

void MakeUpLayer::initModel() {
    model = playerModelFace::newWithMap(player->boPlayermodel.outfit);
    if (!model) {
        eng::logWarning("MakeUpLayer: the face could not be drawn");
        return;
    }
    model->setPosition(Layout::windowCentre());
    addChild(model, kModelZ);
}

void MakeUpLayer::initUI() {
    hud = GoldAndEnergy::create();
    if (hud) {
        hud->setPosition(0, 0);
        addChild(hud);
    }
    auto* back =
        CCMenuItemSpriteScale::itemFromNormalSprite(SafeSprite::fromFrame(BoPoint::LB("button_back_s.png")), nullptr,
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
    eng::MenuItemSprite* button = eng::MenuItemSprite::create(SafeSprite::fromFrame("button_choose before.png"),
                                                              SafeSprite::fromFrame("button_choose.png"),
                                                              [this](eng::Ref* s) { goScrollview(s); });
    button->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE);
    button->setPosition(panel.width / 2, panel.height - 96 - 104 * index);
    button->setTag(index + 1);
    button->setScale(ItemListSlide::kCategoryButtonScale);
    categoryMenu->addChild(button);
    if (eng::Sprite* label = eng::Sprite::createWithSpriteFrameName(BoPoint::LB(kCategories[index].label))) {
        const eng::Size size = button->getContentSize();
        label->setPosition(size.width / 2, size.height / 2);
        button->addChild(label);
    }
}

// ---- lists ------------------------------------------------------------------------------------

void MakeUpLayer::goScrollview(eng::Ref* sender) {
    if (!transitions.begin()) return;
    auto* button = dynamic_cast<eng::Node*>(sender);
    const int list = button ? listForCategory(button->getTag()) : 0;
    lists.open(list, [this] { transitions.end(); });
}

void MakeUpLayer::functionBack(eng::Ref*) {
    if (!transitions.begin()) return;
    if (lists.isOpen()) {
        lists.close([this] { transitions.end(); });
        return;
    }
    // The guard is not released here, so further taps are ignored until the scene is gone.
    eng::Director::getInstance()->replaceScene(Scenes::hub());
}

void MakeUpLayer::dressOneFace(int number, TargetClassify category, bool wear) {
    // wear is false when an item for sale is only being tried on.
    if (model) model->dressSomeFace(number, category, wear);
}

void MakeUpLayer::dressRefreshAll() {
    // Reached when an offer is turned down, after its item was tried on.
    if (model) model->RefreshClothes();
}
