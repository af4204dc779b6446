#pragma once
#include <string>

namespace eng {

// The dimensions a PNG or JPEG file declares, read from its header without decoding it, so that a
// picture too large to hold can be refused before its pixels are allocated.
struct PictureHeader {
    static constexpr int MAX_SIDE = 4096;

    enum class Format { NONE, PNG, JPEG };

    Format format = Format::NONE;
    int width = 0, height = 0;

    // False when the bytes are neither a PNG nor a JPEG whose size can be found.
    static bool read(const std::string& bytes, PictureHeader& header);
    bool withinLimits() const { return withinLimits(width, height); }
    static bool withinLimits(int width, int height) {
        return width > 0 && height > 0 && width <= MAX_SIDE && height <= MAX_SIDE;
    }
    // Whether a picture of that size may be held; false with one log line naming it.
    static bool admitSize(int width, int height, const std::string& name);
    // Whether a decoder may have the bytes: a PNG or a JPEG within the limits. No other format is
    // decoded, whatever its name. False with one log line naming the picture.
    static bool admit(const std::string& bytes, const std::string& name, PictureHeader& header);
};

}  // namespace eng
