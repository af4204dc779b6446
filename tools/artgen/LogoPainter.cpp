#include "LogoPainter.h"

#include <pango/pangocairo.h>

#include <cmath>

#include "SymbolPainter.h"

namespace artgen {

namespace {

void set(cairo_t* cr, const Color& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// The outline of the word as a path, its box centred on (x, y).
void wordPath(cairo_t* cr, const std::string& word, double size, double x, double y, PangoRectangle* box) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string("WenQuanYi Micro Hei");
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    pango_layout_set_text(layout, word.c_str(), -1);
    pango_layout_get_pixel_extents(layout, box, nullptr);
    cairo_move_to(cr, x - box->x - box->width / 2.0, y - box->y - box->height / 2.0);
    pango_cairo_layout_path(cr, layout);
    g_object_unref(layout);
}

std::vector<Picture> logo(const Recipe& r) {
    auto c = std::make_shared<Canvas>(r.width, r.height);
    cairo_t* cr = c->cr();
    const double w = r.width, h = r.height;
    const Color top = r.color("top", "#ff8fc4"), bottom = r.color("bottom", "#e0307a"),
                deep = r.color("deep", "#9c1f5c");
    // The tagline's ribbon behind the lower part of the word.
    const double ry = h * 0.8;
    cairo_move_to(cr, w * 0.16, ry - 16);
    cairo_curve_to(cr, w * 0.4, ry - 24, w * 0.6, ry - 24, w * 0.84, ry - 16);
    cairo_line_to(cr, w * 0.84, ry + 16);
    cairo_curve_to(cr, w * 0.6, ry + 8, w * 0.4, ry + 8, w * 0.16, ry + 16);
    cairo_close_path(cr);
    set(cr, Color::rgb(255, 255, 255, 0.95));
    cairo_fill_preserve(cr);
    set(cr, deep);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    TextStyle tag;
    tag.size = r.number("tagsize", 22);
    tag.fill = deep;
    c->text(r.text("tagline"), w / 2, ry - 4, tag);
    // The word, slanted, in three passes: the deep outline with its shadow, the white rim, the fill.
    cairo_save(cr);
    cairo_matrix_t slant;
    cairo_matrix_init(&slant, 1, 0, -0.14, 1, h * 0.06, 0);
    cairo_transform(cr, &slant);
    PangoRectangle box;
    const double size = r.number("textsize", 96), wy = h * 0.4;
    wordPath(cr, r.text("text"), size, w / 2, wy, &box);
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_new_path(cr);
    cairo_translate(cr, 3, 5);
    cairo_append_path(cr, path);
    set(cr, deep.withAlpha(0.45));
    cairo_set_line_width(cr, 18);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_translate(cr, -3, -5);
    cairo_append_path(cr, path);
    set(cr, deep);
    cairo_set_line_width(cr, 16);
    cairo_stroke(cr);
    cairo_append_path(cr, path);
    set(cr, Color::rgb(255, 255, 255));
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    cairo_append_path(cr, path);
    const double y0 = wy - box.height / 2.0, y1 = wy + box.height / 2.0;
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, bottom.r, bottom.g, bottom.b, 1);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    // A gloss over the upper half of the letters.
    cairo_clip(cr);
    cairo_rectangle(cr, 0, y0, w, (y1 - y0) * 0.42);
    set(cr, Color::rgb(255, 255, 255, 0.35));
    cairo_fill(cr);
    cairo_reset_clip(cr);
    cairo_path_destroy(path);
    cairo_restore(cr);
    SymbolPainter::draw(*c, "sparkle", w * 0.12, h * 0.2, 30, Color::rgb(255, 244, 170));
    SymbolPainter::draw(*c, "sparkle", w * 0.9, h * 0.62, 22, Color::rgb(255, 255, 255));
    return {Picture{r.name, r.atlas, c}};
}

}  // namespace

void LogoPainter::registerKinds(PainterRegistry& registry) { registry.add("logo", logo); }

}  // namespace artgen
