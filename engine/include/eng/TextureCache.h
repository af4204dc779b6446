#pragma once
#include <string>
#include <unordered_map>

#include "eng/RefPtr.h"
#include "eng/Texture2D.h"

namespace eng {

// Pictures by the full path FileUtils finds for their name; each is decoded once.
class TextureCache {
public:
    static TextureCache* getInstance();

    enum class Decoding {
        NOW,
        // Read now, decoded when a sprite takes it (atlases that may not be shown); only the size in
        // the header is checked here.
        WHEN_USED,
    };

    // Null when the file does not exist (the caller reports it in its own words) or does not decode
    // (logged here).
    Texture2D* addImage(const std::string& name, Decoding decoding = Decoding::NOW);
    Texture2D* getTextureForKey(const std::string& name) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& name);
    // Drops the textures nothing else holds.
    void removeUnusedTextures();
    void removeAllTextures();
    size_t count() const { return textures_.size(); }

private:
    std::unordered_map<std::string, RefPtr<Texture2D>> textures_;
};

}  // namespace eng
