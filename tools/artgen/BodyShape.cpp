#include "BodyShape.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

// The height comes first, so {578, 33} means x = 33 at height 578.
struct Knot {
    double y, x;
};

// A smooth curve through the knots that never overshoots them (monotone cubic Hermite), so that
// the outline has neither kinks nor flat spots at the knots.
double interpolate(const std::vector<Knot>& knots, double y) {  // knots by descending y
    if (y >= knots.front().y) return knots.front().x;
    if (y <= knots.back().y) return knots.back().x;
    const size_t n = knots.size();
    auto slope = [&](size_t i) { return (knots[i + 1].x - knots[i].x) / (knots[i + 1].y - knots[i].y); };
    auto tangent = [&](size_t i) {
        if (i == 0) return slope(0);
        if (i == n - 1) return slope(n - 2);
        const double a = slope(i - 1), b = slope(i);
        if (a * b <= 0) return 0.0;
        return 2 / (1 / a + 1 / b);  // harmonic mean keeps the curve within the knots
    };
    size_t i = 1;
    while (y < knots[i].y) ++i;
    const Knot& k0 = knots[i - 1];
    const Knot& k1 = knots[i];
    const double h = k1.y - k0.y, t = (y - k0.y) / h, t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * k0.x + (t3 - 2 * t2 + t) * h * tangent(i - 1) + (-2 * t3 + 3 * t2) * k1.x +
           (t3 - t2) * h * tangent(i);
}

// Half-widths of the torso from the centre line, from the base of the neck (the slope of the
// shoulders runs into it) down to the crotch. The standing leg's hip (the viewer's left) is higher
// and juts out; the shoulder above it is the lower one.
const std::vector<Knot> kTorsoRight = {{756, 15.5}, {748, 23}, {740, 35},   {731, 47},  {721, 55}, {710, 58.5},
                                       {698, 58},   {680, 50}, {654, 47},   {630, 42},  {600, 37}, {570, 33},
                                       {530, 42},   {494, 52}, {472, 51.5}, {462, 50.5}};
const std::vector<Knot> kTorsoLeft = {{756, 15.5}, {747, 24}, {738, 36},   {728, 48}, {717, 56}, {705, 58.5},
                                      {692, 58},   {676, 50}, {652, 47},   {628, 42}, {598, 37}, {574, 33},
                                      {536, 44},   {502, 56}, {478, 54.5}, {462, 53}};

using Limb = BodyShape::Limb;
using Hand = BodyShape::Hand;

const std::vector<double> kArmWidths = {30, 27, 24, 21, 19, 18, 16, 14, 12.5};
// The standing leg straight under her weight, the other one's knee eased in and its foot out.
const Limb kStandLeg = {{299, 500}, {316, 282}, {322, 112}, {44, 53.5, 48, 40.5, 31, 33, 29, 23, 17}};
const Limb kEasedLeg = {{361.5, 494}, {362, 288}, {386, 124}, {38, 42.5, 39.5, 35, 30, 32, 28, 22, 16.5}};

thread_local const BodyShape::Pose* current = &BodyShape::kStanding;

const Limb& legOf(int side) { return BodyShape::pose().legs[side > 0 ? 1 : 0]; }
const Limb& armOf(int side) { return BodyShape::pose().arms[side > 0 ? 1 : 0]; }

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
    const double s = f * f * (3 - 2 * f);
    return l.widths[i] + (l.widths[i + 1] - l.widths[i]) * (0.5 * f + 0.5 * s);
}

Pt limbNormal(const Limb& l, double t) {
    const Pt n1 = limbPoint(l, std::min(1.0, t + 0.01)), n0 = limbPoint(l, std::max(0.0, t - 0.01));
    double dx = n1.x - n0.x, dy = n1.y - n0.y;
    const double len = std::max(1e-6, std::hypot(dx, dy));
    return {-dy / len, dx / len};
}

