/*
 * Paints garment shapes: a side-to-side gradient, then the accent pattern clipped to the shape,
 * then a darker outline. The shape arrives as the current path of the cairo context, and fill uses
 * that path up. fillUnion builds on fill for garments made of several parts, and outlineOnly does
 * the stroking for both.
 */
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

namespace {

void set(cairo_t* cr, const Color& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// Covers the whole rectangle and relies on the caller's clip to keep to the garment. A name
// without a branch here, such as sheer, adds no marks.
void drawPattern(cairo_t* cr, const Fabric& f, double x0, double y0, double x1, double y1) {
    const Color a = f.accent.withAlpha(f.pattern == "lace" ? 0.55 : 0.85);
    set(cr, a);
    if (f.pattern == "dots") {
        // Every second row shifts by half a step: from y0 = 100, the row at 100 starts at x0 and
        // the row at 116 at x0 + 8.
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
        // Each strip is filled on its own, so crossings come out stronger: two coats of 0.35 cover
        // about 0.58.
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
                    // Ten points 36 degrees apart alternate between tip and notch radius, which
                    // gives five tips, the first towards +y.
                    const double rr = i % 2 ? 2.2 : 5.5, ang = M_PI / 2 + i * M_PI / 5;
                    if (i == 0) cairo_move_to(cr, x + rr * std::cos(ang), y + rr * std::sin(ang));
                    else cairo_line_to(cr, x + rr * std::cos(ang), y + rr * std::sin(ang));
                }
                cairo_close_path(cr);
                cairo_fill(cr);
            }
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

void Fabric::fill(cairo_t* cr, double outline) const {
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    // The path is not part of what cairo_save keeps, and drawing the pattern destroys it, so a
    // copy is needed for the outline.
    cairo_path_t* path = cairo_copy_path(cr);
    // Lighter in the middle of the figure, darker towards its sides: a little volume.
    const double cx = BodyShape::kCentreX;
    // Placed on the figure and not on the garment, so separate garments share the same light. The
    // lightest stop lies at cx - 120 + 0.45 * 240 = cx - 12.
    cairo_pattern_t* p = cairo_pattern_create_linear(cx - 120, 0, cx + 120, 0);
    const Color edge = main.shade(-0.12), mid = main.shade(0.12);
    cairo_pattern_add_color_stop_rgba(p, 0, edge.r, edge.g, edge.b, edge.a);
    cairo_pattern_add_color_stop_rgba(p, 0.45, mid.r, mid.g, mid.b, mid.a);
    cairo_pattern_add_color_stop_rgba(p, 1, edge.r, edge.g, edge.b, edge.a);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    if (pattern != "plain") {
        cairo_save(cr);
        cairo_clip_preserve(cr);
        // The clip is already set; without clearing the path, the first pattern shape would be
        // filled together with the whole garment.
        cairo_new_path(cr);
        drawPattern(cr, *this, x0, y0, x1, y1);
        cairo_restore(cr);
    }
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
    if (outline > 0) outlineOnly(cr, main.shade(-0.42), outline);
    else cairo_new_path(cr);
}

void Fabric::fillUnion(cairo_t* cr, const std::vector<std::vector<Pt>>& parts, double outline) const {
    // All outlines come before any fill, so the fills hide the lines where parts overlap. They
    // also cover the inner half of each stroke, hence the doubled width: 2.4 becomes 4.8, of which
    // 2.4 stays visible outside.
    for (const auto& part : parts) {
        BodyShape::smooth(cr, part);
        outlineOnly(cr, main.shade(-0.42), outline * 2);
    }
    Fabric inner = *this;
    for (const auto& part : parts) {
        BodyShape::smooth(cr, part);
        inner.fill(cr, 0);
    }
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
