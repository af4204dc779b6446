#include "eng/TextureCache.h"

#include <chrono>

#include "eng/FileUtils.h"
#include "eng/ImageIO.h"
#include "eng/PictureHeader.h"

namespace eng {

TextureCache* TextureCache::getInstance() {
    static TextureCache cache;
    return &cache;
}

Texture2D* TextureCache::addImage(const std::string& name, Decoding decoding) {
    std::string path = FileUtils::getInstance().fullPathForFilename(name);
    if (path.empty()) return nullptr;
    auto it = textures_.find(path);
    if (it != textures_.end()) return it->second.get();
    if (const FileUtils::RemoteFile* remote = FileUtils::getInstance().remoteFile(path)) {
        if (!PictureHeader::admitSize(remote->width, remote->height, path)) return nullptr;
        Texture2D* texture = Texture2D::createRemote(remote->width, remote->height, name, path);
        if (decoding == Decoding::NOW) texture->prepare();
        textures_[path] = texture;
        settled_ = false;
        return texture;
    }
    auto bytes = FileUtils::getInstance().getDataFromFile(path);
    if (!bytes) return nullptr;
    PictureHeader header;
    Texture2D* texture = nullptr;
    if (PictureHeader::read(*bytes, header) && header.withinLimits()) {
        texture = Texture2D::createUndecoded(std::move(*bytes), header.width, header.height, name, path);
        if (decoding == Decoding::NOW) texture->prepare();
        if (decoding == Decoding::AHEAD) texture->prepareAhead();
    } else {
        // Decoded here so that what does not decode is refused (and logged) at once.
        PixelImage image = ImageIO::decode(*bytes, path);
        if (image.width == 0) return nullptr;
        texture = Texture2D::createFromFile(std::move(image), name, path);
    }
    textures_[path] = texture;
    settled_ = false;
    return texture;
}

void TextureCache::prefetch(const std::string& name) { prefetches_.push_back(name); }

void TextureCache::prefetchNext() {
    if (prefetches_.empty()) return;
    const std::string name = std::move(prefetches_.front());
    prefetches_.pop_front();
    const std::string path = FileUtils::getInstance().fullPathForFilename(name);
    auto it = path.empty() ? textures_.end() : textures_.find(path);
    if (it != textures_.end())
        it->second->prepareAhead();
    else if (!path.empty())
        addImage(name, Decoding::AHEAD);
}

bool TextureCache::uploadDecoded(RenderDevice& device, double seconds) {
    // Called every frame: nothing to look for until a picture is added or starts to decode.
    const size_t submissions = PictureLoader::getInstance().submissions();
    if (settled_ && submissions == settledSubmissions_ && device.serial() == settledDevice_) return false;
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    bool waiting = false, ahead = false;
    for (auto& [path, texture] : textures_) {
        if (!texture->awaitsUploadTo(device)) continue;
        if (!texture->isWanted()) {
            ahead = true;  // uploadOneAhead's
            continue;
        }
        if (!texture->isDecoded() || std::chrono::steady_clock::now() >= until) {
            waiting = true;
            continue;
        }
        texture->idOn(device);
    }
    settled_ = !waiting && !ahead;
    settledSubmissions_ = submissions;
    settledDevice_ = device.serial();
    return waiting;
}

bool TextureCache::uploadOneAhead(RenderDevice& device) {
    constexpr int kRowsAFrame = 256;  // about a millisecond of a large atlas
    for (auto& [path, texture] : textures_)
        if (!texture->isWanted() && texture->awaitsUploadTo(device) && texture->isDecoded()) {
            texture->uploadRows(device, kRowsAFrame);
            return true;
        }
    return false;
}

Texture2D* TextureCache::getTextureForKey(const std::string& name) const {
    auto it = textures_.find(FileUtils::getInstance().fullPathForFilename(name));
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeTexture(Texture2D* texture) {
    // The map is keyed by path, so finding a texture by pointer takes a walk through it. Returning
    // right after the erase avoids using the invalidated iterator.
    for (auto it = textures_.begin(); it != textures_.end(); ++it)
        if (it->second.get() == texture) {
            textures_.erase(it);
            return;
        }
}

void TextureCache::removeTextureForKey(const std::string& name) {
    textures_.erase(FileUtils::getInstance().fullPathForFilename(name));
}

void TextureCache::removeUnusedTextures() {
    prefetches_.clear();
    std::erase_if(textures_, [this](auto& entry) {
        if (entry.second->getReferenceCount() != 1) return false;
        dropped_.push_back(std::move(entry.second));
        return true;
    });
}

bool TextureCache::freeOneDropped() {
    if (dropped_.empty()) return false;
    dropped_.pop_back();
    return true;
}

void TextureCache::removeAllTextures() {
    prefetches_.clear();
    textures_.clear();
    dropped_.clear();
}

}  // namespace eng
