#pragma once

namespace eng {
class Scene;
}

// The hub that the opening hands over to.
eng::Scene* createHubScene();
