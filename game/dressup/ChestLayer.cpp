#include "dressup/ChestLayer.h"

#include "core/BoPoint.h"
#include "core/GameAudio.h"
#include "core/GameManager.h"
#include "core/Player.h"
#include "core/Scenes.h"
#include "core/StyleScores.h"
#include "core/Tandrel_android.h"
#include "dressup/finalyScrollviewLayer.h"
#include "eng/Action.h"
#include "eng/CallFunc.h"
#include "eng/DelayTime.h"
#include "eng/Director.h"
#include "eng/EaseBackInOut.h"
#include "eng/FadeOut.h"
#include "eng/FileUtils.h"
#include "eng/Label.h"
#include "eng/LayerColor.h"
#include "eng/Log.h"
#include "eng/Menu.h"
#include "eng/MenuItemSprite.h"
#include "eng/MoveBy.h"
#include "eng/MoveTo.h"
#include "eng/NotificationCenter.h"
#include "eng/RenderTexture.h"
#include "eng/RepeatForever.h"
#include "eng/ScaleTo.h"
#include "eng/Scene.h"
#include "eng/Sequence.h"
#include "eng/Sprite.h"
#include "ui/CCMenuItemSpriteScale.h"
#include "ui/DisabledLook.h"
#include "ui/GoldAndEnergy.h"
#include "ui/Layout.h"
#include "ui/MaskLayer.h"
#include "ui/PopPanel.h"
#include "ui/SafeSprite.h"
#include "ui/SceneKit.h"
#include "ui/playerModelSprite.h"

namespace {

constexpr float kSlideSeconds = 0.4f;
constexpr eng::Color3B kStyleChangeColour{207, 53, 144};
constexpr float kStyleChangeRise = 440;  // above her anchor: over her head
constexpr int kStyleChangeZ = 1;         // under the item list and its notices
constexpr float kPulseSeconds = 0.4f;
constexpr float kLeftMenuOut = -200;
constexpr float kBackgroundShift = 60;
constexpr int kPanelZ = 1;
constexpr int kCategoryMenuZ = 2;
// Button tags, not list numbers: the suit and shoe entries of kCategories, matching the two slots
// that wearsTutorialOutfit checks.
constexpr int kGuideWardrobeTags[] = {5, 7};
constexpr eng::Color4B kMaskColour{0, 0, 0, 128};
constexpr eng::Color4B kFlashColour{255, 255, 255, 255};

struct Category {
    const char* label;
    int list;
};
constexpr Category kCategories[ChestLayer::kCategoryCount] = {
    {"button_under.png", 1}, {"button_cloth.png", 25}, {"button_trouser.png", 4}, {"button_ornament.png", 26},
    {"button_suit.png", 27}, {"button_sock.png", 6},   {"button_shoe.png", 7},    {"button_hair.png", 22},
};

eng::Vec2 shiftedBackground() { return Layout::windowCentre() - eng::Vec2(kBackgroundShift, 0); }
eng::Vec2 modelShown() { return BoPoint::spIOS1(216, 450); }
eng::Vec2 modelHidden() { return BoPoint::spIOS1(316, 450); }

// Nodes may be missing when a picture is; a move on nothing is nothing.
void moveTo(eng::Node* node, float seconds, const eng::Vec2& place) {
    if (node) node->runAction(eng::MoveTo::create(seconds, place));
}

// One beat takes 0.8 seconds, growing to 1.1 and returning to 1.0. It never ends by itself, so
// start it once per node.
eng::Action* pulse() {
    return eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(kPulseSeconds, 1.1f), eng::ScaleTo::create(kPulseSeconds, 1.0f)));
}

}  // namespace

ChestLayer* ChestLayer::m_pInstance = nullptr;

eng::Scene* ChestLayer::createScene() { return SceneKit::sceneWith(create()); }

ChestLayer* ChestLayer::create() { return SceneKit::create(new ChestLayer()); }

ChestLayer* ChestLayer::GetInstance() { return m_pInstance; }

ChestLayer::~ChestLayer() {
    // A newer wardrobe may register itself before this one is destroyed, so the pointer is cleared
    // only if it is still this layer's.
    if (m_pInstance == this) m_pInstance = nullptr;
}

