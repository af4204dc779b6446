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

Texture2D* Texture2D::createUndecoded(std::string encoded, int width, int height, const std::string& name,
                                      const std::string& path) {
    auto* texture = new Texture2D(PixelImage{width, height, {}}, name, path);
    texture->encoded_ = std::move(encoded);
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

void Texture2D::loadPixels() {
    image_ = encoded_.empty() ? ImageIO::loadImage(path_) : ImageIO::decode(encoded_, path_);
    std::string().swap(encoded_);
    if (image_.width != width_ || image_.height != height_)
        logWarning("picture %s is %dx%d, not the %dx%d it was first read as", path_.c_str(), image_.width,
            image_.height, width_, height_);
}

void Texture2D::prepare() {
    if (id_ == 0 && image_.rgba.empty() && !encoded_.empty()) loadPixels();
}

TextureId Texture2D::idOn(RenderDevice& device) {
    if (id_ != 0 && deviceSerial_ == device.serial()) return id_;
    releaseUpload();
    if (image_.rgba.empty() && !path_.empty()) loadPixels();
    id_ = device.createTexture(image_);
    deviceSerial_ = device.serial();
    if (id_ != 0 && !path_.empty()) image_ = PixelImage{width_, height_, {}};
    return id_;
}

}  // namespace eng
