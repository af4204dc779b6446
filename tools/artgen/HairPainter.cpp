#include "HairPainter.h"

#include <cmath>
#include <vector>

#include "BodyShape.h"
#include "Fabric.h"

namespace artgen {

namespace {

constexpr double cx = BodyShape::kCentreX;
using Shape = std::vector<Pt>;

void set(cairo_t* cr, const Color& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void stroke(cairo_t* cr, const Color& c, double width) {
    set(cr, c);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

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
    double top = 898, half = 53;                 // volume above the crown, half-width at the temples
    double leftY = 790, rightY = 790;            // where the side locks end
    double leftIn = 38, rightIn = 38;            // inner edge of the side locks from the centre
    std::vector<Pt> tips;                        // fringe tips, left to right (x offset from centre, y)
    double part = -8;                            // where the strands start, off the centre
    double depth = 12;                           // how far the fringe's valleys rise between its locks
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
    // The shine of a healthy head of hair: a soft arc of light across the crown, broken into fine
    // strokes that run with the hair.
    cairo_save(cr);
    cairo_translate(cr, cx, y - 30);
    cairo_scale(cr, half, 42);
    cairo_arc(cr, 0, 0, 1, M_PI * 0.15, M_PI * 0.85);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.16);
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    for (int i = -8; i <= 8; ++i) {
        const double t = i / 8.5, x = cx + t * half, top = y + 12 * (1 - t * t) + (i % 2) * 2;
        const double len = 11 + (i % 3) * 3, lean = t * 5;
        cairo_move_to(cr, x + lean * 0.3, top + 1);
        cairo_curve_to(cr, x + 1.6 + lean * 0.2, top - len * 0.3, x + 1 - lean * 0.2, top - len * 0.7, x - lean * 0.4, top - len);
        cairo_curve_to(cr, x - 1.2 - lean * 0.2, top - len * 0.6, x - 1.4 + lean * 0.2, top - len * 0.3, x + lean * 0.3, top + 1);
    }
    set(cr, c.shade(0.6).withAlpha(0.75));
    cairo_fill(cr);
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

Shape mirrored(const Shape& s) {
    Shape out;
    for (const auto& p : s) out.push_back({2 * cx - p.x, p.y});
    return out;
}

// A tail hanging from (x, y) down to `end`, swinging by `sway`, `w` wide at its fullest.
Shape tail(double x, double y, double endY, double sway, double w) {
    const double mid = (y + endY) / 2;
    return {{x - w * 0.3, y},           {x + sway * 0.3 - w * 0.55, y - 30}, {x + sway * 0.6 - w * 0.5, mid},
            {x + sway - w * 0.25, endY + 30}, {x + sway * 1.1, endY},      {x + sway + w * 0.2, endY + 24},
            {x + sway * 0.7 + w * 0.5, mid},  {x + sway * 0.3 + w * 0.5, y - 30}, {x + w * 0.3, y}};
}

Shape wavyEdge(double half, double top, double bottom, double amp, int waves) {
    Shape s{{cx, top}, {cx + half * 0.5, top - 4}, {cx + half - 6, top - 20}};
    for (int i = 0; i <= waves; ++i) {
        const double y = top - 30 - (top - 30 - bottom) * i / waves;
        s.push_back({cx + half + (i % 2 ? amp : -amp * 0.3), y});
    }
    for (int i = 0; i <= 6; ++i) s.push_back({cx + half - i * half / 3, bottom + (i % 2 ? 10 : -4)});
    for (int i = waves; i >= 0; --i) {
        const double y = top - 30 - (top - 30 - bottom) * i / waves;
        s.push_back({cx - half - (i % 2 ? amp : -amp * 0.3), y});
    }
    s.push_back({cx - half + 6, top - 20});
    s.push_back({cx - half * 0.5, top - 4});
    return s;
}

Shape straightBack(double half, double top, double bottom) {
    return {{cx, top},           {cx + 30, top - 4}, {cx + half - 8, top - 20}, {cx + half + 2, 850}, {cx + half + 4, 816}, {cx + half + 6, 740}, {cx + half + 8, bottom + 20},
            {cx + half - 10, bottom - 2}, {cx + 20, bottom + 4}, {cx, bottom - 4}, {cx - 20, bottom + 4}, {cx - half + 10, bottom - 2},
            {cx - half - 8, bottom + 20}, {cx - half - 6, 740}, {cx - half - 4, 816}, {cx - half - 2, 850}, {cx - half + 8, top - 20}, {cx - 30, top - 4}};
}

Front frontFor(const std::string& style) {
    Front f;
    if (style == "bob" || style == "hime") {  // blunt bangs straight across
        f.tips = {{-34, 830}, {-22, 827}, {-10, 826}, {2, 826}, {14, 826}, {26, 827}, {36, 830}};
        f.leftY = f.rightY = style == "hime" ? 768 : 770;
        f.leftIn = f.rightIn = style == "hime" ? 38 : 40;
        if (style == "bob") f.half = 58;
        f.part = 0;
        f.depth = 4;
    } else if (style == "short" || style == "messy") {
        f.tips = {{-34, 836}, {-20, 830}, {-6, 828}, {10, 832}, {24, 829}, {36, 838}};
        f.leftY = f.rightY = 806;
        f.half = 50;
    } else if (style == "quiff" || style == "slick") {  // the fringe swept up off the forehead
        f.tips = {{-30, 852}, {-12, 858}, {8, 860}, {26, 854}};
        f.leftY = f.rightY = 812;
        f.top = 908;
        f.half = 50;
        f.part = 12;
    } else if (style == "curtain") {
        f.tips = {{-36, 822}, {-22, 836}, {-6, 852}, {6, 852}, {22, 836}, {36, 822}};
        f.leftY = f.rightY = 800;
        f.half = 51;
        f.part = 0;
    } else if (style == "sidewave") {  // swept to her left (the viewer's right)
        f.tips = {{-30, 846}, {-14, 838}, {4, 830}, {20, 822}, {36, 812}};
        f.leftY = 812;
        f.rightY = 700;
        f.rightIn = 34;
        f.part = -22;
    } else if (style == "bun" || style == "ponytail") {  // light bangs, the sides swept up
        f.tips = {{-32, 834}, {-18, 832}, {-4, 836}, {12, 830}, {28, 834}};
        f.leftY = f.rightY = 784;
        f.leftIn = f.rightIn = 41;
    } else {  // side-swept fringe and long side locks
        f.tips = {{-36, 828}, {-24, 834}, {-10, 828}, {4, 832}, {18, 826}, {32, 830}};
        f.leftY = style == "long" ? 660 : style == "wavy" ? 650 : 700;
        f.rightY = f.leftY + 10;
    }
    return f;
}

}  // namespace

void HairPainter::back(cairo_t* cr, const std::string& style, const Color& main, const Color& accent) {
    (void)accent;
    const Color c = main.shade(-0.12);
    if (style == "ponytail") {  // tied high at the back, swinging out to her left
        lock(cr, tail(cx + 46, 880, 600, 38, 46), c, {cx + 46, 880}, {cx + 80, 600}, 30);
    } else if (style == "twintails") {
        for (int side : {-1, 1}) {
            Shape t = tail(cx + 56, 866, 610, 26, 48);
            lock(cr, side > 0 ? t : mirrored(t), c, {cx + side * 56, 866}, {cx + side * 82, 610}, 30);
        }
    }
    if (style == "long" || style == "hime") {
        const double bottom = style == "hime" ? 470 : 566;
        lock(cr, straightBack(style == "hime" ? 60 : 58, 902, bottom), c, {cx, 900}, {cx, bottom}, 70);
    } else if (style == "wavy" || style == "sidewave") {
        lock(cr, wavyEdge(style == "wavy" ? 66 : 58, 902, style == "wavy" ? 560 : 640, 9, 8), c, {cx, 900}, {cx, 560}, 80);
    } else if (style == "curled") {
        Shape s = straightBack(60, 902, 600);
        lock(cr, s, c, {cx, 900}, {cx, 600}, 70);
        for (int side : {-1, 1})  // the curled-under ends
            lock(cr, {{cx + side * 30, 620}, {cx + side * 70, 610}, {cx + side * 74, 588}, {cx + side * 50, 580}, {cx + side * 28, 596}}, c,
                 {cx + side * 40, 620}, {cx + side * 60, 585}, 20);
    } else if (style == "bob") {
        lock(cr, {{cx, 900}, {cx + 56, 884}, {cx + 64, 820}, {cx + 62, 774}, {cx + 48, 754}, {cx, 758}, {cx - 48, 754}, {cx - 62, 774},
                  {cx - 64, 820}, {cx - 56, 884}},
             c, {cx, 900}, {cx, 756}, 70);
    } else {  // short styles, buns and tails keep only the nape behind the head
        lock(cr, {{cx, 898}, {cx + 52, 880}, {cx + 54, 810}, {cx + 40, 770}, {cx, 764}, {cx - 40, 770}, {cx - 54, 810}, {cx - 52, 880}}, c,
             {cx, 898}, {cx, 770}, 60);
    }
}

void HairPainter::front(cairo_t* cr, const std::string& style, const Color& main, const Color& accent) {
    const std::string cut = style == "curled" ? "long" : style == "lowtails" || style == "sideponytail" ? "ponytail" : style;
    Front f = frontFor(cut);
    drawFront(cr, f, main);
    Fabric tie;
    tie.main = accent;
    tie.pattern = "plain";
    if (style == "bun") {
        lock(cr, {{cx - 30, 890}, {cx - 26, 918}, {cx, 932}, {cx + 26, 918}, {cx + 30, 890}, {cx, 884}}, main, {cx - 20, 925}, {cx + 20, 890}, 30);
        for (int side : {-1, 1})  // loose strands framing the face
            lock(cr, {{cx + side * 42, 830}, {cx + side * 47, 790}, {cx + side * 40, 754}, {cx + side * 38, 790}}, main,
                 {cx + side * 44, 830}, {cx + side * 40, 756}, 4);
        BodyShape::smooth(cr, {{cx - 30, 888}, {cx, 882}, {cx + 30, 888}, {cx + 28, 896}, {cx, 890}, {cx - 28, 896}});
        tie.fill(cr, 1.4);
    } else if (style == "ponytail") {
        BodyShape::smooth(cr, {{cx + 40, 880}, {cx + 52, 886}, {cx + 56, 874}, {cx + 44, 868}});
        tie.fill(cr, 1.4);
    } else if (style == "twintails") {
        for (int side : {-1, 1}) {  // ribbons at the roots of the tails
            const double x = cx + side * 54, y = 868;
            for (int k : {-1, 1})
                lock(cr, {{x, y}, {x + k * 14, y + 10}, {x + k * 16, y - 8}}, accent, {x, y}, {x + k * 14, y}, 4);
            BodyShape::smooth(cr, {{x - 4, y - 4}, {x + 4, y - 4}, {x + 4, y + 4}, {x - 4, y + 4}});
            tie.fill(cr, 1.2);
        }
    } else if (style == "lowtails") {  // tied at the nape, brought forward over both shoulders
        for (int side : {-1, 1}) {
            Shape t = tail(cx + 46, 780, 620, 14, 30);
            lock(cr, side > 0 ? t : mirrored(t), main, {cx + side * 46, 780}, {cx + side * 60, 620}, 16);
            const double x = cx + side * 48, y = 772;
            BodyShape::smooth(cr, {{x - 8, y - 4}, {x + 8, y - 4}, {x + 8, y + 5}, {x - 8, y + 5}});
            tie.fill(cr, 1.2);
        }
    } else if (style == "sideponytail") {  // low on her right, over the shoulder and down the chest
        lock(cr, tail(cx - 44, 780, 590, -6, 38), main, {cx - 44, 780}, {cx - 50, 590}, 20);
        BodyShape::smooth(cr, {{cx - 54, 772}, {cx - 36, 772}, {cx - 36, 784}, {cx - 54, 784}});
        tie.fill(cr, 1.2);
    } else if (style == "sidewave") {  // the waves gathered over her left shoulder
        lock(cr, {{cx + 34, 840}, {cx + 60, 800}, {cx + 70, 740}, {cx + 62, 690}, {cx + 74, 640}, {cx + 56, 604}, {cx + 40, 630},
                  {cx + 46, 680}, {cx + 36, 730}, {cx + 40, 780}},
             main, {cx + 44, 830}, {cx + 58, 610}, 24);
    }
}

void HairPainter::tiedBack(cairo_t* cr, const Color& main, bool frontPart) {
    if (!frontPart) {  // a soft knot behind the head
        lock(cr, {{cx - 50, 850}, {cx - 48, 896}, {cx, 908}, {cx + 48, 896}, {cx + 50, 850}, {cx + 40, 800}, {cx - 40, 800}}, main.shade(-0.12),
             {cx, 906}, {cx, 800}, 60);
        return;
    }
    // Swept back from a clean hairline, the forehead and temples free, a few baby hairs, a clip.
    cairo_move_to(cr, cx - 47, 818);
    cairo_curve_to(cr, cx - 54, 860, cx - 34, 900, cx, 904);
    cairo_curve_to(cr, cx + 34, 900, cx + 54, 860, cx + 47, 818);
    cairo_curve_to(cr, cx + 44, 840, cx + 30, 856, cx, 860);
    cairo_curve_to(cr, cx - 30, 856, cx - 44, 840, cx - 47, 818);
    cairo_close_path(cr);
    fillHair(cr, main, {cx, 862}, {cx, 910}, 90);
    cairo_save(cr);
    cairo_move_to(cr, cx - 47, 818);
    cairo_curve_to(cr, cx - 54, 860, cx - 34, 900, cx, 904);
    cairo_curve_to(cr, cx + 34, 900, cx + 54, 860, cx + 47, 818);
    cairo_line_to(cr, cx - 47, 818);
    cairo_clip(cr);
    highlightBand(cr, main, 874, 42);
    cairo_restore(cr);
    for (int side : {-1, 1}) {
        cairo_move_to(cr, cx + side * 40, 846);
        cairo_curve_to(cr, cx + side * 44, 836, cx + side * 42, 826, cx + side * 45, 816);
        stroke(cr, main.shade(-0.2), 1.3);
    }
    Fabric clip;
    clip.main = Color::rgb(255, 150, 185);
    BodyShape::smooth(cr, {{cx + 30, 876}, {cx + 50, 872}, {cx + 52, 862}, {cx + 32, 866}});
    clip.fill(cr, 1.4);
}

}  // namespace artgen
