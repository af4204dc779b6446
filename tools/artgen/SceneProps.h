#pragma once
#include <vector>

#include "Canvas.h"

namespace artgen {

// Small things a picture is furnished with, so that every part of it has something to look at:
// sizes in pixels of the canvas (y down), each drawn round the point given.
class SceneProps {
public:
    static void birds(const Canvas& c, double x, double y, int count, double size, const Color& col);
    static void balloon(const Canvas& c, double x, double y, double radius, const Color& col);
    static void moon(const Canvas& c, double x, double y, double radius, const Color& col);
    static void sailboat(const Canvas& c, double x, double y, double size, const Color& hull, const Color& sail);
    // Triangle flags on a line sagging between (x0, y) and (x1, y).
    static void bunting(const Canvas& c, double x0, double x1, double y, double sag, const std::vector<Color>& colours);
    static void parasol(const Canvas& c, double x, double y, double size, const Color& a, const Color& b);
    static void sandcastle(const Canvas& c, double x, double y, double size);
    static void bench(const Canvas& c, double x, double y, double size, const Color& wood);
    static void butterfly(const Canvas& c, double x, double y, double size, const Color& col);
    static void kite(const Canvas& c, double x, double y, double size, const Color& col);
    static void snowman(const Canvas& c, double x, double y, double size);
    static void shootingStar(const Canvas& c, double x, double y, double length);
    static void pumpkin(const Canvas& c, double x, double y, double size);
};

}  // namespace artgen
