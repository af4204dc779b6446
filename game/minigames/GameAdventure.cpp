#include "minigames/GameAdventure.h"

#include <algorithm>
#include <cstdio>

#include "core/BoPoint.h"
#include "core/GameAudio.h"
#include "core/GameManager.h"
#include "core/Player.h"
#include "core/Saturating.h"
#include "core/Scenes.h"
#include "eng/CallFunc.h"
#include "eng/Director.h"
#include "eng/FadeOut.h"
#include "eng/FileUtils.h"
#include "eng/FontRenderer.h"
#include "eng/Label.h"
#include "eng/Log.h"
#include "eng/Menu.h"
#include "eng/MenuItemSprite.h"
#include "eng/NotificationCenter.h"
#include "eng/ScaleTo.h"
#include "eng/Scene.h"
#include "eng/Sequence.h"
#include "eng/Sprite.h"
#include "ui/BoScrollview.h"
#include "ui/Layout.h"
#include "ui/MaskLayer.h"
#include "ui/SafeSprite.h"
#include "ui/SceneKit.h"
#include "ui/StretchedPicture.h"

namespace {

constexpr const char* kStoryFile = "data/writingGame.plist";
constexpr const char* kTextFont = "Verdana-Bold";
constexpr float kTextSize = 26;
constexpr float kTextWidth = 448;
constexpr float kMaxTextHeight = 600;
// The text box keeps the top the page's frame always had and grows down with its text, 24 points
// clear inside its border; 6 points right of the page's old centre, so that it is wide enough for
// that and its 448-point lines.
constexpr float kFrameX = 262;
constexpr float kFrameMargin = 24;
constexpr float kFrameCap = 40;  // the frame's rounded corners stay whole

struct PictureSlot {
    const char* key;
    eng::Vec2 at;
    int z;
};
// The third slot stands above the answers rather than behind them.
constexpr PictureSlot kSlots[] = {
    {"position1", {147, 230}, 7}, {"position2", {500, 530}, 6}, {"position3", {324, 480}, 5}};

// The story text marks a line break with the letter S, so a capital S cannot appear in it as an
// ordinary letter.
std::string withLineBreaks(const std::string& text) { return BoPoint::m_replace(text, "\n", "S"); }

eng::MenuItemSprite* chooseButton(const std::string& text, float size, eng::Vec2 labelAt,
                                  eng::MenuItem::Callback callback) {
    auto* item = eng::MenuItemSprite::create(SafeSprite::fromFile("choose1.png"), SafeSprite::fromFile("choose2.png"),
                                             std::move(callback));
    eng::Label* label = eng::Label::createWithSystemFont(text, "Helvetica", size);
    label->setColor({255, 255, 255});
    // Anchored at its left edge, so answers of any length start at the same point on the button.
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(labelAt);
    item->addChild(label);
    return item;
}

}  // namespace

eng::Scene* GameAdventure::createScene() { return SceneKit::sceneWith(create()); }

GameAdventure* GameAdventure::create() { return SceneKit::create(new GameAdventure()); }

void GameAdventure::prefetch() { SceneKit::prefetch({"wordLabel.png", "choose1.png", "choose2.png"}); }

bool GameAdventure::init() {
    if (!eng::Layer::init()) return false;
    manager = GameManager::shareGameManager();
    player = manager->player;
    SceneKit::prefetchAfterEntry(this, &Scenes::prefetchGoingOut);  // the way back
    nodes = eng::FileUtils::getInstance().getValueVectorFromFile(kStoryFile);
    gotoLayer(0);
    return true;
}

void GameAdventure::scrollViewDidScroll(eng::ScrollView*) {}

void GameAdventure::scrollViewDidZoom(eng::ScrollView*) { eng::log("zoom"); }

float GameAdventure::frameTop() { return BoPoint::spIOS1(256, 644).y + 320; }

void GameAdventure::gotoLayer(int index) {
    if (page) page->removeFromParentAndCleanup(true);
    textFrame = nullptr;
    page = eng::Layer::create();
    page->setCascadeOpacityEnabled(true);
    page->setPosition(0, 0);
    addChild(page, 10);
    if (index < 0 || index >= static_cast<int>(nodes.size())) {
        // A story file that jumps past its end would leave the player on an empty screen.
        eng::logWarning("GameAdventure: %s has no node %d", kStoryFile, index);
        current.clear();
        return;
    }
    current = nodes[static_cast<size_t>(index)].asValueMap();
    char background[32];
    std::snprintf(background, sizeof background, "bg_%d.jpg", BoPoint::toInt(BoPoint::getFromMapV(current, "bg")));
    eng::Sprite* bg = SafeSprite::fromFile(background);
    bg->setPosition(Layout::windowCentre());
    page->addChild(bg, 1);
    addText(BoPoint::getFromMapV(current, "detail"));
    addAnswers(index);
    addPictures();
}

