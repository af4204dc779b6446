#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

namespace eng {
class Node;
class Scene;
}  // namespace eng

// What every scene, panel and widget class repeats: made by one of its init methods, a scene that
// holds it, and the atlas a scene loads when it is built and releases when it leaves the stage.
namespace SceneKit {

// `node` (just made with new) readied by `init`, one of its init methods called with `args`, and
// autoreleased; null, and node deleted, when init fails.
template <class T, class Init, class... Args>
T* create(T* node, Init init, Args&&... args) {
    if (!std::invoke(init, node, std::forward<Args>(args)...)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

template <class T>
T* create(T* node) {
    return create(node, &T::init);
}

// A new scene holding `layer`; empty when the layer could not be built (null).
eng::Scene* sceneWith(eng::Node* layer);

// The atlas `name` (NAME.plist and its picture) into the frame cache, and out of it with its
// texture.
void loadAtlas(const std::string& name);
void releaseAtlas(const std::string& name);
// Pictures and atlases (by name, without ".plist") a scene about to come shows, decoded while the
// one on stage plays (eng::TextureCache::prefetch).
void prefetch(std::initializer_list<std::string> pictures, std::initializer_list<std::string> atlases = {});
// `prefetch` run a few frames after `layer` came on stage: after its own pictures went to the
// decoders, and after the scene change, which drops every picture no scene holds.
void prefetchAfterEntry(eng::Node* layer, std::function<void()> prefetch);

}  // namespace SceneKit
