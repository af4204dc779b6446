#include "HairPainter.h"

#include <cmath>
#include <vector>

#include "BodyShape.h"
#include "Fabric.h"
#include "HeroineHair.h"
#include "Ink.h"

namespace artgen {

namespace {

constexpr double cx = BodyShape::kCentreX;
using Shape = std::vector<Pt>;

// Fills the current path as hair: the colour, strands running from `from` towards `to` across the
// whole shape, cel shading, the outline.
void fillHair(cairo_t* cr, const Color& c, Pt from, Pt to, double spread) {
    cairo_path_t* path = cairo_copy_path(cr);
    set(cr, c);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    const double dx = to.x - from.x, dy = to.y - from.y, len = std::max(1.0, std::hypot(dx, dy));
    const double nx = -dy / len, ny = dx / len;
    for (int i = -14; i <= 14; ++i) {
        const double off = spread * i / 14.0, sway = (i % 3) * 3.0 - 3;
        const Pt a{from.x + nx * off * 0.35, from.y + ny * off * 0.35}, b{to.x + nx * off, to.y + ny * off};
        cairo_move_to(cr, a.x, a.y);
        cairo_curve_to(cr, a.x + dx * 0.35 + nx * sway, a.y + dy * 0.35 + ny * sway, b.x - dx * 0.3 + nx * sway * 2,
                       b.y - dy * 0.3 + ny * sway * 2, b.x, b.y);
        stroke(cr, i % 2 ? c.shade(-0.32).withAlpha(0.45) : c.shade(0.28).withAlpha(0.35), i % 4 == 0 ? 1.6 : 1.0);
    }
    cairo_restore(cr);
    cairo_append_path(cr, path);
    Fabric::shade(cr, c, 0.9);
    cairo_append_path(cr, path);
    Fabric::outlineOnly(cr, c.shade(-0.5), 2.0);
    cairo_path_destroy(path);
}

void lock(cairo_t* cr, const Shape& s, const Color& c, Pt from, Pt to, double spread) {
    BodyShape::smooth(cr, s);
    fillHair(cr, c, from, to, spread);
}

// The cap over the skull and the fringe: from the left side lock's tip up over the crown, down to
// the right side lock's tip, back up inside it to the temple and along the fringe's locks.
struct Front {
    double top = 898, half = 53;       // volume above the crown, half-width at the temples
    double leftY = 790, rightY = 790;  // where the side locks end
    double leftIn = 38, rightIn = 38;  // inner edge of the side locks from the centre
    std::vector<Pt> tips;              // fringe tips, left to right (x offset from centre, y)
    double part = -8;                  // where the strands start, off the centre
    double depth = 12;                 // how far the fringe's valleys rise between its locks
};

void frontPath(cairo_t* cr, const Front& f) {
    const double t = f.top, h = f.half;
    cairo_move_to(cr, cx - h + 4, f.leftY);
    cairo_curve_to(cr, cx - h - 3, f.leftY + 40, cx - h - 6, 820, cx - h, 850);
    cairo_curve_to(cr, cx - h - 1, t - 22, cx - 30, t + 1, cx, t);
    cairo_curve_to(cr, cx + 30, t + 1, cx + h + 1, t - 22, cx + h, 850);
    cairo_curve_to(cr, cx + h + 6, 820, cx + h + 3, f.rightY + 40, cx + h - 4, f.rightY);
    // Up the inside of the right side lock to the temple.
    cairo_curve_to(cr, cx + f.rightIn + 2, f.rightY + 12, cx + f.rightIn - 2, 806, cx + f.rightIn - 4, 836);
    // The fringe, right to left: each lock a point between two rounded valleys.
    Pt prev{cx + f.rightIn - 4, 836};
    for (auto it = f.tips.rbegin(); it != f.tips.rend(); ++it) {
        const Pt tip{cx + it->x, it->y};
        const Pt valley{(prev.x + tip.x) / 2 + 3, std::max(prev.y, tip.y) + f.depth};
        cairo_curve_to(cr, prev.x - 2, prev.y - 3, valley.x + 3, valley.y - 2, valley.x, valley.y);
        cairo_curve_to(cr, valley.x - 2, valley.y - 4, tip.x + 3, tip.y + 6, tip.x, tip.y);
        prev = tip;
    }
    const Pt end{cx - f.leftIn + 4, 836};
    cairo_curve_to(cr, prev.x - 3, prev.y + 8, end.x + 2, end.y - 4, end.x, end.y);
    cairo_curve_to(cr, cx - f.leftIn + 2, 806, cx - f.leftIn - 2, f.leftY + 12, cx - h + 4, f.leftY);
    cairo_close_path(cr);
}

void highlightBand(cairo_t* cr, const Color& c, double y, double half) {
    // The shine of a healthy head of hair: a smooth band of light round the crown, thinning to
    // its ends.
    for (int pass = 0; pass < 2; ++pass) {
        const double w = pass ? 2.6 : 7.5, r = half * 0.95, a0 = M_PI * 0.18, a1 = M_PI * 0.82;
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, cx, y - 26);
        cairo_scale(cr, 1, 36 / r);
        cairo_arc(cr, 0, 0, r + w / 2, a0, a1);
        cairo_arc_negative(cr, 0, w * 0.2, r - w / 2, a1 - 0.05, a0 + 0.05);
        cairo_close_path(cr);
        cairo_restore(cr);
        set(cr, pass ? Color::rgb(255, 255, 255).mix(c, 0.35).withAlpha(0.55) : c.shade(0.55).withAlpha(0.5));
        cairo_fill(cr);
    }
}

void drawFront(cairo_t* cr, const Front& f, const Color& c) {
    frontPath(cr, f);
    fillHair(cr, c, {cx + f.part, f.top}, {cx + f.part * 0.2, 790}, 120);
    cairo_save(cr);
    frontPath(cr, f);
    cairo_clip(cr);
    highlightBand(cr, c, 864, f.half - 4);
    cairo_restore(cr);
}

Front frontFor(const std::string& style) {
    Front f;
    if (style == "short" || style == "messy") {
        f.tips = {{-34, 836}, {-20, 830}, {-6, 828}, {10, 832}, {24, 829}, {36, 838}};
        f.leftY = f.rightY = 806;
        f.half = 50;
    } else if (style == "quiff" || style == "slick") {  // the fringe swept up off the forehead
        f.tips = {{-30, 852}, {-12, 858}, {8, 860}, {26, 854}};
        f.leftY = f.rightY = 812;
        f.top = 908;
        f.half = 50;
        f.part = 12;
    } else {  // curtain
        f.tips = {{-36, 822}, {-22, 836}, {-6, 852}, {6, 852}, {22, 836}, {36, 822}};
        f.leftY = f.rightY = 800;
        f.half = 51;
        f.part = 0;
    }
    return f;
}

}  // namespace

void HairPainter::back(cairo_t* cr, const std::string& style, const Color& main, const Color& accent) {
    if (HeroineHair::handles(style)) return HeroineHair::back(cr, style, main, accent);
    // Short cuts keep only the nape behind the head.
    lock(cr,
         {{cx, 898},
          {cx + 52, 880},
          {cx + 54, 810},
          {cx + 40, 770},
          {cx, 764},
          {cx - 40, 770},
          {cx - 54, 810},
          {cx - 52, 880}},
         main.shade(-0.12), {cx, 898}, {cx, 770}, 60);
}

void HairPainter::front(cairo_t* cr, const std::string& style, const Color& main, const Color& accent) {
    if (HeroineHair::handles(style)) return HeroineHair::front(cr, style, main, accent);
    drawFront(cr, frontFor(style), main);
}

}  // namespace artgen
