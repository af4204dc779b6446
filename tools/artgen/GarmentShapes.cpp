#include "GarmentShapes.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {
constexpr double cx = BodyShape::kCentreX;

// The front of the neckline from the left shoulder seam to the right one.
Shape neckline(const std::string& neck) {
    if (neck == "v") return {{cx - 19, 748}, {cx - 9, 716}, {cx, 692}, {cx + 9, 716}, {cx + 19, 748}};
    if (neck == "scoop") return {{cx - 24, 745}, {cx - 17, 720}, {cx, 708}, {cx + 17, 720}, {cx + 24, 745}};
    if (neck == "square") return {{cx - 26, 744}, {cx - 24, 708}, {cx, 706}, {cx + 24, 708}, {cx + 26, 744}};
    if (neck == "high") return {{cx - 15, 758}, {cx, 754}, {cx + 15, 758}};
    if (neck == "wrap") return {{cx - 19, 748}, {cx - 4, 702}, {cx + 6, 678}, {cx + 19, 748}};
    return {{cx - 19, 748}, {cx - 11, 740}, {cx, 736}, {cx + 11, 740}, {cx + 19, 748}};  // crew
}

double shoulderY(int side) { return side > 0 ? 724 : 718; }
}  // namespace

Shape GarmentShapes::top(const std::string& neck, double hemY, double grow) {
    Shape right, left;  // each from the top down to the hem
    const bool bare = neck == "strap" || neck == "off" || neck == "halter" || neck == "strapless";
    for (int side : {-1, 1}) {
        Shape& s = side > 0 ? right : left;
        // Under a raised arm the side of the chest is bare to the armpit: a bare top starts lower
        // there and its corner is drawn in to the body, not standing out past it.
        const bool open = bare && BodyShape::handOf(side) == BodyShape::Hand::Raised;
        const double from = bare ? (neck == "off" ? 690 : 676) - (open ? 14 : 0) : shoulderY(side);
        // A bare top's corners are rounded in to the body, not square.
        const double corner = open ? 8 : bare ? 3 : 0;
        for (double y = from; y > hemY; y -= 12) {
            const double tuck = std::max(0.0, corner - (from - y) * 0.25);
            s.push_back({BodyShape::torsoEdge(side, y) + side * (grow - tuck), y});
        }
        s.push_back({BodyShape::torsoEdge(side, hemY) + side * grow, hemY});
    }
    Shape pts;
    // Up the left side, across the top, down the right side; the hem closes the shape.
    for (auto it = left.rbegin(); it != left.rend(); ++it) pts.push_back(*it);
    if (neck == "off") {
        pts.push_back({cx - 30, 686});
        pts.push_back({cx, 680});
        pts.push_back({cx + 30, 686});
    } else if (neck == "strap" || neck == "halter" || neck == "strapless") {
        // A bust line across the top, curving over each breast to a dip between them; the straps
        // are drawn as separate parts by the garment.
        pts.push_back({cx - 44, 677});
        pts.push_back({cx - 30, 682});
        pts.push_back({cx - 14, 678});
        pts.push_back({cx, 667});
        pts.push_back({cx + 14, 678});
        pts.push_back({cx + 30, 682});
        pts.push_back({cx + 44, 677});
    } else {
        // Over the slope of each shoulder to the neckline, just above her own.
        const Shape collar = neckline(neck);
        const double inner = std::abs(collar.front().x - cx);
        for (double dx : {50.0, 40.0, 31.0}) {
            if (dx <= inner + 4) continue;
            pts.push_back({cx - dx - grow * 0.3, BodyShape::shoulderTop(-1, dx) + 1 + grow * 0.5});
        }
        for (const Pt& p : collar) pts.push_back(p);
        for (double dx : {31.0, 40.0, 50.0}) {
            if (dx <= inner + 4) continue;
            pts.push_back({cx + dx + grow * 0.3, BodyShape::shoulderTop(1, dx) + 1 + grow * 0.5});
        }
    }
    for (const Pt& p : right) pts.push_back(p);
    // Points along the hem keep the curve from bulging past its corners.
    const double l = BodyShape::torsoEdge(-1, hemY) - grow, r = BodyShape::torsoEdge(1, hemY) + grow;
    for (int i = 1; i < 6; ++i) pts.push_back({r + (l - r) * i / 6, hemY});
    return pts;
}

std::vector<Shape> GarmentShapes::trousers(double waistY, double hemY, double grow, double flare) {
    // Each half from the middle seam: down the hip, along the leg's outer side to the hem, back up
    // its inner side to the crotch. One line each side from waist to hem, so no corner where the
    // hip runs into the thigh.
    constexpr double joinY = 482, middle = cx + 1;
    std::vector<Shape> halves;
    for (int side : {-1, 1}) {
        Shape s;
        const double top = std::max(waistY, joinY + 8);
        for (double y = top; y > joinY; y -= 8) s.push_back({BodyShape::torsoEdge(side, y) + side * grow, y});
        const double t0 = BodyShape::legT(side, joinY - 4), t1 = std::max(t0 + 0.02, BodyShape::legT(side, hemY));
        const double tc = BodyShape::legT(side, BodyShape::kCrotchY - 16);
        auto spread = [&](double t) { return grow + flare * (t - t0) / (t1 - t0); };
        // The inseam hangs close to the leg, so that the legs part below the thighs however loose
        // the cut is round the outside.
        const double innerGrow = std::min(grow, 0.8);
        auto innerSpread = [&](double t) { return innerGrow + 0.4 * flare * (t - t0) / (t1 - t0); };
        for (int i = 0; i <= 24; ++i) {
            const double t = t0 + (t1 - t0) * i / 24;
            s.push_back(BodyShape::legSide(side, t, spread(t), true));
        }
        for (int i = 24; i >= 0; --i) {
            const double t = tc + (t1 - tc) * i / 24;
            s.push_back(BodyShape::legSide(side, t, t < tc + 0.01 ? innerGrow : innerSpread(std::max(t, t0)), false));
        }
        s.push_back({middle + side * 0.5, BodyShape::kCrotchY - 18 - grow * 0.5});
        for (double y = BodyShape::kCrotchY; y < top; y += 24) s.push_back({middle + side * 0.5, y});
        s.push_back({middle + side * 0.5, top});
        if (waistY > top) s.push_back({BodyShape::torsoEdge(side, waistY) + side * grow, waistY});
        halves.push_back(s);
    }
    return halves;
}

