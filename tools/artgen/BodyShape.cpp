#include "BodyShape.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

struct Knot {
    double y, x;
};

double interpolate(const std::vector<Knot>& knots, double y) {  // knots by descending y
    if (y >= knots.front().y) return knots.front().x;
    if (y <= knots.back().y) return knots.back().x;
    for (size_t i = 1; i < knots.size(); ++i) {
        if (y >= knots[i].y) {
            const double t = (y - knots[i].y) / (knots[i - 1].y - knots[i].y);
            const double s = t * t * (3 - 2 * t);  // ease so the outline has no kinks
            return knots[i].x + (knots[i - 1].x - knots[i].x) * (0.5 * t + 0.5 * s);
        }
    }
    return knots.back().x;
}

// Half-widths of the torso from the centre line. Her left hip (the standing leg's) is higher and
// juts out; her left shoulder is the lower one.
const std::vector<Knot> kTorsoRight = {{736, 12}, {731, 24}, {726, 44}, {718, 56}, {700, 57}, {680, 49}, {654, 47},
                                       {630, 42}, {600, 37}, {570, 33}, {530, 41}, {494, 52}, {472, 50}, {462, 44}};
const std::vector<Knot> kTorsoLeft = {{736, 12}, {730, 26}, {722, 46}, {712, 57}, {694, 57}, {676, 49}, {652, 47},
                                      {628, 42}, {598, 37}, {574, 33}, {536, 43}, {502, 56}, {478, 53}, {462, 46}};

struct Limb {
    Pt root, mid, end;
    std::vector<double> widths;  // full widths at t = 0, 1/8, 2/8 ... 1
};

// Left leg straight under her weight; the right one relaxed, its knee turned in, its foot out.
const Limb kLegs[2] = {
    {{306, 500}, {316, 298}, {324, 134}, {34, 60, 49, 38, 31, 33, 30, 24, 18}},
    {{356, 494}, {368, 302}, {384, 142}, {30, 50, 44, 36, 30, 32, 29, 23, 17}},
};
// The right arm hangs a little away from her side; the left one bends out at the elbow.
const Limb kArms[2] = {
    {{280, 706}, {240, 592}, {212, 478}, {32, 28, 25, 22, 19, 19, 17, 15, 13}},
    {{380, 712}, {414, 590}, {446, 474}, {32, 28, 25, 22, 19, 19, 17, 15, 13}},
};

const Limb& legOf(int side) { return kLegs[side > 0 ? 1 : 0]; }
const Limb& armOf(int side) { return kArms[side > 0 ? 1 : 0]; }

Pt lerp(const Pt& a, const Pt& b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// A Catmull-Rom curve through root, mid and end, the ends continued straight.
Pt limbPoint(const Limb& l, double t) {
    t = std::clamp(t, 0.0, 1.0);
    const Pt before = lerp(l.mid, l.root, 2), after = lerp(l.mid, l.end, 2);
    Pt p0, p1, p2, p3;
    double u;
    if (t < 0.5) {
        p0 = before, p1 = l.root, p2 = l.mid, p3 = l.end, u = t * 2;
    } else {
        p0 = l.root, p1 = l.mid, p2 = l.end, p3 = after, u = t * 2 - 1;
    }
    const double u2 = u * u, u3 = u2 * u;
    auto axis = [&](double a, double b, double c, double d) {
        return 0.5 * (2 * b + (-a + c) * u + (2 * a - 5 * b + 4 * c - d) * u2 + (-a + 3 * b - 3 * c + d) * u3);
    };
    return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y)};
}

double limbWidth(const Limb& l, double t) {
    t = std::clamp(t, 0.0, 1.0);
    const double at = t * (l.widths.size() - 1);
    const size_t i = std::min(size_t(at), l.widths.size() - 2);
    const double f = at - i;
    return l.widths[i] + (l.widths[i + 1] - l.widths[i]) * f;
}