int ChestLayer::listForCategory(int tag) {
    // Tags count from 1: tag 2 reads entry 1 and gives list 25. Tags outside 1 to 8 give 0, which
    // funcitongoFinal also uses for a sender that is not a node.
    if (tag < 1 || tag > kCategoryCount) return 0;
    return kCategories[tag - 1].list;
}

// ---- building ---------------------------------------------------------------------------------

bool ChestLayer::init() {
    if (!ELayer::init()) return false;
    manager = GameManager::shareGameManager();
    player = manager->player;
    SceneKit::loadAtlas(kAtlas);
    SceneKit::prefetchAfterEntry(this, &Scenes::prefetchHub);
    m_pInstance = this;
    manager->newClothesBadge = false;
    lists.backOnTouchBeside([this] { functionBack(nullptr); });
    initBackground();
    hud = GoldAndEnergy::create();
    if (hud) {
        hud->setPosition(0, 0);
        addChild(hud);
    }
    initCategoryPanel();
    initLeftMenu();
    if (manager->host->canShareALert()) {
        initSharePrompt();
        initPhotoButton();
    }
    initModel();
    initTopMenu();
    if (player->boPlayermodel.tutorialDone == 0) schedule([this](float dt) { guideupdate(dt); }, 1.0f, "guideupdate");
    return true;
}

void ChestLayer::onExit() {
    ELayer::onExit();
    SceneKit::releaseAtlas(kAtlas);
}

void ChestLayer::initBackground() {
    background = SafeSprite::fromFile("bg_1.jpg");
    background->setPosition(Layout::windowCentre());
    addChild(background);
}

void ChestLayer::initCategoryPanel() {
    categoryPanel = SafeSprite::fromFile("bg_menu.png");
    // Anchored at the middle of its right edge, so the shown and hidden places from lists refer to
    // that edge.
    categoryPanel->setAnchorPoint({1, 0.5f});
    categoryPanel->setPosition(lists.panelHidden());
    addChild(categoryPanel, kPanelZ);
    categoryPanel->runAction(eng::MoveTo::create(kSlideSeconds, lists.panelShown()));
}

void ChestLayer::initLeftMenu() {
    leftMenu = eng::Menu::create();
    leftMenu->setPosition(kLeftMenuOut, 0);
    addChild(leftMenu);
    backButton =
        CCMenuItemSpriteScale::itemFromNormalSprite(SafeSprite::fromFrame(BoPoint::LB("button_back_s.png")), nullptr,
                                                    nullptr, [this](eng::Ref* s) { functionBack(s); });
    backButton->setPosition(80, BoPoint::addHeight() + 64);
    leftMenu->addChild(backButton);
    leftMenu->runAction(eng::EaseBackInOut::create(eng::MoveTo::create(kSlideSeconds, {0, 0})));
}

bool ChestLayer::shareRewardDue() const {
    const BoPlayerModel& p = player->boPlayermodel;
    return p.shareRewardsLeft > 0 && BoPoint::secondsSince(p.lastShareTime) >= kShareInterval;
}

void ChestLayer::initSharePrompt() {
    // The pending flag is cleared only when the prompt is really due; otherwise it stays set for a
    // later visit.
    if (!manager->sharePromptPending || player->boPlayermodel.tutorialDone != 1 || !shareRewardDue()) return;
    manager->sharePromptPending = false;
    shareALert();
}

void ChestLayer::initPhotoButton() {
    if (player->boPlayermodel.tutorialDone != 1) return;
    photoButton = CCMenuItemSpriteScale::itemFromNormalSprite(SafeSprite::fromFrame("main_btn_photo.png"), nullptr,
                                                              nullptr, [this](eng::Ref* s) { functionPhoto(s); });
    photoButton->setPosition(80, BoPoint::addHeight() + 160);
    leftMenu->addChild(photoButton);
}

void ChestLayer::initModel() {
    model = playerModelSprite::newWithMap(player->boPlayermodel.outfit);
    // The model may be null, so later moves go through moveTo and the dressing calls test it
    // first. The background shifts either way, keeping the layout the same without a figure.
    if (model) {
        model->setPosition(modelHidden());
        addChild(model);
        model->runAction(eng::MoveTo::create(kSlideSeconds, modelShown()));
    } else {
        eng::logWarning("ChestLayer: the heroine could not be drawn");
    }
    background->runAction(eng::MoveTo::create(kSlideSeconds, shiftedBackground()));
}

