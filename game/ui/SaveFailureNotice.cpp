#include "ui/SaveFailureNotice.h"

#include "core/WhyUserDefault.h"
#include "eng/Director.h"
#include "eng/NotificationCenter.h"
#include "eng/Scene.h"
#include "eng/Scheduler.h"
#include "ui/StoreAlert.h"

SaveFailureNotice& SaveFailureNotice::instance() {
    static SaveFailureNotice listener;
    return listener;
}

void SaveFailureNotice::watch() {
    eng::NotificationCenter::getInstance()->addObserver(
        &instance(), [](eng::Ref*) { showNextFrame(); }, WhyUserDefault::kSaveFailed);
}

void SaveFailureNotice::show() {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (!scene || scene->getChildren().empty()) return showNextFrame();
    // Notices belong to the scene's layer, where flows and the scene's own notices look for them.
    eng::Node* holder = scene->getChildren().front();
    if (holder->getChildByTag(kTag)) return;
    StoreAlert* alert = StoreAlert::create4b({0, 0, 0, 128});
    alert->setPosition(0, 0);
    alert->initWithSmallString(kText);
    holder->addChild(alert, kZ, kTag);
}

void SaveFailureNotice::showNextFrame() {
    eng::Scheduler* scheduler = eng::Director::getInstance()->getScheduler();
    if (scheduler->isScheduled(kWaitKey, &instance())) return;
    scheduler->schedule([](float) { show(); }, &instance(), 0, 0, 0, false, kWaitKey);
}
