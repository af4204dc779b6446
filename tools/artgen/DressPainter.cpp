#include "DressPainter.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "ClothingPainter.h"
#include "Sewing.h"

namespace artgen {

namespace {

constexpr double cx = BodyShape::kCentreX;
using S = Sewing;

void set(cairo_t* cr, const Color& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

struct Cut {
    std::string name, neck, sleeve;
    double sleeveFlare, waist, hem, flare, wave, slant;
    Color trim, second;
};

double sleeveT(const std::string& s) {
    static const std::map<std::string, double> ends = {{"none", 0},    {"cap", 0.13},  {"short", 0.24}, {"puff", 0.22},
                                                       {"elbow", 0.5}, {"three", 0.7}, {"long", 0.95}};
    auto it = ends.find(s);
    return it == ends.end() ? 0 : it->second;
}

Cut cutOf(const Recipe& r) {
    Cut c;
    c.name = r.text("cut", "aline");
    c.neck = r.text("neck", "scoop");
    c.sleeve = r.text("sleeve", "none");
    c.sleeveFlare = r.number("sflare", c.sleeve == "puff" ? 9 : 1);
    c.waist = r.number("waist", 570);
    c.hem = r.number("hem", 400);
    c.flare = r.number("flare", 36);
    c.wave = r.number("wave", 0);
    c.slant = r.number("slant", 0);
    c.trim = r.color("accent", "#ffffff");
    c.second = r.color("second", "#2c4a8c");
    return c;
}

double edge(int side, double y, double grow = 0) { return BodyShape::torsoEdge(side, y) + side * grow; }

// Bodice and skirt filled as one garment; the parts for trims to clip to.
std::vector<Shape> dressBody(cairo_t* cr, const Fabric& f, const Cut& c) {
    std::vector<Shape> parts;
    if (const double t = sleeveT(c.sleeve); t > 0)
        for (int side : {-1, 1}) parts.push_back(GarmentShapes::sleeve(side, t, 3.5, c.sleeveFlare));
    parts.push_back(GarmentShapes::top(c.neck, c.waist - 4, 2));
    if (c.neck == "strap" || c.neck == "halter")
        for (const Shape& strap : ClothingPainter::straps(c.neck == "halter")) parts.push_back(strap);
    parts.push_back(GarmentShapes::skirt(c.waist + 2, c.hem, c.flare, c.wave, c.slant));
    f.fillUnion(cr, parts);
    return parts;
}

// The outer end of a mermaid line's hem on one side.
double mermaidHemX(int side, const Cut& c) {
    return BodyShape::legSide(side, BodyShape::legT(side, c.hem + 30), 5 + c.flare, true).x + side * 8;
}

// A mermaid line: the bodice and a skirt fitted down the legs to the knee, then flaring out to the
// hem in one outline.
std::vector<Shape> mermaidBody(cairo_t* cr, const Fabric& f, const Cut& c) {
    std::vector<Shape> parts;
    parts.push_back(GarmentShapes::top(c.neck, c.waist - 4, 2));
    if (c.neck == "strap" || c.neck == "halter")
        for (const Shape& strap : ClothingPainter::straps(c.neck == "halter")) parts.push_back(strap);
    const double knee = BodyShape::kKneeY + 10;
    Shape skirt;
    for (int side : {1, -1}) {
        Shape half;
        // From inside the bodice, coming out from under it smoothly above the waist, so that
        // neither part's corner shows there.
        for (double y = c.waist + 24; y > 486; y -= 7)
            half.push_back({edge(side, y, -3 + 6.5 * std::clamp((c.waist + 24 - y) / 28, 0.0, 1.0)), y});
        const double t0 = BodyShape::legT(side, 482), tk = BodyShape::legT(side, knee),
                     t1 = BodyShape::legT(side, c.hem + 30);
        for (int i = 0; i <= 16; ++i) {
            const double t = t0 + (t1 - t0) * i / 16;
            const double open = t <= tk ? 0 : std::pow((t - tk) / (t1 - tk), 1.6);
            half.push_back(BodyShape::legSide(side, t, 5 + c.flare * open, true));
        }
        half.push_back({mermaidHemX(side, c), c.hem + 6});
        if (side > 0) {
            skirt.insert(skirt.end(), half.begin(), half.end());
        } else {
            // Along the hem, right to left, in waves; then up the left side.
            const Pt r = skirt.back(), l = half.back();
            for (int i = 1; i < 12; ++i) {
                const double t = i / 12.0;
                skirt.push_back({r.x + (l.x - r.x) * t, c.hem + 6 - 10 * std::sin(t * M_PI) + (i % 2 ? 5 : 0)});
            }
            skirt.insert(skirt.end(), half.rbegin(), half.rend());
        }
    }
    parts.push_back(skirt);
    f.fillUnion(cr, parts);
    return parts;
}

// A band across the dress at y, cut to its outline.
void waistBand(cairo_t* cr, const std::vector<Shape>& dress, const Fabric& f, double y, double height) {
    S::trim(cr, f.plain(), dress,
            {{0, y + height / 2}, {660, y + height / 2}, {660, y - height / 2}, {0, y - height / 2}});
}

// Across the skirt at height y, left to right, bowed towards the viewer as its hem is.
std::vector<Pt> acrossSkirt(const Cut& c, double y, double wave = 0) {
    std::vector<Pt> pts;
    const double l = GarmentShapes::skirtEdge(-1, c.waist + 2, c.hem, c.flare, y),
                 r = GarmentShapes::skirtEdge(1, c.waist + 2, c.hem, c.flare, y);
    const double bow = 7 * std::clamp((c.waist - y) / std::max(1.0, c.waist - c.hem), 0.0, 1.0);
    for (int i = -2; i <= 22; ++i) {
        const double t = i / 20.0;
        pts.push_back(
            {l + (r - l) * t, y - bow * std::sin(std::clamp(t, 0.0, 1.0) * M_PI) + (wave > 0 && i % 2 ? wave : 0)});
    }
    return pts;
}

// A band of the skirt between heights top and bottom (a tier, a fur hem), cut to the dress.
void skirtBand(cairo_t* cr, const std::vector<Shape>& dress, const Fabric& f, const Cut& c, double top, double bottom,
               double wave = 0) {
    std::vector<Pt> band = acrossSkirt(c, top);
    const std::vector<Pt> low = acrossSkirt(c, bottom, wave);
    band.insert(band.end(), low.rbegin(), low.rend());
    S::trim(cr, f, dress, band);
}

// A petticoat's frill showing evenly under the whole hem: drawn before the dress covers its top.
void petticoat(cairo_t* cr, const Fabric& f, const Cut& c, double depth) {
    Cut lower = c;
    lower.hem = c.hem - depth;
    lower.flare = c.flare + 5;
    const std::vector<Pt> top = acrossSkirt(c, c.hem + 14), low = acrossSkirt(lower, lower.hem, 3);
    std::vector<Pt> frill(top.begin() + 2, top.end() - 2);
    frill.insert(frill.end(), low.rbegin() + 2, low.rend() - 2);
    S::fillShape(cr, f, frill, 1.6);
    for (size_t i = 3; i + 3 < low.size(); i += 2)  // the gathers of the frill
        S::line(cr, f.main.shade(-0.25).withAlpha(0.7), 1,
                {{low[i].x, low[i].y + 3}, {low[i].x, low[i].y + depth - 4}});
}

void skirtFolds(cairo_t* cr, const Color& base, const Cut& c, int count) {
    std::vector<std::pair<Pt, Pt>> lines;
    const double l = edge(-1, BodyShape::kHipY, 5) - c.flare, r = edge(1, BodyShape::kHipY, 5) + c.flare;
    for (int i = 1; i < count; ++i) {
        const double t = double(i) / count;
        lines.push_back({{cx - 30 + 60 * t, c.waist - 30}, {l + (r - l) * t, c.hem + 6 - 6 * std::sin(t * M_PI)}});
    }
    S::folds(cr, base, lines);
}

void tier(cairo_t* cr, const Fabric& f, double top, double hem, double flare, double wave) {
    S::fillShape(cr, f, GarmentShapes::skirt(top, hem, flare, wave), 1.8);
}

void sparkles(cairo_t* cr, const Color& c, double y0, double y1, double half, int n) {
    for (int i = 0; i < n; ++i) {
        const double t = (i * 0.618034) - std::floor(i * 0.618034);
        const double y = y0 + (y1 - y0) * ((i * 0.381966) - std::floor(i * 0.381966));
        S::star(cr, cx - half + 2 * half * t, y, 2.5 + (i % 3));
        set(cr, c);
        cairo_fill(cr);
    }
}

void apron(cairo_t* cr, const Color& c, double top, double hem, bool bib) {
    Fabric a;
    a.main = c;
    if (bib) S::fillShape(cr, a, {{cx - 24, 676}, {cx + 24, 676}, {cx + 22, top}, {cx - 22, top}}, 1.6);
    S::fillShape(cr, a, {{cx - 36, top}, {cx + 36, top}, {cx + 50, hem}, {cx, hem - 6}, {cx - 50, hem}}, 1.8);
    S::curve(cr, c.shade(-0.2), 1.2, {{cx - 46, hem + 10}, {cx, hem + 4}, {cx + 46, hem + 10}});
}

Shape briefsShape(double topY, double cut) { return GarmentShapes::briefs(topY, cut); }

void swimwear(cairo_t* cr, const Fabric& f, const Cut& c) {
    const Fabric trim = f.plain().withMain(c.trim);
    const std::string& n = c.name;
    const bool onePiece = n == "racer" || n == "frill" || n == "sportzip" || n == "swimdress" || n == "plunge";
    if (onePiece) {
        const std::string neck = n == "plunge" ? "v" : n == "swimdress" ? "halter" : n == "sportzip" ? "crew" : "scoop";
        std::vector<Shape> parts = {GarmentShapes::top(neck == "v" ? "wrap" : neck, 540, 1)};
        if (neck == "halter")
            for (int side : {-1, 1})
                parts.push_back(
                    {{cx + side * 22, 676}, {cx + side * 28, 676}, {cx + side * 15, 752}, {cx + side * 11, 752}});
        if (n == "sportzip") {
            for (int side : {-1, 1}) parts.push_back(GarmentShapes::sleeve(side, 0.14, 2.5));
            for (const auto& p : GarmentShapes::trousers(548, 424, 2, 0)) parts.push_back(p);
        } else {
            parts.push_back(briefsShape(548, n == "plunge" ? 20 : 8));
        }
        f.fillUnion(cr, parts);
        if (n == "sportzip") {
            S::line(cr, c.trim, 2.4, {{cx, 738}, {cx, 470}});
            for (int side : {-1, 1}) {  // side stripes along her outline
                std::vector<Pt> stripe;
                for (double y = 700; y >= 470; y -= 23) stripe.push_back({edge(side, y, -3), y});
                S::curve(cr, c.trim, 3, stripe);
            }
        }
        if (n == "frill" || n == "swimdress")
            tier(cr, f.withMain(n == "frill" ? c.trim : f.main), 548, 448, n == "frill" ? 20 : 30, 4);
        if (n == "racer") S::line(cr, c.trim, 3, {{edge(-1, 640) + 2, 640}, {cx, 600}, {edge(1, 640) - 2, 640}});
        if (n == "plunge") S::bow(cr, trim, cx, 620, 5);
        return;
    }
    // Two pieces: the top, then the bottoms.
    if (n == "triangle" || n == "halterkini") {
        for (int side : {-1, 1}) {
            S::fillShape(cr, f, {{cx + side * 3, 626}, {cx + side * 44, 624}, {cx + side * 22, 670}}, 1.8);
            S::line(cr, c.trim, 1.6, {{cx + side * 22, 668}, {cx + side * 12, 752}});
            S::line(cr, c.trim, 1.6, {{cx + side * 44, 626}, {edge(side, 630) - side * 1, 630}});
        }
    } else if (n == "ruffle") {
        S::fillShape(
            cr, f,
            {{edge(-1, 664) + 4, 664}, {edge(1, 664) - 4, 664}, {edge(1, 622) - 3, 622}, {edge(-1, 622) + 3, 622}},
            1.8);
        tier(cr, f.withMain(f.main.shade(0.12)), 672, 636, 8, 4);
    } else {  // bandeau or sporty crop
        S::fillShape(cr, f,
                     {{edge(-1, 664) + 4, 664},
                      {cx, 660},
                      {edge(1, 664) - 4, 664},
                      {edge(1, 618) - 3, 618},
                      {edge(-1, 618) + 3, 618}},
                     1.8);
        S::bow(cr, trim, cx, 644, 6);
    }
    if (n == "boyshort") {
        f.fillUnion(cr, GarmentShapes::trousers(540, 444, 2, 2));
        S::line(cr, c.trim, 4, {{edge(-1, 540) - 1, 538}, {edge(1, 540) + 1, 538}});
    } else if (n == "halterkini") {
        S::fillShape(cr, f, briefsShape(566, 4), 1.8);
        S::line(cr, c.trim, 3, {{edge(-1, 566) + 3, 562}, {edge(1, 566) - 3, 562}});
    } else {
        S::fillShape(cr, f, briefsShape(520, 6), 1.8);
        for (int side : {-1, 1}) S::bow(cr, trim, edge(side, 506) - side * 6, 506, 5);
    }
    if (n == "bandeau") {  // a sarong knotted at her hip
        Fabric sarong = f.withMain(c.second);
        sarong.pattern = f.pattern;
        S::fillShape(cr, sarong,
                     {{edge(-1, 526, 3), 526},
                      {edge(1, 520, 3), 520},
                      {edge(1, 480, 9), 470},
                      {cx + 64, 396},
                      {cx + 20, 404},
                      {cx - 30, 436},
                      {edge(-1, 490, 8), 468}},
                     1.8);
        S::folds(cr, sarong.main, {{{edge(1, 518), 514}, {cx + 40, 404}}, {{edge(1, 518) - 6, 514}, {cx - 10, 428}}});
        S::bow(cr, sarong.plain(), edge(1, 520) - 4, 518, 9);
    }
}

// Costume legs: stockings and shoes painted with the costume, which takes hers off.
void costumeLegs(cairo_t* cr, const Recipe& r) {
    if (r.has("legs")) {
        Fabric legs;
        legs.main = r.color("legs");
        legs.accent = r.color("legaccent", "#ffffff");
        legs.pattern = r.text("legpattern", "plain");
        ClothingPainter::legwear(cr, legs, r.text("legcut", "thigh"));
    }
    if (r.has("shoes")) {
        Fabric shoes;
        shoes.main = r.color("shoes");
        shoes.accent = r.color("shoeaccent", "#ffe08a");
        ClothingPainter::shoes(cr, shoes, r.text("shoecut", "mary"));
    }
}

void front(cairo_t* cr, const Fabric& f, const Cut& c, const Recipe& r) {
    costumeLegs(cr, r);
    const Fabric trim = f.plain().withMain(c.trim);
    const Color dark = f.main.shade(-0.3);
    const std::string& n = c.name;
    static const char* swims[] = {"triangle",   "racer",     "frill",    "bandeau", "sportzip",
                                  "halterkini", "swimdress", "boyshort", "plunge",  "ruffle"};
    for (const char* s : swims)
        if (n == s) return swimwear(cr, f, c);

    if (n == "mermaidtail") {  // a shell top and a scaled tail over the legs, its fin on the ground
        for (int side : {-1, 1}) {
            S::fillShape(cr, trim,
                         {{cx + side * 3, 630},
                          {cx + side * 40, 628},
                          {cx + side * 36, 660},
                          {cx + side * 20, 668},
                          {cx + side * 6, 656}},
                         1.6);
            for (int k = 0; k < 3; ++k)
                S::line(cr, c.trim.shade(-0.25), 1, {{cx + side * 8, 636}, {cx + side * (16 + k * 9), 664.0 - k * 2}});
        }
        Fabric scales = f;
        scales.pattern = "lace";
        const Shape tailShape = {
            {edge(-1, 540, 4), 540}, {edge(1, 540, 4), 540}, {edge(1, 494, 6), 494}, {cx + 50, 300}, {cx + 40, 170},
            {cx + 96, 80},           {cx + 40, 92},          {cx + 10, 130},         {cx - 20, 110}, {cx - 80, 70},
            {cx - 40, 170},          {cx - 48, 300},         {edge(-1, 500, 8), 500}};
        S::fillShape(cr, scales, tailShape, 2.4);
        for (int k = 0; k < 3; ++k) S::curve(cr, c.trim, 1.4, {{cx + 10 - k * 20, 140}, {cx - k * 26 - 20, 100}});
        S::curve(cr, Color::rgb(255, 252, 240), 3, {{edge(-1, 548) + 2, 548}, {cx, 540}, {edge(1, 548) - 2, 548}});
        for (int k = -4; k <= 4; ++k) S::dot(cr, Color::rgb(255, 252, 240), cx + k * 10, 548 - 8 + std::abs(k), 2.2);
        return;
    }

    if (n == "chef") {  // checked trousers, the white double-breasted jacket, a neckerchief
        Fabric pants = f.withMain(c.second);
        pants.pattern = "checks";
        pants.accent = Color::rgb(255, 255, 255);
        pants.fillUnion(cr, GarmentShapes::trousers(572, 138, 4, 4));
        ClothingPainter::bodice(cr, f, "high", 470, 6, 0.7, 2);
        S::fillShape(cr, f.plain().withMain(f.main.shade(-0.05)),
                     {{cx - 16, 766}, {cx + 16, 766}, {cx + 18, 742}, {cx - 18, 742}}, 1.6);
        for (int side : {-1, 1}) S::buttons(cr, Color::rgb(60, 60, 70), cx + side * 16, 712, 510, 5, 2.6);
        S::line(cr, dark.withAlpha(0.5), 1.4, {{cx + 30, 742}, {cx + 28, 472}});
        ClothingPainter::cuffs(cr, f.plain().withMain(f.main.shade(-0.08)), 0.7, 6, 0.06, 2);
        Fabric scarf;
        scarf.main = c.trim;
        S::fillShape(cr, scarf, {{cx - 14, 742}, {cx + 14, 742}, {cx + 4, 722}, {cx - 6, 722}}, 1.4);
        // The tall pleated toque over her hair.
        BodyShape::HeadSpace head(cr);
        Fabric toque;
        toque.main = Color::rgb(255, 255, 255);
        S::fillShape(
            cr, toque,
            {{cx - 44, 888}, {cx - 56, 940}, {cx - 30, 966}, {cx, 958}, {cx + 30, 968}, {cx + 56, 940}, {cx + 44, 888}},
            2);
        S::fillShape(cr, toque, {{cx - 46, 884}, {cx + 46, 884}, {cx + 46, 904}, {cx - 46, 904}}, 1.6);
        for (int k = -2; k <= 2; ++k)
            S::line(cr, Color::rgb(210, 210, 220), 1.2, {{cx + k * 14, 906}, {cx + k * 18, 948}});
        return;
    }

    if (n == "bunny" || n == "maid")
        petticoat(cr, f.plain().withMain(n == "bunny" ? c.second.mix(Color::rgb(255, 255, 255), 0.45) : c.trim), c, 16);
    auto parts = n == "mermaid" ? mermaidBody(cr, f, c) : dressBody(cr, f, c);
    if (n == "mermaid") {  // fitted down the legs to the knee, where the flounce opens out
        const double knee = BodyShape::kKneeY + 14;
        std::vector<Pt> seam;
        for (int i = 0; i <= 8; ++i) {
            const double t = i / 8.0;
            const Pt l = BodyShape::legSide(-1, BodyShape::legT(-1, knee), 5, true),
                     r = BodyShape::legSide(1, BodyShape::legT(1, knee), 5, true);
            seam.push_back({l.x + (r.x - l.x) * t, knee - 6 * std::sin(t * M_PI)});
        }
        S::curve(cr, f.main.shade(0.25), 1.6, seam);
        std::vector<std::pair<Pt, Pt>> folds;
        for (int k = 0; k < 6; ++k) {
            const Pt top = seam[1 + k + (k > 2 ? 1 : 0)];
            const double spread = (top.x - cx) / 40;
            folds.push_back({{top.x, top.y - 4},
                             {top.x + spread * 40 + (k - 2.5) * 16, c.hem + 10 - 5 * std::sin((k + 0.5) / 6 * M_PI)}});
        }
        S::folds(cr, f.main, folds);
        S::curve(cr, c.trim, 2, {{cx - 30, 676}, {cx, 666}, {cx + 30, 676}});
    }
    if (n == "qipao") {
        // The side slit over the leg she eases forward: the front panel parts from the side seam
        // up the thigh and the leg shows.
        const double top = 336, x = GarmentShapes::skirtEdge(1, c.waist + 2, c.hem, c.flare, c.hem + 8);
        const Pt apex{GarmentShapes::skirtEdge(1, c.waist + 2, c.hem, c.flare, top) - 2, top};
        const Pt inner{x - 26, c.hem - 4};
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_move_to(cr, apex.x, apex.y);
        cairo_curve_to(cr, apex.x - 6, apex.y - 60, inner.x + 4, inner.y + 50, inner.x, inner.y - 10);
        cairo_line_to(cr, x + 30, c.hem - 30);
        cairo_line_to(cr, x + 30, apex.y);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_restore(cr);
        S::curve(cr, f.main.shade(-0.45), 3.4,
                 {apex, {apex.x - 6, apex.y - 60}, {inner.x + 3, inner.y + 40}, {inner.x, inner.y + 2}});
        S::curve(cr, c.trim, 2, {apex, {apex.x - 6, apex.y - 60}, {inner.x + 3, inner.y + 40}, {inner.x, inner.y + 2}});
    }
    if (n == "cake" || n == "idol") {  // tiers of ruffles down the skirt, each edged with lace
        const double step = (c.waist - c.hem) / 3.2;
        for (int k = 1; k <= 3; ++k) {
            const double hem = k == 3 ? c.hem - 4 : c.waist - step * k;
            skirtBand(cr, parts, f.withMain(f.main.shade(0.07 * k)), c, hem + step * 0.55, hem, 3);
            skirtBand(cr, parts, f.plain().withMain(c.trim), c, hem + 7, hem, 3);
        }
    }
    if (n == "ballgown" || n == "wedding" || n == "starry" || n == "tulle") {
        tier(cr, f.withMain(f.main.shade(0.12)), c.waist + 2, c.hem + 60, c.flare * 0.7, 5);
        skirtFolds(cr, f.main, c, 7);
    } else if (n != "qipao" && n != "mermaid" && n != "nurse" && n != "police" && n != "attendant") {
        skirtFolds(cr, f.main, c, 4);
    }
    if (n == "cocktail" || n == "polka" || n == "rose" || n == "wedding" || n == "starry") {
        waistBand(cr, parts, trim, c.waist, 10);
        if (n != "wedding") S::bow(cr, trim, n == "rose" ? cx + 34 : cx, c.waist, n == "cocktail" ? 14 : 10);
    }
    if (n == "rose") {  // a rose at the hip and a ruffled neckline
        for (int k = 0; k < 3; ++k)
            S::fillShape(cr, f.plain().withMain(c.trim.shade(-0.05 * k)),
                         GarmentShapes::ellipse(cx + 40, c.waist - 10, 13 - k * 4, 12 - k * 4, 12), 1.2);
        tier(cr, f.withMain(f.main.shade(0.08)), 694, 672, 14, 4);
    }
    if (n == "wedding" || n == "ballgown")
        sparkles(cr, Color::rgb(255, 255, 255, 0.9), c.hem + 40, c.waist - 60, 80, 16);
    if (n == "starry") sparkles(cr, Color::rgb(255, 240, 150), c.hem + 30, c.waist - 20, 70, 14);
    if (n == "shirtdress") {
        ClothingPainter::shirtCollar(cr, trim, 2);
        S::line(cr, dark, 1.3, {{cx, 728}, {cx, c.hem + 10}});
        S::buttons(cr, c.trim.shade(-0.2), cx + 4, 700, c.hem + 40, 6, 2.4);
        waistBand(cr, parts, f.plain().withMain(f.main.shade(-0.2)), c.waist, 8);
        ClothingPainter::cuffs(cr, trim, 0.24, 2, 0.04, c.sleeveFlare);
    }
    if (n == "kimono") {            // hanging sleeves, the crossed collar, a wide obi with its cord
        for (int side : {-1, 1}) {  // wide sleeves whose long pockets hang below the forearm
            const Pt e = BodyShape::armPoint(side, 0.62);
            S::fillShape(cr, f, BodyShape::arm(side, 0.3, 0.62, 6, 14), 2);
            S::fillShape(cr, f,
                         {{e.x - side * 26, e.y + 20},
                          {e.x + side * 22, e.y + 10},
                          {e.x + side * 20, e.y - 58},
                          {e.x - side * 14, e.y - 64},
                          {e.x - side * 28, e.y - 20}},
                         2);
        }
        S::curve(cr, c.trim, 4, {{cx - 19, 748}, {cx - 2, 690}, {cx + 8, 640}});
        S::curve(cr, c.trim, 4, {{cx + 19, 748}, {cx + 6, 700}});
        waistBand(cr, parts, f.plain().withMain(c.second), c.waist + 4, 30);
        S::line(cr, c.trim, 2.4, {{edge(-1, c.waist + 4), c.waist + 4}, {edge(1, c.waist + 4), c.waist + 4}});
        S::line(cr, f.main.shade(-0.3), 1.6, {{cx + 12, c.waist - 12}, {cx + 36, c.hem + 6}});
    }
    if (n == "qipao") {
        // Mandarin collar, the curved opening to her right underarm with frog buttons, piping.
        S::fillShape(cr, trim, {{cx - 14, 764}, {cx + 14, 764}, {cx + 15, 742}, {cx - 15, 742}}, 1.6);
        S::curve(cr, c.trim, 2.6, {{cx - 2, 742}, {cx + 20, 726}, {cx + 36, 710}, {edge(1, 690) - 2, 690}});
        for (int k = 0; k < 3; ++k) {
            const double x = cx + 10 + k * 12, y = 734 - k * 9;
            S::line(cr, c.trim.shade(-0.2), 2.2, {{x - 5, y}, {x + 5, y}});
            S::dot(cr, c.trim.shade(-0.2), x + 5, y, 1.8);
        }
        S::line(cr, dark.withAlpha(0.5), 1.3, {{edge(-1, 560) + 10, 560}, {edge(-1, 400) + 16, 400}});
        S::line(cr, dark.withAlpha(0.5), 1.3, {{edge(1, 560) - 10, 560}, {edge(1, 400) - 16, 400}});
        ClothingPainter::cuffs(cr, trim, 0.13, 2, 0.03, c.sleeveFlare);
    }
    if (n == "halter") {
        for (int k = 0; k < 3; ++k)
            S::fillShape(cr, Fabric{}.withMain(c.trim).plain(),
                         GarmentShapes::ellipse(cx + 22 + 5 * std::cos(k * 2.1), 742 + 5 * std::sin(k * 2.1), 5, 4, 8),
                         1);
        S::dot(cr, Color::rgb(255, 220, 90), cx + 22, 742, 2.5);
    }
    if (n == "pinafore") {  // a blouse under the jumper: puff sleeves and a round collar
        Fabric blouse;
        blouse.main = c.trim;
        // Its shoulders, so the sleeves hang from the blouse and not from the air.
        for (int side : {-1, 1})
            S::fillShape(cr, blouse,
                         {{cx + side * 14, 742},
                          {BodyShape::torsoEdge(side, 728) + side * 3, 728},
                          {BodyShape::torsoEdge(side, 692) + side * 2, 692},
                          {cx + side * 28, 688}},
                         1.6);
        for (int side : {-1, 1}) S::fillShape(cr, blouse, GarmentShapes::sleeve(side, 0.24, 4, 8), 1.8);
        for (int side : {-1, 1})
            S::fillShape(cr, blouse, {{cx, 742}, {cx + side * 18, 749}, {cx + side * 30, 737}, {cx + side * 12, 720}},
                         1.4);
        S::fillShape(cr, blouse, {{cx - 23, 745}, {cx + 23, 745}, {cx + 26, 660}, {cx - 26, 660}}, 1.4);
        for (int side : {-1, 1}) {
            S::fillShape(cr, f.plain(),
                         {{cx + side * 23, 744}, {cx + side * 35, 740}, {cx + side * 30, 660}, {cx + side * 20, 660}},
                         1.4);
            S::dot(cr, Color::rgb(240, 210, 120), cx + side * 26, 664, 3);
        }
        S::fillShape(cr, f, {{cx - 34, 640}, {cx + 34, 640}, {cx + 34, 604}, {cx - 34, 604}}, 1.6);
    }
    if (n == "fairy") {  // leaves over the skirt, a petal collar
        for (int k = 0; k < 7; ++k) {
            const double x = cx - 60 + k * 20, y = c.hem + 60 + (k % 2) * 20;
            S::fillShape(cr, f.plain().withMain(f.main.shade(k % 2 ? 0.15 : -0.08)),
                         {{x, y + 34}, {x + 10, y + 10}, {x, y - 16}, {x - 10, y + 10}}, 1.2);
        }
        for (int side : {-1, 1}) S::fillShape(cr, trim, {{cx, 738}, {cx + side * 30, 744}, {cx + side * 26, 722}}, 1.2);
    }
    if (n == "sailordress" || n == "sailor") {
        ClothingPainter::sailorCollar(cr, c.second, Color::rgb(255, 255, 255), Color::rgb(224, 52, 74));
        ClothingPainter::cuffs(cr, f.plain().withMain(c.second), 0.24, 2, 0.05, c.sleeveFlare);
        if (n == "sailor") {  // the top over a navy pleated skirt
            Fabric skirt = f.withMain(c.second);
            S::fillShape(cr, skirt, GarmentShapes::skirt(c.waist - 6, c.hem, c.flare, 0), 2);
            ClothingPainter::pleats(cr, c.second, c.waist, c.hem, c.flare, 10);
            S::seam(cr, f.main.shade(-0.3), {{edge(-1, 580, 2) + 3, 580}, {edge(1, 580, 2) - 3, 580}});
        } else {
            ClothingPainter::pleats(cr, f.main, c.waist, c.hem, c.flare, 10);
            S::line(cr, c.second, 5,
                    {{edge(-1, c.hem + 16, 40), c.hem + 12}, {cx, c.hem + 6}, {edge(1, c.hem + 16, 40), c.hem + 12}});
            waistBand(cr, parts, f.plain().withMain(c.second), c.waist, 8);
        }
    }
    if (n == "maid") {
        apron(cr, c.trim, c.waist - 4, c.hem + 24, true);
        ClothingPainter::shirtCollar(cr, trim, 0);
        ClothingPainter::cuffs(cr, trim, 0.22, 2, 0.04, c.sleeveFlare);
        S::bow(cr, f.plain().withMain(Color::rgb(220, 60, 80)), cx, 744, 7);
        BodyShape::HeadSpace head(cr);
        S::fillShape(cr, trim, {{cx - 40, 898}, {cx - 20, 912}, {cx, 906}, {cx + 20, 912}, {cx + 40, 898}, {cx, 892}},
                     1.4);  // headdress
    }
    if (n == "witch") {  // pointed collar, a jagged hem, a buckled belt
        for (int side : {-1, 1})
            S::fillShape(cr, f.plain().withMain(c.second),
                         {{cx, 746}, {cx + side * 44, 736}, {cx + side * 56, 694}, {cx + side * 16, 708}}, 1.6);
        waistBand(cr, parts, f.plain().withMain(Color::rgb(50, 30, 40)), c.waist, 10);
        S::fillShape(cr, Fabric{}.withMain(Color::rgb(240, 200, 90)).plain(),
                     {{cx - 7, c.waist + 6}, {cx + 7, c.waist + 6}, {cx + 7, c.waist - 6}, {cx - 7, c.waist - 6}}, 1.2);
        sparkles(cr, c.trim, c.hem + 30, c.waist - 30, 60, 6);
    }
    if (n == "bunny") {
        ClothingPainter::cuffs(cr, trim, 0.22, 2, 0.04, c.sleeveFlare);
        S::bow(cr, f.plain().withMain(c.second), cx, 744, 8);
    }
    if (n == "riding") {  // a laced bodice, a white apron and the red hooded cape's front
        apron(cr, c.trim, c.waist - 2, c.hem + 20, false);
        S::fillShape(cr, f.plain().withMain(Color::rgb(60, 40, 40)),
                     {{cx - 30, 660}, {cx + 30, 660}, {cx + 30, c.waist}, {cx - 30, c.waist}}, 1.4);
        for (int k = 0; k < 4; ++k) S::line(cr, c.trim, 1.2, {{cx - 8, 650.0 - k * 20}, {cx + 8, 640.0 - k * 20}});
        Fabric cape = f.plain().withMain(c.second);
        for (int side : {-1, 1})
            S::fillShape(cr, cape,
                         {{cx + side * 14, 750},
                          {cx + side * 62, 730},
                          {cx + side * 80, 600},
                          {cx + side * 44, 620},
                          {cx + side * 30, 700}},
                         2);
        S::bow(cr, cape, cx, 736, 8);
    }
    if (n == "angel") {
        waistBand(cr, parts, f.plain().withMain(Color::rgb(240, 210, 110)), c.waist, 6);
        S::line(
            cr, Color::rgb(240, 210, 110), 3,
            {{edge(-1, c.hem + 14, c.flare), c.hem + 10}, {cx, c.hem + 2}, {edge(1, c.hem + 14, c.flare), c.hem + 10}});
    }
    if (n == "devil") {
        Fabric tail = f.plain().withMain(c.second);
        const std::vector<Pt> tailLine = {{edge(1, 510), 510}, {cx + 104, 492}, {cx + 122, 456}, {cx + 132, 420}};
        S::curve(cr, c.second.shade(-0.4), 5, tailLine);
        S::curve(cr, c.second, 3, tailLine);
        S::fillShape(cr, tail, {{cx + 124, 426}, {cx + 142, 424}, {cx + 134, 404}}, 1.4);
        waistBand(cr, parts, f.plain().withMain(c.second), c.waist, 8);
    }
    if (n == "pumpkin") {  // the round pumpkin skirt, its ribs, a leafy collar
        S::fillShape(cr, f,
                     {{edge(-1, c.waist, 3), c.waist},
                      {edge(1, c.waist, 3), c.waist},
                      {cx + 92, 500},
                      {cx + 80, c.hem + 10},
                      {cx, c.hem - 4},
                      {cx - 80, c.hem + 10},
                      {cx - 92, 500}},
                     2.2);
        for (int k = -2; k <= 2; ++k)
            S::curve(cr, dark, 1.6,
                     {{cx + k * 14, c.waist - 10}, {cx + k * 30, (c.waist + c.hem) / 2}, {cx + k * 18, c.hem + 6}});
        for (int side : {-1, 1})
            S::fillShape(cr, f.plain().withMain(c.second),
                         {{cx, 744}, {cx + side * 36, 746}, {cx + side * 44, 718}, {cx + side * 14, 726}}, 1.4);
    }
    if (n == "idol") {
        S::bow(cr, trim, cx, 690, 14);
        sparkles(cr, Color::rgb(255, 240, 150), c.hem + 20, c.waist - 10, 60, 8);
        waistBand(cr, parts, trim, c.waist, 8);
    }
    if (n == "santa") {  // white fur at the neckline, cuffs and hem; a black belt
        Fabric fur;
        fur.main = c.trim;
        S::fillShape(cr, fur,
                     {{cx - 56, 733},
                      {cx - 30, 748},
                      {cx, 744},
                      {cx + 30, 748},
                      {cx + 56, 733},
                      {cx + 40, 700},
                      {cx, 696},
                      {cx - 40, 700}},
                     1.6);
        ClothingPainter::cuffs(cr, fur, 0.7, 2, 0.07, c.sleeveFlare);
        skirtBand(cr, parts, fur, c, c.hem + 20, c.hem - 6);
        waistBand(cr, parts, f.plain().withMain(Color::rgb(40, 30, 30)), c.waist, 12);
        S::fillShape(cr, Fabric{}.withMain(Color::rgb(240, 200, 90)).plain(),
                     {{cx - 8, c.waist + 7}, {cx + 8, c.waist + 7}, {cx + 8, c.waist - 7}, {cx - 8, c.waist - 7}}, 1.2);
    }
    if (n == "nurse") {  // the apron's line and pocket, a collar, the cap with its cross
        S::curve(cr, c.trim, 3, {{cx - 30, 676}, {cx - 34, c.waist}, {cx - 48, c.hem + 20}});
        S::curve(cr, c.trim, 3, {{cx + 30, 676}, {cx + 34, c.waist}, {cx + 48, c.hem + 20}});
        S::fillShape(cr, trim, {{cx + 12, 520}, {cx + 36, 520}, {cx + 36, 494}, {cx + 12, 494}}, 1.2);
        ClothingPainter::shirtCollar(cr, trim, 2);
        S::buttons(cr, c.trim, cx, 700, 590, 4, 2.4);
        ClothingPainter::cuffs(cr, trim, 0.24, 2, 0.04, c.sleeveFlare);
        BodyShape::HeadSpace head(cr);
        S::fillShape(cr, Fabric{}.withMain(Color::rgb(255, 255, 255)),
                     {{cx - 30, 896}, {cx - 24, 922}, {cx + 24, 922}, {cx + 30, 896}, {cx, 890}}, 1.6);
        S::line(cr, Color::rgb(230, 60, 80), 3, {{cx - 6, 908}, {cx + 6, 908}});
        S::line(cr, Color::rgb(230, 60, 80), 3, {{cx, 902}, {cx, 914}});
    }
    if (n == "attendant" || n == "blazer" || n == "police") {
        // A fitted jacket or shirt over the skirt: lapels, buttons, and what marks the uniform.
        Fabric jacket = f.withMain(n == "police" ? Color::rgb(170, 205, 235) : f.main);
        jacket.pattern = "plain";
        if (n != "police") {
            Fabric skirt = f.withMain(c.second);
            skirt.pattern = n == "blazer" ? "plaid" : "plain";
            skirt.accent = c.trim;
            S::fillShape(cr, skirt, GarmentShapes::skirt(c.waist, c.hem, c.flare, 0), 2);
            if (n == "blazer") ClothingPainter::pleats(cr, c.second, c.waist, c.hem, c.flare, 10);
        }
        ClothingPainter::bodice(cr, jacket, "v", n == "police" ? 560 : 520, 4, n == "police" ? 0.24 : 0.95, 1);
        if (n == "police") {
            for (int side : {-1, 1})
                S::fillShape(
                    cr, jacket.withMain(Color::rgb(40, 60, 100)),
                    {{cx + side * 24, 740}, {edge(side, 722), 727}, {edge(side, 716), 719}, {cx + side * 24, 732}},
                    1.2);
            S::fillShape(cr, Fabric{}.withMain(Color::rgb(240, 200, 90)),
                         {{cx - 36, 676}, {cx - 24, 680}, {cx - 22, 664}, {cx - 30, 656}, {cx - 38, 664}}, 1.2);
            S::fillShape(cr, Fabric{}.withMain(c.second),
                         {{cx - 4, 730}, {cx + 4, 730}, {cx + 6, 640}, {cx, 632}, {cx - 6, 640}}, 1.2);
            waistBand(cr, parts, f.plain().withMain(Color::rgb(30, 30, 40)), c.waist - 2, 10);
            // The peaked cap.
            BodyShape::HeadSpace head(cr);
            S::fillShape(cr, Fabric{}.withMain(c.second),
                         {{cx - 54, 890}, {cx - 50, 920}, {cx, 932}, {cx + 50, 920}, {cx + 54, 890}}, 2);
            S::fillShape(cr, Fabric{}.withMain(Color::rgb(30, 30, 40)).plain(),
                         {{cx - 50, 892}, {cx + 50, 892}, {cx + 40, 878}, {cx - 40, 878}}, 1.6);
            S::dot(cr, Color::rgb(240, 200, 90), cx, 908, 5);
        } else {
            for (int side : {-1, 1})
                S::fillShape(
                    cr, jacket.withMain(f.main.shade(-0.12)),
                    {{cx + side * 4, 650}, {cx + side * 18, 747}, {cx + side * 37, 734}, {cx + side * 20, 690}}, 1.6);
            S::buttons(cr, Color::rgb(240, 200, 90), cx + 6, 620, 540, 2, 3.2);
            ClothingPainter::cuffs(cr, jacket.withMain(f.main.shade(-0.15)), 0.95, 4, 0.05, 1);
            if (n == "blazer") {  // the white shirt's collar, a ribbon tie, the crest on the pocket
                ClothingPainter::shirtCollar(cr, Fabric{}.withMain(Color::rgb(255, 255, 255)), 0);
                S::bow(cr, Fabric{}.withMain(c.trim), cx, 724, 9);
                S::fillShape(cr, Fabric{}.withMain(Color::rgb(240, 200, 90)).plain(),
                             {{cx - 42, 664}, {cx - 26, 664}, {cx - 26, 650}, {cx - 34, 644}, {cx - 42, 650}}, 1.2);
            } else {  // the scarf knotted at the side, the little hat
                Fabric scarf;
                scarf.main = c.trim;
                scarf.accent = Color::rgb(255, 255, 255);
                scarf.pattern = "stripes";
                S::fillShape(cr, scarf, {{cx - 14, 748}, {cx + 14, 748}, {cx + 20, 732}, {cx - 12, 732}}, 1.4);
                S::fillShape(cr, scarf, {{cx + 14, 736}, {cx + 34, 724}, {cx + 30, 706}, {cx + 16, 726}}, 1.4);
                BodyShape::HeadSpace head(cr);
                S::fillShape(cr, Fabric{}.withMain(f.main),
                             {{cx - 6, 896}, {cx - 4, 914}, {cx + 40, 916}, {cx + 42, 898}}, 1.8);
                S::line(cr, c.trim, 3, {{cx - 4, 902}, {cx + 41, 904}});
            }
        }
    }
    if (n == "cheer") {  // a letter on the chest, contrast pleats, pom-poms in both hands
        for (int k = 0; k < 8; ++k) {
            const double t = (k + 0.5) / 8;
            const double x =
                edge(-1, c.hem, 5 + c.flare) + (edge(1, c.hem, 5 + c.flare) - edge(-1, c.hem, 5 + c.flare)) * t;
            S::fillShape(cr, f.plain().withMain(c.second),
                         {{x - 5, c.hem + 2 - 6 * std::sin(t * M_PI)},
                          {x + 5, c.hem + 2 - 6 * std::sin(t * M_PI)},
                          {cx + (x - cx) * 0.5, c.hem + 50}},
                         1);
        }
        ClothingPainter::pleats(cr, f.main, c.waist, c.hem, c.flare, 8);
        S::line(cr, c.second, 4, {{cx - 19, 748}, {cx, 694}, {cx + 19, 748}});
        S::line(cr, c.second, 4, {{cx - 8, 620}, {cx - 8, 660}, {cx + 6, 656}, {cx + 6, 642}, {cx - 8, 640}});
        for (int side : {-1, 1}) {  // the pom-poms, over her hands
            const Pt h = BodyShape::armPoint(side, 1);
            const Pt p{h.x + side * 20, h.y - 26};
            S::fillShape(cr, f.plain().withMain(c.trim.shade(-0.05)), GarmentShapes::ellipse(p.x, p.y, 24, 24, 16),
                         1.2);
            for (int k = 0; k < 28; ++k) {
                const double a = k * 2 * M_PI / 28 + (k % 2) * 0.1, len = 25 + (k % 3) * 3;
                S::line(cr, k % 2 ? f.main : c.trim.shade(-0.05), 4,
                        {p, {p.x + len * std::cos(a), p.y + len * std::sin(a)}});
            }
            S::dot(cr, f.main.shade(-0.1), p.x, p.y, 6);
        }
    }
}

void back(cairo_t* cr, const Fabric& f, const Cut& c) {
    const std::string& n = c.name;
    const Fabric lining = f.plain().withMain(f.main.shade(-0.22));
    static const char* none[] = {"triangle",  "racer",    "frill",  "bandeau", "sportzip",    "halterkini",
                                 "swimdress", "boyshort", "plunge", "ruffle",  "mermaidtail", "chef"};
    for (const char* s : none)
        if (n == s) return;
    if (n == "angel") {
        for (int side : {-1, 1})
            S::fillShape(cr, Fabric{}.withMain(Color::rgb(255, 255, 255)),
                         {{cx + side * 20, 690},
                          {cx + side * 90, 790},
                          {cx + side * 160, 770},
                          {cx + side * 140, 700},
                          {cx + side * 150, 640},
                          {cx + side * 100, 630},
                          {cx + side * 110, 590},
                          {cx + side * 26, 600}},
                         2);
        BodyShape::HeadSpace head(cr);
        cairo_save(cr);
        cairo_translate(cr, cx, 926);
        cairo_scale(cr, 40, 9);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        set(cr, Color::rgb(255, 240, 170, 0.3));  // the halo's glow inside its ring
        cairo_fill_preserve(cr);
        Fabric::outlineOnly(cr, Color::rgb(240, 200, 90), 5);
    }
    if (n == "devil") {
        for (int side : {-1, 1}) {
            S::fillShape(cr, Fabric{}.withMain(c.second),
                         {{cx + side * 20, 690},
                          {cx + side * 100, 780},
                          {cx + side * 160, 750},
                          {cx + side * 130, 700},
                          {cx + side * 140, 650},
                          {cx + side * 100, 668},
                          {cx + side * 90, 620},
                          {cx + side * 26, 610}},
                         2);
            BodyShape::HeadSpace head(cr);
            S::fillShape(cr, Fabric{}.withMain(c.second.shade(-0.2)),
                         {{cx + side * 24, 890}, {cx + side * 42, 934}, {cx + side * 44, 886}}, 1.6);
        }
    }
    if (n == "bunny") {  // long ears, pink inside, on a headband over the crown
        BodyShape::HeadSpace head(cr);
        for (int side : {-1, 1}) {
            const double lean = side * 0.18 + (side > 0 ? 0.12 : 0);  // her left ear a little floppier
            auto at = [&](double along, double across) {
                return Pt{cx + side * 18 + across * std::cos(lean) + along * std::sin(lean),
                          888 + along * std::cos(lean) - across * std::sin(lean)};
            };
            S::fillShape(cr, f,
                         {at(0, -9), at(30, -12), at(62, -10), at(80, -3), at(80, 4), at(62, 11), at(30, 12), at(0, 9)},
                         2);
            S::fillShape(
                cr, f.plain().withMain(c.second.mix(Color::rgb(255, 255, 255), 0.3)),
                {at(10, -4.5), at(34, -6.5), at(62, -5.5), at(74, -1), at(74, 2), at(62, 6), at(34, 6.5), at(10, 4.5)},
                0);
        }
        cairo_arc(cr, cx, 842, 60, M_PI * 0.12, M_PI * 0.88);
        Fabric::outlineOnly(cr, c.second.shade(-0.4), 9);
        cairo_arc(cr, cx, 842, 60, M_PI * 0.12, M_PI * 0.88);
        Fabric::outlineOnly(cr, c.second, 6);
    }
    if (n == "riding" || n == "witch") {  // the cape behind her, the hood round her head
        Fabric cape = f.plain().withMain(n == "riding" ? c.second : c.second.shade(-0.2));
        S::fillShape(cr, cape,
                     {{cx - 64, 730}, {cx - 100, c.hem + 20}, {cx, c.hem}, {cx + 100, c.hem + 20}, {cx + 64, 730}}, 2);
        if (n == "riding") {
            BodyShape::HeadSpace head(cr);
            S::fillShape(cr, cape, {{cx - 60, 760}, {cx - 62, 880}, {cx, 920}, {cx + 62, 880}, {cx + 60, 760}}, 2);
        }
    }
    // A train spreads on the floor behind the skirt, out on both sides of the hem.
    if (n == "wedding" || n == "mermaid" || n == "ballgown") {
        double far = c.flare + 34, mid = cx;
        if (n == "mermaid") {  // under the flounce, which follows her legs: as far out on either side
            const double l = mermaidHemX(-1, c), r = mermaidHemX(1, c);
            mid = (l + r) / 2, far = (r - l) / 2 + 16;
        }
        const double top = n == "mermaid" ? BodyShape::kKneeY : c.waist - 100;
        Fabric train = f.withMain(f.main.shade(-0.12));
        S::fillShape(cr, train,
                     {{mid - 40, top},
                      {mid + 40, top},
                      {mid + far * 0.8, c.hem + 60},
                      {mid + far + 8, c.hem + 14},
                      {mid + far - 6, c.hem + 4},
                      {mid, c.hem + 14},
                      {mid - far + 10, c.hem + 6},
                      {mid - far - 4, c.hem + 16},
                      {mid - far * 0.8, c.hem + 60}},
                     2);
        S::folds(cr, train.main,
                 {{{mid + far * 0.5, c.hem + 70}, {mid + far - 2, c.hem + 12}},
                  {{mid - far * 0.5, c.hem + 70}, {mid - far + 4, c.hem + 14}}});
        return;
    }
    if (n == "rose") {  // high-low: the back of the skirt falls long
        S::fillShape(cr, lining, GarmentShapes::skirt(c.waist + 2, 130, c.flare + 40, 3), 2);
        return;
    }
    if (n == "qipao")  // the back panel, behind her leg in the side slit
        S::fillShape(cr, f.withMain(f.main.shade(-0.08)), GarmentShapes::skirt(c.waist + 2, c.hem + 2, c.flare, 0), 2);
}

}  // namespace

std::vector<ItemLayer> DressPainter::layers(int, const Recipe& r) {
    const Fabric f = Fabric::fromRecipe(r);
    const Cut c = cutOf(r);
    const Recipe copy = r;
    BodyDraw frontDraw = [f, c, copy](cairo_t* cr) { front(cr, f, c, copy); };
    BodyDraw backDraw = [f, c](cairo_t* cr) { back(cr, f, c); };
    return {{"_a", 333, 408, frontDraw}, {"_b", 333, 408, backDraw}};
}

}  // namespace artgen