void ChestLayer::initTopMenu() {
    categoryMenu = eng::Menu::create();
    categoryMenu->setPosition(0, 0);
    categoryPanel->addChild(categoryMenu, kCategoryMenuZ);
    // The menu is a child of the panel and slides along with it. Both are handed to lists here,
    // before a button can ask it to open anything.
    lists.setPanel(categoryPanel, categoryMenu);
    for (int i = 0; i < kCategoryCount; ++i) addCategoryButton(i);
}

void ChestLayer::addCategoryButton(int index) {
    const eng::Size panel = categoryPanel->getContentSize();
    eng::MenuItemSprite* button = eng::MenuItemSprite::create(SafeSprite::fromFrame("button_choose before.png"),
                                                              SafeSprite::fromFrame("button_choose.png"),
                                                              [this](eng::Ref* s) { funcitongoFinal(s); });
    button->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE);
    button->setPosition(panel.width / 2, panel.height - 96 - 104 * index);
    button->setTag(index + 1);
    button->setScale(ItemListSlide::kCategoryButtonScale);
    categoryMenu->addChild(button);
    // Under the caption: the item draws its pictures below the children added after them.
    DisabledLook::give(button, "button_choose before.png");
    const eng::Size size = button->getContentSize();
    eng::Sprite* label = eng::Sprite::createWithSpriteFrameName(BoPoint::LB(kCategories[index].label));
    if (label) {
        label->setPosition(size.width / 2, size.height / 2);
        button->addChild(label);
    }
    if (player->boPlayermodel.tutorialDone != 0) return;
    const bool guided = index + 1 == kGuideWardrobeTags[0] || index + 1 == kGuideWardrobeTags[1];
    if (!guided) {
        if (label) label->setColor(DisabledLook::kGrey);
        button->setEnabled(false);
        return;
    }
    if (eng::Sprite* badge = eng::Sprite::createWithSpriteFrameName("img_new.png")) {
        badge->setPosition(0.76f * size.width, size.height / 2);
        button->addChild(badge);
        badge->runAction(pulse());
    }
}

// ---- lists ------------------------------------------------------------------------------------

void ChestLayer::funcitongoFinal(eng::Ref* sender) {
    // Claims the guard before the sound plays, so a refused tap has no effect at all. It is
    // released in the callback given to lists.open.
    if (!transitions.begin()) return;
    manager->audio->playEffect(2);
    auto* button = dynamic_cast<eng::Node*>(sender);
    const int list = button ? listForCategory(button->getTag()) : 0;
    lists.open(list, [this] { transitions.end(); });
}

// Also every tap outside the panel: while another effect runs it must not start one.
void ChestLayer::functionBack(eng::Ref*) {
    if (!transitions.begin()) return;
    manager->audio->playEffect(1);
    // One step back at a time: an open list is closed first, and only a tap without one can leave
    // the screen. In the tutorial without the right outfit nothing moves, so the guard is released
    // at once.
    if (lists.isOpen()) {
        lists.close([this] { transitions.end(); });
    } else if (player->boPlayermodel.tutorialDone != 0) {
        leaveWardrobe();
    } else if (wearsTutorialOutfit()) {
        leaveAfterTutorial();
    } else {
        transitions.end();
    }
}

bool ChestLayer::wearsTutorialOutfit() const {
    const TextMap& outfit = player->boPlayermodel.outfit;
    // Outfit values are texts, so the item numbers are compared as texts too.
    return BoPoint::getFromMap(outfit, "psuit") == "78" && BoPoint::getFromMap(outfit, "pshoe") == "83";
}

void ChestLayer::prefetch() {
    SceneKit::prefetch({"bg_1.jpg", "eyeclosed.png"}, {kAtlas});
    playerModelSprite::prefetch(GameManager::shareGameManager()->player->boPlayermodel.outfit);
}

void ChestLayer::replaceWithHub() {
    // Set before Scenes::hub() runs, so the flag is already in place while the hub is being built.
    manager->cameFromSubScene = true;
    eng::Director::getInstance()->replaceScene(Scenes::hub());
}

