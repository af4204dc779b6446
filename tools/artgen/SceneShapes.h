#pragma once
#include <functional>
#include <map>
#include <string>

#include "Canvas.h"
#include "Recipe.h"

namespace artgen {

// A small deterministic generator (decorations must not change between runs).
struct Dice {
    unsigned state;
    double next() {
        state = state * 1103515245u + 12345u;
        return ((state >> 8) & 0xffff) / 65536.0;
    }
};

// Draws one background into its canvas.
using SceneStyle = std::function<void(const Canvas&, const Recipe&)>;
using SceneStyles = std::map<std::string, SceneStyle>;

// The shapes backgrounds and illustrations are built from; sizes in pixels of the canvas.
class SceneShapes {
public:
    static void rect(const Canvas& c, double x, double y, double w, double h, const Color& col);
    static void sky(const Canvas& c, const Color& top, const Color& bottom, double h);
    static void cloud(const Canvas& c, double x, double y, double s);
    static void tree(const Canvas& c, double x, double y, double s);
    static void pine(const Canvas& c, double x, double y, double s, const Color& green);
    static void disc(const Canvas& c, double x, double y, double radius, const Color& col);
    static void ellipse(const Canvas& c, double x, double y, double rx, double ry, const Color& col);
    // A soft round light that fades out from its centre.
    static void glow(const Canvas& c, double x, double y, double radius, const Color& col);
    static void stars(const Canvas& c, unsigned seed, int count, double height);
    static void hills(const Canvas& c, double y, double amplitude, const Color& col, unsigned seed);
};

}  // namespace artgen
