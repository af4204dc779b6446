#pragma once
#include <string>

namespace artgen {

// An RGBA colour with channels in 0..1, read from "#rrggbb" or "#rrggbbaa".
struct Color {
    double r = 0, g = 0, b = 0, a = 1;

    static Color parse(const std::string& text);
    static Color rgb(int r, int g, int b, double a = 1.0);

    // Mixes towards black (f < 0) or white (f > 0) by |f|.
    Color shade(double f) const;
    Color withAlpha(double alpha) const;
    Color mix(const Color& o, double t) const;
};

}  // namespace artgen
