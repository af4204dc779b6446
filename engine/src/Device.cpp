/*
 * Holds the screen's DPI and its pixels per point, each with a value to use until one is set.
 */
#include "eng/Device.h"

#include "eng/Director.h"
#include "eng/Log.h"

namespace eng {
namespace {
int dpi = Device::DEFAULT_DPI;
float pixelsPerPoint = 0;
}  // namespace

int Device::getDPI() { return dpi; }

void Device::setDPI(int value) {
    if (value <= 0) {
        logWarning("Device::setDPI: invalid %d", value);
        return;
    }
    dpi = value;
}

float Device::getPixelsPerPoint() {
    // Without a positive setting, the scale of the design-to-pixel transform is used; setting 0 or
    // less returns to that.
    return pixelsPerPoint > 0 ? pixelsPerPoint : Director::getInstance()->getDesignToPixels().a;
}

void Device::setPixelsPerPoint(float pixels) { pixelsPerPoint = pixels > 0 ? pixels : 0; }

}  // namespace eng