void ChestLayer::leaveWardrobe() {
    leftMenu->runAction(eng::MoveTo::create(kSlideSeconds, {kLeftMenuOut, 0}));
    background->runAction(eng::MoveTo::create(kSlideSeconds, Layout::windowCentre()));
    moveTo(model, kSlideSeconds, modelHidden());
    categoryPanel->stopAllActions();
    categoryPanel->runAction(eng::Sequence::create(eng::MoveTo::create(kSlideSeconds, lists.panelHidden()),
                                                   eng::CallFunc::create([this] { replaceWithHub(); })));
}

void ChestLayer::leaveAfterTutorial() {
    leftMenu->runAction(eng::MoveTo::create(kSlideSeconds, {kLeftMenuOut, 0}));
    categoryPanel->stopAllActions();
    categoryPanel->runAction(
        eng::Sequence::create(eng::MoveTo::create(kSlideSeconds, lists.panelHidden()), eng::CallFunc::create([this] {
                                  background->runAction(eng::MoveTo::create(kSlideSeconds, Layout::windowCentre()));
                                  moveTo(model, kSlideSeconds, modelHidden());
                                  replaceWithHub();
                              })));
}

void ChestLayer::dressOneCloth(int number, TargetClassify category, bool wear) {
    if (!model) return;
    const StyleScores::Six before = model->shownScores();
    model->dressSomeCloth(number, category, wear);
    showStyleChange(StyleScores::changeText(before, model->shownScores()));
}

// What the item just put on does to the scores a friend judges, shown over her head.
void ChestLayer::showStyleChange(const std::string& change) {
    if (styleChange) styleChange->removeFromParentAndCleanup(true);
    styleChange = eng::Label::createWithSystemFont(change.empty() ? "风格不变" : change, "Helvetica-Bold", 26);
    styleChange->setColor(kStyleChangeColour);
    const eng::Vec2 at = model->getPosition();
    styleChange->setPosition(at.x, at.y + kStyleChangeRise);
    addChild(styleChange, kStyleChangeZ);
    styleChange->runAction(
        eng::Sequence::create(eng::DelayTime::create(1.2f), eng::FadeOut::create(0.6f), eng::CallFunc::create([this] {
                                  styleChange->removeFromParentAndCleanup(true);
                                  styleChange = nullptr;
                              })));
}

void ChestLayer::dressRefreshAll() {
    if (model) model->RefreshClothes();
}

// ---- the guide --------------------------------------------------------------------------------

void ChestLayer::guideupdate(float) {
    if (!wearsTutorialOutfit()) return;
    backButton->runAction(pulse());
    if (eng::Sprite* finger = eng::Sprite::createWithSpriteFrameName("button_finger.png")) {
        finger->setPosition(backButton->getContentSize().width / 2, -20);
        backButton->addChild(finger);
        finger->runAction(eng::RepeatForever::create(eng::Sequence::create(
            eng::MoveBy::create(kPulseSeconds, {0, 20}), eng::MoveBy::create(kPulseSeconds, {0, -20}))));
    }
    unschedule("guideupdate");
}

// ---- the photo --------------------------------------------------------------------------------

void ChestLayer::shareALert() {
    shareMask = MaskLayer::create4b(kMaskColour);
    if (!shareMask) return;
    shareMask->setPosition(0, 0);
    addChild(shareMask, kPopupZ);
    eng::Sprite* panel = eng::Sprite::create("bg_pop1.png");
    if (!panel) return;
    panel->setPosition(Layout::windowCentre());
    panel->setScale(0);
    shareMask->addChild(panel);
    if (eng::Sprite* words = eng::Sprite::create("pop_dress up.png")) {
        words->setPosition(208, 249);
        panel->addChild(words);
    }
    eng::MenuItemSprite* cancel = eng::MenuItemSprite::create(SafeSprite::fromFrame("button_cancel.png"), nullptr,
                                                              [this](eng::Ref*) { removeShareMask(); });
    cancel->setPosition(120, 88);
    eng::MenuItemSprite* share =
        eng::MenuItemSprite::create(SafeSprite::fromFrame("button_share.png"), nullptr, [this](eng::Ref*) {
            removeShareMask();
            functionPhoto(nullptr);
        });
    share->setPosition(296, 88);
    eng::Menu* menu = eng::Menu::create(cancel, share);
    menu->setPosition(0, 0);
    panel->addChild(menu);
    PopPanel::popIn(panel);
}

