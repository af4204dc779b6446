#pragma once
#include <string>
#include <vector>

#include "../SceneFixture.h"
#include "core/GameAudio.h"
#include "core/GameManager.h"
#include "core/Player.h"
#include "eng/Director.h"
#include "eng/Label.h"
#include "eng/RecordingAudio.h"
#include "eng/Scene.h"

// The harness on the built content pack, a fresh save folder and a store of the kind a test asks
// for; the shared state as a new run has it.
class OpeningFixture : public SceneFixture {
protected:
    void SetUp() override {
        useScratchFolder();
        eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile("Tcomon_default.plist");
        eng::LogCapture::start();
        // Made before the store is forgotten: what its construction stores must not leak into the
        // store a test builds.
        manager = GameManager::shareGameManager();
        startFresh();
        player = manager->player;
        static_cast<GameRunValues&>(*manager) = GameRunValues{};
        manager->audio->currentMusic = 0;
        player->boPlayermodel = BoPlayerModel{};
    }

    void TearDown() override {
        SceneFixture::TearDown();
        eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile("Tcomon_default.plist");
        eng::LogCapture::stop();
    }

    // What the profile's construction leaves in a store that never held a profile.
    static void freshStore() {
        WhyUserDefault* store = WhyUserDefault::shared();
        for (const char* key : {"ismusic", "iseffect", "isOLDgame"}) store->saveBool(key, true);
    }

    // A store with a saved profile; without isOLDgame it was written by an earlier version.
    static void savedStore(const BoPlayerModel& profile, bool currentVersion) {
        WhyUserDefault* store = WhyUserDefault::shared();
        store->saveBool("playerInfo", true);
        store->saveBool("ismusic", true);
        if (currentVersion) store->saveBool("isOLDgame", true);
        store->saveString(Player::kProfileKey, Player::profileText(profile));
        store->flush();
    }

    // A returning player's profile: a new game past the opening story.
    BoPlayerModel returningProfile(int gold) {
        player->newGameFile();
        BoPlayerModel profile = player->boPlayermodel;
        profile.tutorialDone = 1;
        profile.gold = gold;
        player->boPlayermodel = BoPlayerModel{};
        return profile;
    }

    // Runs the scene and lets the launch fade end.
    void start(eng::Scene* scene) {
        harness->runScene(scene);
        harness->advance(0.6);
    }

    template <class T>
    T* runningLayer() const {
        eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
        if (!scene || scene->getChildren().empty()) return nullptr;
        return dynamic_cast<T*>(scene->getChildren().front());
    }

    size_t count(const std::string& picture) const { return harness->findPicture(picture).size(); }
    bool shows(const std::string& text) const { return !harness->findText(text).empty(); }
    std::vector<std::string> effects() const { return harness->audio().effectsPlayed(); }
};
