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

bool TextureCache::uploadDecoded(RenderDevice& device, double seconds) {
    // Called every frame: nothing to look for until a picture is added or starts to decode.
    const size_t submissions = PictureLoader::getInstance().submissions();
    if (settled_ && submissions == settledSubmissions_ && device.serial() == settledDevice_) return false;
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    bool waiting = false;
    for (auto& [path, texture] : textures_) {
        if (!texture->awaitsUploadTo(device)) continue;
        if (!texture->isDecoded() || std::chrono::steady_clock::now() >= until) {
            waiting = true;
            continue;
        }
        texture->idOn(device);
    }
    settled_ = !waiting;
    settledSubmissions_ = submissions;
    settledDevice_ = device.serial();
    return waiting;
}

Texture2D* TextureCache::getTextureForKey(const std::string& name) const {
    auto it = textures_.find(FileUtils::getInstance().fullPathForFilename(name));
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeTexture(Texture2D* texture) {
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
    std::erase_if(textures_, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

void TextureCache::removeAllTextures() { textures_.clear(); }

}  // namespace eng
