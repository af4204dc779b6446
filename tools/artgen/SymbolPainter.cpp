#include "SymbolPainter.h"

#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>
#include <tuple>

#include "Pictograms.h"

namespace artgen {

namespace {

using Draw = std::function<void(const Canvas&, double s, const Color&)>;  // unit box [-s/2, s/2]

// Paints the current path and uses it up, so the caller must have built one just before. The
// border is a darker shade of the fill and is centred on the edge: half its width lies outside the
// shape, which is why shapes stop a little short of the box.
void outlineFill(const Canvas& c, const Color& fill, double width) {
    c.setColor(fill);
    cairo_fill_preserve(c.cr());
    c.setColor(fill.shade(-0.35));
    cairo_set_line_width(c.cr(), width);
    cairo_set_line_join(c.cr(), CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(c.cr());
}

void heartPath(cairo_t* cr, double s) {
    // Starts at the lower tip, runs up the left lobe to the dip and comes back down the right one
    // with mirrored control points. The tip is at 0.4s and the dip at -0.225s.
    const double h = s * 0.5;
    cairo_move_to(cr, 0, h * 0.8);
    cairo_curve_to(cr, -h * 1.1, h * 0.05, -h * 0.95, -h * 0.95, 0, -h * 0.45);
    cairo_curve_to(cr, h * 0.95, -h * 0.95, h * 1.1, h * 0.05, 0, h * 0.8);
    cairo_close_path(cr);
}

void starPath(cairo_t* cr, double s, int points = 5, double inner = 0.45) {
    for (int i = 0; i < points * 2; ++i) {
        const double r = (i % 2 ? inner : 1.0) * s / 2;
        const double a = -M_PI / 2 + i * M_PI / points;
        if (i == 0)
            cairo_move_to(cr, r * std::cos(a), r * std::sin(a));
        else
            cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
    }
    cairo_close_path(cr);
}

void coin(const Canvas& c, double s, const Color& fill) {
    cairo_t* cr = c.cr();
    // The radius plus half the border is 0.485s, just inside the box.
    cairo_arc(cr, 0, 0, s * 0.46, 0, 2 * M_PI);
    outlineFill(c, fill, s * 0.05);
    cairo_arc(cr, 0, 0, s * 0.33, 0, 2 * M_PI);
    c.setColor(fill.shade(0.35));
    cairo_set_line_width(cr, s * 0.04);
    cairo_stroke(cr);
    TextStyle t;
    t.size = s * 0.42;
    t.fill = fill.shade(-0.45);
    c.text("¥", 0, 0, t);
}

void energy(const Canvas& c, double s, const Color& fill) {
    cairo_t* cr = c.cr();
    const double h = s / 2;
    // Goes round the bolt from its upper end: down the left side, in to the middle, to the lower
    // tip, then back up the right side.
    cairo_move_to(cr, h * 0.2, -h * 0.95);
    cairo_line_to(cr, -h * 0.55, h * 0.1);
    cairo_line_to(cr, -h * 0.02, h * 0.1);
    cairo_line_to(cr, -h * 0.25, h * 0.95);
    cairo_line_to(cr, h * 0.6, -h * 0.2);
    cairo_line_to(cr, h * 0.05, -h * 0.2);
    cairo_close_path(cr);
    outlineFill(c, fill, s * 0.05);
}

void lock(const Canvas& c, double s, const Color& fill) {
    cairo_t* cr = c.cr();
    // The shackle comes first so that the body, whose top is at -0.02s, hides the ends of its legs
    // at y = 0.
    cairo_set_line_width(cr, s * 0.1);
    c.setColor(fill.shade(-0.3));
    // With y pointing down, the arc from pi to 2 pi passes over the top and ends on the right,
    // where the right leg goes on. The left leg needs its own move_to.
    cairo_arc(cr, 0, -s * 0.1, s * 0.22, M_PI, 2 * M_PI);
    cairo_line_to(cr, s * 0.22, 0);
    cairo_move_to(cr, -s * 0.22, 0);
    cairo_line_to(cr, -s * 0.22, -s * 0.1);
    cairo_stroke(cr);
    c.roundedRect(-s * 0.34, -s * 0.02, s * 0.68, s * 0.48, s * 0.08);
    outlineFill(c, fill, s * 0.05);
    cairo_arc(cr, 0, s * 0.2, s * 0.06, 0, 2 * M_PI);
    c.setColor(fill.shade(-0.5));
    cairo_fill(cr);
}

void gift(const Canvas& c, double s, const Color& fill) {
    cairo_t* cr = c.cr();
    c.roundedRect(-s * 0.4, -s * 0.1, s * 0.8, s * 0.5, s * 0.04);
    outlineFill(c, fill, s * 0.04);
    c.roundedRect(-s * 0.45, -s * 0.25, s * 0.9, s * 0.17, s * 0.04);
    outlineFill(c, fill.shade(0.15), s * 0.04);
    const Color ribbon = Color::rgb(255, 236, 120);
    // Runs from the top of the lid at -0.25s to the bottom of the box at 0.4s, so it has to follow
    // both.
    cairo_rectangle(cr, -s * 0.07, -s * 0.25, s * 0.14, s * 0.65);
    outlineFill(c, ribbon, s * 0.02);
    // The sign mirrors one bow loop into two; each begins and ends at the knot on the lid's top
    // edge.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, 0, -s * 0.25);
        cairo_curve_to(cr, side * s * 0.35, -s * 0.55, side * s * 0.4, -s * 0.2, 0, -s * 0.25);
        outlineFill(c, ribbon, s * 0.03);
    }
}

void finger(const Canvas& c, double s, const Color& fill) {
    cairo_t* cr = c.cr();
    // A pointing hand, finger up.
    c.roundedRect(-s * 0.08, -s * 0.48, s * 0.16, s * 0.5, s * 0.08);
    outlineFill(c, fill, s * 0.035);
    // The palm overlaps the lower end of the finger and covers its rounded foot, so the two read
    // as one hand.
    c.roundedRect(-s * 0.22, -s * 0.08, s * 0.44, s * 0.5, s * 0.14);
    outlineFill(c, fill, s * 0.035);
    c.setColor(fill.shade(-0.3));
    cairo_set_line_width(cr, s * 0.025);
    for (int i = 0; i < 3; ++i) {
        // The three creases fall at x = -0.11s, 0 and 0.11s, evenly across the palm.
        cairo_move_to(cr, -s * 0.22 + i * s * 0.11 + s * 0.11, s * 0.0);
        cairo_line_to(cr, -s * 0.22 + i * s * 0.11 + s * 0.11, s * 0.12);
    }
    cairo_stroke(cr);
}

void check(const Canvas& c, double s, const Color& fill) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, -s * 0.35, 0);
    cairo_line_to(cr, -s * 0.08, s * 0.28);
    cairo_line_to(cr, s * 0.38, -s * 0.3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    c.setColor(fill.shade(-0.35));
    cairo_set_line_width(cr, s * 0.2);
    // The same path is stroked twice, so it must be preserved here. The dark line of 0.2s under
    // the 0.12s one leaves a rim of 0.04s on either side.
    cairo_stroke_preserve(cr);
    c.setColor(fill);
    cairo_set_line_width(cr, s * 0.12);
    cairo_stroke(cr);
}

void cross(const Canvas& c, double s, const Color& fill) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, -s * 0.28, -s * 0.28);
    cairo_line_to(cr, s * 0.28, s * 0.28);
    cairo_move_to(cr, s * 0.28, -s * 0.28);
    cairo_line_to(cr, -s * 0.28, s * 0.28);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    c.setColor(fill);
    cairo_set_line_width(cr, s * 0.14);
    // Both bars are stroked as one path, so a translucent colour does not darken where they cross.
    cairo_stroke(cr);
}

