#pragma once
#include <string>
#include <vector>

#include "BodyShape.h"

namespace artgen {

// Outlines of garment parts built on the body's outline (body coordinates).
class GarmentShapes {
public:
    // A top from the neckline to hemY; neck: crew, v, scoop, high, strap, off.
    static std::vector<Pt> top(const std::string& neck, double hemY, double grow);
    static std::vector<Pt> sleeve(int side, double bottomY, double grow) { return BodyShape::arm(side, bottomY, grow); }
    // Trousers from the waist to hemY; `flare` widens the legs towards the hem.
    static std::vector<Pt> trousers(double waistY, double hemY, double grow, double flare);
    // A skirt from waistY to hemY whose hem is `flare` wider than the hips; `wave` scallops the hem.
    static std::vector<Pt> skirt(double waistY, double hemY, double flare, double wave);
    // Legwear of one leg from topY down over the foot.
    static std::vector<Pt> legwear(int side, double topY, double grow);
    static std::vector<Pt> shoe(int side, double topY, double grow);
    static std::vector<Pt> ellipse(double x, double y, double rx, double ry, int steps = 16);
};

}  // namespace artgen
