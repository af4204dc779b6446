#pragma once
#include <cairo.h>

#include <vector>

namespace artgen {

struct Pt {
    double x, y;
};

// The heroine's figure in the coordinates of "player.png" (origin bottom left, y up): the outlines
// the body is drawn from and that every garment follows, so that layers sit where the body is.
class BodyShape {
public:
    static constexpr int kWidth = 660, kHeight = 960;
    static constexpr double kCentreX = 332;
    static constexpr double kFaceX = 330, kFaceY = 800;  // eye line, middle of the face
    static constexpr double kWaistY = 578, kHipY = 505, kAnkleY = 262, kNeckY = 712;

    // Half-width of the torso (right side minus centre) at height y, between neck and crotch.
    static double torsoHalf(double y);
    // Outer and inner x of the right leg at height y; mirrored with side -1.
    static double legOuter(double y);
    static double legInner(double y);
    static double mirror(double x, int side) { return side > 0 ? x : 2 * kCentreX - x; }

    // Closed outlines, right side first, mirrored for side -1. `grow` widens them (garments).
    static std::vector<Pt> torso(double top, double bottom, double grow);
    static std::vector<Pt> leg(int side, double top, double bottom, double grow);
    static std::vector<Pt> arm(int side, double bottom, double grow);
    static std::vector<Pt> foot(int side, double grow);
    static std::vector<Pt> head(double grow);

    // The path of a smooth closed curve through the points.
    static void smooth(cairo_t* cr, const std::vector<Pt>& pts);
};

}  // namespace artgen