// The text is as tall as its lines; longer than the page allows, it scrolls in its box.
void GameAdventure::addText(const std::string& detail) {
    const std::string text = withLineBreaks(detail);
    const float height = std::max(
        1.0f,
        static_cast<float>(eng::FontRenderer::measure(text, {kTextFont, kTextSize, {kTextWidth, 0}}).size.height));
    const float shown = std::min(height, kMaxTextHeight);
    const float inset = kFrameBorder + kFrameMargin;
    textFrame = StretchedPicture::create("wordLabel.png", shown + 2 * inset, kFrameCap);
    if (textFrame) {
        textFrame->setAnchorPoint({0.5f, 1});
        textFrame->setPosition(kFrameX, frameTop());
        page->addChild(textFrame, 9);
    }
    BoScrollview* view = BoScrollview::create({kTextWidth, shown});
    view->setDirection(eng::ScrollView::Direction::VERTICAL);
    view->setTouchEnabled(true);
    view->setDelegate(this);
    view->setContentSize({kTextWidth, height});
    view->setAnchorPoint({0.5f, 1});
    view->setIgnoreAnchorPointForPosition(false);
    view->setPosition(kFrameX, frameTop() - inset);
    view->setContentOffset({0, shown - height});
    page->addChild(view, 10);
    eng::Label* label = eng::Label::createWithSystemFont(text, kTextFont, kTextSize);
    label->setColor({255, 255, 255});
    label->setDimensions(kTextWidth, height);
    label->setAnchorPoint({0.5f, 0});
    label->setPosition(kTextWidth / 2, 0);
    view->getContainer()->addChild(label);
}

void GameAdventure::addAnswers(int index) {
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    page->addChild(menu, 8);
    // The end node has no choice to make: its one button goes to showEnd(), and its answers are
    // not read.
    if (index == kEndNode) {
        eng::MenuItemSprite* done = chooseButton("            完成", 32, {24, 45}, [this](eng::Ref*) { showEnd(); });
        done->setPosition(BoPoint::spIOS1(440, 218));
        menu->addChild(done);
        return;
    }
    eng::MenuItemSprite* one = chooseButton(BoPoint::getFromMapV(current, "answer1"), 26, {24, 40},
                                            [this](eng::Ref* sender) { functionChooseOne(sender); });
    one->setPosition(BoPoint::spIOS1(440, 218));
    eng::MenuItemSprite* two = chooseButton(BoPoint::getFromMapV(current, "answer2"), 26, {24, 40},
                                            [this](eng::Ref* sender) { functionChooseTwo(sender); });
    two->setPosition(BoPoint::spIOS1(440, 114));
    for (eng::MenuItemSprite* item : {one, two}) {
        item->setTag(index);
        menu->addChild(item);
    }
}

void GameAdventure::addPictures() {
    for (const PictureSlot& slot : kSlots) {
        const int number = BoPoint::toInt(BoPoint::getFromMapV(current, slot.key));
        // Zero means that this place stays empty on the page.
        if (number == 0) continue;
        char file[32];
        std::snprintf(file, sizeof file, "adventure_%d.png", number);
        eng::Sprite* picture = SafeSprite::fromFile(file);
        picture->setPosition(slot.at);
        page->addChild(picture, slot.z);
    }
}

void GameAdventure::functionChooseOne(eng::Ref*) { answer("goto1"); }

void GameAdventure::functionChooseTwo(eng::Ref*) { answer("goto2"); }

void GameAdventure::answer(const char* gotoKey) {
    manager->audio->playEffect(1);
    for (eng::Node* child : page->getChildren())
        if (auto* menu = dynamic_cast<eng::Menu*>(child)) menu->setEnabled(false);
    nextIndex = Saturating::subtract(BoPoint::toInt(BoPoint::getFromMapV(current, gotoKey)), 1);
    SuccessToNext();
}

