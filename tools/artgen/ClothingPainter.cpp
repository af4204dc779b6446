#include "ClothingPainter.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "AccessoryPainter.h"
#include "DressPainter.h"
#include "HeroineHair.h"
#include "HeroinePainter.h"
#include "Sewing.h"

namespace artgen {

namespace {

constexpr double cx = BodyShape::kCentreX;
using S = Sewing;

// The lower rim of a garment part at height y, from side to side.
void hemBand(cairo_t* cr, const Color& c, double y, double grow, double width = 4) {
    S::line(cr, c, width,
            {{BodyShape::torsoEdge(-1, y) - grow + 2, y + width / 2},
             {BodyShape::torsoEdge(1, y) + grow - 2, y + width / 2}});
}

// Briefs: from the top line round the hips into the crotch; `cut` lifts the leg openings.
Shape briefs(double topY, double cut) { return GarmentShapes::briefs(topY, cut); }

Shape bra(double topY, const std::string& shape) {
    // Inside the torso and below every neckline, so that no top or bodice shows it.
    Shape s;
    for (int side : {-1, 1}) (void)side;
    const double l = BodyShape::torsoEdge(-1, 640) + 4, r = BodyShape::torsoEdge(1, 640) - 4;
    if (shape == "bandeau")
        return {{l, topY - 6}, {cx, topY - 2}, {r, topY - 6}, {r + 1, 620}, {cx, 618}, {l - 1, 620}};
    if (shape == "plunge")
        return {{l, topY - 8}, {cx - 16, topY}, {cx, 632}, {cx + 16, topY},
                {r, topY - 8}, {r + 1, 620},    {cx, 619}, {l - 1, 620}};
    // Two rounded cups over a band.
    return {{l, topY - 10},      {cx - 24, topY + 2}, {cx - 4, topY - 6}, {cx, 642}, {cx + 4, topY - 6},
            {cx + 24, topY + 2}, {r, topY - 10},      {r + 1, 620},       {cx, 618}, {l - 1, 620}};
}

}  // namespace

bool ClothingPainter::handles(const std::string& c) {
    static const char* names[] = {"under", "coat", "cloth", "trouser", "dress", "sock", "shoe",
                                  "neck",  "hand", "bag",   "ear",     "head",  "body", "hair"};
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
    if (c == "neck" || c == "hand" || c == "bag" || c == "ear" || c == "head" || c == "body")
        return AccessoryPainter::layers(c, number, r);
    throw std::runtime_error("no clothing category " + c);
}

void ClothingPainter::inseams(cairo_t* cr, const std::vector<Shape>& parts, const Color& line) {
    // parts: the two halves of GarmentShapes::trousers. Each keeps its own outline inside the
    // pair, the eased leg (the right) in front: the middle seam and the legs parting at the crotch.
    cairo_save(cr);
    S::clipTo(cr, parts);
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, -2000, -2000, 4000, 4000);
    BodyShape::smooth(cr, parts[1]);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    BodyShape::smooth(cr, parts[0]);
    Fabric::outlineOnly(cr, line, 1.6);
    // The shadow the front leg casts on the back one down the inseam, so that the legs read as
    // two even where they touch.
    // It fades in below the crotch rather than starting at a hard edge there.
    cairo_push_group(cr);
    for (const auto& [width, alpha] : {std::pair{18.0, 0.2}, std::pair{8.0, 0.28}}) {
        BodyShape::smooth(cr, parts[1]);
        cairo_set_source_rgba(cr, line.r, line.g, line.b, alpha);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    }
    cairo_pop_group_to_source(cr);
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, BodyShape::kCrotchY - 12, 0, BodyShape::kCrotchY - 60);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 1);
    cairo_mask(cr, fade);
    cairo_pattern_destroy(fade);
    cairo_restore(cr);
    BodyShape::smooth(cr, parts[1]);
    Fabric::outlineOnly(cr, line, 1.6);
    // The soft folds at the crotch, inside the legs however short they are.
    const double y = BodyShape::kCrotchY - 20;
    for (int side : {-1, 1})
        S::curve(cr, line.withAlpha(0.4), 1.2,
                 {{cx + 1 + side * 2, y + 2}, {cx + side * 9, y - 8}, {cx + side * 14, y - 18}});
    cairo_restore(cr);
}

std::vector<Shape> ClothingPainter::bodice(cairo_t* cr, const Fabric& f, const std::string& neck, double hemY,
                                           double grow, double sleeveEnd, double sleeveFlare) {
    std::vector<Shape> parts;
    if (sleeveEnd > 0)
        for (int side : {-1, 1}) parts.push_back(GarmentShapes::sleeve(side, sleeveEnd, grow + 1.5, sleeveFlare));
    parts.push_back(GarmentShapes::top(neck, hemY, grow));
    if (neck == "strap" || neck == "halter")
        for (const Shape& strap : straps(neck == "halter")) parts.push_back(strap);
    f.fillUnion(cr, parts);
    return parts;
}

// A strip from the edge a-b to the edge d-c, with points along its sides so that a smooth outline
// keeps them straight.
Shape strip(Pt a, Pt b, Pt c, Pt d) {
    auto at = [](Pt p, Pt q, double t) { return Pt{p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t}; };
    return {a, b, at(b, c, 0.33), at(b, c, 0.66), c, d, at(d, a, 0.33), at(d, a, 0.66)};
}

