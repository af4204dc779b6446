#include "eng/Texture2D.h"

#include "eng/ImageIO.h"
#include "eng/Log.h"

namespace eng {

Texture2D* Texture2D::create(PixelImage image, const std::string& name) {
    auto* texture = new Texture2D(std::move(image), name, {});
    texture->autorelease();
    return texture;
}

Texture2D* Texture2D::createFromFile(PixelImage image, const std::string& name, const std::string& path) {
    auto* texture = new Texture2D(std::move(image), name, path);
    texture->autorelease();
    return texture;
}

Texture2D::Texture2D(PixelImage image, std::string name, std::string path)
    : image_(std::move(image)),
      width_(image_.width),
      height_(image_.height),
      name_(std::move(name)),
      path_(std::move(path)) {}

Texture2D::~Texture2D() { releaseUpload(); }

void Texture2D::releaseUpload() {
    if (id_ != 0)
        if (RenderDevice* device = RenderDevice::findBySerial(deviceSerial_)) device->destroyTexture(id_);
    id_ = 0;
    deviceSerial_ = 0;
}

TextureId Texture2D::idOn(RenderDevice& device) {
    if (id_ != 0 && deviceSerial_ == device.serial()) return id_;
    releaseUpload();
    if (image_.rgba.empty() && !path_.empty()) {
        image_ = ImageIO::loadImage(path_);
        if (image_.width != width_ || image_.height != height_)
            log("picture %s changed size since it was first read", path_.c_str());
    }
    id_ = device.createTexture(image_);
    deviceSerial_ = device.serial();
    if (id_ != 0 && !path_.empty()) image_ = PixelImage{width_, height_, {}};
    return id_;
}

}  // namespace eng