void GameAdventure::SuccessToNext() {
    // Targets 0 and 1 give -1 and 0, and both mean death, so an answer can never lead back to the
    // first node.
    if (nextIndex > 0) {
        gotoLayer(nextIndex);
    } else {
        die();
    }
}

void GameAdventure::die() {
    page->runAction(eng::Sequence::create(eng::FadeOut::create(1.0f), eng::CallFunc::create([this] { showDeath(); })));
}

void GameAdventure::showDeath() {
    page->removeFromParentAndCleanup(true);
    page = nullptr;
    textFrame = nullptr;
    fullWindowButton(
        "gameover1.jpg", [this](eng::Ref*) { showReviveOffer(); }, &gameOverMenu);
    eng::Node* screen = gameOverMenu->getChildren().front();
    screen->addChild(deathLabel(BoPoint::getFromMapV(current, "dead")));
}

eng::Label* GameAdventure::deathLabel(const std::string& dead) {
    eng::Label* text = eng::Label::createWithSystemFont(withLineBreaks(dead), "Verdana-Bold", 30);
    text->setColor({255, 255, 255});
    text->setDimensions(555, 238);
    text->setHorizontalAlignment(eng::TextHAlignment::CENTER);
    text->setPosition(384, 828);
    return text;
}

void GameAdventure::showReviveOffer() {
    if (reviveMask) return;
    reviveMask = MaskLayer::create4b({0, 0, 0, 128});
    if (!reviveMask) return;
    addChild(reviveMask, 100);
    eng::Sprite* panel = SafeSprite::fromFile("Resbg.png");
    panel->setPosition(Layout::windowCentre());
    panel->setScale(0);
    reviveMask->addChild(panel);
    auto* yes = eng::MenuItemSprite::create(SafeSprite::fromFile("ResY1.png"), SafeSprite::fromFile("ResY2.png"),
                                            [this](eng::Ref*) { revive(); });
    yes->setPosition(196, 104);
    auto* no = eng::MenuItemSprite::create(SafeSprite::fromFile("ResN1.png"), SafeSprite::fromFile("ResN2.png"),
                                           [](eng::Ref*) { backToMap(); });
    no->setPosition(473, 104);
    eng::Menu* menu = eng::Menu::create(yes, no);
    menu->setPosition(0, 0);
    panel->addChild(menu);
    panel->runAction(eng::Sequence::create(eng::ScaleTo::create(0.2f, 1.1f), eng::ScaleTo::create(0.1f, 0.9f),
                                           eng::ScaleTo::create(0.1f, 1.0f)));
}

void GameAdventure::revive() {
    // With too little gold nothing changes and the offer stays open, leaving the other button as
    // the way out.
    if (player->boPlayermodel.gold < kRevivePrice) return;
    player->boPlayermodel.gold -= kRevivePrice;
    // Paid gold is saved at once: a quit before the next save would hand it back.
    player->saveProfile();
    eng::NotificationCenter::getInstance()->postNotification("changeResourece");
    reviveMask->removeFromParentAndCleanup(true);
    // Must be null again, or showReviveOffer() would refuse to open after the next death.
    reviveMask = nullptr;
    gameOverMenu->removeFromParentAndCleanup(true);
    gameOverMenu = nullptr;
    // The node in which the player died is opened again. Its ID is used as the index as it stands,
    // while answer() takes one off its targets.
    gotoLayer(BoPoint::toInt(BoPoint::getFromMapV(current, "ID")));
}

void GameAdventure::showEnd() {
    page->removeFromParentAndCleanup(true);
    page = nullptr;
    textFrame = nullptr;
    fullWindowButton(
        "gameover2.jpg", [](eng::Ref*) { backToMap(); }, &gameOverMenu);
}

void GameAdventure::fullWindowButton(const char* picture, eng::MenuItem::Callback callback, eng::Menu** menuOut) {
    auto* screen =
        eng::MenuItemSprite::create(SafeSprite::fromFile(picture), SafeSprite::fromFile(picture), std::move(callback));
    screen->setPosition(Layout::windowCentre());
    eng::Menu* menu = eng::Menu::create(screen);
    menu->setPosition(0, 0);
    addChild(menu, 10);
    *menuOut = menu;
}

// Replaces the whole scene, so the mask and menus need no removal first; being static, it can be
// called from callbacks that do not capture the layer.
void GameAdventure::backToMap() { eng::Director::getInstance()->replaceScene(Scenes::goingOut()); }
