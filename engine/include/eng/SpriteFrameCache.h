#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "eng/RefPtr.h"
#include "eng/SpriteFrame.h"
#include "eng/Value.h"

namespace eng {

// Atlases in the common property-list format: "frames" (name → frame) and "metadata" (format 2 or 3,
// textureFileName beside the list). Without metadata the texture is the list's name with ".png".
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    // A list already added is not read again, but every add counts as one user: scenes load their
    // atlas when built and drop it when they leave, and the next scene is built before the old one
    // leaves, so a list goes only when its last user removes it. A missing list or texture logs and
    // adds nothing.
    void addSpriteFramesWithFile(const std::string& plist);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFrameByName(const std::string& name);
    // Drops the frames nothing else holds.
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();
    size_t count() const { return frames_.size(); }

private:
    void addFrames(const ValueMap& frames, int format, Texture2D* texture, const std::string& plist);

    std::unordered_map<std::string, RefPtr<SpriteFrame>> frames_;
    std::unordered_map<std::string, std::vector<std::string>> namesByFile_;
    std::unordered_map<std::string, int> usersByFile_;
};

}  // namespace eng
