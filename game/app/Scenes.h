#pragma once
#include <optional>

namespace eng {
class Layer;
class Scene;
}  // namespace eng

// The scenes open one another through these, so that no scene folder includes another's scenes.
// Each returns the new scene, or null when it could not be built.
namespace Scenes {

eng::Scene* title();
eng::Scene* hub();
eng::Scene* wardrobe();
eng::Scene* makeUp();
eng::Scene* friends();
eng::Scene* goingOut();
eng::Scene* turntable();
eng::Scene* cardGame();
eng::Scene* puzzle();
eng::Scene* adventure();

// The id of the story event that layer plays; none when layer is no story event.
std::optional<int> storyEventId(eng::Layer* layer);

}  // namespace Scenes
