#pragma once
#include <cairo.h>

#include <vector>

namespace artgen {

struct Pt {
    double x, y;
};

// The heroine's figure in the coordinates of "player.png" (origin bottom left, y up): about seven
// heads tall, her weight on her left leg (the viewer's left), hips tilted against the shoulders, the
// arms held away from the body so that no skirt or top covers the hands. Every garment is built on
// these outlines, so that layers sit where the body is.
class BodyShape {
public:
    static constexpr int kWidth = 660, kHeight = 960;
    static constexpr double kCentreX = 330;
    static constexpr double kFaceX = 330, kFaceY = 812;  // eye line, middle of the face
    static constexpr double kCrownY = 878, kChinY = 764, kNeckY = 734;
    static constexpr double kBustY = 654, kWaistY = 570, kHipY = 498, kCrotchY = 462;
    static constexpr double kKneeY = 298, kAnkleY = 134, kSoleY = 92;

    // x of the torso's outline on one side (-1 the viewer's left, 1 the right) at height y,
    // between the base of the neck and the crotch.
    static double torsoEdge(int side, double y);
    // The torso between two heights, `grow` wider on both sides.
    static std::vector<Pt> torso(double top, double bottom, double grow);

    // Arms and legs run from t = 0 (shoulder, hip) through the elbow or knee (t = 0.5) to the wrist
    // or ankle (t = 1). The outline of the part t0..t1, `grow` wider, `flare` more towards t1.
    static Pt legPoint(int side, double t);
    static Pt armPoint(int side, double t);
    static std::vector<Pt> leg(int side, double t0, double t1, double grow, double flare = 0);
    static std::vector<Pt> arm(int side, double t0, double t1, double grow, double flare = 0);
    // The leg's t at height y (its centre line crosses y there).
    static double legT(int side, double y);
    static double armT(int side, double y);
    static std::vector<Pt> foot(int side, double grow);
    static std::vector<Pt> head(double grow);
    // The hand hangs from the wrist: palm, four fingers and the thumb as separate outlines.
    static std::vector<std::vector<Pt>> hand(int side);

    static double mirror(double x, int side) { return side > 0 ? x : 2 * kCentreX - x; }

    // The path of a smooth closed curve through the points.
    static void smooth(cairo_t* cr, const std::vector<Pt>& pts);
    // The same, open, through the points in order.
    static void smoothOpen(cairo_t* cr, const std::vector<Pt>& pts);
};

}  // namespace artgen
