#include "ui/SceneKit.h"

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

}  // namespace SceneKit