std::vector<Shape> ClothingPainter::straps(bool halter) {
    std::vector<Shape> out;
    for (int side : {-1, 1}) {
        if (halter) {  // up to a tie behind the neck
            out.push_back(
                strip({cx + side * 22, 676}, {cx + side * 28, 676}, {cx + side * 15, 752}, {cx + side * 11, 752}));
            continue;
        }
        // Up and out over the slope of the shoulder towards its point: the top follows the line of
        // her shoulder, where the strap goes over it.
        auto lineY = [side](double dx) {
            double y = 760;
            while (y > 700 && side * (BodyShape::torsoEdge(side, y) - cx) < dx) y -= 0.25;
            return y;
        };
        const Pt a{cx + side * 23, 676}, b{cx + side * 30, 676}, c{cx + side * 47, lineY(47) + 0.5},
            d{cx + side * 40.5, lineY(40.5) + 0.5};
        out.push_back(strip(a, b, c, d));
    }
    return out;
}

void ClothingPainter::sailorCollar(cairo_t* cr, const Color& collar, const Color& stripe, const Color& scarf) {
    Fabric c;
    c.main = collar;
    // The square flap over the shoulders, its two fronts meeting in a V on the chest.
    for (int side : {-1, 1})
        S::fillShape(cr, c, {{cx + side * 17, 747}, {cx + side * 50, 734}, {cx + side * 56, 698}, {cx + side * 4, 664}},
                     1.8);
    for (int side : {-1, 1}) {
        S::line(cr, stripe, 1.6, {{cx + side * 47, 732}, {cx + side * 52, 700}, {cx + side * 10, 671}});
        S::line(cr, stripe, 1.6, {{cx + side * 42, 731}, {cx + side * 47, 703}, {cx + side * 14, 679}});
    }
    Fabric knot;
    knot.main = scarf;
    for (int side : {-1, 1})  // the scarf's tails
        S::fillShape(cr, knot, {{cx, 672}, {cx + side * 12, 666}, {cx + side * 8, 628}, {cx + side * 2, 634}}, 1.5);
    S::fillShape(cr, knot, GarmentShapes::ellipse(cx, 670, 8, 6, 10), 1.5);
}

void ClothingPainter::shirtCollar(cairo_t* cr, const Fabric& f, double spread) {
    for (int side : {-1, 1})
        S::fillShape(
            cr, f.plain(),
            {{cx, 734}, {cx + side * 18, 749}, {cx + side * (26 + spread), 735}, {cx + side * (7 + spread * 0.5), 712}},
            1.6);
}

void ClothingPainter::pleats(cairo_t* cr, const Color& base, double waistY, double hemY, double flare, int count) {
    const double l = BodyShape::torsoEdge(-1, BodyShape::kHipY) - 5 - flare,
                 r = BodyShape::torsoEdge(1, BodyShape::kHipY) + 5 + flare;
    for (int i = 1; i < count; ++i) {
        const double t = double(i) / count;
        const double top =
            BodyShape::torsoEdge(-1, waistY) + (BodyShape::torsoEdge(1, waistY) - BodyShape::torsoEdge(-1, waistY)) * t;
        const double bottom = l + (r - l) * t;
        S::line(cr, base.shade(-0.28).withAlpha(0.8), 1.4,
                {{top, waistY - 8}, {bottom, hemY - 6 * std::sin(t * M_PI) + 2}});
    }
}

void ClothingPainter::cuffs(cairo_t* cr, const Fabric& f, double t, double grow, double width, double flare) {
    // Cut to the sleeve that bodice() draws (sleeves there are 1.5 wider), following its outline.
    for (int side : {-1, 1}) {
        const Shape sleeve = GarmentShapes::sleeve(side, t, grow + 1.5, flare);
        S::trim(cr, f, {sleeve}, BodyShape::limbBand(true, side, t - width, t + 0.06, 60));
        // Where the sleeve lies over the bodice, the seam under the arm shows where the cuff ends.
        cairo_save(cr);
        S::clipTo(cr, {BodyShape::torso(740, 380, 0)});
        S::clipTo(cr, {BodyShape::limbBand(true, side, std::max(0.0, t - width - 0.1), t + 0.06, 60)});
        BodyShape::smooth(cr, sleeve);
        Fabric::outlineOnly(cr, Color::rgb(40, 20, 30, 0.35), 1.4);
        cairo_restore(cr);
    }
}

void ClothingPainter::legwear(cairo_t* cr, const Fabric& f, const std::string& style) {
    static const std::map<std::string, double> tops = {{"ankle", 130},  {"frill", 134},    {"crew", 178},
                                                       {"slouch", 228}, {"knee", 262},     {"thigh", 404},
                                                       {"bows", 404},   {"stockings", 418}};
    if (style == "tights") {
        auto parts = GarmentShapes::trousers(572, BodyShape::kAnkleY - 4, 1, 0);
        for (int side : {-1, 1}) parts.push_back(BodyShape::foot(side, 1));
        f.fillUnion(cr, parts, 1.6);
        S::trim(cr, f.plain().withMain(f.main.shade(-0.2)), parts, {{0, 574}, {660, 574}, {660, 566}, {0, 566}});
        return;
    }
    const double topY = tops.count(style) ? tops.at(style) : 178;
    for (int side : {-1, 1}) {
        const double grow = style == "slouch" ? 3.5 : 1.5;
        const auto parts = GarmentShapes::legwear(side, topY, grow);
        f.fillUnion(cr, parts, 1.8);
        const double t0 = BodyShape::legT(side, topY) - 0.01;
        const double rimT = BodyShape::legT(side, topY - (style == "stockings" ? 16 : 9));
        const Shape rim = BodyShape::limbBand(false, side, t0, rimT, 40);
        if (style == "stockings") {
            Fabric lace = f;
            lace.main = f.accent;
            lace.pattern = "lace";
            lace.accent = f.accent.shade(-0.3);
            S::trim(cr, lace, parts, rim);
        } else if (style == "frill") {
            Fabric frill = f.plain();
            S::fillShape(cr, frill.withMain(f.accent),
                         BodyShape::leg(side, BodyShape::legT(side, topY + 5), BodyShape::legT(side, topY - 6), 5, 3),
                         1.2);
        } else {
            S::trim(cr, f.plain().withMain(f.main.shade(-0.12)), parts, rim);
        }
        if (style == "slouch")  // the gathers down the leg
            for (double y = topY - 22; y > BodyShape::kAnkleY + 24; y -= 22) {
                const Pt c = BodyShape::legPoint(side, BodyShape::legT(side, y));
                S::curve(cr, f.main.shade(-0.25), 1.3, {{c.x - 14, y + 2}, {c.x, y - 4}, {c.x + 14, y + 2}});
            }
        if (style == "bows") {
            const Pt c = BodyShape::legPoint(side, BodyShape::legT(side, topY - 6));
            S::bow(cr, f.plain().withMain(f.accent), c.x + side * 12, topY - 6, 8);
        }
    }
}