void arrow(const Canvas& c, double s, const Color& fill) {  // points down
    cairo_t* cr = c.cr();
    // The shaft is 0.28s wide and the head 0.72s; the tip lies at 0.45s below the centre.
    cairo_move_to(cr, -s * 0.14, -s * 0.45);
    cairo_line_to(cr, s * 0.14, -s * 0.45);
    cairo_line_to(cr, s * 0.14, 0);
    cairo_line_to(cr, s * 0.36, 0);
    cairo_line_to(cr, 0, s * 0.45);
    cairo_line_to(cr, -s * 0.36, 0);
    cairo_line_to(cr, -s * 0.14, 0);
    cairo_close_path(cr);
    outlineFill(c, fill, s * 0.05);
}

void back(const Canvas& c, double s, const Color& fill) {  // a curved arrow pointing left
    cairo_t* cr = c.cr();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Sweeps 225 degrees clockwise from the top, round the right side, to the lower left. It
    // starts at (0.05s, -0.23s), on the base of the head below and level with its tip, so the two
    // join.
    cairo_arc(cr, s * 0.05, s * 0.05, s * 0.28, -M_PI / 2, M_PI * 0.75);
    c.setColor(fill);
    cairo_set_line_width(cr, s * 0.12);
    cairo_stroke(cr);
    cairo_move_to(cr, -s * 0.4, -s * 0.23);
    cairo_line_to(cr, s * 0.05, -s * 0.48);
    cairo_line_to(cr, s * 0.05, 0.02 * s);
    cairo_close_path(cr);
    c.setColor(fill);
    cairo_fill(cr);
}

