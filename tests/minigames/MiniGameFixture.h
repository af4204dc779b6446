#pragma once
#include <gtest/gtest.h>

#include <string>

#include "../story/GoOutFixture.h"
#include "eng/Director.h"
#include "eng/NotificationCenter.h"
#include "eng/Scene.h"

// A mini-game scene on stage over the real content pack, counting "changeResourece" posts.
class MiniGameFixture : public GoOutFixture {
protected:
    void SetUp() override {
        GoOutFixture::SetUp();
        eng::NotificationCenter::getInstance()->addObserver(
            &observer_, [this](eng::Ref*) { ++resourcePosts; }, "changeResourece");
    }

    void TearDown() override {
        // The callback holds this fixture's pointer, so it has to be removed before the fixture
        // goes away.
        eng::NotificationCenter::getInstance()->removeAllObservers(&observer_);
        GoOutFixture::TearDown();
    }

    // The returned pointer belongs to the scene and is null if its first child is not a Game. The
    // half second lets the scene settle before the first tap.
    template <class Game>
    Game* start() {
        eng::Scene* scene = Game::createScene();
        auto* game = dynamic_cast<Game*>(scene->getChildren().front());
        harness->runScene(scene);
        harness->advance(0.5);
        return game;
    }

    template <class Game>
    Game* onStage() const {
        eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
        if (!scene || scene->getChildren().empty()) return nullptr;
        return dynamic_cast<Game*>(scene->getChildren().front());
    }

    void shot(const std::string& name) const {
        const std::filesystem::path dir = std::filesystem::path(PELLOWIN_BUILD_DATA) / ".." / "screenshots";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(harness->saveScreenshot((dir / ("minigame-" + name + ".png")).string()));
    }

    // Buys a mini-game from the map's side panel.
    void buyFromMap(const std::string& frame) {
        enterMap();
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(press(7));
        harness->advance(0.6);
        ASSERT_TRUE(harness->tapPicture(frame));
        harness->step();
    }

    int resourcePosts = 0;

private:
    struct Observer : eng::Ref {
    } observer_;
};