std::vector<Pt> limbOutline(const Limb& l, double t0, double t1, double grow, double flare, bool roundRoot = false) {
    const int steps = std::max(4, int((t1 - t0) * 32));
    std::vector<Pt> a, b;
    for (int i = 0; i <= steps; ++i) {
        const double t = t0 + (t1 - t0) * i / steps;
        const Pt c = limbPoint(l, t), n = limbNormal(l, t);
        const double half = limbWidth(l, t) / 2 + grow + flare * (t - t0) / std::max(1e-6, t1 - t0);
        a.push_back({c.x + n.x * half, c.y + n.y * half});
        b.push_back({c.x - n.x * half, c.y - n.y * half});
    }
    std::vector<Pt> pts(a);
    pts.insert(pts.end(), b.rbegin(), b.rend());
    if (roundRoot) {
        // The shoulder's round over the top of the arm, so that it runs into her shoulder line.
        const Pt c = limbPoint(l, t0), n = limbNormal(l, t0);
        const double half = limbWidth(l, t0) / 2 + grow, a0 = std::atan2(-n.y, -n.x);
        for (int k = 1; k < 6; ++k) {
            const double ang = a0 - M_PI * k / 6;
            pts.push_back({c.x + half * std::cos(ang), c.y + half * std::sin(ang)});
        }
    }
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

// Offsets of a foot from its ankle: `out` units towards the side its toes point to, up.
struct FootPlan {
    double pts[11][2];
    double drop;  // ankle to the floor
};
// The standing foot turned a little out, seen three-quarters from the front; the eased foot
// turned further, nearly in profile, its heel lifted a little more.
const FootPlan kStandFoot = {{{8, 1},
                              {14, -12},
                              {25, -27},
                              {34.5, -37},
                              {33, -43},
                              {20, -44.5},
                              {7, -38},
                              {-4, -32},
                              {-11, -24},
                              {-9.5, -9},
                              {-8.5, 1}},
                             44.5};
const FootPlan kEasedFoot = {{{8, 1},
                              {15, -11},
                              {29, -25},
                              {40, -33},
                              {39, -38.5},
                              {26, -39.5},
                              {11, -33},
                              {-4, -27},
                              {-11, -19},
                              {-9, -7},
                              {-8, 1}},
                             39.5};

std::vector<Pt> capsule(Pt a, Pt b, double ra, double rb) { return BodyShape::taper({a, b}, ra * 2, rb * 2); }

}  // namespace

// ---- poses ----------------------------------------------------------------------------------

const BodyShape::Pose BodyShape::kStanding = {
    {kStandLeg, kEasedLeg},
    {{{282, 708}, {208, 620}, {279, 550}, kArmWidths}, {{378, 712}, {410, 596}, {427, 480}, kArmWidths}},
    {Hand::Hip, Hand::Relaxed},
    {0.95, -0.12},
    {0, 0},
    {false, false},
};
const BodyShape::Pose BodyShape::kKeyArt = {
    {kStandLeg, kEasedLeg},
    {{{282, 708}, {206, 636}, {248, 728}, kArmWidths}, {{378, 712}, {416, 612}, {356, 560}, kArmWidths}},
    {Hand::Raised, Hand::Hold},
    {-0.35, 0.55},
    {0, -2.2},
    {false, true},
};
// Slim arms held out and down from lowered shoulders, the elbows soft and near her, the forearms
// reaching out to where the hands lift the skirt's edge.
const std::vector<double> kCurtseyArmWidths = {26, 23, 20.5, 18.5, 16.5, 15.5, 14, 12.5, 11};
const BodyShape::Pose BodyShape::kCurtsey = {
    {kStandLeg, kEasedLeg},
    {{{284, 706}, {252, 604}, {206, 520}, kCurtseyArmWidths}, {{376, 710}, {408, 606}, {454, 522}, kCurtseyArmWidths}},
    {Hand::Pinch, Hand::Pinch},
    {-0.5, -0.5},
    {0, 0},
    {true, true},
};

const BodyShape::Pose BodyShape::kPortrait = {
    {kStandLeg, kEasedLeg},
    {{{282, 710}, {250, 594}, {233, 478}, kArmWidths}, {{378, 710}, {410, 594}, {427, 478}, kArmWidths}},
    {Hand::Relaxed, Hand::Relaxed},
    {-0.12, -0.12},
    {0, 0},
    {false, false},
};

BodyShape::PoseScope::PoseScope(const Pose& pose) : previous_(current) { current = &pose; }
BodyShape::PoseScope::~PoseScope() { current = previous_; }
const BodyShape::Pose& BodyShape::pose() { return *current; }

bool BodyShape::armInFront(int side) { return pose().overDress[side > 0 ? 1 : 0]; }

