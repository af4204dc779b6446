#pragma once
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "PanelLayout.h"
#include "eng/Label.h"
#include "eng/RenderDevice.h"
#include "testing/Harness.h"

// How well a text reads against what is drawn behind it, measured on the screen as drawn: the
// screen without the text gives the background, the text drawn once black and once white gives
// where its letters cover the screen, and each covered pixel's background is held against the
// text's colour as the contrast ratio of the web's accessibility guidelines.
namespace text_contrast {

inline double channel(uint8_t value) {
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

inline double luminance(double r, double g, double b) {
    return 0.2126 * channel(static_cast<uint8_t>(r)) + 0.7152 * channel(static_cast<uint8_t>(g)) +
           0.0722 * channel(static_cast<uint8_t>(b));
}

inline double ratio(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

struct Reading {
    double ratio = 0;  // what the worst tenth of the letters' pixels reach at least
    int ink = 0;       // pixels the letters cover
};

// The label must be on the screen and the screen at rest (no fade or slide under way).
inline Reading measure(const eng::Harness& harness, eng::Label* label) {
    const eng::Color3B colour = label->getColor();
    label->setVisible(false);
    const eng::PixelImage behind = harness.screen();
    label->setVisible(true);
    label->setColor(eng::Color3B::BLACK);
    const eng::PixelImage dark = harness.screen();
    label->setColor(eng::Color3B::WHITE);
    const eng::PixelImage light = harness.screen();
    label->setColor(colour);

    const eng::Color3B ink = label->getDisplayedColor();
    const double opacity = label->getDisplayedOpacity() / 255.0;
    const eng::Rect box = panel_layout::worldBox(label);
    const int x0 = std::max(0, static_cast<int>(box.getMinX())),
              x1 = std::min(behind.width, static_cast<int>(box.getMaxX()) + 1);
    const int top = std::max(0, behind.height - 1 - static_cast<int>(box.getMaxY()));
    const int bottom = std::min(behind.height, behind.height - static_cast<int>(box.getMinY()) + 1);
    std::vector<double> ratios;
    for (int y = top; y < bottom; ++y) {
        for (int x = x0; x < x1; ++x) {
            const size_t at = (static_cast<size_t>(y) * behind.width + x) * 4;
            int spread = 0;
            for (int k = 0; k < 3; ++k) spread += light.rgba[at + k] - dark.rgba[at + k];
            // Where a letter covers at least half the pixel.
            if (spread < 3 * 255 * opacity / 2) continue;
            const double r = behind.rgba[at], g = behind.rgba[at + 1], b = behind.rgba[at + 2];
            const double back = luminance(r, g, b);
            const double front = luminance(ink.r * opacity + r * (1 - opacity), ink.g * opacity + g * (1 - opacity),
                                           ink.b * opacity + b * (1 - opacity));
            ratios.push_back(ratio(front, back));
        }
    }
    if (ratios.empty()) return {};
    std::sort(ratios.begin(), ratios.end());
    return {ratios[ratios.size() / 10], static_cast<int>(ratios.size())};
}

}  // namespace text_contrast