std::vector<Pt> limbOutline(const Limb& l, double t0, double t1, double grow, double flare) {
    const int steps = std::max(4, int((t1 - t0) * 28));
    std::vector<Pt> a, b;
    for (int i = 0; i <= steps; ++i) {
        const double t = t0 + (t1 - t0) * i / steps;
        const Pt c = limbPoint(l, t), n1 = limbPoint(l, std::min(1.0, t + 0.01)), n0 = limbPoint(l, std::max(0.0, t - 0.01));
        double dx = n1.x - n0.x, dy = n1.y - n0.y;
        const double len = std::max(1e-6, std::hypot(dx, dy));
        dx /= len, dy /= len;
        const double half = limbWidth(l, t) / 2 + grow + flare * (t - t0) / std::max(1e-6, t1 - t0);
        a.push_back({c.x - dy * half, c.y + dx * half});
        b.push_back({c.x + dy * half, c.y - dx * half});
    }
    std::vector<Pt> pts(a);
    pts.insert(pts.end(), b.rbegin(), b.rend());
    return pts;
}

double tAtHeight(const Limb& l, double y) {
    double best = 0, bestDist = 1e9;
    for (int i = 0; i <= 400; ++i) {
        const double t = i / 400.0, d = std::abs(limbPoint(l, t).y - y);
        if (d < bestDist) bestDist = d, best = t;
    }
    return best;
}

std::vector<Pt> capsule(Pt a, Pt b, double ra, double rb) {
    const double dx = b.x - a.x, dy = b.y - a.y, len = std::max(1e-6, std::hypot(dx, dy));
    const double ux = dx / len, uy = dy / len;
    std::vector<Pt> pts;
    for (int i = 0; i <= 6; ++i) {  // round tip around b
        const double ang = -M_PI / 2 + M_PI * i / 6;
        const double c = std::cos(ang), s = std::sin(ang);
        pts.push_back({b.x + rb * (ux * c - uy * s), b.y + rb * (uy * c + ux * s)});
    }
    pts.push_back({a.x - uy * -ra, a.y + ux * -ra});
    pts.push_back({a.x - uy * ra, a.y + ux * ra});
    return pts;
}

}  // namespace

double BodyShape::torsoEdge(int side, double y) {
    return side > 0 ? kCentreX + interpolate(kTorsoRight, y) : kCentreX - interpolate(kTorsoLeft, y);
}

std::vector<Pt> BodyShape::torso(double top, double bottom, double grow) {
    std::vector<Pt> pts;  // right side downwards, then the left side back up
    const int steps = std::max(4, int((top - bottom) / 8));
    for (int i = 0; i <= steps; ++i) {
        const double y = top + (bottom - top) * i / steps;
        pts.push_back({torsoEdge(1, y) + grow, y});
    }
    for (int i = steps; i >= 0; --i) {
        const double y = top + (bottom - top) * i / steps;
        pts.push_back({torsoEdge(-1, y) - grow, y});
    }
    // Along the top, so that the curve keeps to it.
    const double l = torsoEdge(-1, top) - grow, r = torsoEdge(1, top) + grow;
    for (int i = 1; i < 4; ++i) pts.push_back({l + (r - l) * i / 4, top});
    return pts;
}

Pt BodyShape::legPoint(int side, double t) { return limbPoint(legOf(side), t); }
Pt BodyShape::armPoint(int side, double t) { return limbPoint(armOf(side), t); }

std::vector<Pt> BodyShape::leg(int side, double t0, double t1, double grow, double flare) {
    return limbOutline(legOf(side), t0, t1, grow, flare);
}

std::vector<Pt> BodyShape::arm(int side, double t0, double t1, double grow, double flare) {
    return limbOutline(armOf(side), t0, t1, grow, flare);
}

double BodyShape::legT(int side, double y) { return tAtHeight(legOf(side), y); }
double BodyShape::armT(int side, double y) { return tAtHeight(armOf(side), y); }

