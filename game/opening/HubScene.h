#pragma once

namespace eng {
class Scene;
}

// The hub that the opening hands over to; null while the hub is not part of the game.
eng::Scene* createHubScene();
