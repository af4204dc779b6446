#include "eng/PictureHeader.h"

#include <cstdint>
#include <cstring>

#include "eng/Log.h"

namespace eng {
namespace {

uint32_t bigEndian(const std::string& bytes, size_t at, int count) {
    uint32_t value = 0;
    // The cast stops bytes from 0x80 up from being sign-extended. Bytes 01 02 give 1 * 256 + 2 =
    // 258. Callers check the range first.
    for (int i = 0; i < count; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

int clampedSide(uint32_t side) { return side > 0x7fffffff ? 0x7fffffff : static_cast<int>(side); }

bool readPng(const std::string& bytes, PictureHeader& header) {
    static const char kSignature[] = "\x89PNG\r\n\x1a\n";
    if (bytes.size() < 24 || bytes.compare(0, 8, kSignature, 8) != 0 || bytes.compare(12, 4, "IHDR") != 0) return false;
    header.format = PictureHeader::Format::PNG;
    header.width = clampedSide(bigEndian(bytes, 16, 4));
    header.height = clampedSide(bigEndian(bytes, 20, 4));
    return true;
}

bool isStartOfFrame(uint8_t marker) {
    // C4, C8 and CC lie within the range but are not frame headers.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the segments up to the first start-of-frame, which holds the height and the width.
bool readJpeg(const std::string& bytes, PictureHeader& header) {
    if (bytes.size() < 4 || static_cast<uint8_t>(bytes[0]) != 0xFF || static_cast<uint8_t>(bytes[1]) != 0xD8)
        return false;
    size_t at = 2;
    // Four bytes cover a marker and its length field.
    while (at + 4 <= bytes.size()) {
        if (static_cast<uint8_t>(bytes[at]) != 0xFF) return false;
        const uint8_t marker = static_cast<uint8_t>(bytes[at + 1]);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
            at += 2;
            continue;
        }
        const size_t length = bigEndian(bytes, at + 2, 2);
        if (isStartOfFrame(marker)) {
            // A frame header holds the marker (2), length (2), sample precision (1), height (2)
            // and width (2), so nine bytes are needed.
            if (at + 9 > bytes.size()) return false;
            header.format = PictureHeader::Format::JPEG;
            header.height = static_cast<int>(bigEndian(bytes, at + 5, 2));
            header.width = static_cast<int>(bigEndian(bytes, at + 7, 2));
            return true;
        }
        if (length < 2) return false;
        // The length counts its own two bytes but not the marker: a segment at 2 with length 16
        // puts the next marker at 20.
        at += 2 + length;
    }
    return false;
}

}  // namespace

bool PictureHeader::read(const std::string& bytes, PictureHeader& header) {
    header = {};
    return readPng(bytes, header) || readJpeg(bytes, header);
}

bool PictureHeader::admit(const std::string& bytes, const std::string& name, PictureHeader& header) {
    if (!read(bytes, header)) {
        logWarning("cannot decode picture %s: it is neither a PNG nor a JPEG file", name.c_str());
        return false;
    }
    // Decoders allocate and clear what the header declares before they read a single row.
    return admitSize(header.width, header.height, name);
}

bool PictureHeader::admitSize(int width, int height, const std::string& name) {
    if (withinLimits(width, height)) return true;
    logWarning("cannot decode picture %s: it declares %dx%d pixels, more than %dx%d", name.c_str(), width, height,
               MAX_SIDE, MAX_SIDE);
    return false;
}

}  // namespace eng