BodyShape::HeadSpace::HeadSpace(cairo_t* cr) : cr_(cr) {
    cairo_save(cr);
    cairo_translate(cr, kCentreX, kChinY);
    cairo_scale(cr, kHeadScale, kHeadScale);
    cairo_translate(cr, -kCentreX, -kChinY);
}

BodyShape::HeadSpace::~HeadSpace() { cairo_restore(cr_); }

Pt BodyShape::HeadSpace::map(Pt p) {
    return {kCentreX + (p.x - kCentreX) * kHeadScale, kChinY + (p.y - kChinY) * kHeadScale};
}

// ---- the figure -----------------------------------------------------------------------------

double BodyShape::torsoEdge(int side, double y) {
    return side > 0 ? kCentreX + interpolate(kTorsoRight, y) : kCentreX - interpolate(kTorsoLeft, y);
}

double BodyShape::shoulderTop(int side, double dx) {
    double y = 756;
    while (y > 690 && side * (torsoEdge(side, y) - kCentreX) < dx) y -= 0.25;
    return y;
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
    return limbOutline(armOf(side), t0, t1, grow, flare, t0 <= 0);
}

double BodyShape::legT(int side, double y) { return tAtHeight(legOf(side), y); }

Pt BodyShape::legSide(int side, double t, double beyond, bool outer) {
    const Limb& l = legOf(side);
    const Pt c = limbPoint(l, t), n = limbNormal(l, t);
    // The normal of a leg points to the viewer's right.
    const double d = (limbWidth(l, t) / 2 + beyond) * ((side > 0) == outer ? 1 : -1);
    return {c.x + n.x * d, c.y + n.y * d};
}
double BodyShape::armT(int side, double y) { return tAtHeight(armOf(side), y); }

std::vector<Pt> BodyShape::limbBand(bool isArm, int side, double t0, double t1, double halfWidth) {
    const Limb& l = isArm ? armOf(side) : legOf(side);
    std::vector<Pt> a, b;
    for (int i = 0; i <= 4; ++i) {
        const double t = t0 + (t1 - t0) * i / 4;
        const Pt c = limbPoint(l, t), n = limbNormal(l, t);
        a.push_back({c.x + n.x * halfWidth, c.y + n.y * halfWidth});
        b.push_back({c.x - n.x * halfWidth, c.y - n.y * halfWidth});
    }
    std::vector<Pt> pts(a);
    pts.insert(pts.end(), b.rbegin(), b.rend());
    return pts;
}

BodyShape::Foot BodyShape::footAt(int side) {
    const Pt a = legPoint(side, 1);
    const FootPlan& plan = side > 0 ? kEasedFoot : kStandFoot;
    const int out = side > 0 ? 1 : -1;
    Pt p[11];
    for (int i = 0; i < 11; ++i) p[i] = {a.x + out * plan.pts[i][0], a.y + plan.pts[i][1]};
    return {p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9], p[10], a.y - plan.drop, out};
}

std::vector<Pt> BodyShape::foot(int side, double grow) {
    const Foot f = footAt(side);
    const double g = grow;
    const int o = f.out;
    return {{f.ankleOut.x + o * g, f.ankleOut.y + 4},
            {f.instep.x + o * g, f.instep.y + g * 0.5},
            {f.toeTop.x + o * g, f.toeTop.y + g * 0.6},
            {f.toeTip.x + o * g * 1.2, f.toeTip.y},
            {f.toeSole.x + o * g, f.toeSole.y - g},
            {f.ball.x, f.ball.y - g},
            {f.arch.x, f.arch.y - g * 0.7},
            {f.heelSole.x - o * g * 0.5, f.heelSole.y - g},
            {f.heelBack.x - o * g, f.heelBack.y},
            {f.achilles.x - o * g, f.achilles.y},
            {f.ankleIn.x - o * g, f.ankleIn.y + 4}};
}

std::vector<Pt> BodyShape::head(double grow) {
    const double g = grow, c = kCentreX;
    return {{c, kChinY - g},   {c + 14 + g, kChinY + 4},
            {c + 30 + g, 780}, {c + 41 + g, 800},
            {c + 45 + g, 822}, {c + 44 + g, 846},
            {c + 36 + g, 866}, {c + 20 + g, kCrownY - 4 + g},
            {c, kCrownY + g},  {c - 20 - g, kCrownY - 4 + g},
            {c - 36 - g, 866}, {c - 44 - g, 846},
            {c - 45 - g, 822}, {c - 41 - g, 800},
            {c - 30 - g, 780}, {c - 14 - g, kChinY + 4}};
}

