/*
 * Turns the player's failed-save notification into an alert on the running scene. watch registers
 * the listener and show builds the notice; without a running scene nothing is shown.
 */
#include "ui/SaveFailureNotice.h"

#include "core/Player.h"
#include "eng/Director.h"
#include "eng/NotificationCenter.h"
#include "eng/Scene.h"
#include "ui/StoreAlert.h"

void SaveFailureNotice::watch() {
    // Static so that the registered target lives on after watch returns.
    static SaveFailureNotice listener;
    eng::NotificationCenter::getInstance()->addObserver(&listener, [](eng::Ref*) { show(); },
                                                       Player::kSaveFailed);
}

void SaveFailureNotice::show() {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (!scene) return;
    // Notices belong to the scene's layer, where flows and the scene's own notices look for them.
    eng::Node* holder = scene->getChildren().empty() ? static_cast<eng::Node*>(scene) : scene->getChildren().front();
    // The tag finds a notice still open here, and a further failure adds none.
    if (holder->getChildByTag(kTag)) return;
    StoreAlert* alert = StoreAlert::create4b({0, 0, 0, 128});
    alert->setPosition(0, 0);
    alert->initWithSmallString(kText);
    holder->addChild(alert, kZ, kTag);
}
