#include "eng/Texture2D.h"

namespace eng {

Texture2D* Texture2D::create(PixelImage image, const std::string& name) {
    auto* texture = new Texture2D(std::move(image), name);
    texture->autorelease();
    return texture;
}

Texture2D::Texture2D(PixelImage image, std::string name)
    : image_(std::move(image)), name_(std::move(name)) {}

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
    id_ = device.createTexture(image_);
    deviceSerial_ = device.serial();
    return id_;
}

}  // namespace eng