namespace {

using Foot = BodyShape::Foot;

Pt mixPt(const Pt& a, const Pt& b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
Pt outBy(const Foot& f, const Pt& p, double dx, double dy) { return {p.x + f.out * dx, p.y + dy}; }

// A point along the top of the foot, from the toes (0) over the instep (0.5) to the ankle (1);
// along its back, from the heel (0) to the ankle (1).
Pt topOf(const Foot& f, double t) {
    return t <= 0.5 ? mixPt(f.toeTop, f.instep, t * 2) : mixPt(f.instep, f.ankleOut, t * 2 - 1);
}
Pt backOf(const Foot& f, double t) {
    return t <= 0.5 ? mixPt(f.heelBack, f.achilles, t * 2) : mixPt(f.achilles, f.ankleIn, t * 2 - 1);
}

// The shoe's upper, `g` over the foot: from the vamp (at `vamp` along the top) round the toe,
// under the sole and round the heel up to the collar (at `collar` up the back), then along the
// opening, which dips `dip` towards the sole between them.
Shape upper(const Foot& f, double g, double vamp, double collar, double dip, double point = 0) {
    const Pt front = topOf(f, vamp), back = backOf(f, collar);
    Shape s = {outBy(f, front, g, 0),
               outBy(f, f.toeTop, g, g * 0.6),
               outBy(f, f.toeTip, g * 1.3 + point, -point * 0.3),
               outBy(f, f.toeSole, g, -g),
               {f.ball.x, f.ball.y - g},
               {f.arch.x, f.arch.y - g * 0.8},
               outBy(f, f.heelSole, -g * 0.6, -g),
               outBy(f, f.heelBack, -g, 0),
               outBy(f, back, -g, 0)};
    const Pt mid = mixPt(back, front, 0.5);
    s.push_back({mid.x, mid.y - dip});
    return s;
}

// The heel under the foot's heel down to the floor: `top` wide under the foot, `bottom` at the floor.
Shape heelPost(const Foot& f, double top, double bottom, double lean = 1.5) {
    const Pt at = mixPt(f.heelSole, f.heelBack, 0.3);
    const double y0 = f.heelSole.y + 1.5, x1 = at.x + f.out * lean;
    return {{at.x - top / 2, y0}, {at.x + top / 2, y0}, {x1 + bottom / 2, f.ground}, {x1 - bottom / 2, f.ground}};
}

// The sole's edge along the bottom of the shoe.
void soleEdge(cairo_t* cr, const Foot& f, const Color& c, double width, double g) {
    S::curve(cr, c, width,
             {outBy(f, f.toeTip, g, -1),
              outBy(f, f.toeSole, g * 0.5, -g),
              {f.ball.x, f.ball.y - g},
              {f.arch.x, f.arch.y - g * 0.8},
              outBy(f, f.heelSole, -g * 0.5, -g)});
}

// A strap over the foot from one side of it to the other at `t` along the top of the foot,
// bending down over the instep, `w` wide.
void strapAcross(cairo_t* cr, const Fabric& fab, const Foot& f, double t, double w, double g, double back = -1) {
    const Pt top = topOf(f, t), inner = mixPt(backOf(f, back >= 0 ? back : 0.2 + t * 0.6), f.arch, 0.35 - t * 0.25);
    const Pt mid = mixPt(top, inner, 0.5);
    const Shape band = {outBy(f, top, g + 1, w / 2),     {mid.x, mid.y - 2 + w / 2}, outBy(f, inner, -g - 1, w / 2),
                        outBy(f, inner, -g - 1, -w / 2), {mid.x, mid.y - 2 - w / 2}, outBy(f, top, g + 1, -w / 2)};
    S::fillShape(cr, fab, band, 1.1);
}

// The strap round the ankle, over the ankle bone.
void ankleStrap(cairo_t* cr, const Fabric& fab, const Foot& f, double w, double g) {
    const Pt o = f.ankleOut, i = f.ankleIn;
    const Shape band = {{o.x + f.out * (g + 1.5), o.y + w / 2 - 3},     {(o.x + i.x) / 2, (o.y + i.y) / 2 - 5 + w / 2},
                        {i.x - f.out * (g + 1.5), i.y + w / 2 - 3},     {i.x - f.out * (g + 1.5), i.y - w / 2 - 3},
                        {(o.x + i.x) / 2, (o.y + i.y) / 2 - 5 - w / 2}, {o.x + f.out * (g + 1.5), o.y - w / 2 - 3}};
    S::fillShape(cr, fab, band, 1.1);
}

}  // namespace

void ClothingPainter::shoes(cairo_t* cr, const Fabric& f, const std::string& style) {
    const Fabric plain = f.plain();
    const Color dark = f.main.shade(-0.45);
    const Fabric soleFabric = plain.withMain(f.main.shade(-0.35));
    for (int side : {-1, 1}) {
        const Foot ft = BodyShape::footAt(side);
        const Pt a = BodyShape::legPoint(side, 1);
        if (style == "boots" || style == "longboots" || style == "snow") {
            const double topY = style == "longboots" ? 292 : style == "snow" ? 188 : 158;
            const double g = style == "snow" ? 6 : 2.5;
            S::fillShape(cr, soleFabric, heelPost(ft, 12, 10, 0.5), 1.4);
            std::vector<Shape> parts = {BodyShape::leg(side, BodyShape::legT(side, topY), 1, g),
                                        upper(ft, g, 1.1, 1.1, -4)};
            plain.fillUnion(cr, parts, 2);
            if (style == "snow") {
                Fabric fur = plain.withMain(f.accent);
                S::fillShape(
                    cr, fur,
                    BodyShape::leg(side, BodyShape::legT(side, topY + 6), BodyShape::legT(side, topY - 14), 9, 2), 1.4);
                for (int k = 0; k < 3; ++k) S::dot(cr, f.accent, a.x - 8 + k * 8, topY - 4, 2.5);
                soleEdge(cr, ft, Color::rgb(250, 246, 240), 5, g);
            } else {
                S::trim(cr, plain.withMain(f.accent), parts,
                        BodyShape::limbBand(false, side, BodyShape::legT(side, topY) - 0.01,
                                            BodyShape::legT(side, topY - 10), 40));
                S::seam(cr, f.main.shade(-0.3),
                        {{a.x + side * 5, topY - 14}, {a.x + side * 5, a.y - 4}, outBy(ft, ft.instep, -1, -4)});
                soleEdge(cr, ft, dark, 3, g);
            }
            continue;
        }
        const bool heels = style == "pumps" || style == "strappy" || style == "gladiator";
        if (heels)
            S::fillShape(cr, soleFabric, heelPost(ft, style == "gladiator" ? 6 : 5, style == "gladiator" ? 4 : 2.2),
                         1.2);
        if (style == "sneaker" || style == "platform" || style == "runner") {
            // A laced upper to the ankle on a rubber sole that makes up the lift of her heel.
            const double thick = style == "platform" ? 8 : 4.5;
            const Color rubber = style == "runner" ? f.accent : Color::rgb(238, 238, 243);
            const Color line = style == "runner" ? Color::rgb(255, 255, 255) : f.accent;
            // The tongue standing up out of the opening, then the upper below the ankle bone.
            S::fillShape(cr, plain.withMain(f.main.shade(-0.06)),
                         {outBy(ft, topOf(ft, 0.7), 2, 0), outBy(ft, topOf(ft, 0.95), 1.5, 0),
                          outBy(ft, topOf(ft, 0.95), -6, -1), outBy(ft, topOf(ft, 0.7), -6, -2)},
                         1.2);
            S::fillShape(cr, plain, upper(ft, 2.5, 0.8, 0.62, 2), 2);
            const Shape sole = {
                outBy(ft, ft.toeTip, 3.5, -1),   outBy(ft, ft.toeSole, 2.5, -thick),
                {ft.ball.x, ft.ground - thick},  outBy(ft, ft.heelBack, -3.5, ft.ground - thick - ft.heelBack.y),
                outBy(ft, ft.heelBack, -3.5, 3), outBy(ft, ft.heelSole, -1, 4),
                {ft.arch.x, ft.arch.y + 2.5},    {ft.ball.x, ft.ball.y + 4},
                outBy(ft, ft.toeSole, 1, 4.5)};
            S::fillShape(cr, plain.withMain(rubber), sole, 1.6);
            S::curve(cr, line, 1.8,
                     {outBy(ft, ft.toeSole, 1.5, 2.5),
                      {ft.ball.x, ft.ball.y + 2},
                      {ft.arch.x, ft.arch.y + 0.5},
                      outBy(ft, ft.heelSole, -1, 2),
                      outBy(ft, ft.heelBack, -3, 1)});
            // The toe cap's seam, the tongue and its laces, a tab at the heel.
            S::curve(cr, f.main.shade(-0.3), 1.2,
                     {outBy(ft, ft.toeSole, -1, 5), mixPt(ft.toeTop, ft.instep, 0.25), outBy(ft, ft.toeTop, 1, -1)});
            for (int k = 0; k < 3; ++k) {
                const Pt p = topOf(ft, 0.42 + k * 0.14), q = mixPt(p, ft.heelSole, 0.22);
                S::line(cr, line, 1.8, {outBy(ft, p, 0, 2.2), {q.x, q.y - 2.2}});
                S::line(cr, line, 1.8, {outBy(ft, p, 0, -2.2), {q.x, q.y + 2.2}});
            }
            S::fillShape(cr, plain.withMain(line),
                         {outBy(ft, backOf(ft, 0.64), -2.5, 1), outBy(ft, backOf(ft, 0.3), -3.5, 0),
                          outBy(ft, backOf(ft, 0.3), 1.5, 0), outBy(ft, backOf(ft, 0.64), 2, 1)},
                         1);
            if (style == "runner")
                S::curve(cr, Color::rgb(255, 255, 255), 2.2,
                         {mixPt(ft.toeSole, ft.ball, 0.2), mixPt(ft.ball, ft.instep, 0.5),
                          outBy(ft, backOf(ft, 0.45), 1, 0)});
            continue;
        }
        if (style == "strappy" || style == "gladiator" || style == "sandals") {
            // Straps over the bare foot on a thin sole.
            if (style == "sandals") {  // a flat leather sole with a low heel
                S::fillShape(cr, plain.withMain(f.main.shade(-0.22)), heelPost(ft, 10, 9, 0.5), 1.2);
                soleEdge(cr, ft, f.main.shade(-0.4), 4.4, 1.5);
                soleEdge(cr, ft, f.main.shade(-0.12), 2.6, 1.5);
            } else {
                soleEdge(cr, ft, f.main.shade(-0.3), 2.4, 1.5);
            }
            strapAcross(cr, plain, ft, 0.22, 5, 1.5);
            if (style == "gladiator") {
                for (int k = 1; k < 4; ++k) {
                    const double y = a.y + k * 14;
                    S::trim(cr, plain, {BodyShape::leg(side, 0.8, 1, 1.5)},
                            BodyShape::limbBand(false, side, BodyShape::legT(side, y + 2.5),
                                                BodyShape::legT(side, y - 2.5), 30));
                }
                S::line(cr, plain.main.shade(-0.2), 2, {{a.x, a.y + 44}, {a.x, a.y - 2}, topOf(ft, 0.6)});
            }
            if (style == "sandals") {  // a T-strap down the instep and a flower where it meets the toe strap
                S::line(cr, dark, 4.2, {topOf(ft, 0.95), topOf(ft, 0.3)});
                S::line(cr, plain.main, 2.6, {topOf(ft, 0.95), topOf(ft, 0.3)});
                S::dot(cr, f.accent, topOf(ft, 0.26).x, topOf(ft, 0.26).y - 1, 3);
            }
            ankleStrap(cr, plain, ft, 4.5, 1.5);
            if (style == "strappy") S::dot(cr, f.accent, ft.ankleOut.x + ft.out * 2, ft.ankleOut.y - 4, 2);
            continue;
        }
        // Closed shoes: pumps, ballet flats, Mary Janes.
        const double vamp = style == "pumps" ? 0.2 : style == "flats" ? 0.24 : 0.3;
        const double collar = style == "pumps" ? 0.14 : 0.2;
        if (!heels) S::fillShape(cr, soleFabric, heelPost(ft, 9, 8, 0.5), 1.2);  // a little block heel
        S::fillShape(cr, plain, upper(ft, 2.2, vamp, collar, 6, style == "pumps" ? 5 : 0), 2);
        soleEdge(cr, ft, dark, 2, 2.2);
        // The lining inside the opening.
        S::curve(cr, f.main.shade(-0.3), 1.6,
                 {backOf(ft, collar), mixPt(mixPt(backOf(ft, collar), topOf(ft, vamp), 0.5), ft.arch, 0.12),
                  topOf(ft, vamp)});
        if (style == "pumps") {
            S::curve(cr, f.main.shade(0.45).withAlpha(0.7), 2,
                     {outBy(ft, mixPt(ft.toeTop, ft.instep, 0.3), -2, -3), outBy(ft, ft.toeTip, -4, 2)});
        } else if (style == "flats") {
            S::bow(cr, plain.withMain(f.accent), topOf(ft, vamp - 0.06).x, topOf(ft, vamp - 0.06).y - 3, 5);
        } else {  // Mary Janes: the strap over the instep, buttoned on the outside
            // Lying on the foot from the opening's back to the instep, not floating above it.
            strapAcross(cr, plain.withMain(f.accent), ft, 0.42, 4.5, 2.2, collar + 0.06);
            S::dot(cr, Color::rgb(255, 230, 150), outBy(ft, topOf(ft, 0.42), 1, 0).x, topOf(ft, 0.42).y, 2.1);
            if (style == "marybow") S::bow(cr, plain.withMain(f.accent), topOf(ft, 0.3).x, topOf(ft, 0.3).y - 3, 5);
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
                S::fillShape(cr, lace,
                             {{BodyShape::torsoEdge(-1, 488) + 3, 488},
                              {BodyShape::torsoEdge(1, 488) - 3, 488},
                              {BodyShape::torsoEdge(1, 478) - 3, 478},
                              {BodyShape::torsoEdge(-1, 478) + 3, 478}},
                             1);
            } else {
                f.fillUnion(cr, GarmentShapes::trousers(566, 458, -1.5, 0), 1.8);
                S::line(cr, trim.main, 3,
                        {{BodyShape::torsoEdge(-1, 566) + 3, 562}, {BodyShape::torsoEdge(1, 566) - 3, 562}});
                S::buttons(cr, trim.main, cx, 640, 580, 3, 2.4);
            }
            S::bow(cr, trim, cx, 652, 6);
            return;
        }
        const std::string braShape = cut == "sport" || cut == "polka" ? "bandeau" : cut == "plunge" ? "plunge" : "cups";
        S::fillShape(cr, f, bra(braShape == "bandeau" ? 664 : 662, braShape), 1.8);
        if (cut == "sport") {
            S::line(cr, trim.main, 5,
                    {{BodyShape::torsoEdge(-1, 622) + 5, 623}, {BodyShape::torsoEdge(1, 622) - 5, 623}});
            f.fillUnion(cr, GarmentShapes::trousers(540, 454, -1.5, 0), 1.8);
            S::line(cr, trim.main, 4,
                    {{BodyShape::torsoEdge(-1, 540) + 4, 536}, {BodyShape::torsoEdge(1, 540) - 4, 536}});
            return;
        }
        const double topY = cut == "high" ? 560 : cut == "plunge" ? 520 : 530;
        S::fillShape(cr, f, briefs(topY, cut == "plunge" ? 16 : cut == "tie" ? 6 : 0), 1.8);
        if (cut == "lace" || cut == "plunge") {
            Fabric lace = trim;
            lace.pattern = "lace";
            lace.accent = f.main.shade(-0.2);
            S::fillShape(cr, lace,
                         {{BodyShape::torsoEdge(-1, topY) + 4, topY},
                          {BodyShape::torsoEdge(1, topY) - 4, topY},
                          {BodyShape::torsoEdge(1, topY - 8) - 4, topY - 8},
                          {BodyShape::torsoEdge(-1, topY - 8) + 4, topY - 8}},
                         1);
            for (int side : {-1, 1})  // lace along the top of each cup
                S::curve(
                    cr, trim.main, 2.4,
                    {{BodyShape::torsoEdge(side, 654) - side * 7, 652}, {cx + side * 22, 660}, {cx + side * 10, 654}});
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
            S::seam(cr, dark,
                    {{BodyShape::torsoEdge(-1, hem + 6) - grow + 3, hem + 6},
                     {BodyShape::torsoEdge(1, hem + 6) + grow - 3, hem + 6}});
            cuffs(cr, cut == "boxy" ? trim : f.plain().withMain(f.main.shade(-0.06)), t, grow,
                  cut == "boxy" ? 0.05 : 0.03, cut == "oversized" ? 5 : 1);
            S::curve(cr, dark, 2.2, {{cx - 19, 748}, {cx, 736}, {cx + 19, 748}});
            if (cut == "boxy") {  // the heart print
                cairo_move_to(cr, cx, 650);
                cairo_curve_to(cr, cx - 26, 670, cx - 14, 694, cx, 680);
                cairo_curve_to(cr, cx + 14, 694, cx + 26, 670, cx, 650);
                cairo_set_source_rgba(cr, f.accent.r, f.accent.g, f.accent.b, 1);
                cairo_fill(cr);
            }
            if (cut == "oversized")
                S::seam(cr, dark, {{BodyShape::torsoEdge(1, 700) + 6, 712}, {BodyShape::torsoEdge(1, 690) + 10, 680}});
        } else if (cut == "blouse") {
            bodice(cr, f, "high", 546, 3, 0.95, 2);
            cuffs(cr, trim, 0.95, 3, 0.07, 2);
            shirtCollar(cr, trim, 2);
            S::line(cr, dark.withAlpha(0.7), 1.4, {{cx, 728}, {cx, 548}});
            S::buttons(cr, trim.main.shade(-0.1), cx, 700, 560, 5, 2.6);
            S::bow(cr, trim.withMain(f.accent.shade(-0.05)), cx, 728, 11);
            S::folds(cr, f.main, {{{BodyShape::torsoEdge(1, 640) - 6, 640}, {BodyShape::torsoEdge(1, 560) - 10, 552}}});
        } else if (cut == "cami") {
            auto parts = bodice(cr, f, "strap", 546, 2, 0);
            S::clipTo(cr, parts);
            cairo_save(cr);
            for (double x = BodyShape::torsoEdge(-1, 676); x < BodyShape::torsoEdge(1, 676); x += 7)
                S::dot(cr, f.accent, x, 674 - 4 * std::sin((x - cx) / 40), 3);
            cairo_restore(cr);
            cairo_reset_clip(cr);
            S::bow(cr, trim, cx, 664, 6);
        } else if (cut == "turtleneck") {
            bodice(cr, f, "high", 520, 7, 0.95, 1);
            cuffs(cr, f.plain().withMain(f.main.shade(-0.08)), 0.95, 7, 0.08, 1);
            for (double x = -40; x <= 40; x += 20)
                S::curve(cr, dark.withAlpha(0.45), 2.2,
                         {{cx + x, 700}, {cx + x + 3, 650}, {cx + x - 2, 590}, {cx + x + 1, 536}});
            for (double x = BodyShape::torsoEdge(-1, 530) - 4; x < BodyShape::torsoEdge(1, 530) + 4; x += 5)
                S::line(cr, dark.withAlpha(0.4), 1, {{x, 534}, {x, 522}});
            S::fillShape(cr, f.plain().withMain(f.main.shade(-0.06)),
                         {{cx - 15, 762}, {cx + 15, 762}, {cx + 17, 738}, {cx - 17, 738}}, 1.6);
        } else if (cut == "sailor") {
            bodice(cr, f, "v", 540, 3, 0.24, 2);
            cuffs(cr, f.plain().withMain(f.accent), 0.24, 3, 0.05, 2);
            sailorCollar(cr, f.accent, Color::rgb(255, 255, 255), Color::rgb(224, 52, 74));
        } else if (cut == "shirt") {
            bodice(cr, f, "v", 520, 5, 0.5, 2);
            // The shirt tail, longer at the front; rolled sleeves; an open collar and the placket.
            S::fillShape(cr, f,
                         {{BodyShape::torsoEdge(-1, 524) - 5, 524},
                          {BodyShape::torsoEdge(1, 524) + 5, 524},
                          {BodyShape::torsoEdge(1, 510) + 4, 508},
                          {cx + 20, 486},
                          {cx - 20, 486},
                          {BodyShape::torsoEdge(-1, 510) - 4, 508}},
                         2);
            cuffs(cr, f.plain().withMain(f.main.shade(0.1)), 0.5, 5, 0.07, 2);
            shirtCollar(cr, f, 6);
            S::line(cr, dark, 1.4, {{cx + 4, 690}, {cx + 4, 490}});
            S::buttons(cr, Color::rgb(250, 250, 250), cx + 8, 670, 510, 5, 2.3);
            S::fillShape(cr, f.plain().withMain(f.main.shade(-0.05)),
                         {{cx - 38, 672}, {cx - 14, 672}, {cx - 14, 648}, {cx - 38, 648}}, 1.4);
        } else if (cut == "hoodie") {
            // The hood lies back on her shoulders, behind her neck: its rim rises either side of the
            // neck, which stays in front of it.
            Fabric hood = f.plain().withMain(f.main.shade(-0.1));
            S::fillShape(cr, hood,
                         {{cx - 54, 722},
                          {cx - 44, 752},
                          {cx - 24, 764},
                          {cx, 760},
                          {cx + 24, 764},
                          {cx + 44, 752},
                          {cx + 54, 722},
                          {cx, 732}});
            S::curve(cr, f.main.shade(-0.35), 1.4, {{cx - 44, 740}, {cx - 30, 752}, {cx - 18, 754}});
            S::curve(cr, f.main.shade(-0.35), 1.4, {{cx + 44, 740}, {cx + 30, 752}, {cx + 18, 754}});
            cairo_save(cr);
            cairo_rectangle(cr, 0, 700, 660, 60);  // below her jaw
            cairo_clip(cr);
            HeroinePainter::skinUnion(cr,
                                      {{{cx + 13.5, 778},
                                        {cx + 13, 756},
                                        {cx + 15, 744},
                                        {cx + 19, 736},
                                        {cx - 19, 736},
                                        {cx - 15, 744},
                                        {cx - 13, 756},
                                        {cx - 13.5, 778}}},
                                      HeroinePainter::skin(), HeroinePainter::skinLine(), 1.6);
            cairo_restore(cr);
            bodice(cr, f, "crew", 508, 8, 0.95, 1);
            cuffs(cr, f.plain().withMain(f.main.shade(-0.1)), 0.95, 8, 0.07, 1);
            S::fillShape(cr, f.plain().withMain(f.main.shade(-0.1)),
                         {{BodyShape::torsoEdge(-1, 516) - 7, 518},
                          {BodyShape::torsoEdge(1, 516) + 7, 518},
                          {BodyShape::torsoEdge(1, 504) + 7, 504},
                          {BodyShape::torsoEdge(-1, 504) - 7, 504}},
                         1.6);
            S::fillShape(cr, f.plain().withMain(f.main.shade(0.06)),
                         {{cx - 34, 580}, {cx + 34, 580}, {cx + 44, 528}, {cx - 44, 528}}, 1.8);
            for (int side : {-1, 1}) {
                S::line(cr, f.accent, 2, {{cx + side * 9, 730}, {cx + side * 11, 688}});
                S::dot(cr, f.accent, cx + side * 11, 686, 2.4);
            }
        } else if (cut == "crop") {
            bodice(cr, f, "square", 612, 2, 0.22, 9);
            cuffs(cr, trim, 0.22, 2, 0.04, 9);
            for (double y = 640; y > 614; y -= 7)
                S::seam(cr, dark, {{BodyShape::torsoEdge(-1, y) + 6, y}, {BodyShape::torsoEdge(1, y) - 6, y}});
            S::bow(cr, trim, cx, 702, 6);
        } else if (cut == "chiffon") {
            bodice(cr, f, "wrap", 560, 2, 0.55, 16);
            S::fillShape(cr, f, GarmentShapes::skirt(566, 516, 18, 4), 1.8);  // the peplum
            S::curve(cr, dark, 1.6, {{cx - 19, 748}, {cx - 4, 702}, {cx + 6, 678}, {cx + 30, 640}});
            S::line(cr, f.accent.shade(-0.2), 3,
                    {{BodyShape::torsoEdge(-1, 566) - 1, 566}, {BodyShape::torsoEdge(1, 566) + 1, 566}});
        } else if (cut == "french") {
            bodice(cr, f, "square", 548, 3, 0.5, 11);
            cuffs(cr, trim, 0.5, 3, 0.05, 11);
            for (double y = 620; y > 556; y -= 9)
                S::seam(cr, dark.withAlpha(0.6),
                        {{BodyShape::torsoEdge(-1, y) + 4, y}, {BodyShape::torsoEdge(1, y) - 4, y}});
            S::curve(cr, f.accent, 2.4, {{cx - 23, 706}, {cx, 704}, {cx + 23, 706}});
        } else {  // sweatshirt with a teddy face on the chest
            bodice(cr, f, "crew", 512, 8, 0.95, 1);
            cuffs(cr, f.plain().withMain(f.main.shade(-0.1)), 0.95, 8, 0.07, 1);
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
                     if (cut != "long")
                         S::fillShape(
                             cr, f.plain().withMain(cut == "wool" ? f.accent : f.main.shade(-0.08)),
                             {{cx + side * 4, 660}, {cx + side * 18, 747}, {cx + side * 41, 733}, {cx + side * 22, 690}},
                             1.8);
                 cuffs(cr, f.plain().withMain(f.main.shade(-0.1)), 0.96, 6.5, 0.06, 3);
                 if (cut == "long") {  // a straight coat to the calf: stand collar, zip and toggles
                     S::fillShape(cr, f.plain().withMain(f.main.shade(-0.08)),
                                  {{cx - 20, 766}, {cx + 20, 766}, {cx + 24, 738}, {cx - 24, 738}}, 1.8);
                     S::line(cr, f.accent, 2.2, {{cx + 2, 740}, {cx + 2, hem + 8}});
                     for (int k = 0; k < 4; ++k)
                         S::line(cr, f.main.shade(-0.4), 3.5, {{cx - 10, 680.0 - k * 60}, {cx + 14, 680.0 - k * 60}});
                 } else if (cut == "trench") {
                     S::line(cr, f.accent, 7,
                             {{BodyShape::torsoEdge(-1, 572) - 10, 572}, {BodyShape::torsoEdge(1, 572) + 10, 572}});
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
                 const bool skirt = cut == "pleated" || cut == "aline" || cut == "tutu" || cut == "maxi" ||
                                    cut == "tiered" || cut == "kilt" || cut == "pencilskirt" || cut == "tulle";
                 if (skirt) {
                     if (cut == "tutu" || cut == "tulle") {
                         for (int k = 2; k >= 0; --k)
                             S::fillShape(cr, f.withMain(f.main.shade(-0.06 * k)),
                                          GarmentShapes::skirt(waist, hem + k * 10, flare - k * 6, 4), 1.6);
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
                             S::folds(cr, f.main,
                                      {{{cx - 30, 500}, {cx - 60, hem + 10}},
                                       {{cx + 20, 500}, {cx + 50, hem + 10}},
                                       {{cx - 4, 470}, {cx - 6, hem + 4}}});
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
                     inseams(cr, parts, f.main.shade(-0.45));
                     if (cut == "jeans" || cut == "pencil") {
                         for (int side : {-1, 1}) {
                             S::seam(cr, f.accent,
                                     {{cx + side * 14, waist - 10},
                                      {cx + side * 30, waist - 30},
                                      {BodyShape::torsoEdge(side, waist - 36) - side * 2, waist - 38}});
                             const Pt knee = BodyShape::legPoint(side, 0.5);
                             S::seam(cr, f.accent.withAlpha(0.7),
                                     {{knee.x + side * 12, 440}, {knee.x + side * 11, hem + 6}});
                         }
                         S::seam(cr, f.accent, {{cx + 8, waist - 8}, {cx + 8, 490}, {cx + 2, 480}});
                         S::dot(cr, Color::rgb(230, 200, 120), cx + 2, waist - 8, 3);
                     }
                     if (cut == "hotpants" || cut == "capri")
                         for (int side : {-1, 1})
                             S::fillShape(cr, f.plain().withMain(f.main.shade(0.08)),
                                          BodyShape::leg(side, BodyShape::legT(side, hem + 10),
                                                         BodyShape::legT(side, hem), grow + 2, flare),
                                          1.4);
                     if (cut == "track")
                         for (int side : {-1, 1}) {
                             const double t = BodyShape::legT(side, hem);
                             const Pt a = BodyShape::legPoint(side, 0.02), b = BodyShape::legPoint(side, t);
                             const double ea = BodyShape::torsoEdge(side, 520);
                             S::line(cr, f.accent, 4,
                                     {{ea - side * 2, 540}, {a.x + side * 30, a.y - 10}, {b.x + side * 26, hem + 4}});
                         }
                     if (cut == "wide")
                         for (int side : {-1, 1}) {
                             const Pt k = BodyShape::legPoint(side, 0.5);
                             S::line(cr, dark.withAlpha(0.6), 1.4, {{k.x, 470}, {k.x + side * flare * 0.4, hem + 4}});
                         }
                 }
                 // The waistband, with a belt for the high-waisted cuts.
                 S::fillShape(cr, f.plain().withMain(f.main.shade(-0.08)),
                              {{BodyShape::torsoEdge(-1, waist) - 3, waist},
                               {BodyShape::torsoEdge(1, waist) + 3, waist},
                               {BodyShape::torsoEdge(1, waist - 9) + 3, waist - 9},
                               {BodyShape::torsoEdge(-1, waist - 9) - 3, waist - 9}},
                              1.4);
                 if (cut == "wide") {
                     S::line(cr, f.accent, 5,
                             {{BodyShape::torsoEdge(-1, waist - 4) - 2, waist - 4},
                              {BodyShape::torsoEdge(1, waist - 4) + 2, waist - 4}});
                     S::fillShape(cr, trim.withMain(Color::rgb(230, 200, 110)),
                                  {{cx - 7, waist + 1}, {cx + 7, waist + 1}, {cx + 7, waist - 9}, {cx - 7, waist - 9}},
                                  1.2);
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
    auto front = [=](bool bows) {
        return BodyDraw([=](cairo_t* cr) {
            BodyShape::HeadSpace head(cr);
            HeroineHair::front(cr, cut, main, accent, bows);
        });
    };
    BodyDraw back = [=](cairo_t* cr) {
        BodyShape::HeadSpace head(cr);
        HeroineHair::back(cr, cut, main, accent);
    };
    // Her hair pulled back off the face for the makeup scene's close-up, in its own colour.
    BodyDraw closeUp = HeroinePainter::closeUp([=](cairo_t* cr) {
        BodyShape::HeadSpace head(cr);
        HeroineHair::tiedBack(cr, main);
    });
    std::vector<ItemLayer> layers = {{"_b", 308, 554, back},
                                     {"_a", 326, 710, front(true)},
                                     {"s", HeroinePainter::kCloseUpX, HeroinePainter::kCloseUpY, closeUp, false}};
    // Under a head ornament the style's own bows make way for it.
    if (HeroineHair::hasBows(cut)) layers.push_back({"_a_head", 326, 710, front(false), false});
    return layers;
}

}  // namespace artgen