void camera(const Canvas& c, double s, const Color& fill) {
    cairo_t* cr = c.cr();
    c.roundedRect(-s * 0.42, -s * 0.22, s * 0.84, s * 0.56, s * 0.1);
    outlineFill(c, fill, s * 0.04);
    // The bump reaches 0.02s into the body, so no gap shows between them.
    c.roundedRect(-s * 0.16, -s * 0.34, s * 0.32, s * 0.14, s * 0.04);
    outlineFill(c, fill, s * 0.04);
    cairo_arc(cr, 0, s * 0.06, s * 0.18, 0, 2 * M_PI);
    outlineFill(c, Color::rgb(255, 255, 255), s * 0.05);
    cairo_arc(cr, 0, s * 0.06, s * 0.09, 0, 2 * M_PI);
    c.setColor(fill.shade(-0.5));
    cairo_fill(cr);
}

void phone(const Canvas& c, double s, const Color& fill) {
    cairo_t* cr = c.cr();
    c.roundedRect(-s * 0.25, -s * 0.45, s * 0.5, s * 0.9, s * 0.08);
    outlineFill(c, fill, s * 0.04);
    c.roundedRect(-s * 0.2, -s * 0.36, s * 0.4, s * 0.64, s * 0.03);
    c.setColor(Color::rgb(210, 240, 255));
    cairo_fill(cr);
    cairo_arc(cr, 0, s * 0.37, s * 0.04, 0, 2 * M_PI);
    c.setColor(fill.shade(-0.4));
    cairo_fill(cr);
}

void hanger(const Canvas& c, double s, const Color& fill) {
    cairo_t* cr = c.cr();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The hook and the triangle form one open line. The arc turns 252 degrees and stops at its
    // lower right, from where the line runs down to the right shoulder, across, and up to the
    // neck.
    cairo_arc(cr, 0, -s * 0.25, s * 0.1, M_PI, 2.4 * M_PI);
    cairo_line_to(cr, s * 0.42, s * 0.2);
    cairo_line_to(cr, -s * 0.42, s * 0.2);
    cairo_line_to(cr, 0, -s * 0.08);
    c.setColor(fill);
    cairo_set_line_width(cr, s * 0.08);
    cairo_stroke(cr);
}

void lipstick(const Canvas& c, double s, const Color& fill) {
    cairo_t* cr = c.cr();
    c.roundedRect(-s * 0.16, 0, s * 0.32, s * 0.45, s * 0.04);
    // The case keeps its gold whatever the fill is; the fill colours the slanted stick above it.
    outlineFill(c, Color::rgb(240, 200, 90), s * 0.03);
    cairo_move_to(cr, -s * 0.12, 0);
    cairo_line_to(cr, -s * 0.12, -s * 0.3);
    cairo_line_to(cr, s * 0.12, -s * 0.45);
    cairo_line_to(cr, s * 0.12, 0);
    cairo_close_path(cr);
    outlineFill(c, fill, s * 0.03);
}

void pin(const Canvas& c, double s, const Color& fill) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 0, s * 0.46);
    cairo_curve_to(cr, -s * 0.5, -s * 0.05, -s * 0.3, -s * 0.46, 0, -s * 0.46);
    cairo_curve_to(cr, s * 0.3, -s * 0.46, s * 0.5, -s * 0.05, 0, s * 0.46);
    outlineFill(c, fill, s * 0.04);
    // The hole is painted white, not cut out, so the background does not show through it.
    cairo_arc(cr, 0, -s * 0.15, s * 0.13, 0, 2 * M_PI);
    c.setColor(Color::rgb(255, 255, 255));
    cairo_fill(cr);
}

void memo(const Canvas& c, double s, const Color& fill) {
    cairo_t* cr = c.cr();
    c.roundedRect(-s * 0.34, -s * 0.42, s * 0.68, s * 0.84, s * 0.06);
    // The page stays white and the fill goes to the written lines.
    outlineFill(c, Color::rgb(255, 255, 255), s * 0.04);
    c.setColor(fill);
    cairo_set_line_width(cr, s * 0.06);
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, -s * 0.2, -s * 0.22 + i * s * 0.16);
        cairo_line_to(cr, s * 0.2, -s * 0.22 + i * s * 0.16);
    }
    cairo_stroke(cr);
}

