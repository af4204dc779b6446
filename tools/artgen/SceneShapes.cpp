#include "SceneShapes.h"

#include <cmath>
#include <tuple>

#include "SymbolPainter.h"

namespace artgen {

void SceneShapes::rect(const Canvas& c, double x, double y, double w, double h, const Color& col) {
    cairo_rectangle(c.cr(), x, y, w, h);
    c.setColor(col);
    cairo_fill(c.cr());
}

void SceneShapes::sky(const Canvas& c, const Color& top, const Color& bottom, double h) {
    cairo_rectangle(c.cr(), 0, 0, c.width(), h);
    c.fillVertical(top, bottom, 0, h);
}

void SceneShapes::cloud(const Canvas& c, double x, double y, double s) {
    c.setColor(Color::rgb(255, 255, 255, 0.9));
    // Offsets and radii are in units of s. The puffs are filled one by one at 0.9 alpha, so where
    // two overlap the cover rises to 0.99.
    for (auto [dx, dy, r] : {std::tuple{0.0, 0.0, 1.0}, {1.0, -0.3, 0.8}, {-0.9, 0.1, 0.7}, {0.4, 0.3, 0.8}}) {
        cairo_arc(c.cr(), x + dx * s, y + dy * s, r * s, 0, 2 * M_PI);
        cairo_fill(c.cr());
    }
}

// A leafy tree standing on (x, y): a tapering trunk forking into the crown, the crown a cluster of
// rounded masses, darker underneath and lit from the upper left.
void SceneShapes::tree(const Canvas& c, double x, double y, double s) {
    cairo_t* cr = c.cr();
    const Color bark = Color::rgb(150, 100, 70);
    cairo_move_to(cr, x - s * 0.13, y + s * 0.02);
    cairo_curve_to(cr, x - s * 0.07, y - s * 0.2, x - s * 0.07, y - s * 0.35, x - s * 0.12, y - s * 0.55);
    cairo_line_to(cr, x - s * 0.04, y - s * 0.55);
    cairo_line_to(cr, x, y - s * 0.42);
    cairo_line_to(cr, x + s * 0.06, y - s * 0.58);
    cairo_line_to(cr, x + s * 0.13, y - s * 0.56);
    cairo_curve_to(cr, x + s * 0.07, y - s * 0.35, x + s * 0.07, y - s * 0.2, x + s * 0.13, y + s * 0.02);
    cairo_close_path(cr);
    c.setColor(bark);
    cairo_fill(cr);
    const Color leaf = Color::rgb(110, 190, 110);
    const double masses[][3] = {{-0.3, -0.55, 0.3},  {0.3, -0.57, 0.3},  {0, -0.6, 0.36},
                                {-0.18, -0.85, 0.3}, {0.2, -0.86, 0.28}, {0, -1.05, 0.26}};
    for (const auto& m : masses) {
        cairo_arc(cr, x + m[0] * s, y + m[1] * s, m[2] * s, 0, 2 * M_PI);
        c.setColor(leaf.shade(-0.18));
        cairo_fill(cr);
    }
    for (const auto& m : masses) {
        cairo_arc(cr, x + m[0] * s - m[2] * s * 0.12, y + m[1] * s - m[2] * s * 0.14, m[2] * s * 0.82, 0, 2 * M_PI);
        c.setColor(leaf);
        cairo_fill(cr);
    }
    for (const auto& m : {masses[3], masses[5], masses[0]}) {
        cairo_arc(cr, x + m[0] * s - m[2] * s * 0.3, y + m[1] * s - m[2] * s * 0.3, m[2] * s * 0.36, 0, 2 * M_PI);
        c.setColor(leaf.shade(0.25));
        cairo_fill(cr);
    }
}

void SceneShapes::pine(const Canvas& c, double x, double y, double s, const Color& green) {
    rect(c, x - s * 0.06, y - s * 0.2, s * 0.12, s * 0.25, Color::rgb(110, 75, 55));
    for (int tier = 0; tier < 3; ++tier) {
        // Tiers go from the lowest and widest up: tier 0 has half-width 0.38s, tier 2 has 0.20s.
        // Each later tier overlaps the one below it, and the tip ends 1.31s above y.
        const double top = y - s * (0.45 + tier * 0.28), half = s * (0.38 - tier * 0.09);
        cairo_move_to(c.cr(), x, top - s * 0.3);
        cairo_line_to(c.cr(), x + half, top + s * 0.25);
        cairo_line_to(c.cr(), x - half, top + s * 0.25);
        cairo_close_path(c.cr());
        c.setColor(green.shade(tier * 0.08));
        cairo_fill(c.cr());
    }
}

void SceneShapes::disc(const Canvas& c, double x, double y, double radius, const Color& col) {
    cairo_arc(c.cr(), x, y, radius, 0, 2 * M_PI);
    c.setColor(col);
    cairo_fill(c.cr());
}

void SceneShapes::ellipse(const Canvas& c, double x, double y, double rx, double ry, const Color& col) {
    cairo_save(c.cr());
    cairo_translate(c.cr(), x, y);
    cairo_scale(c.cr(), rx, ry);
    cairo_arc(c.cr(), 0, 0, 1, 0, 2 * M_PI);
    // The path keeps the stretched shape after the restore, while the transform does not leak into
    // later drawing.
    cairo_restore(c.cr());
    c.setColor(col);
    cairo_fill(c.cr());
}

void SceneShapes::glow(const Canvas& c, double x, double y, double radius, const Color& col) {
    cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, radius);
    cairo_pattern_add_color_stop_rgba(p, 0, col.r, col.g, col.b, col.a);
    cairo_pattern_add_color_stop_rgba(p, 1, col.r, col.g, col.b, 0);
    cairo_arc(c.cr(), x, y, radius, 0, 2 * M_PI);
    cairo_set_source(c.cr(), p);
    cairo_fill(c.cr());
    cairo_pattern_destroy(p);
}

void SceneShapes::stars(const Canvas& c, unsigned seed, int count, double height) {
    Dice d{seed};
    for (int i = 0; i < count; ++i) {
        // The order of the rolls is part of the picture: an added or moved roll changes the stars
        // that follow. Sizes run from 6 up to 20.
        const double x = d.next() * c.width(), y = d.next() * height, s = 6 + d.next() * 14;
        SymbolPainter::draw(c, i % 4 ? "sparkle" : "star", x, y, s, Color::rgb(255, 250, 220, 0.6 + d.next() * 0.4));
    }
}

void SceneShapes::hills(const Canvas& c, double y, double amplitude, const Color& col, unsigned seed) {
    Dice d{seed};
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 0, c.height());
    cairo_line_to(cr, 0, y);
    const double step = c.width() / 4.0;
    for (int i = 0; i < 4; ++i) {
        // Each quarter starts and ends at y, so neighbouring humps meet without a step.
        const double x0 = i * step;
        cairo_curve_to(cr, x0 + step * 0.3, y - amplitude * (0.5 + d.next()), x0 + step * 0.7,
                       y - amplitude * (0.5 + d.next()), x0 + step, y);
    }
    cairo_line_to(cr, c.width(), c.height());
    cairo_close_path(cr);
    c.setColor(col);
    cairo_fill(cr);
}

}  // namespace artgen