Shape GarmentShapes::skirt(double waistY, double hemY, double flare, double wave, double slant) {
    const double mid = (BodyShape::torsoEdge(-1, BodyShape::kHipY) + BodyShape::torsoEdge(1, BodyShape::kHipY)) / 2;
    const double hipY = std::max(hemY + 4, std::min(waistY - 10, BodyShape::kHipY));
    auto hipX = [&](int s) { return BodyShape::torsoEdge(s, hipY) + s * 5; };
    auto hemX = [&](int s) { return mid + s * (std::abs(hipX(s) - mid) + flare); };
    auto side = [&](int s) {
        Shape part;  // top down: waist, hip, then a gentle curve out to the hem
        part.push_back({BodyShape::torsoEdge(s, waistY) + s * 3, waistY});
        if (hipY < waistY - 30) part.push_back({hipX(s), hipY});
        const double hemAt = hemY - (s > 0 ? slant : 0);
        for (double f : {0.35, 0.7}) {
            const double e = 0.6 * f + 0.4 * f * f;
            part.push_back({hipX(s) + (hemX(s) - hipX(s)) * e, hipY + (hemAt - hipY) * f});
        }
        return part;
    };
    Shape pts;
    // Along the waist, left to right, so that the curve keeps to the waistline.
    const double wl = BodyShape::torsoEdge(-1, waistY) - 3, wr = BodyShape::torsoEdge(1, waistY) + 3;
    for (int i = 1; i < 5; ++i) pts.push_back({wl + (wr - wl) * i / 5, waistY});
    for (const Pt& p : side(1)) pts.push_back(p);
    const int scallops = wave > 0 ? 10 : 6;
    for (int i = 0; i <= scallops; ++i) {
        const double t = double(i) / scallops;
        const double x = hemX(1) + (hemX(-1) - hemX(1)) * t;
        const double dip = wave > 0 && i % 2 ? wave : 0;
        const double curve = -7 * std::sin(t * M_PI);  // the hem bows towards the viewer
        pts.push_back({x, hemY - slant * (1 - t) + curve + dip});
    }
    const Shape left = side(-1);
    for (auto it = left.rbegin(); it != left.rend(); ++it) pts.push_back(*it);
    return pts;
}

double GarmentShapes::skirtEdge(int side, double waistY, double hemY, double flare, double y) {
    const double hipY = std::max(hemY + 4, std::min(waistY - 10, BodyShape::kHipY));
    const double hipX = BodyShape::torsoEdge(side, hipY) + side * 5;
    if (y >= hipY)
        return BodyShape::torsoEdge(side, std::min(y, waistY)) +
               side * (3 + 2 * (waistY - y) / std::max(1.0, waistY - hipY));
    const double f = std::clamp((hipY - y) / std::max(1.0, hipY - hemY), 0.0, 1.0), e = 0.6 * f + 0.4 * f * f;
    return hipX + side * flare * e;
}

std::vector<Shape> GarmentShapes::legwear(int side, double topY, double grow) {
    return {BodyShape::leg(side, BodyShape::legT(side, topY), 1, grow), BodyShape::foot(side, grow)};
}

Shape GarmentShapes::briefs(double topY, double cut) {
    Shape pts;
    const double legY = 490 + cut;  // where the leg openings leave the sides
    for (double y = topY; y > legY; y -= 10) pts.push_back({BodyShape::torsoEdge(1, y) - 3, y});
    pts.push_back({BodyShape::torsoEdge(1, legY) - 4, legY});
    pts.push_back({cx + 30, 470 + cut * 0.5});
    pts.push_back({cx + 14, 454});
    pts.push_back({cx + 2, 448});
    pts.push_back({cx - 12, 454});
    pts.push_back({cx - 30, 472 + cut * 0.5});
    pts.push_back({BodyShape::torsoEdge(-1, legY + 4) + 4, legY + 4});
    for (double y = legY + 10; y < topY; y += 10) pts.push_back({BodyShape::torsoEdge(-1, y) + 3, y});
    pts.push_back({BodyShape::torsoEdge(-1, topY) + 3, topY});
    return pts;
}

Shape GarmentShapes::ellipse(double x, double y, double rx, double ry, int steps) {
    Shape pts;
    for (int i = 0; i < steps; ++i)
        pts.push_back({x + rx * std::cos(i * 2 * M_PI / steps), y + ry * std::sin(i * 2 * M_PI / steps)});
    return pts;
}

}  // namespace artgen