// ---- hands ----------------------------------------------------------------------------------

double BodyShape::handAngle(int side) {
    const Limb& l = armOf(side);
    const Pt w = limbPoint(l, 1), b = limbPoint(l, 0.94);
    const double turn = pose().handTurn[side > 0 ? 1 : 0];
    return std::atan2(w.y - b.y, w.x - b.x) + (side > 0 ? turn : -turn);
}

Pt BodyShape::handPoint(int side, double along, double across) {
    const Pt w = armPoint(side, 1);
    const double a = handAngle(side);
    const double ux = std::cos(a), uy = std::sin(a);
    // Across towards the thumb: her middle for a hand hanging at her side.
    const double vx = side > 0 ? uy : -uy, vy = side > 0 ? -ux : ux;
    return {w.x + ux * along + vx * across, w.y + uy * along + vy * across};
}

std::vector<std::vector<Pt>> BodyShape::hand(int side, double grow) {
    auto at = [&](double along, double across) { return handPoint(side, along, across); };
    const double g = grow;
    std::vector<std::vector<Pt>> parts;
    // A finger from its knuckle: `length` long, its tip bent `curl` towards the palm.
    auto finger = [&](double along, double across, double length, double curl, double width) {
        const Pt base = at(along, across), mid = at(along + length * 0.5, across + curl * 0.3),
                 tip = at(along + length * 0.92, across + curl);
        return taper({base, mid, tip}, width + g * 2, width * 0.7 + g * 2);
    };
    // The palm from the wrist to the knuckles, `w` half as wide there, for the fingers to grow from.
    auto palm = [&](double knuckles, double w) {
        return std::vector<Pt>{at(-4, -6.3 - g),
                               at(6, -w - g),
                               at(knuckles - 5, -w - 0.2 - g),
                               at(knuckles, -w + 1.6 - g),
                               at(knuckles + 1.5, 0),
                               at(knuckles, w - 1.4 + g),
                               at(knuckles - 5, w + 0.2 + g),
                               at(6, w + g),
                               at(-4, 6.3 + g)};
    };
    switch (handOf(side)) {
        case Hand::Relaxed:
            // Hanging loose beside her, seen from the side of the thumb: the fingers curl gently
            // towards the palm, the index least, the little finger most.
            parts.push_back(palm(20, 7.6));
            parts.push_back(finger(18.5, -5, 12.5, 3.6, 3.6));  // little finger
            parts.push_back(finger(20, -1.8, 15, 4.2, 4.0));
            parts.push_back(finger(20.5, 1.5, 16, 4.2, 4.2));
            parts.push_back(finger(19.5, 4.6, 15, 3.2, 4.2));  // index
            parts.push_back(taper({at(3.5, 6.4), at(11.5, 10.4), at(19, 10.6)}, 5.8 + g * 2, 3.8 + g * 2));
            break;
        case Hand::Hip:
            // Resting on the hip, the back of the hand to us, the fingers round the side of the hip.
            parts.push_back(palm(19, 7.8));
            parts.push_back(finger(17.5, -5.2, 11.5, 2.4, 3.6));  // little finger, away from the hip
            parts.push_back(finger(19, -1.9, 13.5, 2.8, 4.0));
            parts.push_back(finger(19.5, 1.5, 14, 3, 4.2));
            parts.push_back(finger(18.5, 4.8, 12.5, 2.6, 4.1));  // index
            parts.push_back(taper({at(4, 6.6), at(10, 10.2), at(15, 11)}, 5.4 + g * 2, 3.8 + g * 2));
            break;
        case Hand::Hold: {
            // Closed round a handle or stems that run across the palm: the folded fingers in a row
            // of knuckles, the thumb across them.
            parts.push_back({at(-4, -6.5 - g), at(6, -8 - g), at(16, -8.8 - g), at(25, -8.6 - g), at(31, -5 - g),
                             at(32.5 + g, 0), at(31, 5.2 + g), at(25, 9 + g), at(16, 9 + g), at(6, 8 + g),
                             at(-4, 6.5 + g)});
            for (int k = 0; k < 4; ++k) {
                const double across = -5.4 + k * 3.6;
                parts.push_back(
                    capsule(at(20, across), at(29 - std::abs(k - 1.5) * 0.9, across + 0.3), 2.5 + g, 2.4 + g));
            }
            parts.push_back(taper({at(4, 6.8), at(13, 9.4), at(21, 6)}, 6 + g * 2, 4.4 + g * 2));
            break;
        }
        case Hand::Pinch:
            // Lifting the cloth between thumb and index, the other fingers open and fanned out.
            parts.push_back(palm(18.5, 7.2));
            parts.push_back(finger(17, -4.8, 13.5, -3.2, 3.3));  // little finger
            parts.push_back(finger(18.5, -1.7, 16.5, -1.6, 3.7));
            parts.push_back(finger(19, 1.4, 17, -0.2, 3.9));
            parts.push_back(finger(18, 4.4, 12.5, 3.6, 3.9));  // index, bent to the thumb
            parts.push_back(taper({at(3.5, 6.2), at(12, 10.2), at(22.5, 9.6)}, 5.4 + g * 2, 3.6 + g * 2));
            break;
        case Hand::Raised:
            // Lifted beside her face, the palm half to us, the fingers loosely open.
            parts.push_back(palm(20, 7.8));
            parts.push_back(finger(18.5, -5.2, 15, -3, 3.6));
            parts.push_back(finger(20, -1.8, 19.5, -1.2, 4.0));
            parts.push_back(finger(20.5, 1.5, 20.5, 0.6, 4.2));
            parts.push_back(finger(19.5, 4.8, 18.5, 2.2, 4.2));
            parts.push_back(taper({at(3.5, 6.4), at(10, 11.5), at(15.5, 15)}, 5.6 + g * 2, 3.8 + g * 2));
            break;
    }
    return parts;
}