void ChestLayer::removeShareMask() {
    // Makes a second call harmless: the pointer is cleared with the removal, so a mask is taken
    // down once.
    if (!shareMask) return;
    shareMask->removeFromParent();
    shareMask = nullptr;
}

void ChestLayer::functionPhoto(eng::Ref*) {
    // The photo button slides away under the finger: a second tap would reach the way back.
    if (!transitions.begin()) return;
    if (shareRewardDue()) {
        player->boPlayermodel.shareRewardsLeft -= 1;
        player->addPower(kShareEnergy);
        player->saveProfile();
        eng::NotificationCenter::getInstance()->postNotification(GoldAndEnergy::kChangeResource);
    }
    manager->audio->playEffect(10);
    allMoveOut();
    runAction(
        eng::Sequence::create(eng::DelayTime::create(kSlideSeconds), eng::CallFunc::create([this] {
                                  if (saveScreenshot(kPhotoFile, [this](const std::string& path) { photoTaken(path); }))
                                      return;
                                  allMoveIn();  // no photo: the wardrobe comes back all the same
                                  transitions.end();
                              })));
}

void ChestLayer::allMoveOut() {
    moveTo(model, kSlideSeconds, modelHidden());
    leftMenu->runAction(eng::MoveTo::create(kSlideSeconds, {kLeftMenuOut, 0}));
    leftMenu->setEnabled(false);
    if (hud) hud->setVisible(false);
    if (lists.isOpen()) {
        lists.getList()->runAction(eng::MoveTo::create(ItemListSlide::kSeconds, ItemListSlide::listHidden()));
        return;
    }
    background->runAction(eng::MoveTo::create(kSlideSeconds, Layout::windowCentre()));
    categoryPanel->runAction(eng::MoveTo::create(kSlideSeconds, lists.panelHidden()));
}

void ChestLayer::allMoveIn() {
    leftMenu->setEnabled(true);
    if (hud) hud->setVisible(true);
    moveTo(model, kSlideSeconds, modelShown());
    leftMenu->runAction(eng::MoveTo::create(kSlideSeconds, {0, 0}));
    // Takes the same branch as allMoveOut, provided no list opens or closes in between; the guard
    // held during the photo keeps taps from doing that.
    if (lists.isOpen()) {
        lists.getList()->runAction(eng::MoveTo::create(ItemListSlide::kSeconds, {0, 0}));
        return;
    }
    categoryPanel->runAction(eng::MoveTo::create(kSlideSeconds, lists.panelShown()));
    background->runAction(eng::MoveTo::create(kSlideSeconds, shiftedBackground()));
}

bool ChestLayer::saveScreenshot(const std::string& fileName, std::function<void(const std::string&)> callback) {
    const size_t dot = fileName.rfind('.');
    const std::string extension = dot == std::string::npos ? "" : fileName.substr(dot);
    if (extension != ".png" && extension != ".jpg") {
        eng::logWarning("ChestLayer: only JPG or PNG pictures can be saved, not %s", fileName.c_str());
        return false;
    }
    const auto format = extension == ".png" ? eng::RenderTexture::Format::PNG : eng::RenderTexture::Format::JPEG;
    const eng::Size win = Layout::winSize();
    eng::RenderTexture* texture = eng::RenderTexture::create(static_cast<int>(win.width), static_cast<int>(win.height));
    if (!texture->renderScene() || !texture->saveToFile(fileName, format)) {
        eng::logError("ChestLayer: the picture %s could not be saved", fileName.c_str());
        return false;
    }
    const std::string path = eng::FileUtils::getInstance().getWritablePath() + fileName;
    scheduleOnce([callback, path](float) { callback(path); }, 0, "screenshot");
    return true;
}

void ChestLayer::photoTaken(const std::string& path) {
    eng::log("str = %s", path.c_str());
    flashLayer = eng::LayerColor::create(kFlashColour);
    addChild(flashLayer, kFlashZ);
    flashLayer->runAction(eng::Sequence::create(eng::FadeOut::create(kSlideSeconds), eng::CallFunc::create([this] {
                                                    allMoveIn();
                                                    eng::NotificationCenter::getInstance()->postNotification(
                                                        GoldAndEnergy::kChangeResource);
                                                    flashLayer->removeFromParent();
                                                    flashLayer = nullptr;
                                                    transitions.end();
                                                })));
}
