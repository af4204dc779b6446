#include "Sewing.h"

#include <cmath>

namespace artgen {

namespace {
void set(cairo_t* cr, const Color& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }
}  // namespace

void Sewing::line(cairo_t* cr, const Color& c, double width, const std::vector<Pt>& pts) {
    if (pts.empty()) return;
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
    Fabric::outlineOnly(cr, c, width);
}

void Sewing::curve(cairo_t* cr, const Color& c, double width, const std::vector<Pt>& pts) {
    BodyShape::smoothOpen(cr, pts);
    Fabric::outlineOnly(cr, c, width);
}

void Sewing::seam(cairo_t* cr, const Color& c, const std::vector<Pt>& pts) {
    const double dash[] = {3, 2.5};
    cairo_set_dash(cr, dash, 2, 0);
    curve(cr, c, 1.1, pts);
    cairo_set_dash(cr, nullptr, 0, 0);
}

void Sewing::dot(cairo_t* cr, const Color& c, double x, double y, double r) {
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    set(cr, c);
    cairo_fill_preserve(cr);
    Fabric::outlineOnly(cr, c.shade(-0.45), 0.9);
    cairo_arc(cr, x - r * 0.3, y + r * 0.3, r * 0.35, 0, 2 * M_PI);
    set(cr, Color::rgb(255, 255, 255, 0.6));
    cairo_fill(cr);
}

void Sewing::fillShape(cairo_t* cr, const Fabric& f, const Shape& s, double outline) {
    // Bands, straps and points keep their straight sides: a curve through so few points would
    // bulge past their ends.
    if (s.size() <= 4) {
        cairo_move_to(cr, s[0].x, s[0].y);
        for (size_t i = 1; i < s.size(); ++i) cairo_line_to(cr, s[i].x, s[i].y);
        cairo_close_path(cr);
    } else {
        BodyShape::smooth(cr, s);
    }
    f.fill(cr, outline);
}

void Sewing::bow(cairo_t* cr, const Fabric& f, double x, double y, double size) {
    const Fabric plain = f.plain();
    for (int side : {-1, 1}) {
        fillShape(cr, plain,
                  {{x + side * size * 0.5, y - size * 0.25},
                   {x + side * size * 0.5, y - size * 1.3},
                   {x + side * size * 0.9, y - size * 1.25},
                   {x + side * size * 0.2, y - size * 0.1}},
                  1.4);
        fillShape(cr, plain,
                  {{x, y},
                   {x + side * size * 0.7, y + size * 0.75},
                   {x + side * size * 1.15, y + size * 0.4},
                   {x + side * size * 1.1, y - size * 0.45},
                   {x + side * size * 0.6, y - size * 0.5}},
                  1.6);
    }
    fillShape(cr, plain.withMain(f.main.shade(-0.08)), GarmentShapes::ellipse(x, y, size * 0.3, size * 0.34, 8), 1.4);
}

void Sewing::buttons(cairo_t* cr, const Color& c, double x, double top, double bottom, int count, double r) {
    for (int i = 0; i < count; ++i) dot(cr, c, x, top - (top - bottom) * i / std::max(1, count - 1), r);
}

void Sewing::folds(cairo_t* cr, const Color& base, const std::vector<std::pair<Pt, Pt>>& lines) {
    for (const auto& [a, b] : lines) {
        cairo_move_to(cr, a.x, a.y);
        cairo_curve_to(cr, a.x + (b.x - a.x) * 0.2, a.y + (b.y - a.y) * 0.5, b.x - (b.x - a.x) * 0.1,
                       b.y + (a.y - b.y) * 0.25, b.x, b.y);
        Fabric::outlineOnly(cr, base.shade(-0.3).withAlpha(0.55), 1.3);
    }
}

void Sewing::trim(cairo_t* cr, const Fabric& f, const std::vector<Shape>& garment, const Shape& band) {
    cairo_save(cr);
    clipTo(cr, garment);
    cairo_new_path(cr);
    cairo_move_to(cr, band[0].x, band[0].y);
    for (size_t i = 1; i < band.size(); ++i) cairo_line_to(cr, band[i].x, band[i].y);
    cairo_close_path(cr);
    f.fill(cr, 1.2);
    cairo_restore(cr);
}

void Sewing::clipTo(cairo_t* cr, const std::vector<Shape>& parts) {
    cairo_new_path(cr);
    for (const auto& p : parts) BodyShape::smooth(cr, p);
    cairo_clip(cr);
}

void Sewing::star(cairo_t* cr, double x, double y, double r) {
    for (int i = 0; i < 10; ++i) {
        const double rr = i % 2 ? r * 0.42 : r, a = M_PI / 2 + i * M_PI / 5;
        if (i == 0)
            cairo_move_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
        else
            cairo_line_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
    }
    cairo_close_path(cr);
}

}  // namespace artgen
