#include "backend/sdl/EnlargedCopies.h"

#include "eng/Log.h"

namespace eng {

SDL_Texture* EnlargedCopies::of(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& source, int width,
                                int height) {
    const Key key{texture, source.x, source.y, source.w, source.h, width, height};
    if (auto it = copies_.find(key); it != copies_.end()) {
        it->second.lastUse = ++uses_;
        return it->second.texture;
    }
    const size_t bytes = static_cast<size_t>(width) * height * 4;
    if (width <= 0 || height <= 0 || bytes > budget_) return nullptr;
    makeRoom(bytes);
    SDL_Texture* copy = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!copy) {
        logWarning("cannot make a %dx%d enlarged copy: %s", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureBlendMode(texture, &blend);
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, copy);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);  // the pixels as they are, alpha and all
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_RenderCopy(renderer, texture, &source, nullptr);
    SDL_SetRenderTarget(renderer, target);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    copies_[key] = {copy, bytes, ++uses_};
    bytes_ += bytes;
    return copy;
}

void EnlargedCopies::makeRoom(size_t wanted) {
    while (!copies_.empty() && bytes_ + wanted > budget_) {
        auto oldest = copies_.begin();
        for (auto it = copies_.begin(); it != copies_.end(); ++it)
            if (it->second.lastUse < oldest->second.lastUse) oldest = it;
        SDL_DestroyTexture(oldest->second.texture);
        bytes_ -= oldest->second.bytes;
        copies_.erase(oldest);
    }
}

void EnlargedCopies::forget(SDL_Texture* texture) {
    for (auto it = copies_.begin(); it != copies_.end();) {
        if (std::get<0>(it->first) != texture) {
            ++it;
            continue;
        }
        SDL_DestroyTexture(it->second.texture);
        bytes_ -= it->second.bytes;
        it = copies_.erase(it);
    }
}

void EnlargedCopies::clear() {
    for (auto& [key, copy] : copies_) SDL_DestroyTexture(copy.texture);
    copies_.clear();
    bytes_ = 0;
}

}  // namespace eng
