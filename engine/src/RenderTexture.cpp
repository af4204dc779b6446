#include "eng/RenderTexture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "eng/Director.h"
#include "eng/FileUtils.h"
#include "eng/ImageIO.h"
#include "eng/Log.h"
#include "eng/Node.h"
#include "eng/Scene.h"

namespace eng {
namespace {

// width × height pixels of the image from column x0 and row top (rows counted from the top).
PixelImage crop(const PixelImage& image, int x0, int top, int width, int height) {
    // Starts as all zeros, so pixels that fall outside the image stay transparent instead of being
    // read out of bounds.
    PixelImage out{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4, 0)};
    for (int y = 0; y < height; ++y) {
        int sy = top + y;
        if (sy < 0 || sy >= image.height) continue;
        for (int x = 0; x < width; ++x) {
            int sx = x0 + x;
            if (sx < 0 || sx >= image.width) continue;
            std::memcpy(&out.rgba[(static_cast<size_t>(y) * width + x) * 4],
                        &image.rgba[(static_cast<size_t>(sy) * image.width + sx) * 4], 4);
        }
    }
    return out;
}

}  // namespace

RenderTexture* RenderTexture::create(int width, int height) {
    if (width <= 0 || height <= 0) {
        logWarning("render texture of %dx%d points is empty", width, height);
        return nullptr;
    }
    auto* texture = new RenderTexture(width, height);
    texture->autorelease();
    return texture;
}

bool RenderTexture::render(Node* node) {
    Director* director = Director::getInstance();
    RenderDevice* device = director->getDevice();
    if (!device || !node) {
        logWarning("render texture: %s", device ? "nothing to render" : "no render device");
        return false;
    }
    AffineTransform designToPixels = director->getDesignToPixels();
    VisitState state;
    state.parentToPixels =
        node->getParent() ? designToPixels.concat(node->getParent()->getNodeToWorldTransform()) : designToPixels;
    device->clear({0, 0, 0, 0});
    node->visit(*device, state);
    Vec2 bottomLeft = designToPixels.apply(Vec2::ZERO);
    Vec2 topRight = designToPixels.apply(Vec2(width_, height_));
    int x0 = static_cast<int>(std::lround(std::min(bottomLeft.x, topRight.x)));
    int x1 = static_cast<int>(std::lround(std::max(bottomLeft.x, topRight.x)));
    int y1 = static_cast<int>(std::lround(std::max(bottomLeft.y, topRight.y)));
    int y0 = static_cast<int>(std::lround(std::min(bottomLeft.y, topRight.y)));
    image_ = crop(device->readPixels(), x0, device->pixelHeight() - y1, x1 - x0, y1 - y0);
    return true;
}

bool RenderTexture::renderScene() { return render(Director::getInstance()->getRunningScene()); }

bool RenderTexture::saveToFile(const std::string& name, Format format) const {
    if (image_.width <= 0 || image_.height <= 0) {
        logWarning("render texture: nothing rendered to save as %s", name.c_str());
        return false;
    }
    std::string path = FileUtils::getInstance().getWritablePath() + name;
    return format == Format::PNG ? ImageIO::savePng(image_, path) : ImageIO::saveJpg(image_, path);
}

}  // namespace eng
