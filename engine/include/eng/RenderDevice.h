#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "eng/Geometry.h"

namespace eng {

using TextureId = uint32_t;  // 0 = none (untextured, vertex colour only)

struct Vertex {
    float x, y;  // device pixels, origin bottom left, y up
    float u, v;  // texture coordinates 0..1, v = 0 at the top row of the picture
    Color4B color;
};

struct PixelImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // rows top to bottom, straight (not premultiplied) alpha
    // Pixels the platform holds in place of rgba (a picture the browser decoded), by its number;
    // the device uploads them from there, and PictureLoader::release lets go of those never uploaded.
    uint32_t platformPicture = 0;

    // Whether every alpha is 255, when the decoder found out (on its own thread, not the frame's).
    std::optional<bool> opaque;

    bool hasPixels() const { return !rgba.empty() || platformPicture != 0; }
};

// All drawing goes through this so that another backend can be added without touching nodes.
class RenderDevice {
public:
    RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;
    virtual ~RenderDevice();

    // Distinct for every device made in this process, so a texture can tell whether the device its
    // id belongs to is still alive (addresses get reused).
    uint64_t serial() const { return serial_; }
    static RenderDevice* findBySerial(uint64_t serial);

    virtual int pixelWidth() const = 0;
    virtual int pixelHeight() const = 0;

    virtual TextureId createTexture(const PixelImage& image) = 0;
    // The same a band of rows at a time, for a picture that may go up over several frames: a texture
    // of the picture's size, filled by fillTextureRows from `firstRow` (top down) for `rows` rows.
    // 0 from a device that uploads only whole pictures.
    virtual TextureId createEmptyTexture(int width, int height, bool opaque) { return 0; }
    virtual void fillTextureRows(TextureId id, const PixelImage& image, int firstRow, int rows) {}
    virtual void destroyTexture(TextureId id) = 0;

    virtual void clear(Color4B color) = 0;
    // Triangles (3 vertices each) blended with straight alpha over what is there.
    virtual void drawTriangles(TextureId texture, const Vertex* vertices, int count) = 0;
    // Clip rectangles nest: each push intersects with the one in force.
    virtual void pushClip(const Rect& devicePixels) = 0;
    virtual void popClip() = 0;

    virtual PixelImage readPixels() const = 0;
    virtual void present() = 0;

private:
    uint64_t serial_;
};

}  // namespace eng