std::vector<Pt> BodyShape::foot(int side, double grow) {
    // Seen from the front and a little above: instep, ball and toes tapering towards the ground,
    // the right foot turned out.
    const Pt ankle = legPoint(side, 1);
    const double g = grow, turn = side > 0 ? 9 : -3;
    return {{ankle.x - 10 - g, ankle.y + 6},      {ankle.x - 11 - g, ankle.y - 14},      {ankle.x - 12 - g + turn * 0.4, ankle.y - 30},
            {ankle.x - 9 - g + turn * 0.8, ankle.y - 40 - g}, {ankle.x - 1 + turn, ankle.y - 44 - g}, {ankle.x + 7 + g + turn, ankle.y - 40 - g},
            {ankle.x + 11 + g + turn * 0.7, ankle.y - 28}, {ankle.x + 10 + g + turn * 0.3, ankle.y - 12}, {ankle.x + 9 + g, ankle.y + 6}};
}

std::vector<Pt> BodyShape::head(double grow) {
    const double g = grow, c = kCentreX;
    return {{c, kChinY - g},          {c + 14 + g, kChinY + 4}, {c + 30 + g, 780},      {c + 41 + g, 800},
            {c + 45 + g, 822},        {c + 44 + g, 846},        {c + 36 + g, 866},      {c + 20 + g, kCrownY - 4 + g},
            {c, kCrownY + g},         {c - 20 - g, kCrownY - 4 + g}, {c - 36 - g, 866}, {c - 44 - g, 846},
            {c - 45 - g, 822},        {c - 41 - g, 800},        {c - 30 - g, 780},      {c - 14 - g, kChinY + 4}};
}

std::vector<std::vector<Pt>> BodyShape::hand(int side) {
    const Limb& arm = armOf(side);
    const Pt wrist = limbPoint(arm, 1), before = limbPoint(arm, 0.95);
    double dx = wrist.x - before.x, dy = wrist.y - before.y;
    const double len = std::hypot(dx, dy);
    dx /= len, dy /= len;  // along the forearm, pointing away from the elbow
    const double nx = -dy, ny = dx;  // across the hand
    const double s = side > 0 ? -1 : 1;  // the thumb is on the side towards her body
    auto at = [&](double along, double across) { return Pt{wrist.x + dx * along + nx * across * s, wrist.y + dy * along + ny * across * s}; };
    std::vector<std::vector<Pt>> parts;
    parts.push_back({at(-4, -7), at(8, -9), at(24, -9), at(30, -6), at(31, 4), at(26, 9), at(10, 8), at(-4, 6)});
    // Fingers, relaxed: the middle one longest, each a little curled towards the palm.
    const double bases[4] = {-6.5, -2.5, 1.5, 5.5}, lengths[4] = {19, 23, 21, 16};
    for (int i = 0; i < 4; ++i)
        parts.push_back(capsule(at(27, bases[i]), at(27 + lengths[i], bases[i] + 1.2 + i * 0.3), 2.4, 2.0));
    parts.push_back(capsule(at(9, 7), at(22, 12), 3.0, 2.3));  // thumb
    return parts;
}

void BodyShape::smooth(cairo_t* cr, const std::vector<Pt>& points) {
    const size_t n = points.size();
    if (n < 3) return;
    // One winding for every outline, so that several parts filled as one path make their union.
    double area = 0;
    for (size_t i = 0; i < n; ++i) area += points[i].x * points[(i + 1) % n].y - points[(i + 1) % n].x * points[i].y;
    const std::vector<Pt> p = area < 0 ? std::vector<Pt>(points.rbegin(), points.rend()) : points;
    cairo_move_to(cr, p[0].x, p[0].y);
    for (size_t i = 0; i < n; ++i) {
        const Pt& p0 = p[(i + n - 1) % n];
        const Pt& p1 = p[i];
        const Pt& p2 = p[(i + 1) % n];
        const Pt& p3 = p[(i + 2) % n];
        cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                       p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
    }
    cairo_close_path(cr);
}

void BodyShape::smoothOpen(cairo_t* cr, const std::vector<Pt>& p) {
    const size_t n = p.size();
    if (n < 2) return;
    cairo_move_to(cr, p[0].x, p[0].y);
    for (size_t i = 0; i + 1 < n; ++i) {
        const Pt& p0 = p[i == 0 ? 0 : i - 1];
        const Pt& p1 = p[i];
        const Pt& p2 = p[i + 1];
        const Pt& p3 = p[std::min(n - 1, i + 2)];
        cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                       p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
    }
}

}  // namespace artgen
