#include "app/Scenes.h"

#include "core/GameManager.h"
#include "dressup/ChestLayer.h"
#include "dressup/MakeUpLayer.h"
#include "home/MainLayer.h"
#include "minigames/GameAdventure.h"
#include "minigames/Gamecard.h"
#include "minigames/Gameturntable.h"
#include "minigames/PuzzleLayer.h"
#include "opening/beganSecne.h"
#include "story/EventLayer.h"
#include "story/FriendLayer.h"
#include "story/GoOutLaye.h"

namespace {

// Core plays story events without knowing the story folder. Every program that shows a scene
// links this file, so the event player is in place before main runs.
const bool eventMakerInstalled =
    (GameManager::setEventMaker([](int eventId) -> eng::Node* { return EventLayer::newLayer(eventId); }),
     true);

}  // namespace

namespace Scenes {

eng::Scene* title() { return beganSecne::createScene(); }
eng::Scene* hub() { return MainLayer::createScene(); }
eng::Scene* wardrobe() { return ChestLayer::createScene(); }
eng::Scene* makeUp() { return MakeUpLayer::createScene(); }
eng::Scene* friends() { return FriendLayer::createScene(); }
eng::Scene* goingOut() { return GoOutLaye::createScene(); }
eng::Scene* turntable() { return Gameturntable::createScene(); }
eng::Scene* cardGame() { return Gamecard::createScene(); }
eng::Scene* puzzle() { return PuzzleLayer::createScene(); }
eng::Scene* adventure() { return GameAdventure::createScene(); }

std::optional<int> storyEventId(eng::Layer* layer) {
    if (auto* event = dynamic_cast<EventLayer*>(layer)) return event->eventId;
    return std::nullopt;
}

}  // namespace Scenes
