#include "opening/HubScene.h"

#include "eng/Log.h"

eng::Scene* createHubScene() {
    eng::log("createHubScene: the hub is not part of the game yet");
    return nullptr;
}
