#pragma once
#include <optional>

#include "eng/Value.h"

namespace eng {
class Layer;
class Scene;
}  // namespace eng

// The navigator: every scene change goes through it, so that no scene folder includes another's
// scenes. app/Scenes.cpp builds the scenes. Each returns the new scene, or null when it could not be
// built.
namespace Scenes {

eng::Scene* title();
// The opening's name setup, for a player without a profile.
eng::Scene* naming();
eng::Scene* hub();
eng::Scene* wardrobe();
eng::Scene* makeUp();
eng::Scene* friends();
eng::Scene* goingOut();
// A day out of the kind `request` names (a work shift, a mission), as the map asks for it.
eng::Scene* outingDay(const eng::ValueMap& request);
eng::Scene* turntable();
eng::Scene* cardGame();
eng::Scene* puzzle();
eng::Scene* adventure();

// What each of these scenes shows on entry, decoded ahead when it is about to come (see
// SceneKit::prefetch): from the title, the setup or the hub; from the hub, its exits; back to the hub.
void prefetchNaming();
void prefetchHub();
void prefetchWardrobe();
void prefetchMakeUp();
void prefetchGoingOut();
// The map's side panel leads to the four mini-games.
void prefetchMiniGames();

// The id of the story event that layer plays; none when layer is no story event.
std::optional<int> storyEventId(eng::Layer* layer);

}  // namespace Scenes
