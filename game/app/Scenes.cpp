#include "core/Scenes.h"

#include "dressup/ChestLayer.h"
#include "dressup/MakeUpLayer.h"
#include "home/MainLayer.h"
#include "minigames/GameAdventure.h"
#include "minigames/Gamecard.h"
#include "minigames/Gameturntable.h"
#include "minigames/PuzzleLayer.h"
#include "opening/beganSecne.h"
#include "opening/call_nameLayer.h"
#include "story/EventLayer.h"
#include "story/FriendLayer.h"
#include "story/GameLife.h"
#include "story/GoOutLaye.h"

namespace Scenes {

eng::Scene* title() { return beganSecne::createScene(); }
eng::Scene* naming() { return call_nameLayer::createScene(); }
eng::Scene* hub() { return MainLayer::createScene(); }
eng::Scene* wardrobe() { return ChestLayer::createScene(); }
eng::Scene* makeUp() { return MakeUpLayer::createScene(); }
eng::Scene* friends() { return FriendLayer::createScene(); }
eng::Scene* goingOut() { return GoOutLaye::createScene(); }
eng::Scene* outingDay(const eng::ValueMap& request) { return GameLife::createSceneWithType(request); }
eng::Scene* turntable() { return Gameturntable::createScene(); }
eng::Scene* cardGame() { return Gamecard::createScene(); }
eng::Scene* puzzle() { return PuzzleLayer::createScene(); }
eng::Scene* adventure() { return GameAdventure::createScene(); }

void prefetchNaming() { call_nameLayer::prefetch(); }
void prefetchHub() { MainLayer::prefetch(); }
void prefetchWardrobe() { ChestLayer::prefetch(); }
void prefetchMakeUp() { MakeUpLayer::prefetch(); }
void prefetchGoingOut() { GoOutLaye::prefetch(); }
void prefetchMiniGames() {
    Gameturntable::prefetch();
    Gamecard::prefetch();
    PuzzleLayer::prefetch();
    GameAdventure::prefetch();
}

std::optional<int> storyEventId(eng::Layer* layer) {
    if (auto* event = dynamic_cast<EventLayer*>(layer)) return event->eventId;
    return std::nullopt;
}

}  // namespace Scenes
