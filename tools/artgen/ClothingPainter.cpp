#include "ClothingPainter.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "AccessoryPainter.h"
#include "DressPainter.h"
#include "HairPainter.h"
#include "Sewing.h"

namespace artgen {

namespace {

constexpr double cx = BodyShape::kCentreX;
using S = Sewing;

double sleeveT(const std::string& sleeve) {
    static const std::map<std::string, double> ends = {{"none", 0},     {"cap", 0.13},  {"short", 0.24},
                                                       {"elbow", 0.5},  {"three", 0.7}, {"long", 0.95}};
    auto it = ends.find(sleeve);
    return it == ends.end() ? 0.24 : it->second;
}

// The lower rim of a garment part at height y, from side to side.
void hemBand(cairo_t* cr, const Color& c, double y, double grow, double width = 4) {
    S::line(cr, c, width, {{BodyShape::torsoEdge(-1, y) - grow + 2, y + width / 2}, {BodyShape::torsoEdge(1, y) + grow - 2, y + width / 2}});
}

Shape footBelow(int side, double grow, double cutY) {
    Shape pts = BodyShape::foot(side, grow);
    for (auto& p : pts) p.y = std::min(p.y, cutY);
    return pts;
}

Shape band(int side, double y, double height, double grow) {
    const double t0 = BodyShape::legT(side, y), t1 = BodyShape::legT(side, y - height);
    return BodyShape::leg(side, t0, std::max(t1, t0 + 0.005), grow);
}

// Briefs: from the top line round the hips into the crotch; `cut` lifts the leg openings.
Shape briefs(double topY, double cut) {
    return GarmentShapes::briefs(topY, cut);
}

Shape bra(double topY, const std::string& shape) {
    // Inside the torso and below every neckline, so that no top or bodice shows it.
    Shape s;
    for (int side : {-1, 1}) (void)side;
    const double l = BodyShape::torsoEdge(-1, 640) + 4, r = BodyShape::torsoEdge(1, 640) - 4;
    if (shape == "bandeau") return {{l, topY - 6}, {cx, topY - 2}, {r, topY - 6}, {r + 1, 620}, {cx, 618}, {l - 1, 620}};
    if (shape == "plunge")
        return {{l, topY - 8}, {cx - 16, topY}, {cx, 632}, {cx + 16, topY}, {r, topY - 8}, {r + 1, 620}, {cx, 619}, {l - 1, 620}};
    // Two rounded cups over a band.
    return {{l, topY - 10}, {cx - 24, topY + 2}, {cx - 4, topY - 6}, {cx, 642}, {cx + 4, topY - 6}, {cx + 24, topY + 2},
            {r, topY - 10}, {r + 1, 620}, {cx, 618}, {l - 1, 620}};
}

}  // namespace

bool ClothingPainter::handles(const std::string& c) {
    static const char* names[] = {"under", "coat", "cloth", "trouser", "dress", "sock", "shoe", "neck", "hand",
                                  "bag", "ear", "head", "body", "hair"};
    for (const char* n : names)
        if (c == n) return true;
    return false;
}

std::vector<ItemLayer> ClothingPainter::layers(const std::string& c, int number, const Recipe& r) {
    if (c == "under") return under(r);
    if (c == "cloth") return top(r);
    if (c == "coat") return coat(r);
    if (c == "trouser") return bottoms(r);
    if (c == "dress") return DressPainter::layers(number, r);
    if (c == "sock") return sock(r);
    if (c == "shoe") return shoe(r);
    if (c == "hair") return hair(r);
    if (c == "neck" || c == "hand" || c == "bag" || c == "ear" || c == "head" || c == "body") return AccessoryPainter::layers(c, number, r);
    throw std::runtime_error("no clothing category " + c);
}

std::vector<Shape> ClothingPainter::bodice(cairo_t* cr, const Fabric& f, const std::string& neck, double hemY, double grow, double sleeveEnd,
                                           double sleeveFlare) {
    std::vector<Shape> parts;
    if (sleeveEnd > 0)
        for (int side : {-1, 1}) parts.push_back(GarmentShapes::sleeve(side, sleeveEnd, grow + 1.5, sleeveFlare));
    parts.push_back(GarmentShapes::top(neck, hemY, grow));
    if (neck == "strap" || neck == "halter")
        for (int side : {-1, 1}) {
            const double topX = neck == "halter" ? cx + side * 12 : cx + side * 34, topY = neck == "halter" ? 752 : 728;
            parts.push_back({{cx + side * 22, 676}, {cx + side * 28, 676}, {topX + side * 3, topY}, {topX - side * 1, topY}});
        }
    f.fillUnion(cr, parts);
    return parts;
}

void ClothingPainter::sailorCollar(cairo_t* cr, const Color& collar, const Color& stripe, const Color& scarf) {
    Fabric c;
    c.main = collar;
    // The square flap over the shoulders, its two fronts meeting in a V on the chest.
    for (int side : {-1, 1})
        S::fillShape(cr, c, {{cx + side * 14, 737}, {cx + side * 50, 726}, {cx + side * 56, 696}, {cx + side * 4, 664}}, 1.8);
    for (int side : {-1, 1}) {
        S::line(cr, stripe, 1.6, {{cx + side * 47, 725}, {cx + side * 52, 698}, {cx + side * 10, 671}});
        S::line(cr, stripe, 1.6, {{cx + side * 42, 723}, {cx + side * 47, 701}, {cx + side * 14, 679}});
    }
    Fabric knot;
    knot.main = scarf;
    for (int side : {-1, 1})  // the scarf's tails
        S::fillShape(cr, knot, {{cx, 672}, {cx + side * 12, 666}, {cx + side * 8, 628}, {cx + side * 2, 634}}, 1.5);
    S::fillShape(cr, knot, GarmentShapes::ellipse(cx, 670, 8, 6, 10), 1.5);
}

void ClothingPainter::shirtCollar(cairo_t* cr, const Fabric& f, double spread) {
    for (int side : {-1, 1})
        S::fillShape(cr, f.plain(), {{cx, 728}, {cx + side * 17, 742}, {cx + side * (24 + spread), 728}, {cx + side * (6 + spread * 0.5), 708}}, 1.6);
}

void ClothingPainter::pleats(cairo_t* cr, const Color& base, double waistY, double hemY, double flare, int count) {
    const double l = BodyShape::torsoEdge(-1, BodyShape::kHipY) - 5 - flare, r = BodyShape::torsoEdge(1, BodyShape::kHipY) + 5 + flare;
    for (int i = 1; i < count; ++i) {
        const double t = double(i) / count;
        const double top = BodyShape::torsoEdge(-1, waistY) + (BodyShape::torsoEdge(1, waistY) - BodyShape::torsoEdge(-1, waistY)) * t;
        const double bottom = l + (r - l) * t;
        S::line(cr, base.shade(-0.28).withAlpha(0.8), 1.4, {{top, waistY - 8}, {bottom, hemY - 6 * std::sin(t * M_PI) + 2}});
    }
}

void ClothingPainter::cuffs(cairo_t* cr, const Fabric& f, double t, double grow, double width) {
    // As wide as the sleeve it ends (bodice() widens sleeves by 1.5), never past it.
    for (int side : {-1, 1}) S::fillShape(cr, f, BodyShape::arm(side, std::max(0.0, t - width), t, grow + 1.5), 1.2);
}

void ClothingPainter::legwear(cairo_t* cr, const Fabric& f, const std::string& style) {
    static const std::map<std::string, double> tops = {{"ankle", 156}, {"frill", 160}, {"crew", 206}, {"slouch", 250},
                                                       {"knee", 322},  {"thigh", 420}, {"bows", 420}, {"stockings", 432}};
    if (style == "tights") {
        auto parts = GarmentShapes::trousers(572, BodyShape::kAnkleY - 4, 1, 0);
        for (int side : {-1, 1}) parts.push_back(BodyShape::foot(side, 1));
        f.fillUnion(cr, parts, 1.6);
        S::line(cr, f.main.shade(-0.2), 3, {{BodyShape::torsoEdge(-1, 572), 570}, {BodyShape::torsoEdge(1, 572), 570}});
        return;
    }
    const double topY = tops.count(style) ? tops.at(style) : 206;
    for (int side : {-1, 1}) {
        f.fillUnion(cr, GarmentShapes::legwear(side, topY, style == "slouch" ? 3.5 : 1.5), 1.8);
        const Shape rim = band(side, topY, style == "stockings" ? 16 : 8, style == "slouch" ? 4.5 : 2);
        if (style == "stockings") {
            Fabric lace = f;
            lace.main = f.accent;
            lace.pattern = "lace";
            lace.accent = f.accent.shade(-0.3);
            S::fillShape(cr, lace, rim, 1.2);
        } else if (style == "frill") {
            Fabric frill = f.plain();
            S::fillShape(cr, frill.withMain(f.accent), BodyShape::leg(side, BodyShape::legT(side, topY + 6), BodyShape::legT(side, topY - 6), 6, 3), 1.2);
        } else {
            S::fillShape(cr, f.plain().withMain(f.main.shade(-0.12)), rim, 1.2);
        }
        if (style == "slouch")  // the gathers down the leg
            for (double y = topY - 22; y > BodyShape::kAnkleY + 20; y -= 22) {
                const Pt c = BodyShape::legPoint(side, BodyShape::legT(side, y));
                S::curve(cr, f.main.shade(-0.25), 1.3, {{c.x - 16, y + 2}, {c.x, y - 4}, {c.x + 16, y + 2}});
            }
        if (style == "bows") {
            const Pt c = BodyShape::legPoint(side, BodyShape::legT(side, topY - 6));
            S::bow(cr, f.plain().withMain(f.accent), c.x + side * 12, topY - 6, 8);
        }
    }
}

void ClothingPainter::shoes(cairo_t* cr, const Fabric& f, const std::string& style) {
    const Fabric plain = f.plain();
    const Color sole = f.main.shade(-0.5);
    for (int side : {-1, 1}) {
        const Pt a = BodyShape::legPoint(side, 1);
        const auto footPts = BodyShape::foot(side, 0);
        const Pt toe = footPts[4];
        auto heel = [&](double length, double w) {  // seen past the outer side of the foot
            const double hx = a.x - side * 12;
            S::fillShape(cr, plain.withMain(sole), {{hx - 3, a.y - 18}, {hx + 3, a.y - 18}, {hx + w / 2, a.y - 18 - length}, {hx - w / 2, a.y - 18 - length}}, 1.2);
        };
        auto soleLine = [&](double thick) {
            S::curve(cr, sole, thick, {footPts[2], footPts[3], footPts[4], footPts[5], footPts[6]});
        };
        if (style == "pumps" || style == "strappy" || style == "gladiator") heel(style == "gladiator" ? 22 : 26, 4);
        if (style == "boots" || style == "longboots" || style == "snow") {
            const double topY = style == "longboots" ? 318 : style == "snow" ? 214 : 196;
            const double g = style == "snow" ? 6 : 3;
            auto parts = GarmentShapes::legwear(side, topY, g);
            plain.fillUnion(cr, parts, 2);
            if (style == "snow") {
                Fabric fur = plain.withMain(f.accent);
                S::fillShape(cr, fur, BodyShape::leg(side, BodyShape::legT(side, topY + 6), BodyShape::legT(side, topY - 14), 9, 2), 1.4);
                for (int k = 0; k < 3; ++k) S::dot(cr, f.accent, a.x - 8 + k * 8, topY - 4, 2.5);
                soleLine(6);
            } else {
                S::fillShape(cr, plain.withMain(f.accent), band(side, topY, 10, g + 1), 1.2);
                S::seam(cr, f.main.shade(-0.3), {{a.x + side * 6, topY - 14}, {a.x + side * 5, a.y}});
                heel(12, 10);
                soleLine(4);
            }
            continue;
        }
        const double cut = style == "pumps" ? a.y - 20 : style == "flats" ? a.y - 18 : style == "mary" || style == "marybow" ? a.y - 14
                           : style == "strappy" || style == "gladiator" || style == "sandals" ? a.y - 30 : a.y + 2;
        Shape vamp = footBelow(side, 2.5, cut);
        if (style == "pumps") vamp[4].y -= 5;  // a pointed toe
        S::fillShape(cr, plain, vamp, 2);
        if (style == "sneaker" || style == "platform" || style == "runner") {
            // Toe cap, laces on the tongue, the rubber sole.
            S::fillShape(cr, plain.withMain(Color::rgb(250, 250, 250)), {footPts[3], toe, footPts[5], {toe.x, toe.y + 12}}, 1.2);
            for (int k = 0; k < 3; ++k) {
                const double y = a.y - 6 - k * 6;
                S::line(cr, f.accent, 1.6, {{a.x - 6, y}, {a.x + 6 + (side > 0 ? 2 : 0), y - 3}});
                S::line(cr, f.accent, 1.6, {{a.x - 6, y - 3}, {a.x + 6 + (side > 0 ? 2 : 0), y}});
            }
            const double thick = style == "platform" ? 9 : style == "runner" ? 7 : 4;
            S::curve(cr, style == "runner" ? f.accent : Color::rgb(245, 245, 245), thick + 2, {footPts[2], footPts[3], footPts[4], footPts[5], footPts[6]});
            S::curve(cr, sole.withAlpha(0.6), 1, {{footPts[2].x, footPts[2].y - thick / 2}, {toe.x, toe.y - thick / 2 - 1}, {footPts[6].x, footPts[6].y - thick / 2}});
            if (style == "runner") S::curve(cr, f.accent, 2.4, {{a.x - 10, a.y - 24}, {a.x, a.y - 30}, {a.x + 10 + (side > 0 ? 4 : 0), a.y - 22}});
        } else if (style == "flats") {
            S::bow(cr, plain.withMain(f.accent), toe.x, toe.y + 16, 6);
            soleLine(2);
        } else if (style == "mary" || style == "marybow") {
            S::fillShape(cr, plain.withMain(f.accent), {{a.x - 11, a.y - 4}, {a.x + 11, a.y - 4}, {a.x + 11, a.y - 9}, {a.x - 11, a.y - 9}}, 1.2);
            S::dot(cr, Color::rgb(255, 230, 150), a.x + side * 8, a.y - 6.5, 2.2);
            if (style == "marybow") S::bow(cr, plain.withMain(f.accent), toe.x, toe.y + 14, 5);
            soleLine(3);
        } else if (style == "pumps") {
            S::curve(cr, f.main.shade(0.4).withAlpha(0.6), 2, {{a.x - 6, cut - 6}, {toe.x - 2, toe.y + 10}});
        } else {  // sandals, strappy and gladiator heels: straps over the bare foot
            const int straps = style == "gladiator" ? 3 : 1;
            for (int k = 0; k < straps; ++k) {
                const double y = a.y + 2 + k * 14;
                S::fillShape(cr, plain, band(side, y + 4, 5, 1.5), 1.2);
            }
            if (style == "sandals") {  // a T-strap down the instep and a flower at the toe
                S::fillShape(cr, plain, {{a.x - 2, a.y}, {a.x + 2, a.y}, {a.x + 2, cut}, {a.x - 2, cut}}, 1.1);
                S::dot(cr, f.accent, toe.x, cut - 4, 3);
                soleLine(3);
            } else {
                S::dot(cr, f.accent, a.x + side * 9, a.y + 6, 2);
            }
        }
    }
}

std::vector<ItemLayer> ClothingPainter::under(const Recipe& r) {
    const Fabric f = Fabric::fromRecipe(r);
    const std::string cut = r.text("cut", "set");
    BodyDraw draw = [f, cut](cairo_t* cr) {
        const Fabric trim = f.plain().withMain(f.accent);
        if (cut == "slip" || cut == "pajama") {
            // A tube slip to the hips, or a star-strewn sleep top over shorts.
            const double hem = cut == "slip" ? 476 : 560;
            Shape slip = GarmentShapes::top("strap", hem, -2);
            for (auto& p : slip) p.y = std::min(p.y, 656.0);
            f.fillUnion(cr, {slip});
            if (cut == "slip") {
                Fabric lace = trim;
                lace.pattern = "lace";
                lace.accent = f.main;
                S::fillShape(cr, lace, {{BodyShape::torsoEdge(-1, 488) + 3, 488}, {BodyShape::torsoEdge(1, 488) - 3, 488},
                                        {BodyShape::torsoEdge(1, 478) - 3, 478}, {BodyShape::torsoEdge(-1, 478) + 3, 478}}, 1);
            } else {
                f.fillUnion(cr, GarmentShapes::trousers(566, 458, -1.5, 0), 1.8);
                S::line(cr, trim.main, 3, {{BodyShape::torsoEdge(-1, 566) + 3, 562}, {BodyShape::torsoEdge(1, 566) - 3, 562}});
                S::buttons(cr, trim.main, cx, 640, 580, 3, 2.4);
            }
            S::bow(cr, trim, cx, 652, 6);
            return;
        }
        const std::string braShape = cut == "sport" || cut == "polka" ? "bandeau" : cut == "plunge" ? "plunge" : "cups";
        S::fillShape(cr, f, bra(braShape == "bandeau" ? 664 : 662, braShape), 1.8);
        if (cut == "sport") {
            S::line(cr, trim.main, 5, {{BodyShape::torsoEdge(-1, 622) + 5, 623}, {BodyShape::torsoEdge(1, 622) - 5, 623}});
            f.fillUnion(cr, GarmentShapes::trousers(540, 454, -1.5, 0), 1.8);
            S::line(cr, trim.main, 4, {{BodyShape::torsoEdge(-1, 540) + 4, 536}, {BodyShape::torsoEdge(1, 540) - 4, 536}});
            return;
        }
        const double topY = cut == "high" ? 560 : cut == "plunge" ? 520 : 530;
        S::fillShape(cr, f, briefs(topY, cut == "plunge" ? 16 : cut == "tie" ? 6 : 0), 1.8);
        if (cut == "lace" || cut == "plunge") {
            Fabric lace = trim;
            lace.pattern = "lace";
            lace.accent = f.main.shade(-0.2);
            S::fillShape(cr, lace, {{BodyShape::torsoEdge(-1, topY) + 4, topY}, {BodyShape::torsoEdge(1, topY) - 4, topY},
                                    {BodyShape::torsoEdge(1, topY - 8) - 4, topY - 8}, {BodyShape::torsoEdge(-1, topY - 8) + 4, topY - 8}}, 1);
            for (int side : {-1, 1})  // lace along the top of each cup
                S::curve(cr, trim.main, 2.4, {{BodyShape::torsoEdge(side, 654) - side * 7, 652}, {cx + side * 22, 660}, {cx + side * 10, 654}});
        }
        if (cut == "tie")
            for (int side : {-1, 1}) S::bow(cr, trim, BodyShape::torsoEdge(side, 500) - side * 8, 500, 6);
        if (cut == "high") S::buttons(cr, trim.main, cx, 548, 520, 2, 2.2);
        S::bow(cr, trim, cx, 626, 5);
    };
    std::vector<ItemLayer> out = {{"", 333, 408, draw}};
    if (r.text("back") == "yes") out.push_back({"_b", 333, 408, draw, false});
    return out;
}

std::vector<ItemLayer> ClothingPainter::top(const Recipe& r) {
    const Fabric f = Fabric::fromRecipe(r);
    const std::string cut = r.text("cut", "tee");
    BodyDraw draw = [f, cut](cairo_t* cr) {
        const Fabric trim = f.plain().withMain(f.accent);
        const Color dark = f.main.shade(-0.3);
        if (cut == "tee" || cut == "boxy" || cut == "oversized") {
            const double hem = cut == "boxy" ? 604 : cut == "oversized" ? 494 : 540;
            const double grow = cut == "oversized" ? 9 : cut == "boxy" ? 6 : 3;
            const double t = cut == "boxy" ? 0.15 : cut == "oversized" ? 0.46 : 0.24;
            auto parts = bodice(cr, f, "crew", hem, grow, t, cut == "oversized" ? 5 : 1);
            S::seam(cr, dark, {{BodyShape::torsoEdge(-1, hem + 6) - grow + 3, hem + 6}, {BodyShape::torsoEdge(1, hem + 6) + grow - 3, hem + 6}});
            cuffs(cr, cut == "boxy" ? trim : f.plain().withMain(f.main.shade(-0.06)), t, grow, cut == "boxy" ? 0.05 : 0.03);
            S::curve(cr, dark, 2.2, {{cx - 16, 738}, {cx, 726}, {cx + 16, 738}});
            if (cut == "boxy") {  // the heart print
                cairo_move_to(cr, cx, 650);
                cairo_curve_to(cr, cx - 26, 670, cx - 14, 694, cx, 680);
                cairo_curve_to(cr, cx + 14, 694, cx + 26, 670, cx, 650);
                cairo_set_source_rgba(cr, f.accent.r, f.accent.g, f.accent.b, 1);
                cairo_fill(cr);
            }
            if (cut == "oversized") S::seam(cr, dark, {{BodyShape::torsoEdge(1, 700) + 6, 712}, {BodyShape::torsoEdge(1, 690) + 10, 680}});
        } else if (cut == "blouse") {
            bodice(cr, f, "high", 546, 3, 0.95, 2);
            cuffs(cr, trim, 0.95, 3, 0.07);
            shirtCollar(cr, trim, 2);
            S::line(cr, dark.withAlpha(0.7), 1.4, {{cx, 728}, {cx, 548}});
            S::buttons(cr, trim.main.shade(-0.1), cx, 700, 560, 5, 2.6);
            S::bow(cr, trim.withMain(f.accent.shade(-0.05)), cx, 728, 11);
            S::folds(cr, f.main, {{{BodyShape::torsoEdge(1, 640) - 6, 640}, {BodyShape::torsoEdge(1, 560) - 10, 552}}});
        } else if (cut == "cami") {
            auto parts = bodice(cr, f, "strap", 546, 2, 0);
            S::clipTo(cr, parts);
            cairo_save(cr);
            for (double x = BodyShape::torsoEdge(-1, 676); x < BodyShape::torsoEdge(1, 676); x += 7) S::dot(cr, f.accent, x, 674 - 4 * std::sin((x - cx) / 40), 3);
            cairo_restore(cr);
            cairo_reset_clip(cr);
            S::bow(cr, trim, cx, 664, 6);
        } else if (cut == "turtleneck") {
            bodice(cr, f, "high", 520, 7, 0.95, 1);
            cuffs(cr, f.plain().withMain(f.main.shade(-0.08)), 0.95, 7, 0.08);
            for (double x = -40; x <= 40; x += 20) S::curve(cr, dark.withAlpha(0.45), 2.2, {{cx + x, 700}, {cx + x + 3, 650}, {cx + x - 2, 590}, {cx + x + 1, 536}});
            for (double x = BodyShape::torsoEdge(-1, 530) - 4; x < BodyShape::torsoEdge(1, 530) + 4; x += 5) S::line(cr, dark.withAlpha(0.4), 1, {{x, 534}, {x, 522}});
            S::fillShape(cr, f.plain().withMain(f.main.shade(-0.06)), {{cx - 15, 762}, {cx + 15, 762}, {cx + 17, 738}, {cx - 17, 738}}, 1.6);
        } else if (cut == "sailor") {
            bodice(cr, f, "v", 540, 3, 0.24, 2);
            cuffs(cr, f.plain().withMain(f.accent), 0.24, 3, 0.05);
            sailorCollar(cr, f.accent, Color::rgb(255, 255, 255), Color::rgb(224, 52, 74));
        } else if (cut == "shirt") {
            bodice(cr, f, "v", 520, 5, 0.5, 2);
            // The shirt tail, longer at the front; rolled sleeves; an open collar and the placket.
            S::fillShape(cr, f, {{BodyShape::torsoEdge(-1, 524) - 5, 524}, {BodyShape::torsoEdge(1, 524) + 5, 524},
                                 {BodyShape::torsoEdge(1, 510) + 4, 508}, {cx + 20, 486}, {cx - 20, 486}, {BodyShape::torsoEdge(-1, 510) - 4, 508}}, 2);
            cuffs(cr, f.plain().withMain(f.main.shade(0.1)), 0.5, 5, 0.07);
            shirtCollar(cr, f, 6);
            S::line(cr, dark, 1.4, {{cx + 4, 690}, {cx + 4, 490}});
            S::buttons(cr, Color::rgb(250, 250, 250), cx + 8, 670, 510, 5, 2.3);
            S::fillShape(cr, f.plain().withMain(f.main.shade(-0.05)), {{cx - 38, 672}, {cx - 14, 672}, {cx - 14, 648}, {cx - 38, 648}}, 1.4);
        } else if (cut == "hoodie") {
            Fabric hood = f.plain().withMain(f.main.shade(-0.1));
            S::fillShape(cr, hood, {{cx - 50, 726}, {cx - 44, 766}, {cx, 774}, {cx + 44, 766}, {cx + 50, 726}, {cx, 736}});
            bodice(cr, f, "crew", 508, 8, 0.95, 1);
            cuffs(cr, f.plain().withMain(f.main.shade(-0.1)), 0.95, 8, 0.07);
            S::fillShape(cr, f.plain().withMain(f.main.shade(-0.1)), {{BodyShape::torsoEdge(-1, 516) - 7, 518}, {BodyShape::torsoEdge(1, 516) + 7, 518},
                                                                    {BodyShape::torsoEdge(1, 504) + 7, 504}, {BodyShape::torsoEdge(-1, 504) - 7, 504}}, 1.6);
            S::fillShape(cr, f.plain().withMain(f.main.shade(0.06)), {{cx - 34, 580}, {cx + 34, 580}, {cx + 44, 528}, {cx - 44, 528}}, 1.8);
            for (int side : {-1, 1}) {
                S::line(cr, f.accent, 2, {{cx + side * 9, 730}, {cx + side * 11, 688}});
                S::dot(cr, f.accent, cx + side * 11, 686, 2.4);
            }
        } else if (cut == "crop") {
            bodice(cr, f, "square", 612, 2, 0.22, 9);
            cuffs(cr, trim, 0.22, 2, 0.04);
            for (double y = 640; y > 614; y -= 7) S::seam(cr, dark, {{BodyShape::torsoEdge(-1, y) + 6, y}, {BodyShape::torsoEdge(1, y) - 6, y}});
            S::bow(cr, trim, cx, 702, 6);
        } else if (cut == "chiffon") {
            bodice(cr, f, "wrap", 560, 2, 0.55, 16);
            S::fillShape(cr, f, GarmentShapes::skirt(566, 516, 18, 4), 1.8);  // the peplum
            S::curve(cr, dark, 1.6, {{cx - 16, 737}, {cx - 4, 700}, {cx + 6, 676}, {cx + 30, 640}});
            S::line(cr, f.accent.shade(-0.2), 3, {{BodyShape::torsoEdge(-1, 566) - 1, 566}, {BodyShape::torsoEdge(1, 566) + 1, 566}});
        } else if (cut == "french") {
            bodice(cr, f, "square", 548, 3, 0.5, 11);
            cuffs(cr, trim, 0.5, 3, 0.05);
            for (double y = 620; y > 556; y -= 9) S::seam(cr, dark.withAlpha(0.6), {{BodyShape::torsoEdge(-1, y) + 4, y}, {BodyShape::torsoEdge(1, y) - 4, y}});
            S::curve(cr, f.accent, 2.4, {{cx - 23, 706}, {cx, 704}, {cx + 23, 706}});
        } else {  // sweatshirt with a teddy face on the chest
            bodice(cr, f, "crew", 512, 8, 0.95, 1);
            cuffs(cr, f.plain().withMain(f.main.shade(-0.1)), 0.95, 8, 0.07);
            hemBand(cr, f.main.shade(-0.12), 512, 8, 8);
            Fabric bear;
            bear.main = f.main.shade(-0.25);
            for (int side : {-1, 1}) S::fillShape(cr, bear, GarmentShapes::ellipse(cx + side * 20, 672, 8, 8, 10), 1.4);
            S::fillShape(cr, bear, GarmentShapes::ellipse(cx, 648, 24, 21, 16), 1.6);
            S::fillShape(cr, bear.withMain(f.accent), GarmentShapes::ellipse(cx, 640, 10, 7, 12), 1.2);
            for (int side : {-1, 1}) S::dot(cr, Color::rgb(50, 35, 30), cx + side * 9, 654, 2.2);
            S::dot(cr, Color::rgb(50, 35, 30), cx, 643, 2);
        }
    };
    return {{"", 337, 456, draw}};
}

std::vector<ItemLayer> ClothingPainter::coat(const Recipe& r) {
    const Fabric f = Fabric::fromRecipe(r);
    const std::string cut = r.text("cut", "trench");
    const double hem = r.number("hem", 300);
    return {{"", 337, 456, [=](cairo_t* cr) {
                 std::vector<Shape> parts;
                 for (int side : {-1, 1}) parts.push_back(GarmentShapes::sleeve(side, 0.96, 8, 3));
                 parts.push_back(GarmentShapes::top("v", 560, 9));
                 parts.push_back(GarmentShapes::skirt(572, hem, cut == "wool" ? 48 : cut == "long" ? 12 : 30, 0));
                 f.fillUnion(cr, parts, 2.6);
                 for (int side : {-1, 1})  // lapels
                     if (cut != "long") S::fillShape(cr, f.plain().withMain(cut == "wool" ? f.accent : f.main.shade(-0.08)),
                                  {{cx + side * 4, 660}, {cx + side * 16, 738}, {cx + side * 40, 726}, {cx + side * 22, 690}}, 1.8);
                 cuffs(cr, f.plain().withMain(f.main.shade(-0.1)), 0.96, 6.5, 0.06);
                 if (cut == "long") {  // a straight coat to the calf: stand collar, zip and toggles
                     S::fillShape(cr, f.plain().withMain(f.main.shade(-0.08)), {{cx - 20, 766}, {cx + 20, 766}, {cx + 24, 738}, {cx - 24, 738}}, 1.8);
                     S::line(cr, f.accent, 2.2, {{cx + 2, 740}, {cx + 2, hem + 8}});
                     for (int k = 0; k < 4; ++k) S::line(cr, f.main.shade(-0.4), 3.5, {{cx - 10, 680.0 - k * 60}, {cx + 14, 680.0 - k * 60}});
                 } else if (cut == "trench") {
                     S::line(cr, f.accent, 7, {{BodyShape::torsoEdge(-1, 572) - 10, 572}, {BodyShape::torsoEdge(1, 572) + 10, 572}});
                     for (int side : {-1, 1}) S::buttons(cr, f.accent, cx + side * 16, 650, 470, 4, 3.4);
                 } else {
                     S::buttons(cr, f.main.shade(-0.4), cx + 4, 650, 420, 4, 4.5);
                 }
                 S::line(cr, f.main.shade(-0.35), 1.4, {{cx, 660}, {cx + 2, hem + 4}});
             }}};
}

std::vector<ItemLayer> ClothingPainter::bottoms(const Recipe& r) {
    const Fabric f = Fabric::fromRecipe(r);
    const std::string cut = r.text("cut", "jeans");
    const double hem = r.number("hem", 136), flare = r.number("flare", 0), waist = r.number("waist", 572);
    return {{"", 354, 409, [=](cairo_t* cr) {
                 const Color dark = f.main.shade(-0.3);
                 const Fabric trim = f.plain().withMain(f.accent);
                 const bool skirt = cut == "pleated" || cut == "aline" || cut == "tutu" || cut == "maxi" || cut == "tiered" || cut == "kilt" ||
                                    cut == "pencilskirt" || cut == "tulle";
                 if (skirt) {
                     if (cut == "tutu" || cut == "tulle") {
                         for (int k = 2; k >= 0; --k)
                             S::fillShape(cr, f.withMain(f.main.shade(-0.06 * k)), GarmentShapes::skirt(waist, hem + k * 10, flare - k * 6, 4), 1.6);
                         if (cut == "tulle")
                             for (int k = 0; k < 9; ++k) {
                                 S::star(cr, cx - 90 + k * 22, hem + 40 + (k % 3) * 40, 4);
                                 cairo_set_source_rgba(cr, f.accent.r, f.accent.g, f.accent.b, 0.95);
                                 cairo_fill(cr);
                             }
                     } else if (cut == "tiered") {
                         const double mid = (waist + hem) / 2;
                         S::fillShape(cr, f, GarmentShapes::skirt(waist, hem, flare, 3), 2);
                         S::fillShape(cr, f, GarmentShapes::skirt(mid + 80, mid, flare * 0.55, 3), 1.6);
                         S::fillShape(cr, f, GarmentShapes::skirt(waist, mid + 60, flare * 0.25, 3), 1.6);
                     } else {
                         const double wave = cut == "pencilskirt" ? 3 : 0, slant = cut == "kilt" ? 26 : 0;
                         const Shape s = GarmentShapes::skirt(waist, hem, flare, wave, slant);
                         S::fillShape(cr, f, s, 2.2);
                         if (cut == "pleated") pleats(cr, f.main, waist, hem, flare, 9);
                         if (cut == "maxi")
                             S::folds(cr, f.main, {{{cx - 30, 500}, {cx - 60, hem + 10}}, {{cx + 20, 500}, {cx + 50, hem + 10}}, {{cx - 4, 470}, {cx - 6, hem + 4}}});
                         if (cut == "aline") S::buttons(cr, f.accent.shade(-0.2), cx, waist - 14, hem + 30, 5, 2.6);
                         if (cut == "kilt") {  // the wrap's edge and its big pin
                             S::line(cr, dark, 2, {{cx + 30, waist - 6}, {cx + 40, hem - 20}});
                             S::line(cr, Color::rgb(220, 200, 120), 2.4, {{cx + 44, hem + 40}, {cx + 46, hem + 10}});
                             pleats(cr, f.main, waist, hem, flare, 6);
                         }
                         if (cut == "pencilskirt") S::line(cr, dark, 1.4, {{cx + 20, 380}, {cx + 22, hem + 2}});
                     }
                 } else {
                     const double grow = r.number("loose", 3);
                     auto parts = GarmentShapes::trousers(waist, hem, grow, flare);
                     f.fillUnion(cr, parts, 2.2);
                     S::line(cr, dark, 1.3, {{cx + 2, waist - 8}, {cx + 2, 470}});
                     if (cut == "jeans" || cut == "pencil") {
                         for (int side : {-1, 1}) {
                             S::seam(cr, f.accent, {{cx + side * 14, waist - 10}, {cx + side * 30, waist - 30}, {BodyShape::torsoEdge(side, waist - 36) - side * 2, waist - 38}});
                             const Pt knee = BodyShape::legPoint(side, 0.5);
                             S::seam(cr, f.accent.withAlpha(0.7), {{knee.x + side * 12, 440}, {knee.x + side * 11, hem + 6}});
                         }
                         S::seam(cr, f.accent, {{cx + 8, waist - 8}, {cx + 8, 490}, {cx + 2, 480}});
                         S::dot(cr, Color::rgb(230, 200, 120), cx + 2, waist - 8, 3);
                     }
                     if (cut == "hotpants" || cut == "capri")
                         for (int side : {-1, 1})
                             S::fillShape(cr, f.plain().withMain(f.main.shade(0.08)),
                                          BodyShape::leg(side, BodyShape::legT(side, hem + 10), BodyShape::legT(side, hem), grow + 2, flare), 1.4);
                     if (cut == "track")
                         for (int side : {-1, 1}) {
                             const double t = BodyShape::legT(side, hem);
                             const Pt a = BodyShape::legPoint(side, 0.02), b = BodyShape::legPoint(side, t);
                             const double ea = BodyShape::torsoEdge(side, 520);
                             S::line(cr, f.accent, 4, {{ea - side * 2, 540}, {a.x + side * 30, a.y - 10}, {b.x + side * 26, hem + 4}});
                         }
                     if (cut == "wide")
                         for (int side : {-1, 1}) {
                             const Pt k = BodyShape::legPoint(side, 0.5);
                             S::line(cr, dark.withAlpha(0.6), 1.4, {{k.x, 470}, {k.x + side * flare * 0.4, hem + 4}});
                         }
                 }
                 // The waistband, with a belt for the high-waisted cuts.
                 S::fillShape(cr, f.plain().withMain(f.main.shade(-0.08)),
                              {{BodyShape::torsoEdge(-1, waist) - 3, waist}, {BodyShape::torsoEdge(1, waist) + 3, waist},
                               {BodyShape::torsoEdge(1, waist - 9) + 3, waist - 9}, {BodyShape::torsoEdge(-1, waist - 9) - 3, waist - 9}}, 1.4);
                 if (cut == "wide") {
                     S::line(cr, f.accent, 5, {{BodyShape::torsoEdge(-1, waist - 4) - 2, waist - 4}, {BodyShape::torsoEdge(1, waist - 4) + 2, waist - 4}});
                     S::fillShape(cr, trim.withMain(Color::rgb(230, 200, 110)), {{cx - 7, waist + 1}, {cx + 7, waist + 1}, {cx + 7, waist - 9}, {cx - 7, waist - 9}}, 1.2);
                 }
                 if (cut == "track") S::bow(cr, trim, cx, waist - 6, 6);
                 if (r.text("detail") == "bow") S::bow(cr, trim, cx + 18, waist - 6, 8);
             }}};
}

std::vector<ItemLayer> ClothingPainter::sock(const Recipe& r) {
    const Fabric f = Fabric::fromRecipe(r);
    const std::string cut = r.text("cut", "crew");
    return {{"", 354, 409, [=](cairo_t* cr) { legwear(cr, f, cut); }}};
}

std::vector<ItemLayer> ClothingPainter::shoe(const Recipe& r) {
    const Fabric f = Fabric::fromRecipe(r);
    const std::string cut = r.text("cut", "sneaker");
    return {{"", 348, 268, [=](cairo_t* cr) { shoes(cr, f, cut); }}};
}

std::vector<ItemLayer> ClothingPainter::hair(const Recipe& r) {
    const Color main = r.color("main", "#6b4030"), accent = r.color("accent", "#ff6fa5");
    const std::string cut = r.text("cut", "long");
    BodyDraw back = [=](cairo_t* cr) { HairPainter::back(cr, cut, main, accent); };
    BodyDraw front = [=](cairo_t* cr) { HairPainter::front(cr, cut, main, accent); };
    return {{"_b", 308, 554, back}, {"_a", 326, 710, front}};
}

}  // namespace artgen
