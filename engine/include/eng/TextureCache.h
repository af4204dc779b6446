#pragma once
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "eng/RefPtr.h"
#include "eng/Texture2D.h"

namespace eng {

// Pictures by the full path FileUtils finds for their name; each is decoded once.
class TextureCache {
public:
    static TextureCache* getInstance();

    enum class Decoding {
        // Read now and handed to the picture loader (when the game decodes ahead).
        NOW,
        // Read now, decoded once a sprite takes it (atlases that may not be shown).
        WHEN_USED,
        // Read and handed to the picture loader now, for a scene that is about to come: no frame
        // waits for it until a sprite takes it (prefetch()).
        AHEAD,
    };

    // Null when the file does not exist (the caller reports it in its own words) or its header
    // cannot be read and it does not decode (logged here). Only the size in the header is checked
    // before the picture is decoded.
    Texture2D* addImage(const std::string& name, Decoding decoding = Decoding::NOW);
    // A picture the next scene will show, read (one a frame, see prefetchNext), decoded and
    // uploaded while this one plays, so that the next one has nothing to wait for. A scene change
    // drops it when the new scene does not show it, and forgets what was not read yet.
    void prefetch(const std::string& name);
    // Reads the next picture prefetch() was asked for and hands it to the picture loader.
    void prefetchNext();
    // Uploads to `device` the decoded pictures sprites show that it has not had, for up to
    // `seconds` (at least one); true while some still wait for the time or for their decoding.
    bool uploadDecoded(RenderDevice& device, double seconds);
    // Uploads a band of one picture decoded ahead that `device` has not had; false when none was
    // ready.
    bool uploadOneAhead(RenderDevice& device);
    Texture2D* getTextureForKey(const std::string& name) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& name);
    // Drops the textures nothing else holds from the cache; they are freed later, one a call of
    // freeOneDropped, so that the frame of a scene change does not free a scene's worth of them.
    void removeUnusedTextures();
    // Frees one texture removeUnusedTextures dropped; false when none was left.
    bool freeOneDropped();
    void removeAllTextures();
    size_t count() const { return textures_.size(); }

private:
    std::unordered_map<std::string, RefPtr<Texture2D>> textures_;
    std::deque<std::string> prefetches_;
    std::vector<RefPtr<Texture2D>> dropped_;
    // The last upload found nothing left for that device, with that many pictures submitted.
    bool settled_ = false;
    size_t settledSubmissions_ = 0;
    uint64_t settledDevice_ = 0;
};

}  // namespace eng
