#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "eng/RenderDevice.h"

namespace eng {

// Draws with WebGL 1 on a canvas of the page, at the canvas's pixel size (which the page sets).
// Triangles of one texture in a row go to WebGL as one draw: each call crosses into the browser.
class WebGLDevice : public RenderDevice {
public:
    // `canvas` is a CSS selector ("#canvas"). A keptBuffer keeps the last frame readable after the
    // callback returned (flows read screenshots from it).
    WebGLDevice(const std::string& canvas, bool keptBuffer);
    ~WebGLDevice() override;

    bool isOpen() const { return context_ > 0 && program_ != 0; }

    int pixelWidth() const override;
    int pixelHeight() const override;
    TextureId createTexture(const PixelImage& image) override;
    void destroyTexture(TextureId id) override;
    void clear(Color4B color) override;
    void drawTriangles(TextureId texture, const Vertex* vertices, int count) override;
    void pushClip(const Rect& devicePixels) override;
    void popClip() override;
    PixelImage readPixels() const override;
    // The frame is shown when the page's callback returns; this hands WebGL what is still batched.
    void present() override { flush(); }

private:
    bool buildProgram();
    void applyClip();
    void makeCurrent() const;
    void flush() const;

    std::string canvas_;
    int context_ = 0;
    unsigned program_ = 0, buffer_ = 0, white_ = 0;
    int viewportUniform_ = -1;
    std::unordered_map<TextureId, unsigned> textures_;
    TextureId lastId_ = 0;
    std::vector<Rect> clips_;  // each already intersected with the one below it
    mutable std::vector<Vertex> batch_;
    unsigned batchTexture_ = 0;
};

}  // namespace eng
