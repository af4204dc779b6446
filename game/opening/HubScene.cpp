/*
 * Forwards to MainLayer, so callers can reach the hub without its header.
 */
#include "opening/HubScene.h"

#include "home/MainLayer.h"

eng::Scene* createHubScene() { return MainLayer::createScene(); }
