#include "story/bobuleLayer.h"

#include <algorithm>

#include "core/BoPoint.h"
#include "core/GameManager.h"
#include "core/Player.h"
#include "eng/DelayTime.h"
#include "eng/Director.h"
#include "eng/EaseBounceOut.h"
#include "eng/EventDispatcher.h"
#include "eng/EventListenerTouchOneByOne.h"
#include "eng/FadeIn.h"
#include "eng/Log.h"
#include "eng/Menu.h"
#include "eng/Random.h"
#include "eng/ScaleTo.h"
#include "eng/Sequence.h"
#include "eng/Spawn.h"
#include "eng/Sprite.h"
#include "story/BobuleMenuItem.h"
#include "story/GameLife.h"
#include "ui/SceneKit.h"

namespace {

// The bubbles stand smaller than their pictures, so that a column of them fits on each side of her
// without crossing her arms or legs.
constexpr float kBubbleScale = 0.72f;

constexpr const char* kTutorialIds[] = {"23", "24", "25"};
constexpr const char* kRefillLog = "这里到底有没有刷新！！！！！！！！！！！！！！！！！！！！";

// n different entries of candidates (fewer when there are not enough).
TextList drawDistinct(TextList candidates, size_t n) {
    TextList drawn;
    while (drawn.size() < n && !candidates.empty()) {
        const size_t pick = static_cast<size_t>(eng::Random::below(static_cast<int>(candidates.size())));
        drawn.push_back(candidates[pick]);
        candidates.erase(candidates.begin() + static_cast<long>(pick));
    }
    return drawn;
}

TextList without(const TextList& all, const TextList& taken) {
    TextList rest;
    for (const std::string& entry : all)
        if (!BoPoint::containWithVector(entry, taken)) rest.push_back(entry);
    return rest;
}

// A position is written "x|y", so "120|340" gives spIOS1(120, 340). One without a bar is logged
// and placed at spIOS1(0, 0), so its bubble is still added.
eng::Vec2 spot(const std::string& position) {
    const TextList parts = BoPoint::split(position, "|");
    if (parts.size() < 2) {
        eng::logWarning("bobuleLayer: bad bubble position \"%s\"", position.c_str());
        return BoPoint::spIOS1(0, 0);
    }
    return BoPoint::spIOS1(BoPoint::toInt(parts[0]), BoPoint::toInt(parts[1]));
}

eng::Sprite* closedPicture() {
    eng::Sprite* picture = eng::Sprite::createWithSpriteFrameName(BobuleMenuItem::kClosedPicture);
    return picture ? picture : eng::Sprite::create();
}

}  // namespace

bobuleLayer* bobuleLayer::createWithVector(const TextList& ids) {
    return SceneKit::create(new bobuleLayer(), &bobuleLayer::initWithVector, ids);
}

bool bobuleLayer::initWithVector(const TextList& bubbleIds) {
    if (!Layer::init()) return false;
    SceneKit::loadAtlas(kAtlas);
    manager = GameManager::shareGameManager();
    player = manager->player;
    ids = bubbleIds;
    acceptTouches();
    bubbleMenu = eng::Menu::create();
    bubbleMenu->setPosition(eng::Vec2::ZERO);
    addChild(bubbleMenu);
    TextList allSpots;
    for (const eng::Value& entry : player->boStoremodel.bubblePositions) allSpots.push_back(entry.asString());
    positions = drawDistinct(allSpots, static_cast<size_t>(slotCount()));
    restoreOrDraw();
    const size_t built = std::min(positions.size(), shownIds.size());
    if (built < static_cast<size_t>(slotCount()))
        eng::logWarning("bobuleLayer: only %zu of %d bubbles can be shown", built, slotCount());
    for (size_t i = 0; i < built; ++i) addBubble(static_cast<int>(i), 0.2f * i, 1.2f);
    return true;
}

void bobuleLayer::onExit() {
    Layer::onExit();
    SceneKit::releaseAtlas(kAtlas);
}

