#pragma once
#include <string>

#include "eng/Geometry.h"
#include "eng/Ref.h"
#include "eng/RenderDevice.h"

namespace eng {

// A picture, uploaded to whichever device draws it, lazily on first draw, and again if the device
// changes. A picture read from a file drops its pixels once uploaded (the device holds them) and
// reads the file again for another device; any other keeps them. A picture may also wait
// undecoded, its size known from its header, until something is going to show it (prepare()).
class Texture2D : public Ref {
public:
    // `name` is the picture name it was loaded by (shown by sprites, used by tests).
    static Texture2D* create(PixelImage image, const std::string& name = {});
    // `path`: the file the pixels were decoded from.
    static Texture2D* createFromFile(PixelImage image, const std::string& name, const std::string& path);
    // `encoded`: the file's bytes, decoded by prepare() or the first draw.
    static Texture2D* createUndecoded(std::string encoded, int width, int height, const std::string& name,
                                      const std::string& path);
    ~Texture2D() override;

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSize() const { return Size(width_, height_); }
    // Empty once a picture read from a file is uploaded.
    const PixelImage& getImage() const { return image_; }
    const std::string& getName() const { return name_; }

    // Decodes the pixels now if they wait undecoded: a sprite about to show it calls this so that
    // the decoding happens where the scene is built, not while a frame is drawn.
    void prepare();
    // The id of this texture on `device`, uploading it first when needed.
    TextureId idOn(RenderDevice& device);

private:
    Texture2D(PixelImage image, std::string name, std::string path);
    void releaseUpload();
    void loadPixels();

    PixelImage image_;
    int width_, height_;
    std::string name_;
    std::string path_;
    std::string encoded_;
    TextureId id_ = 0;
    uint64_t deviceSerial_ = 0;
};

}  // namespace eng
