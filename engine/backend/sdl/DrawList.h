#pragma once
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "eng/RenderDevice.h"

namespace eng {

// One frame's drawing, kept until it is shown, so that a frame equal to the one on screen need not
// be drawn or presented again.
class DrawList {
public:
    struct Clip {
        bool on = false;
        int x = 0, y = 0, w = 0, h = 0;  // renderer pixels, y down
        bool operator==(const Clip&) const = default;
    };

    void clear(Color4B color);
    void setClip(const Clip& clip);
    // `opaque`: nothing under the triangles shows through, so they need no blending.
    void draw(TextureId texture, bool opaque, const SDL_Vertex* vertices, int count);

    bool empty() const { return commands_.empty(); }
    // When this frame lines up command for command with `shown` and only what some draw or where
    // it draws differs: true, with `damage` covering every pixel that may differ.
    bool damageSince(const DrawList& shown, Clip& damage) const;
    // Starts again, with `clip` in force.
    void reset(const Clip& clip);
    bool operator==(const DrawList& other) const;

    // `textureOf` gives the renderer's texture of an id, or null when it is gone. With `limit`, only
    // the pixels inside it are drawn.
    void replay(SDL_Renderer* renderer, const std::function<SDL_Texture*(TextureId)>& textureOf,
                const Clip* limit = nullptr) const;

private:
    enum class Kind : uint8_t { CLEAR, CLIP, DRAW };
    struct Command {
        Kind kind = Kind::DRAW;
        bool opaque = false;
        TextureId texture = 0;
        Color4B color;
        Clip clip;
        uint32_t first = 0, count = 0;
        bool operator==(const Command&) const = default;
    };

    static void applyClip(SDL_Renderer* renderer, const Clip& clip, const Clip* limit);
    // `clip`: where drawing lands, the damage limit included.
    void drawOne(SDL_Renderer* renderer, const Command& c, const std::function<SDL_Texture*(TextureId)>& textureOf,
                 const Clip& clip) const;
    // At least half of the command's bounds lies inside `clip`.
    bool mostlyShown(const Command& c, const Clip& clip) const;
    Clip boundsOf(const Command& draw) const;

    std::vector<Command> commands_;
    std::vector<SDL_Vertex> vertices_;
    Clip startClip_;
};

}  // namespace eng
