#pragma once
#include <string>
#include <vector>

#include "BodyShape.h"

namespace artgen {

using Shape = std::vector<Pt>;

// Outlines of garment parts built on the body's outline (body coordinates).
class GarmentShapes {
public:
    // A bodice from the neckline to hemY; neck: crew, v, scoop, square, high, strap, halter, off, wrap.
    static Shape top(const std::string& neck, double hemY, double grow);
    // A sleeve from the shoulder to endT along the arm (0.5 the elbow, 1 the wrist).
    static Shape sleeve(int side, double endT, double grow, double flare = 0) {
        return BodyShape::arm(side, 0, endT, grow, flare);
    }
    // Trousers from the waist to hemY: the seat and both legs; `flare` widens the legs to the hem.
    static std::vector<Shape> trousers(double waistY, double hemY, double grow, double flare);
    // A skirt from waistY to hemY whose hem is `flare` wider than the hips on each side; `wave`
    // scallops the hem; `slant` lowers its right end against its left (an asymmetric or trained hem).
    static Shape skirt(double waistY, double hemY, double flare, double wave, double slant = 0);
    // x of that skirt's outline on one side at height y.
    static double skirtEdge(int side, double waistY, double hemY, double flare, double y);
    // Legwear of one leg from topY down over the foot.
    static std::vector<Shape> legwear(int side, double topY, double grow);
    // Briefs from topY round the hips into the crotch, just inside the torso; `cut` raises the legs.
    static Shape briefs(double topY, double cut);
    static Shape ellipse(double x, double y, double rx, double ry, int steps = 16);
};

}  // namespace artgen
