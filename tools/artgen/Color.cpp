/*
 * Builds colours from hex text or byte values and derives new ones from them, with shade expressed
 * through mix.
 */
#include "Color.h"

#include <cstdlib>
#include <stdexcept>

namespace artgen {

Color Color::parse(const std::string& text) {
    std::string hex = text.starts_with("#") ? text.substr(1) : text;
    // Only six or eight digits pass, so the short form "#fff" throws.
    if (hex.size() != 6 && hex.size() != 8) throw std::runtime_error("bad colour: " + text);
    auto channel = [&](size_t i) { return std::strtol(hex.substr(i, 2).c_str(), nullptr, 16) / 255.0; };
    Color c{channel(0), channel(2), channel(4), 1.0};
    if (hex.size() == 8) c.a = channel(6);
    return c;
}

Color Color::rgb(int r, int g, int b, double a) { return Color{r / 255.0, g / 255.0, b / 255.0, a}; }

Color Color::shade(double f) const {
    // The target keeps this colour's alpha, so only r, g and b move: f = -0.12 leaves 88% of each.
    const Color target = f < 0 ? Color{0, 0, 0, a} : Color{1, 1, 1, a};
    return mix(target, f < 0 ? -f : f);
}

Color Color::withAlpha(double alpha) const { return Color{r, g, b, alpha}; }

Color Color::mix(const Color& o, double t) const {
    return Color{r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
}

}  // namespace artgen
