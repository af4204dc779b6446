// An atlas property list over the real pack's textures ($PELLOWIN_DATA): loaded, every frame shown
// as a sprite for one drawn frame, then dropped.
#include <cstdint>
#include <string>

#include "FuzzFolder.h"
#include "eng/AutoreleasePool.h"
#include "eng/Scene.h"
#include "eng/Sprite.h"
#include "eng/SpriteFrameCache.h"
#include "testing/Harness.h"

namespace {
// The folder comes first, so the search paths are set before the harness starts.
struct World {
    FuzzFolder folder{"pellowin-fuzz-atlas"};
    eng::Harness harness;
    eng::Scene* scene = nullptr;

    World() {
        scene = eng::Scene::create();
        harness.runScene(scene);
        // Runs 36 frames, long enough for the 0.5 s fade of the first scene to end.
        harness.advance(0.6);
    }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built on the first input and shared by later ones, so each run has to take off what it put
    // on the stage.
    static World world;
    world.folder.put("fuzz.plist", std::string_view(reinterpret_cast<const char*>(data), size));
    FuzzFolder::clearLog();
    auto* cache = eng::SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithFile("fuzz.plist");
    eng::ValueMap atlas = eng::FileUtils::getInstance().getValueMapFromFile("fuzz.plist");
    // Without a "frames" map the lookup yields a value that reads as an empty map, and the loop
    // does nothing.
    for (const auto& [name, frame] : atlas["frames"].asValueMap())
        if (eng::Sprite* sprite = eng::Sprite::createWithSpriteFrameName(name)) world.scene->addChild(sprite);
    world.harness.step();
    world.scene->removeAllChildren();
    cache->removeSpriteFramesFromFile("fuzz.plist");
    eng::AutoreleasePool::getInstance().drain();
    return 0;
}