void person(const Canvas& c, double s, const Color& fill) {
    cairo_t* cr = c.cr();
    cairo_arc(cr, 0, -s * 0.2, s * 0.17, 0, 2 * M_PI);
    outlineFill(c, fill, s * 0.04);
    // The shoulders are one curve closed by a straight line along the bottom.
    cairo_move_to(cr, -s * 0.34, s * 0.42);
    cairo_curve_to(cr, -s * 0.34, s * 0.02, s * 0.34, s * 0.02, s * 0.34, s * 0.42);
    cairo_close_path(cr);
    outlineFill(c, fill, s * 0.04);
}

void sparkle(const Canvas& c, double s, const Color& fill) {
    starPath(c.cr(), s, 4, 0.25);
    outlineFill(c, fill, s * 0.03);
}

// A long-rayed glint with small ones in its corners: its tips and corners must show past a
// picture laid over its middle.
void twinkle(const Canvas& c, double s, const Color& fill) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_scale(cr, 0.8, 1.0);
    starPath(cr, s, 4, 0.2);
    cairo_restore(cr);
    outlineFill(c, fill, s * 0.015);
    for (const auto& [x, y, size] :
         {std::tuple{0.3, -0.3, 0.3}, std::tuple{-0.32, 0.34, 0.24}, std::tuple{0.36, 0.36, 0.16}}) {
        cairo_save(cr);
        cairo_translate(cr, s * x, s * y);
        sparkle(c, s * size, fill);
        cairo_restore(cr);
    }
}

void mark(const Canvas& c, double s, const Color& fill) {  // "!" in a circle
    cairo_arc(c.cr(), 0, 0, s * 0.45, 0, 2 * M_PI);
    outlineFill(c, fill, s * 0.05);
    TextStyle t;
    t.size = s * 0.7;
    c.text("!", 0, 0, t);
}

// Within this namespace the name hides the maths function, so an exponential here has to be
// written std::exp.
void exp(const Canvas& c, double s, const Color& fill) {
    cairo_arc(c.cr(), 0, 0, s * 0.45, 0, 2 * M_PI);
    outlineFill(c, fill, s * 0.05);
    TextStyle t;
    t.size = s * 0.38;
    t.outline = fill.shade(-0.4);
    t.outlineWidth = s * 0.03;
    c.text("EXP", 0, 0, t);
}

const std::map<std::string, Draw>& table() {
    static const std::map<std::string, Draw> t = {
        {"heart",
         [](const Canvas& c, double s, const Color& f) {
             heartPath(c.cr(), s);
             outlineFill(c, f, s * 0.05);
         }},
        {"heart-empty",
         [](const Canvas& c, double s, const Color& f) {
             heartPath(c.cr(), s);
             c.setColor(Color::rgb(255, 255, 255, 0.85));
             cairo_fill_preserve(c.cr());
             c.setColor(f);
             cairo_set_line_width(c.cr(), s * 0.07);
             cairo_stroke(c.cr());
         }},
        {"star",
         [](const Canvas& c, double s, const Color& f) {
             starPath(c.cr(), s);
             outlineFill(c, f, s * 0.05);
         }},
        {"coin", coin},
        {"energy", energy},
        {"lock", lock},
        {"gift", gift},
        {"finger", finger},
        {"check", check},
        {"cross", cross},
        {"arrow", arrow},
        {"back", back},
        {"camera", camera},
        {"phone", phone},
        {"hanger", hanger},
        {"lipstick", lipstick},
        {"pin", pin},
        {"memo", memo},
        {"person", person},
        {"sparkle", sparkle},
        {"twinkle", twinkle},
        {"mark", mark},
        {"exp", exp},
    };
    return t;
}

}  // namespace

void SymbolPainter::draw(const Canvas& c, const std::string& symbol, double cx, double cy, double size,
                         const Color& fill) {
    auto it = table().find(symbol);
    if (it == table().end()) {
        if (Pictograms::draw(c, symbol, cx, cy, size, fill)) return;
        throw std::runtime_error("unknown symbol: " + symbol);
    }
    cairo_save(c.cr());
    cairo_translate(c.cr(), cx, cy);
    it->second(c, size, fill);
    cairo_restore(c.cr());
}

}  // namespace artgen
