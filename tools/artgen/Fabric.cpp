#include "Fabric.h"

#include <cmath>

#include "BodyShape.h"

namespace artgen {

// The values passed beside the keys match the defaults of the struct: #ff8cb4 is 255, 140, 180.
Fabric Fabric::fromRecipe(const Recipe& r) {
    Fabric f;
    f.main = r.color("main", "#ff8cb4");
    f.accent = r.color("accent", "#ffffff");
    f.pattern = r.text("pattern", "plain");
    return f;
}

Fabric Fabric::withMain(const Color& c) const {
    Fabric f = *this;
    f.main = c;
    return f;
}

Fabric Fabric::plain() const {
    Fabric f = *this;
    f.pattern = "plain";
    return f;
}

namespace {

void set(cairo_t* cr, const Color& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void drawPattern(cairo_t* cr, const Fabric& f, double x0, double y0, double x1, double y1) {
    const Color a = f.accent.withAlpha(f.pattern == "lace" ? 0.55 : 0.85);
    set(cr, a);
    if (f.pattern == "dots") {
        for (double y = y0; y < y1; y += 16)
            for (double x = x0 + (int((y - y0) / 16) % 2) * 8; x < x1; x += 16) {
                cairo_arc(cr, x, y, 3, 0, 2 * M_PI);
                cairo_fill(cr);
            }
    } else if (f.pattern == "stripes") {
        for (double y = y0; y < y1; y += 18) {
            cairo_rectangle(cr, x0, y, x1 - x0, 7);
            cairo_fill(cr);
        }
    } else if (f.pattern == "checks") {
        set(cr, f.accent.withAlpha(0.35));
        for (double y = y0; y < y1; y += 20) {
            cairo_rectangle(cr, x0, y, x1 - x0, 8);
            cairo_fill(cr);
        }
        for (double x = x0; x < x1; x += 20) {
            cairo_rectangle(cr, x, y0, 8, y1 - y0);
            cairo_fill(cr);
        }
    } else if (f.pattern == "flowers") {
        for (double y = y0; y < y1; y += 30)
            for (double x = x0 + (int((y - y0) / 30) % 2) * 15; x < x1; x += 30) {
                for (int k = 0; k < 5; ++k) {
                    const double ang = k * 2 * M_PI / 5;
                    cairo_arc(cr, x + 4 * std::cos(ang), y + 4 * std::sin(ang), 3, 0, 2 * M_PI);
                    cairo_fill(cr);
                }
                set(cr, Color::rgb(255, 220, 90));
                cairo_arc(cr, x, y, 2, 0, 2 * M_PI);
                cairo_fill(cr);
                set(cr, a);
            }
    } else if (f.pattern == "stars") {
        for (double y = y0; y < y1; y += 26)
            for (double x = x0 + (int((y - y0) / 26) % 2) * 13; x < x1; x += 26) {
                for (int i = 0; i < 10; ++i) {
                    const double rr = i % 2 ? 2.2 : 5.5, ang = M_PI / 2 + i * M_PI / 5;
                    if (i == 0)
                        cairo_move_to(cr, x + rr * std::cos(ang), y + rr * std::sin(ang));
                    else
                        cairo_line_to(cr, x + rr * std::cos(ang), y + rr * std::sin(ang));
                }
                cairo_close_path(cr);
                cairo_fill(cr);
            }
    } else if (f.pattern == "plaid") {
        // Tartan: broad bands of the accent both ways, a thin dark line through each.
        set(cr, f.accent.withAlpha(0.38));
        for (double y = y0; y < y1; y += 28) cairo_rectangle(cr, x0, y, x1 - x0, 10);
        for (double x = x0; x < x1; x += 28) cairo_rectangle(cr, x, y0, 10, y1 - y0);
        cairo_fill(cr);
        set(cr, f.main.shade(-0.45).withAlpha(0.5));
        for (double y = y0 + 18; y < y1; y += 28) cairo_rectangle(cr, x0, y, x1 - x0, 1.5);
        for (double x = x0 + 18; x < x1; x += 28) cairo_rectangle(cr, x, y0, 1.5, y1 - y0);
        cairo_fill(cr);
    } else if (f.pattern == "lace") {
        cairo_set_line_width(cr, 1.2);
        for (double y = y0; y < y1; y += 12)
            for (double x = x0 + (int((y - y0) / 12) % 2) * 6; x < x1; x += 12) {
                cairo_arc(cr, x, y, 4, 0, 2 * M_PI);
                cairo_stroke(cr);
            }
    }
}

}  // namespace

void Fabric::shade(cairo_t* cr, const Color& base, double strength) {
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // What the shape leaves uncovered when moved towards the light is its far rim: a wide soft
    // shadow band, a narrower darker one inside it, and a highlight on the lit rim.
    struct Band {
        double dx, dy;
        Color colour;
    };
    const Band bands[] = {{-13, 10, base.shade(-0.16).withAlpha(0.55 * strength)},
                          {-6, 4, base.shade(-0.24).withAlpha(0.6 * strength)},
                          {7, -6, base.shade(0.35).withAlpha(0.5 * strength)}};
    for (const Band& b : bands) {
        // The band's colour over the whole shape, then erased wherever the moved shape covers it.
        cairo_push_group(cr);
        set(cr, b.colour);
        cairo_paint(cr);
        cairo_new_path(cr);
        cairo_translate(cr, b.dx, b.dy);
        cairo_append_path(cr, path);
        cairo_translate(cr, -b.dx, -b.dy);
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
        cairo_set_source_rgba(cr, 0, 0, 0, 1);
        cairo_fill(cr);
        cairo_pop_group_to_source(cr);
        cairo_paint(cr);
    }
    cairo_restore(cr);
    cairo_path_destroy(path);
    cairo_new_path(cr);
}

void Fabric::fill(cairo_t* cr, double outline) const {
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    cairo_path_t* path = cairo_copy_path(cr);
    set(cr, main);
    cairo_fill_preserve(cr);
    if (pattern != "plain") {
        cairo_save(cr);
        cairo_clip_preserve(cr);
        cairo_new_path(cr);
        drawPattern(cr, *this, x0, y0, x1, y1);
        cairo_restore(cr);
    }
    if (shaded) shade(cr, main);
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
    if (outline > 0)
        outlineOnly(cr, main.shade(-0.45), outline);
    else
        cairo_new_path(cr);
}

void Fabric::fillUnion(cairo_t* cr, const std::vector<std::vector<Pt>>& parts, double outline) const {
    for (const auto& part : parts) {
        BodyShape::smooth(cr, part);
        outlineOnly(cr, main.shade(-0.45), outline * 2);
    }
    for (const auto& part : parts) BodyShape::smooth(cr, part);
    fill(cr, 0);
}

// Uses up the current path and leaves its colour, line width, round joins and round caps set on
// the context.
void Fabric::outlineOnly(cairo_t* cr, const Color& c, double width) {
    set(cr, c);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

}  // namespace artgen
