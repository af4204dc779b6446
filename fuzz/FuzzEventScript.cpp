// A story event script, encrypted as the pack holds it and played on the headless harness over the
// real pack ($PELLOWIN_DATA), without drawing: whatever the event waits for is tapped, for a bounded
// number of taps and frames, and an event still on stage then is taken off.
#include <cstdint>
#include <string>

#include "FuzzFolder.h"
#include "app/AppDelegate.h"
#include "core/CipherText.h"
#include "core/ELayer.h"
#include "core/GameManager.h"
#include "core/Player.h"
#include "eng/AutoreleasePool.h"
#include "eng/Director.h"
#include "eng/Scene.h"
#include "story/EventLayer.h"
#include "testing/Harness.h"

namespace {

constexpr int kEventId = 9001;
constexpr int kMostTaps = 40;
constexpr int kMostFrames = 900;

class FuzzHost : public ELayer {
public:
    static FuzzHost* create() {
        auto* host = new FuzzHost();
        host->init();
        host->autorelease();
        return host;
    }
    void onEventFin(eng::Layer*) override {}
};

struct World {
    FuzzFolder folder{"pellowin-fuzz-event"};
    eng::Harness harness;
    FuzzHost* host = nullptr;

    World() {
        AppDelegate::installStoryEvents();
        Player* player = GameManager::shareGameManager()->player;
        player->newGameFile();
        eng::Scene* scene = eng::Scene::create();
        host = FuzzHost::create();
        scene->addChild(host);
        harness.runScene(scene);
        harness.advance(0.6);
        // What a script does, not how its frames look: drawing would take most of every run.
        eng::Director::getInstance()->setDevice(nullptr);
    }
};

void play(World& world) {
    int taps = 0;
    for (int frames = 0; EventLayer* event = EventLayer::onStage(); ++frames) {
        eng::Node* target = event->tapTarget();
        if (frames > kMostFrames || (target && ++taps > kMostTaps)) {
            event->removeFromParent();
            return;
        }
        if (target)
            world.harness.tap(eng::Harness::centreOf(target));
        else
            world.harness.step();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World world;
    std::string_view script(reinterpret_cast<const char*>(data), size);
    world.folder.put("csv/" + std::to_string(kEventId) + ".csv", CipherText::seal(script, CipherText::dataKey()));
    FuzzFolder::clearLog();
    GameManager::shareGameManager()->player->newGameFile();
    GameManager::shareGameManager()->addEvent(world.host, kEventId, 10);
    play(world);
    world.harness.step();
    eng::AutoreleasePool::getInstance().drain();
    return 0;
}

// Read by LeakSanitizer. Fontconfig keeps what it matches in caches whose pointers it stores as
// offsets, which the leak check after each input cannot follow; the caches are freed at exit
// (the test suite checks that).
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
