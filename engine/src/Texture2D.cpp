#include "eng/Texture2D.h"

#include <utility>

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
    // The size is known before decoding, so width and height can be used while there are no
    // pixels.
    auto* texture = new Texture2D(PixelImage{width, height, {}}, name, path);
    texture->encoded_ = std::move(encoded);
    texture->autorelease();
    return texture;
}

Texture2D* Texture2D::createRemote(int width, int height, const std::string& name, const std::string& path) {
    auto* texture = new Texture2D(PixelImage{width, height, {}}, name, path);
    texture->remote_ = true;
    texture->autorelease();
    return texture;
}

// The size is read from the member image_, since the parameter has been moved from. This needs
// image_ to be declared before width_ and height_.
Texture2D::Texture2D(PixelImage image, std::string name, std::string path)
    : image_(std::move(image)),
      width_(image_.width),
      height_(image_.height),
      name_(std::move(name)),
      path_(std::move(path)) {}

Texture2D::~Texture2D() {
    if (decoding_) PictureLoader::abandon(decoding_);
    if (image_.platformPicture) PictureLoader::release(image_);
    releaseUpload();
}

void Texture2D::releaseUpload() {
    // The device is looked up by serial because it may be gone by now; then there is nothing to
    // destroy, only the id to forget.
    if (id_ != 0)
        if (RenderDevice* device = RenderDevice::findBySerial(deviceSerial_)) device->destroyTexture(id_);
    id_ = 0;
    deviceSerial_ = 0;
}

void Texture2D::loadPixels() {
    if (remote_ && !decoding_) {
        // Its bytes are elsewhere and only the picture loader fetches them.
        logWarning("picture %s is drawn before it was asked for", path_.c_str());
        prepare();
        return;
    }
    if (decoding_)
        image_ = PictureLoader::getInstance().take(std::exchange(decoding_, nullptr));
    else
        image_ = encoded_.empty() ? ImageIO::loadImage(path_) : ImageIO::decode(encoded_, path_);
    std::string().swap(encoded_);
    // Logged once; drawn as nothing from now on.
    unreadable_ = image_.width == 0;
    if (!unreadable_ && (image_.width != width_ || image_.height != height_))
        logWarning("picture %s is %dx%d, not the %dx%d it was first read as", path_.c_str(), image_.width,
                   image_.height, width_, height_);
}

void Texture2D::prepare() {
    wanted_ = true;
    prepareAhead();
}

void Texture2D::prepareAhead() {
    const bool pending = !encoded_.empty() || (remote_ && !image_.hasPixels());
    if (id_ != 0 || !pending || decoding_ || !PictureLoader::decodesAhead()) return;
    decoding_ = PictureLoader::getInstance().submit(std::move(encoded_), path_);
    encoded_.clear();
}

void Texture2D::collectDecoded() {
    if (decoding_) loadPixels();
}

const PixelImage& Texture2D::getImage() {
    collectDecoded();
    return image_;
}

// True also when no decode was ever requested; it only tells that nothing is still in progress.
bool Texture2D::isDecoded() const { return !decoding_ || PictureLoader::getInstance().isDone(decoding_); }

bool Texture2D::awaitsUploadTo(const RenderDevice& device) const {
    const bool uploaded = id_ != 0 && deviceSerial_ == device.serial() && rowsUp_ < 0;
    return !uploaded && (image_.hasPixels() || decoding_);
}

TextureId Texture2D::idOn(RenderDevice& device) {
    if (rowsUp_ >= 0 && deviceSerial_ == device.serial()) uploadRows(device, height_);  // the rest at once
    if (id_ != 0 && deviceSerial_ == device.serial()) return id_;
    releaseUpload();
    rowsUp_ = -1;
    if (unreadable_) return 0;
    if (!image_.hasPixels() && !path_.empty()) loadPixels();
    id_ = device.createTexture(image_);
    deviceSerial_ = device.serial();
    uploaded();
    return id_;
}

bool Texture2D::uploadRows(RenderDevice& device, int rows) {
    if (rowsUp_ < 0 || deviceSerial_ != device.serial()) {
        if (id_ != 0 && deviceSerial_ == device.serial()) return true;
        releaseUpload();
        rowsUp_ = -1;
        if (!unreadable_ && !image_.hasPixels() && !path_.empty()) loadPixels();
        // A platform's picture, or a device that takes only whole ones, goes up at once.
        if (!unreadable_ && !image_.rgba.empty())
            id_ = device.createEmptyTexture(image_.width, image_.height, image_.opaque.value_or(false));
        if (id_ == 0) {
            idOn(device);
            return true;
        }
        deviceSerial_ = device.serial();
        rowsUp_ = 0;
    }
    device.fillTextureRows(id_, image_, rowsUp_, rows);
    rowsUp_ = std::min(height_, rowsUp_ + rows);
    if (rowsUp_ < height_) return false;
    rowsUp_ = -1;
    uploaded();
    return true;
}

// A picture read from a file gives up its pixels once the device has them.
void Texture2D::uploaded() {
    if (id_ == 0 || path_.empty()) return;
    PictureLoader::getInstance().discard(std::move(image_.rgba));
    image_ = PixelImage{width_, height_, {}};
}

}  // namespace eng