void bobuleLayer::acceptTouches() {
    auto* listener = eng::EventListenerTouchOneByOne::create();
    // onTouchBegan claims every touch it gets, so with swallowing on, listeners of lower priority
    // would not receive them.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

bool bobuleLayer::onTouchBegan(eng::Touch*, eng::Event*) { return true; }

bool bobuleLayer::isTutorial() const { return player->boPlayermodel.tutorialDone == 0; }

int bobuleLayer::slotCount() const { return isTutorial() ? 1 : kSlots; }

// Slots count from 1 in the keys but from 0 in the lists: the id stored under slotKey(3) belongs
// at shownIds[2]. Work outings have their own key family, so they do not share ids with other
// outings.
std::string bobuleLayer::slotKey(int slot) const {
    const char* family = manager->outingKind == "work" ? "DB%db%d" : "MB%db%d";
    return GameLife::outingKey(family, manager->currentPlace, slot);
}

void bobuleLayer::restoreOrDraw() {
    if (isTutorial()) {
        // This fills slotKeys, which addBubble reads; the id it draws is then replaced by the
        // first tutorial id.
        checkPao();
        shownIds = {kTutorialIds[0]};
        return;
    }
    const TextMap& state = player->boPlayermodel.missionState;
    if (BoPoint::getFromMap(state, slotKey(1)) == "0") return checkPao();
    for (int k = 1; k <= slotCount(); ++k) {
        shownIds.push_back(BoPoint::getFromMap(state, slotKey(k)));
        slotKeys.push_back(slotKey(k));
    }
    // A single "0" discards the whole restored set: "7", "0", "9" is cleared and all slots are
    // drawn again. Both lists are emptied first because checkPao appends to them.
    if (BoPoint::containWithVector("0", shownIds)) {
        shownIds.clear();
        slotKeys.clear();
        checkPao();
    }
}

void bobuleLayer::checkPao() {
    const TextList drawn = drawDistinct(ids, static_cast<size_t>(slotCount()));
    TextMap& state = player->boPlayermodel.missionState;
    for (size_t k = 0; k < drawn.size(); ++k) {
        shownIds.push_back(drawn[k]);
        const std::string key = slotKey(static_cast<int>(k) + 1);
        state[key] = drawn[k];
        slotKeys.push_back(key);
    }
    saveUnlessTutorial();
}

void bobuleLayer::saveUnlessTutorial() {
    if (!isTutorial()) player->saveProfile();
}

void bobuleLayer::addBubble(int slot, float delay, float startScale) {
    BobuleMenuItem* bubble = BobuleMenuItem::create(
        closedPicture(), nullptr, [this](eng::Ref* s) { functionOpen(s); }, shownIds[slot], slotKeys[slot]);
    bubble->setAnchorPoint({0, 0.5f});
    bubble->setPosition(spot(positions[slot]));
    bubble->setOpacity(0);
    bubble->setScale(startScale * kBubbleScale);
    bubbleMenu->addChild(bubble, 0, slot);
    bubble->runAction(eng::Sequence::create(
        eng::DelayTime::create(delay),
        eng::Spawn::create(eng::FadeIn::create(0.5f),
                           eng::EaseBounceOut::create(eng::ScaleTo::create(0.5f, kBubbleScale)))));
}

BobuleMenuItem* bobuleLayer::bubbleInSlot(int slot) const {
    for (eng::Node* child : bubbleMenu->getChildren()) {
        auto* bubble = static_cast<BobuleMenuItem*>(child);
        if (bubble->getTag() == slot && !bubble->isComplete()) return bubble;
    }
    return nullptr;
}

void bobuleLayer::functionOpen(eng::Ref* sender) {
    auto* tapped = static_cast<BobuleMenuItem*>(sender);
    for (eng::Node* child : bubbleMenu->getChildren()) {
        auto* bubble = static_cast<BobuleMenuItem*>(child);
        // A completed bubble waits blank for its icons; it must not close back into a live one.
        if (bubble == tapped || bubble->isComplete()) continue;
        bubble->setClose();
        // Resetting the callback means the next tap on another bubble opens it instead of counting
        // as a click on its contents.
        bubble->setCallback([this](eng::Ref* s) { functionOpen(s); });
    }
    tapped->setOpen();
    tapped->setCallback([this](eng::Ref* s) { functionClick(s); });
}

void bobuleLayer::functionClick(eng::Ref* sender) {
    auto* bubble = static_cast<BobuleMenuItem*>(sender);
    selectedSlot = bubble->getTag();
    if (!bubble->changePercent()) return;
    // While the menu is disabled, no tap can change selectedSlot in the second before refillSlot
    // reads it. refillSlot enables the menu again.
    bubbleMenu->setEnabled(false);
    scheduleOnce([this](float) { refillSlot(); }, 1.0f, "refillSlot");
}

void bobuleLayer::refillSlot() {
    eng::log("%s", kRefillLog);
    TextList allSpots;
    for (const eng::Value& entry : player->boStoremodel.bubblePositions) allSpots.push_back(entry.asString());
    // positions still holds this slot's old spot, so the new bubble cannot be drawn there. With no
    // free spot left, it reuses the old one.
    const TextList freeSpot = drawDistinct(without(allSpots, positions), 1);
    if (!freeSpot.empty()) positions[selectedSlot] = freeSpot[0];
    // nextId must see the old id still in shownIds: outside the tutorial it leaves out every id on
    // show, this slot's included, so the same bubble returns only when no other is left.
    shownIds[selectedSlot] = nextId();
    player->boPlayermodel.missionState[slotKeys[selectedSlot]] = shownIds[selectedSlot];
    saveUnlessTutorial();
    addBubble(selectedSlot, 0.2f, 2.0f);
    bubbleMenu->setEnabled(true);
}

// The tutorial walks 23, 24, 25 and stays on 25; a day whose ids are all on show keeps the slot's.
std::string bobuleLayer::nextId() const {
    const std::string& current = shownIds[selectedSlot];
    if (isTutorial()) {
        for (size_t i = 0; i + 1 < std::size(kTutorialIds); ++i)
            if (current == kTutorialIds[i]) return kTutorialIds[i + 1];
        return kTutorialIds[std::size(kTutorialIds) - 1];
    }
    const TextList fresh = drawDistinct(without(ids, shownIds), 1);
    return fresh.empty() ? current : fresh[0];
}
