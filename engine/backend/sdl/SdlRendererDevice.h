#pragma once
#include <unordered_map>
#include <vector>

#include "backend/sdl/DrawList.h"
#include "eng/RenderDevice.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

// The drawing shared by the window and the off-screen device: everything goes through one
// SDL_Renderer, whose y axis points down. Drawing is recorded and carried out when the frame is
// presented or its pixels are read; a frame equal to the one shown is neither drawn nor presented.
class SdlRendererDevice : public RenderDevice {
public:
    ~SdlRendererDevice() override;

    int pixelWidth() const override;
    int pixelHeight() const override;
    TextureId createTexture(const PixelImage& image) override;
    TextureId createEmptyTexture(int width, int height, bool opaque) override;
    void fillTextureRows(TextureId id, const PixelImage& image, int firstRow, int rows) override;
    void destroyTexture(TextureId id) override;
    void clear(Color4B color) override;
    void drawTriangles(TextureId texture, const Vertex* vertices, int count) override;
    void pushClip(const Rect& devicePixels) override;
    void popClip() override;
    PixelImage readPixels() const override;

    size_t textureCount() const { return textures_.size(); }
    uint64_t framesDrawn() const { return framesDrawn_; }
    // What the last frame drawn changed; not `on` when it was drawn whole.
    const DrawList::Clip& lastDamage() const { return lastDamage_; }
    // What is on the target was lost (a window uncovered): the next frame is drawn whatever it is.
    void invalidate() { targetTouched_ = true; }

protected:
    SdlRendererDevice() = default;
    // Takes ownership; destroyed with the device, before whatever it draws on.
    void setRenderer(SDL_Renderer* renderer);
    void destroyRenderer();
    SDL_Renderer* renderer() const { return renderer_; }
    // Draws the frame recorded since the last one; false when it equals the frame shown and is
    // therefore not drawn. On a canvas, only what differs from the frame shown is drawn again.
    bool drawRecordedFrame();
    // What is drawn stays on the target from frame to frame, so only what differs from the frame
    // shown need be drawn again: true for a surface in memory.
    void keepTarget() { keepsTarget_ = true; }
    // Frames are drawn on a texture that keeps them, then copied to the output (a window, whose own
    // buffers do not keep what was presented).
    void useCanvas() { usesCanvas_ = keepsTarget_ = true; }
    SDL_Texture* canvas() const { return canvas_; }

private:
    struct DeviceTexture {
        SDL_Texture* texture = nullptr;
        bool opaque = false;
    };

    DrawList::Clip clipInForce() const;
    void recordClip();
    void carryOut(const DrawList& list, const DrawList::Clip* limit = nullptr) const;
    // Targets the canvas, made anew at the output's size when that changed; without one (logged),
    // frames are drawn whole on the output.
    bool targetCanvas() const;

    SDL_Renderer* renderer_ = nullptr;
    std::unordered_map<TextureId, DeviceTexture> textures_;
    TextureId lastId_ = 0;
    std::vector<Rect> clips_;  // each already intersected with the one below it
    mutable DrawList recorded_, shown_;
    // Drawn outside a frame (pixels read before presenting): what is there is no longer shown_.
    mutable bool targetTouched_ = true;
    uint64_t framesDrawn_ = 0;
    mutable bool usesCanvas_ = false;
    bool keepsTarget_ = false;
    DrawList::Clip lastDamage_;
    mutable SDL_Texture* canvas_ = nullptr;
};

}  // namespace eng
