#pragma once

namespace eng {

// The screen's physical density; touch thresholds are measured in inches through it.
class Device {
public:
    static constexpr int DEFAULT_DPI = 160;
    static int getDPI();
    static void setDPI(int dpi);
    // Device pixels per window point: the director's show-all scale unless set by hand.
    static float getPixelsPerPoint();
    static void setPixelsPerPoint(float pixels);  // 0 = follow the director again
};

}  // namespace eng
