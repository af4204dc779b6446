/*
 * Holds the figure's measurements as short tables of heights and x values, and turns them into
 * closed outlines. The outline functions sample the tables from top to bottom, run down one edge
 * and back up the other, and mirror the right side for the left. smooth() then makes a cairo curve
 * of such a ring of points. Heights grow upwards here, so a top is larger than its bottom.
 */
#include "BodyShape.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

// The height comes first, so {578, 33} means x = 33 at height 578.
struct Knot {
    double y, x;
};

// Heights beyond either end take the value of the end knot, so an outline may start above or
// finish below its table. The table must not be empty.
double interpolate(const std::vector<Knot>& knots, double y) {  // knots by descending y
    if (y >= knots.front().y) return knots.front().x;
    if (y <= knots.back().y) return knots.back().x;
    for (size_t i = 1; i < knots.size(); ++i) {
        if (y >= knots[i].y) {
            // t is 0 at the lower knot and 1 at the upper one, and the result averages a straight
            // and an eased blend. Torso height 585 lies between {606, 44} and {578, 33}: t = 0.25,
            // s is about 0.156, the weight about 0.203, and x about 35.2.
            const double t = (y - knots[i].y) / (knots[i - 1].y - knots[i].y);
            const double s = t * t * (3 - 2 * t);  // ease so the outline has no kinks
            return knots[i].x + (knots[i - 1].x - knots[i].x) * (0.5 * t + 0.5 * s);
        }
    }
    return knots.back().x;
}

// Torso values are half-widths from the centre line, while the leg and arm tables hold x positions
// of the right side. They meet at the hip: 332 + 52 = 384, the first outer leg knot.
const std::vector<Knot> kTorso = {{712, 14}, {704, 40}, {694, 60}, {676, 56}, {656, 50}, {628, 52}, {606, 44},
                                  {578, 33}, {545, 42}, {505, 52}, {478, 50}};
const std::vector<Knot> kLegOuter = {{505, 384}, {470, 382}, {430, 374}, {380, 366}, {330, 366}, {290, 357}, {262, 352}};
const std::vector<Knot> kLegInner = {{478, 334}, {440, 338}, {380, 343}, {330, 341}, {290, 339}, {262, 338}};
const std::vector<Knot> kArmOuter = {{694, 392}, {670, 402}, {600, 413}, {540, 423}, {500, 428}};
const std::vector<Knot> kArmInner = {{656, 381}, {620, 392}, {600, 399}, {540, 410}, {500, 413}};

std::vector<Pt> sampled(const std::vector<Knot>& k, double top, double bottom, double dx, int side, int steps) {
    std::vector<Pt> pts;
    for (int i = 0; i <= steps; ++i) {
        const double y = top + (bottom - top) * i / steps;
        // dx is added before mirroring, so a positive value moves the point outwards on both sides
        // of the body.
        pts.push_back({BodyShape::mirror(interpolate(k, y) + dx, side), y});
    }
    return pts;
}

}  // namespace

double BodyShape::torsoHalf(double y) { return interpolate(kTorso, y); }
double BodyShape::legOuter(double y) { return interpolate(kLegOuter, y); }
double BodyShape::legInner(double y) { return interpolate(kLegInner, y); }

std::vector<Pt> BodyShape::torso(double top, double bottom, double grow) {
    std::vector<Pt> pts;  // right side downwards, then the left side back up
    // One step for about 8 units of height, but at least 4, so that a short piece still gets a
    // usable curve.
    const int steps = std::max(4, int((top - bottom) / 8));
    for (int i = 0; i <= steps; ++i) {
        const double y = top + (bottom - top) * i / steps;
        pts.push_back({kCentreX + torsoHalf(y) + grow, y});
    }
    // Walks the right side backwards and reflects it, which keeps the points going round the
    // outline without crossing.
    for (int i = steps; i >= 0; --i) pts.push_back({2 * kCentreX - pts[i].x, pts[i].y});
    return pts;
}

std::vector<Pt> BodyShape::leg(int side, double top, double bottom, double grow) {
    const int steps = std::max(4, int((top - bottom) / 10));
    auto outer = sampled(kLegOuter, top, bottom, grow, side, steps);
    // The inner edge gets -grow, so that widening a trouser leg moves both edges away from the
    // middle of the leg.
    auto inner = sampled(kLegInner, top, bottom, -grow, side, steps);
    std::vector<Pt> pts(outer);
    for (auto it = inner.rbegin(); it != inner.rend(); ++it) pts.push_back(*it);
    return pts;
}

std::vector<Pt> BodyShape::arm(int side, double bottom, double grow) {
    // The outer edge starts at the shoulder, the inner one lower at the armpit. The extra points
    // at 700 and 660 close the top between them, and grow lifts just the shoulder one.
    auto outer = sampled(kArmOuter, 694, bottom, grow, side, 10);
    auto inner = sampled(kArmInner, 656, bottom, -grow, side, 8);
    std::vector<Pt> pts;
    pts.push_back({mirror(368, side), 700 + grow});
    for (const auto& p : outer) pts.push_back(p);
    for (auto it = inner.rbegin(); it != inner.rend(); ++it) pts.push_back(*it);
    pts.push_back({mirror(370, side), 660});
    return pts;
}

std::vector<Pt> BodyShape::foot(int side, double grow) {
    const double g = grow;
    // The top stays at 268 whatever the growth, 6 above the ankle line at 262, so foot and leg
    // overlap.
    std::vector<Pt> pts = {{338 - g, 268}, {337 - g, 246}, {340 - g, 230}, {347, 224 - g},
                           {356 + g, 229}, {358 + g, 246}, {353 + g, 268}};
    for (auto& p : pts) p.x = mirror(p.x, side);
    return pts;
}

std::vector<Pt> BodyShape::head(double grow) {
    const double g = grow;
    // Symmetrical about x = 330, the middle of the face, and not about the body's centre of 332;
    // 391 and 269 lie 61 to either side.
    return {{330, 736 - g},      {356 + g, 748},      {380 + g, 772}, {391 + g, 806}, {388 + g, 842},
            {370 + g, 868},      {330, 880 + g},      {290 - g, 868}, {272 - g, 842}, {269 - g, 806},
            {280 - g, 772},      {304 - g, 748}};
}

void BodyShape::smooth(cairo_t* cr, const std::vector<Pt>& p) {
    const size_t n = p.size();
    if (n < 3) return;
    cairo_move_to(cr, p[0].x, p[0].y);
    for (size_t i = 0; i < n; ++i) {
        // Neighbours wrap round the ring. Adding n first keeps the unsigned index from going below
        // zero: with 12 points, i = 0 gives 11.
        const Pt& p0 = p[(i + n - 1) % n];
        const Pt& p1 = p[i];
        const Pt& p2 = p[(i + 1) % n];
        const Pt& p3 = p[(i + 2) % n];
        // A Catmull-Rom curve written as Bezier pieces: it passes through the points, and its
        // direction at each one follows the line between the two neighbours, so the pieces join
        // smoothly.
        cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                       p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
    }
    cairo_close_path(cr);
}


}  // namespace artgen
