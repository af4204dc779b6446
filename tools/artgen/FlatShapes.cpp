#include "FlatShapes.h"

#include <cmath>

namespace artgen::flat {

Color hex(unsigned v, double a) { return Color::rgb((v >> 16) & 255, (v >> 8) & 255, v & 255, a); }

void ink(const Canvas& c, const Color& fill, double line) {
    c.setColor(fill);
    cairo_fill_preserve(c.cr());
    stroke(c, fill.shade(-0.45), line);
}

void stroke(const Canvas& c, const Color& colour, double width) {
    c.setColor(colour);
    cairo_set_line_width(c.cr(), width);
    cairo_set_line_cap(c.cr(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(c.cr(), CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(c.cr());
}

void circle(const Canvas& c, double x, double y, double r) {
    cairo_new_sub_path(c.cr());
    cairo_arc(c.cr(), x, y, r, 0, 2 * M_PI);
}

void oval(const Canvas& c, double x, double y, double rx, double ry) {
    cairo_save(c.cr());
    cairo_translate(c.cr(), x, y);
    cairo_scale(c.cr(), rx, ry);
    cairo_new_sub_path(c.cr());
    cairo_arc(c.cr(), 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(c.cr());
}

void box(const Canvas& c, double x, double y, double w, double h, double r) { c.roundedRect(x, y, w, h, r); }

void poly(const Canvas& c, std::initializer_list<std::pair<double, double>> points) {
    bool first = true;
    for (auto [x, y] : points) {
        if (first)
            cairo_move_to(c.cr(), x, y);
        else
            cairo_line_to(c.cr(), x, y);
        first = false;
    }
    cairo_close_path(c.cr());
}

void line(const Canvas& c, double x0, double y0, double x1, double y1) {
    cairo_move_to(c.cr(), x0, y0);
    cairo_line_to(c.cr(), x1, y1);
}

}  // namespace artgen::flat
