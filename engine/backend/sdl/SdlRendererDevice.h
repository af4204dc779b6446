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
    void destroyTexture(TextureId id) override;
    void clear(Color4B color) override;
    void drawTriangles(TextureId texture, const Vertex* vertices, int count) override;
    void pushClip(const Rect& devicePixels) override;
    void popClip() override;
    PixelImage readPixels() const override;

    size_t textureCount() const { return textures_.size(); }
    uint64_t framesDrawn() const { return framesDrawn_; }
    // What is on the target was lost (a window uncovered): the next frame is drawn whatever it is.
    void invalidate() { targetTouched_ = true; }

protected:
    SdlRendererDevice() = default;
    // Takes ownership; destroyed with the device, before whatever it draws on.
    void setRenderer(SDL_Renderer* renderer);
    void destroyRenderer();
    SDL_Renderer* renderer() const { return renderer_; }
    // Draws the frame recorded since the last one; false when it equals the frame shown and is
    // therefore not drawn.
    bool drawRecordedFrame();

private:
    struct DeviceTexture {
        SDL_Texture* texture = nullptr;
        bool opaque = false;
    };

    DrawList::Clip clipInForce() const;
    void recordClip();
    void carryOut(const DrawList& list) const;

    SDL_Renderer* renderer_ = nullptr;
    std::unordered_map<TextureId, DeviceTexture> textures_;
    TextureId lastId_ = 0;
    std::vector<Rect> clips_;  // each already intersected with the one below it
    mutable DrawList recorded_, shown_;
    // Drawn outside a frame (pixels read before presenting): what is there is no longer shown_.
    mutable bool targetTouched_ = true;
    uint64_t framesDrawn_ = 0;
};

}  // namespace eng
