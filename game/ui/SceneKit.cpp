#include "ui/SceneKit.h"

#include "eng/Node.h"
#include "eng/Scene.h"
#include "eng/SpriteFrameCache.h"
#include "eng/TextureCache.h"

namespace SceneKit {

eng::Scene* sceneWith(eng::Node* layer) {
    eng::Scene* scene = eng::Scene::create();
    if (layer) scene->addChild(layer);
    return scene;
}

void loadAtlas(const std::string& name) {
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(name + ".plist");
}

void releaseAtlas(const std::string& name) {
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(name + ".plist");
    eng::TextureCache::getInstance()->removeTextureForKey(name + ".png");
}

void prefetch(std::initializer_list<std::string> pictures, std::initializer_list<std::string> atlases) {
    eng::TextureCache* cache = eng::TextureCache::getInstance();
    for (const std::string& picture : pictures) cache->prefetch(picture);
    for (const std::string& atlas : atlases) cache->prefetch(atlas + ".png");
}

void prefetchAfterEntry(eng::Node* layer, std::function<void()> prefetch) {
    constexpr float kDelay = 0.05f;
    layer->scheduleOnce([prefetch = std::move(prefetch)](float) { prefetch(); }, kDelay, "prefetch");
}

}  // namespace SceneKit
