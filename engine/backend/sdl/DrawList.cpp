#include "backend/sdl/DrawList.h"

#include <cstring>

namespace eng {

void DrawList::clear(Color4B color) {
    Command command;
    command.kind = Kind::CLEAR;
    command.color = color;
    commands_.push_back(command);
}

void DrawList::setClip(const Clip& clip) {
    Command command;
    command.kind = Kind::CLIP;
    command.clip = clip;
    commands_.push_back(command);
}

void DrawList::draw(TextureId texture, bool opaque, const SDL_Vertex* vertices, int count) {
    Command command;
    command.kind = Kind::DRAW;
    command.texture = texture;
    command.opaque = opaque;
    command.first = static_cast<uint32_t>(vertices_.size());
    command.count = static_cast<uint32_t>(count);
    vertices_.insert(vertices_.end(), vertices, vertices + count);
    commands_.push_back(command);
}

void DrawList::reset(const Clip& clip) {
    commands_.clear();
    vertices_.clear();
    startClip_ = clip;
}

bool DrawList::operator==(const DrawList& other) const {
    return startClip_ == other.startClip_ && commands_ == other.commands_ && vertices_.size() == other.vertices_.size() &&
           std::memcmp(vertices_.data(), other.vertices_.data(), vertices_.size() * sizeof(SDL_Vertex)) == 0;
}

void DrawList::applyClip(SDL_Renderer* renderer, const Clip& clip) {
    if (!clip.on) {
        SDL_RenderSetClipRect(renderer, nullptr);
        return;
    }
    SDL_Rect rect{clip.x, clip.y, clip.w, clip.h};
    SDL_RenderSetClipRect(renderer, &rect);
}

void DrawList::replay(SDL_Renderer* renderer, const std::function<SDL_Texture*(TextureId)>& textureOf) const {
    Clip clip = startClip_;
    applyClip(renderer, clip);
    for (const Command& c : commands_) {
        switch (c.kind) {
            case Kind::CLEAR:
                SDL_RenderSetClipRect(renderer, nullptr);
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
                SDL_RenderClear(renderer);
                applyClip(renderer, clip);
                break;
            case Kind::CLIP:
                clip = c.clip;
                applyClip(renderer, clip);
                break;
            case Kind::DRAW: {
                const SDL_BlendMode mode = c.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
                SDL_Texture* texture = nullptr;
                if (c.texture != 0) {
                    texture = textureOf(c.texture);
                    if (!texture) break;  // destroyed since it was recorded
                    SDL_SetTextureBlendMode(texture, mode);
                } else {
                    SDL_SetRenderDrawBlendMode(renderer, mode);
                }
                SDL_RenderGeometry(renderer, texture, &vertices_[c.first], static_cast<int>(c.count), nullptr, 0);
                break;
            }
        }
    }
}

}  // namespace eng
