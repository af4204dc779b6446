#include "SceneProps.h"

#include <cmath>

#include "SceneShapes.h"
#include "SymbolPainter.h"

namespace artgen {

namespace {

using S = SceneShapes;

void line(const Canvas& c, const Color& col, double width) {
    c.setColor(col);
    cairo_set_line_width(c.cr(), width);
    cairo_set_line_cap(c.cr(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(c.cr(), CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(c.cr());
}

}  // namespace

void SceneProps::birds(const Canvas& c, double x, double y, int count, double size, const Color& col) {
    for (int i = 0; i < count; ++i) {
        const double bx = x + i * size * 1.6, by = y + (i % 2) * size * 0.7 - (i % 3) * size * 0.3,
                     s = size * (1 - 0.1 * (i % 3));
        cairo_move_to(c.cr(), bx - s, by);
        cairo_curve_to(c.cr(), bx - s * 0.6, by - s * 0.6, bx - s * 0.2, by - s * 0.4, bx, by);
        cairo_curve_to(c.cr(), bx + s * 0.2, by - s * 0.4, bx + s * 0.6, by - s * 0.6, bx + s, by);
        line(c, col, std::max(2.0, s * 0.22));
    }
}

void SceneProps::balloon(const Canvas& c, double x, double y, double radius, const Color& col) {
    cairo_move_to(c.cr(), x, y + radius * 1.2);
    cairo_curve_to(c.cr(), x - radius * 0.3, y + radius * 2, x + radius * 0.3, y + radius * 2.6, x, y + radius * 3.4);
    line(c, Color::rgb(90, 80, 90), 2);
    S::ellipse(c, x, y, radius, radius * 1.2, col);
    S::ellipse(c, x - radius * 0.35, y - radius * 0.45, radius * 0.25, radius * 0.35, Color::rgb(255, 255, 255, 0.55));
    cairo_move_to(c.cr(), x - 5, y + radius * 1.3);
    cairo_line_to(c.cr(), x + 5, y + radius * 1.3);
    cairo_line_to(c.cr(), x, y + radius * 1.15);
    cairo_close_path(c.cr());
    c.setColor(col.shade(-0.2));
    cairo_fill(c.cr());
}

void SceneProps::moon(const Canvas& c, double x, double y, double radius, const Color& col) {
    S::glow(c, x, y, radius * 2, col.withAlpha(0.35));
    cairo_push_group(c.cr());
    S::disc(c, x, y, radius, col);
    cairo_set_operator(c.cr(), CAIRO_OPERATOR_CLEAR);
    S::disc(c, x + radius * 0.45, y - radius * 0.25, radius * 0.85, col);
    cairo_pop_group_to_source(c.cr());
    cairo_paint(c.cr());
}

void SceneProps::sailboat(const Canvas& c, double x, double y, double size, const Color& hull, const Color& sail) {
    const double s = size;
    cairo_move_to(c.cr(), x - s, y);
    cairo_line_to(c.cr(), x + s, y);
    cairo_line_to(c.cr(), x + s * 0.65, y + s * 0.4);
    cairo_line_to(c.cr(), x - s * 0.65, y + s * 0.4);
    cairo_close_path(c.cr());
    c.setColor(hull);
    cairo_fill(c.cr());
    S::rect(c, x - 2, y - s * 1.5, 4, s * 1.5, Color::rgb(120, 90, 70));
    cairo_move_to(c.cr(), x + 4, y - s * 1.45);
    cairo_line_to(c.cr(), x + s * 0.8, y - s * 0.12);
    cairo_line_to(c.cr(), x + 4, y - s * 0.12);
    cairo_close_path(c.cr());
    c.setColor(sail);
    cairo_fill(c.cr());
    cairo_move_to(c.cr(), x - 4, y - s * 1.2);
    cairo_line_to(c.cr(), x - s * 0.55, y - s * 0.12);
    cairo_line_to(c.cr(), x - 4, y - s * 0.12);
    cairo_close_path(c.cr());
    c.setColor(sail.shade(-0.08));
    cairo_fill(c.cr());
}

void SceneProps::bunting(const Canvas& c, double x0, double x1, double y, double sag,
                         const std::vector<Color>& colours) {
    cairo_move_to(c.cr(), x0, y);
    cairo_curve_to(c.cr(), x0 + (x1 - x0) * 0.3, y + sag, x0 + (x1 - x0) * 0.7, y + sag, x1, y);
    line(c, Color::rgb(110, 90, 90), 2);
    const int flags = static_cast<int>((x1 - x0) / 34);
    for (int i = 0; i < flags; ++i) {
        const double t = (i + 0.5) / flags, fx = x0 + (x1 - x0) * t, fy = y + sag * 4 * t * (1 - t) * 0.75;
        cairo_move_to(c.cr(), fx - 12, fy);
        cairo_line_to(c.cr(), fx + 12, fy);
        cairo_line_to(c.cr(), fx, fy + 26);
        cairo_close_path(c.cr());
        c.setColor(colours[i % colours.size()]);
        cairo_fill(c.cr());
    }
}

void SceneProps::parasol(const Canvas& c, double x, double y, double size, const Color& a, const Color& b) {
    S::rect(c, x - 3, y - size * 0.9, 6, size * 1.4, Color::rgb(230, 230, 235));
    for (int k = 0; k < 6; ++k) {
        cairo_move_to(c.cr(), x, y - size * 0.95);
        cairo_arc(c.cr(), x, y - size * 0.45, size, M_PI + k * M_PI / 6, M_PI + (k + 1) * M_PI / 6);
        cairo_close_path(c.cr());
        c.setColor(k % 2 ? a : b);
        cairo_fill(c.cr());
    }
}

void SceneProps::sandcastle(const Canvas& c, double x, double y, double size) {
    const Color sand = Color::rgb(225, 185, 120), dark = sand.shade(-0.15);
    S::rect(c, x - size, y - size * 0.6, size * 2, size * 0.6, sand);
    S::rect(c, x - size * 0.45, y - size * 1.2, size * 0.9, size * 0.65, dark);
    for (int k = -1; k <= 1; k += 2)
        S::rect(c, x + k * size * 0.75 - size * 0.2, y - size * 0.95, size * 0.4, size * 0.4, sand);
    for (int k = 0; k < 3; ++k)
        S::rect(c, x - size * 0.4 + k * size * 0.32, y - size * 1.38, size * 0.18, size * 0.2, dark);
    S::rect(c, x - size * 0.15, y - size * 0.35, size * 0.3, size * 0.35, Color::rgb(150, 110, 70));
    S::rect(c, x - 1.5, y - size * 1.8, 3, size * 0.45, Color::rgb(120, 90, 70));
    cairo_move_to(c.cr(), x + 1.5, y - size * 1.8);
    cairo_line_to(c.cr(), x + size * 0.4, y - size * 1.68);
    cairo_line_to(c.cr(), x + 1.5, y - size * 1.56);
    cairo_close_path(c.cr());
    c.setColor(Color::rgb(255, 90, 110));
    cairo_fill(c.cr());
}

void SceneProps::bench(const Canvas& c, double x, double y, double size, const Color& wood) {
    for (int k = 0; k < 2; ++k)
        S::rect(c, x - size, y - size * (0.55 + k * 0.28), size * 2, size * 0.16, wood.shade(k * 0.1));
    for (int k = -1; k <= 1; k += 2)
        S::rect(c, x + k * size * 0.8 - size * 0.06, y - size * 0.65, size * 0.12, size * 0.65, wood.shade(-0.3));
    S::rect(c, x - size * 1.05, y - size * 0.4, size * 2.1, size * 0.14, wood.shade(-0.1));
}

void SceneProps::butterfly(const Canvas& c, double x, double y, double size, const Color& col) {
    for (int k = -1; k <= 1; k += 2) {
        S::ellipse(c, x + k * size * 0.55, y - size * 0.25, size * 0.55, size * 0.45, col);
        S::ellipse(c, x + k * size * 0.45, y + size * 0.35, size * 0.38, size * 0.32, col.shade(0.2));
    }
    S::rect(c, x - size * 0.07, y - size * 0.5, size * 0.14, size, Color::rgb(70, 50, 60));
}

void SceneProps::kite(const Canvas& c, double x, double y, double size, const Color& col) {
    cairo_move_to(c.cr(), x, y - size);
    cairo_line_to(c.cr(), x + size * 0.7, y);
    cairo_line_to(c.cr(), x, y + size * 1.3);
    cairo_line_to(c.cr(), x - size * 0.7, y);
    cairo_close_path(c.cr());
    c.setColor(col);
    cairo_fill(c.cr());
    cairo_move_to(c.cr(), x, y - size);
    cairo_line_to(c.cr(), x, y + size * 1.3);
    cairo_move_to(c.cr(), x - size * 0.7, y);
    cairo_line_to(c.cr(), x + size * 0.7, y);
    line(c, col.shade(-0.3), 2);
    cairo_move_to(c.cr(), x, y + size * 1.3);
    cairo_curve_to(c.cr(), x - size * 0.5, y + size * 1.9, x + size * 0.5, y + size * 2.4, x - size * 0.2,
                   y + size * 3);
    line(c, Color::rgb(255, 255, 255, 0.9), 2);
    for (int k = 0; k < 3; ++k)
        S::disc(c, x + (k % 2 ? 8 : -8), y + size * (1.7 + k * 0.45), 5, Color::rgb(255, 230, 90));
}

void SceneProps::snowman(const Canvas& c, double x, double y, double size) {
    S::disc(c, x, y - size * 0.5, size * 0.55, Color::rgb(255, 255, 255));
    S::disc(c, x, y - size * 1.3, size * 0.38, Color::rgb(255, 255, 255));
    S::rect(c, x - size * 0.32, y - size * 1.72, size * 0.64, size * 0.1, Color::rgb(60, 50, 60));
    S::rect(c, x - size * 0.2, y - size * 2.05, size * 0.4, size * 0.36, Color::rgb(60, 50, 60));
    S::rect(c, x - size * 0.4, y - size * 1.0, size * 0.8, size * 0.12, Color::rgb(230, 70, 80));
    for (int k = -1; k <= 1; k += 2)
        S::disc(c, x + k * size * 0.13, y - size * 1.38, size * 0.05, Color::rgb(40, 40, 50));
    cairo_move_to(c.cr(), x, y - size * 1.28);
    cairo_line_to(c.cr(), x + size * 0.3, y - size * 1.22);
    cairo_line_to(c.cr(), x, y - size * 1.18);
    cairo_close_path(c.cr());
    c.setColor(Color::rgb(255, 140, 50));
    cairo_fill(c.cr());
    for (int k = 0; k < 3; ++k) S::disc(c, x, y - size * (0.3 + k * 0.22), size * 0.05, Color::rgb(40, 40, 50));
}

void SceneProps::shootingStar(const Canvas& c, double x, double y, double length) {
    cairo_pattern_t* g = cairo_pattern_create_linear(x, y, x - length, y + length * 0.45);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.85, 0.9);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 0.85, 0);
    cairo_move_to(c.cr(), x, y);
    cairo_line_to(c.cr(), x - length, y + length * 0.45);
    cairo_set_source(c.cr(), g);
    cairo_set_line_width(c.cr(), 5);
    cairo_set_line_cap(c.cr(), CAIRO_LINE_CAP_ROUND);
    cairo_stroke(c.cr());
    cairo_pattern_destroy(g);
    SymbolPainter::draw(c, "star", x, y, 26, Color::rgb(255, 248, 200));
}

void SceneProps::pumpkin(const Canvas& c, double x, double y, double size) {
    for (int k = -1; k <= 1; ++k)
        S::ellipse(c, x + k * size * 0.38, y, size * 0.45, size * 0.55,
                   Color::rgb(245, 140, 40).shade(k == 0 ? 0.05 : -0.05));
    S::rect(c, x - size * 0.07, y - size * 0.75, size * 0.14, size * 0.25, Color::rgb(100, 130, 60));
}

}  // namespace artgen
