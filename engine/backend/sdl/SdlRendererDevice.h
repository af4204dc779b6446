#pragma once
#include <unordered_map>
#include <vector>

#include "eng/RenderDevice.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

// The drawing shared by the window and the off-screen device: everything goes through one
// SDL_Renderer, whose y axis points down.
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

protected:
    SdlRendererDevice() = default;
    // Takes ownership; destroyed with the device, before whatever it draws on.
    void setRenderer(SDL_Renderer* renderer);
    void destroyRenderer();
    SDL_Renderer* renderer() const { return renderer_; }

private:
    void applyClip();

    SDL_Renderer* renderer_ = nullptr;
    std::unordered_map<TextureId, SDL_Texture*> textures_;
    TextureId lastId_ = 0;
    std::vector<Rect> clips_;  // each already intersected with the one below it
};

}  // namespace eng
