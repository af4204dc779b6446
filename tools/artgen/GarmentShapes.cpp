/*
 * Builds garment outlines as rings of points in body coordinates, where y grows upwards. Most
 * widths are the body's own at that height plus an allowance, so the clothes follow the figure.
 * Tops and trousers work out the right side, then walk it backwards mirrored as 2 * cx - x, which
 * keeps the points running round the shape in one direction; a point out of turn would make the
 * outline cross itself.
 */
#include "GarmentShapes.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {
constexpr double cx = BodyShape::kCentreX;

// Any name not listed here gets the crew neck. Strap and off return no points because top() sets
// their upper edge itself.
std::vector<Pt> neckline(const std::string& neck) {  // right to left, across the front
    if (neck == "v") return {{cx + 16, 712}, {cx, 664}, {cx - 16, 712}};
    if (neck == "scoop") return {{cx + 20, 710}, {cx + 12, 688}, {cx, 684}, {cx - 12, 688}, {cx - 20, 710}};
    if (neck == "high") return {{cx + 16, 728}, {cx, 724}, {cx - 16, 728}};
    if (neck == "strap" || neck == "off") return {};
    return {{cx + 17, 713}, {cx + 9, 703}, {cx, 701}, {cx - 9, 703}, {cx - 17, 713}};  // crew
}
}  // namespace

std::vector<Pt> GarmentShapes::top(const std::string& neck, double hemY, double grow) {
    std::vector<Pt> right;
    if (neck == "strap" || neck == "off") {
        const double topY = neck == "off" ? 652 : 640;
        right.push_back({cx + 14, topY - 4});
        right.push_back({cx + 38, topY + 4});
        right.push_back({cx + BodyShape::torsoHalf(topY) + grow, topY});
        for (double y = topY - 18; y > hemY; y -= 16) right.push_back({cx + BodyShape::torsoHalf(y) + grow, y});
    } else {
        right.push_back({cx + 40, 707 + grow * 0.3});
        right.push_back({cx + 62 + grow, 694});
        // The loop stops short of hemY and the hem point is added on its own, so the hem is exact
        // and not doubled: for hemY 540 the side runs 672, 656 and so on to 544, then 540.
        for (double y = 672; y > hemY; y -= 16) right.push_back({cx + BodyShape::torsoHalf(y) + grow, y});
    }
    right.push_back({cx + BodyShape::torsoHalf(hemY) + grow, hemY});
    // A copy, because appending to the vector being walked would invalidate its iterators.
    std::vector<Pt> result(right);  // right side, top to hem
    for (auto it = right.rbegin(); it != right.rend(); ++it) result.push_back({2 * cx - it->x, it->y});  // left, back up
    const auto line = neckline(neck);  // runs right to left; walk it left to right to close the shape
    for (auto it = line.rbegin(); it != line.rend(); ++it) result.push_back(*it);
    return result;
}

std::vector<Pt> GarmentShapes::trousers(double waistY, double hemY, double grow, double flare) {
    std::vector<Pt> right;  // outer edge down, then inner edge up
    right.push_back({cx + BodyShape::torsoHalf(waistY) + grow, waistY});
    right.push_back({cx + BodyShape::torsoHalf(540) + grow, 540});
    // The flare grows evenly from none at y 505 to all of it at the hem. With hemY 105 and flare
    // 20, the outer edge at y 295 gains 20 * 210 / 400 = 10.5. The floor of 1 avoids a division by
    // zero for a hem at 505.
    const double span = std::max(1.0, 505 - hemY);
    for (double y = 505; y > hemY; y -= 14) right.push_back({BodyShape::legOuter(y) + grow + flare * (505 - y) / span, y});
    right.push_back({BodyShape::legOuter(hemY) + grow + flare, hemY});
    right.push_back({BodyShape::legInner(hemY) - grow - flare * 0.4, hemY});
    // The inner edge takes 40% of the flare and is held at least 4 right of the centre line, so
    // that along this stretch a wide leg does not run into its mirror image.
    for (double y = hemY + 14; y < 478; y += 14)
        right.push_back({std::max(cx + 4, BodyShape::legInner(y) - grow - flare * 0.4 * (505 - y) / span), y});
    right.push_back({cx + 3, 468});
    std::vector<Pt> pts(right);
    for (auto it = right.rbegin(); it != right.rend(); ++it) pts.push_back({2 * cx - it->x, it->y});
    return pts;
}

std::vector<Pt> GarmentShapes::skirt(double waistY, double hemY, double flare, double wave) {
    std::vector<Pt> pts;
    const double hipHalf = BodyShape::torsoHalf(BodyShape::kHipY) + 4;
    const double waistHalf = BodyShape::torsoHalf(waistY) + 3;
    pts.push_back({cx + waistHalf, waistY});
    if (hemY < 530) pts.push_back({cx + BodyShape::torsoHalf(540) + 4, 540});
    if (hemY < BodyShape::kHipY) pts.push_back({cx + hipHalf + flare * 0.15, BodyShape::kHipY});
    const double hemHalf = hipHalf + flare;
    const int scallops = wave > 0 ? 8 : 4;
    // Walks the hem from right to left. With a wave there are nine points; the odd ones are raised
    // by it and the even ones stay low.
    for (int i = 0; i <= scallops; ++i) {
        const double t = double(i) / scallops;
        const double x = cx + hemHalf - 2 * hemHalf * t;
        const double dip = wave > 0 && i % 2 ? wave : 0;
        const double curve = -6 * std::sin(t * M_PI);  // hem bows down towards the middle
        pts.push_back({x, hemY + curve + dip});
    }
    if (hemY < BodyShape::kHipY) pts.push_back({cx - hipHalf - flare * 0.15, BodyShape::kHipY});
    if (hemY < 530) pts.push_back({cx - BodyShape::torsoHalf(540) - 4, 540});
    pts.push_back({cx - waistHalf, waistY});
    return pts;
}

std::vector<Pt> GarmentShapes::legwear(int side, double topY, double grow) {
    auto leg = BodyShape::leg(side, topY, BodyShape::kAnkleY, grow);
    auto foot = BodyShape::foot(side, grow);
    // Outer edge down the leg, around the foot, inner edge back up.
    const size_t half = leg.size() / 2;
    // The splice relies on leg() listing the outer edge first and the inner edge second, with
    // equally many points. The foot goes in reversed to lead from one to the other.
    std::vector<Pt> pts(leg.begin(), leg.begin() + half);
    pts.insert(pts.end(), foot.rbegin(), foot.rend());
    pts.insert(pts.end(), leg.begin() + half, leg.end());
    return pts;
}

std::vector<Pt> GarmentShapes::shoe(int side, double topY, double grow) {
    // Above y 280 the shoe is a boot and needs the leg's outline too. Lower ones use the foot
    // alone, with just its two end points moved to topY.
    if (topY > 280) return legwear(side, topY, grow);
    auto pts = BodyShape::foot(side, grow);
    pts.front().y = topY;
    pts.back().y = topY;
    return pts;
}

std::vector<Pt> GarmentShapes::ellipse(double x, double y, double rx, double ry, int steps) {
    std::vector<Pt> pts;
    for (int i = 0; i < steps; ++i) pts.push_back({x + rx * std::cos(i * 2 * M_PI / steps), y + ry * std::sin(i * 2 * M_PI / steps)});
    return pts;
}


}  // namespace artgen
