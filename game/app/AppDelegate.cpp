#include "app/AppDelegate.h"

#include "core/GameManager.h"
#include "core/Scenes.h"
#include "eng/Director.h"
#include "eng/Log.h"
#include "eng/Random.h"
#include "story/EventLayer.h"
#include "ui/SaveFailureNotice.h"

AppDelegate::AppDelegate() : AppDelegate(&Scenes::title) {}

AppDelegate::AppDelegate(SceneFactory firstScene) : firstScene_(std::move(firstScene)) {}

void AppDelegate::installStoryEvents() {
    GameManager::setEventMaker([](int eventId) -> eng::Node* { return EventLayer::newLayer(eventId); });
}

bool AppDelegate::applicationDidFinishLaunching() {
    const uint64_t seed = seed_.value_or(eng::Random::seedFromClock());
    eng::Random::seed(seed);
    eng::log("random seed %llu", static_cast<unsigned long long>(seed));
    installStoryEvents();
    eng::Director* director = eng::Director::getInstance();
    director->setDesignResolutionSize(kDesignWidth, kDesignHeight, eng::ResolutionPolicy::SHOW_ALL);
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60);
    SaveFailureNotice::watch();
    // The director fades the first scene in over 0.5 s; no later scene change does.
    director->runWithScene(firstScene_());
    return true;
}

void AppDelegate::applicationDidEnterBackground() { eng::Director::getInstance()->stopAnimation(); }

void AppDelegate::applicationWillEnterForeground() { eng::Director::getInstance()->startAnimation(); }
