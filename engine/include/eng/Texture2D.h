#pragma once
#include <string>

#include "eng/Geometry.h"
#include "eng/Ref.h"
#include "eng/RenderDevice.h"

namespace eng {

// A decoded picture. The pixels stay in memory so the texture can be uploaded to whichever device
// draws it, lazily on first draw, and again if the device changes.
class Texture2D : public Ref {
public:
    // `name` is the picture name it was loaded by (shown by sprites, used by tests).
    static Texture2D* create(PixelImage image, const std::string& name = {});
    ~Texture2D() override;

    int getPixelsWide() const { return image_.width; }
    int getPixelsHigh() const { return image_.height; }
    Size getContentSize() const { return Size(image_.width, image_.height); }
    const PixelImage& getImage() const { return image_; }
    const std::string& getName() const { return name_; }

    // The id of this texture on `device`, uploading it first when needed.
    TextureId idOn(RenderDevice& device);

private:
    Texture2D(PixelImage image, std::string name);
    void releaseUpload();

    PixelImage image_;
    std::string name_;
    TextureId id_ = 0;
    uint64_t deviceSerial_ = 0;
};

}  // namespace eng
