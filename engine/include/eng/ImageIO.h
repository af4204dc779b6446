#pragma once
#include <string>

#include "eng/RenderDevice.h"

namespace eng {

// Decoding and writing pictures. Failures log one line and give an empty image / false.
class ImageIO {
public:
    // `name` only labels the log line.
    static PixelImage decode(const std::string& bytes, const std::string& name);
    static PixelImage loadImage(const std::string& path);
    // Encoded file bytes; empty on failure.
    static std::string encodePng(const PixelImage& image);
    static std::string encodeJpg(const PixelImage& image, int quality = 90);
    // Written atomically (FileUtils::writeFileAtomically).
    static bool savePng(const PixelImage& image, const std::string& path);
    static bool saveJpg(const PixelImage& image, const std::string& path, int quality = 90);
};

}  // namespace eng