// ---- curves ---------------------------------------------------------------------------------

std::vector<Pt> BodyShape::taper(const std::vector<Pt>& line, double w0, double w1) {
    const size_t n = line.size();
    if (n < 2) return {};
    // Sample the centre line densely so that the outline follows its curve.
    std::vector<Pt> c;
    const int per = 4;
    for (size_t i = 0; i + 1 < n; ++i)
        for (int k = 0; k < per; ++k) {
            const Pt& p0 = line[i == 0 ? 0 : i - 1];
            const Pt& p1 = line[i];
            const Pt& p2 = line[i + 1];
            const Pt& p3 = line[std::min(n - 1, i + 2)];
            const double u = double(k) / per, u2 = u * u, u3 = u2 * u;
            auto axis = [&](double a, double b, double cc, double d) {
                return 0.5 *
                       (2 * b + (-a + cc) * u + (2 * a - 5 * b + 4 * cc - d) * u2 + (-a + 3 * b - 3 * cc + d) * u3);
            };
            c.push_back({axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y)});
        }
    c.push_back(line.back());
    std::vector<Pt> left, right;
    const size_t m = c.size();
    for (size_t i = 0; i < m; ++i) {
        const Pt a = c[i == 0 ? 0 : i - 1], b = c[std::min(m - 1, i + 1)];
        double dx = b.x - a.x, dy = b.y - a.y;
        const double len = std::max(1e-6, std::hypot(dx, dy));
        dx /= len, dy /= len;
        const double half = (w0 + (w1 - w0) * double(i) / (m - 1)) / 2;
        left.push_back({c[i].x - dy * half, c[i].y + dx * half});
        right.push_back({c[i].x + dy * half, c[i].y - dx * half});
    }
    auto cap = [](std::vector<Pt>& out, Pt centre, Pt from, double angleStep) {
        const double r = std::hypot(from.x - centre.x, from.y - centre.y);
        const double a0 = std::atan2(from.y - centre.y, from.x - centre.x);
        for (int k = 1; k < 4; ++k)
            out.push_back({centre.x + r * std::cos(a0 + angleStep * k), centre.y + r * std::sin(a0 + angleStep * k)});
    };
    std::vector<Pt> pts(left);
    cap(pts, c.back(), left.back(), -M_PI / 4);  // round tip
    pts.insert(pts.end(), right.rbegin(), right.rend());
    cap(pts, c.front(), right.front(), -M_PI / 4);  // round base
    return pts;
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
