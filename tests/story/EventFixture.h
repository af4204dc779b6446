#pragma once
#include <functional>
#include <string>
#include <vector>

#include "../SceneFixture.h"
#include "core/ELayer.h"
#include "core/GameManager.h"
#include "core/Player.h"
#include "core/TargetClassify.h"
#include "eng/FileUtils.h"
#include "eng/ImageIO.h"
#include "eng/Scene.h"
#include "story/EventLayer.h"

// A scene that hosts story events and writes down every end it is told of.
class StoryHost : public ELayer {
public:
    static StoryHost* create() {
        auto* host = new StoryHost();
        host->init();
        host->autorelease();
        return host;
    }
    void onEventFin(eng::Layer* layer) override {
        int id = static_cast<EventLayer*>(layer)->eventId;
        finished.push_back(id);
        if (whenFinished) whenFinished(id);
    }

    std::vector<int> finished;
    std::function<void(int)> whenFinished;
};

// The harness with a host scene on stage, a data folder of small pictures and hand-written scripts
// (encrypted as the game's tables are), a fresh save folder and a new-game profile.
class EventFixture : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        putData();
        resetProfile();
        eng::Scene* scene = eng::Scene::create();
        host = StoryHost::create();
        scene->addChild(host);
        harness->runScene(scene);
        harness->advance(0.6);  // the first scene's fade
    }

    std::vector<std::string> searchPaths() const override { return {dataFolder().string()}; }
    virtual void putData() const {
        putPictures();
        putFriendNames();
    }

    void resetProfile() {
        static_cast<GameRunValues&>(*GameManager::shareGameManager()) = GameRunValues{};
        player = GameManager::shareGameManager()->player;
        BoPlayerModel& p = player->boPlayermodel;
        p = BoPlayerModel{};
        p.name = "小美";
        p.npcAffinity.assign(6, "0");
        for (const char* key : kOutfitSlotKeys) p.outfit[key] = "0";
        player->boStoremodel.clothingTables.assign(22, Table{});
    }

    // Plays a script over the host; null when the event ended at once.
    EventLayer* start(int id, const std::vector<std::string>& lines) {
        putScript(id, lines);
        GameManager::shareGameManager()->addEvent(host, id, 10);
        return EventLayer::onStage();
    }

    // Taps whatever the event on stage waits for until it ends; false if it is still on stage after
    // `seconds` of game time.
    bool playToEnd(double seconds = 30) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            EventLayer* event = EventLayer::onStage();
            if (!event) return true;
            if (eng::Node* target = event->tapTarget())
                tap(target);
            else
                harness->step();
        }
        return EventLayer::onStage() == nullptr;
    }

    void tap(eng::Node* node) { harness->tap(eng::Harness::centreOf(node)); }
    void seconds(double s) { harness->advance(s); }
    void frames(int n) { harness->step(n); }

    void putPicture(const std::string& name, int width, int height) const {
        eng::PixelImage image;
        image.width = width;
        image.height = height;
        image.rgba.assign(static_cast<size_t>(width) * height * 4, 180);
        ASSERT_TRUE(eng::ImageIO::savePng(image, (dataFolder() / name).string()));
    }

    StoryHost* host = nullptr;

private:
    void writeData(const std::string& relative, const std::string& bytes) const {
        eng::FileUtils::getInstance().writeFileAtomically((dataFolder() / relative).string(), bytes);
    }

    void putPictures() const {
        struct Picture {
            const char* name;
            int width, height;
        };
        for (const Picture& p : std::vector<Picture>{{"bg_bubble.png", 600, 180},
                                                     {"bg_bubble_name1.png", 160, 50},
                                                     {"bg_bubble_name2.png", 160, 50},
                                                     {"img_bubblearrow.png", 40, 40},
                                                     {"img_popularity_add.png", 40, 40},
                                                     {"img_popularity_decrease.png", 40, 40},
                                                     {"bg_tchoosen.png", 520, 420},
                                                     {"butter_dialog.png", 440, 76},
                                                     {"butter_dialog2.png", 440, 76},
                                                     {"white.png", 16, 16},
                                                     {"npc_2.png", 300, 600},
                                                     {"npc_2_3.png", 40, 40},
                                                     {"npc_8.png", 100, 100},
                                                     {"player.png", 200, 400},
                                                     {"eyeclosed.png", 4, 4},
                                                     {"cg_kiss.png", 640, 1136},
                                                     {"cg_hug.png", 640, 1136}})
            putPicture(p.name, p.width, p.height);
        eng::PixelImage park{4, 4, std::vector<uint8_t>(64, 90)};
        eng::ImageIO::saveJpg(park, (dataFolder() / "bg_park.jpg").string());
        eng::ImageIO::saveJpg(park, (dataFolder() / "bg_home.jpg").string());
    }

    // Entries 11 to 16 of the message table are the friends' names.
    void putFriendNames() const {
        std::string plist =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
            "<key>ch</key><array>";
        for (int n = 0; n < 17; ++n) plist += "<string>名字" + std::to_string(n) + "</string>";
        plist += "</array></dict></plist>";
        writeData("data/RBS.plist", plist);
    }
};
