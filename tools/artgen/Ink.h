#pragma once
#include <cairo.h>

#include "Color.h"

namespace artgen {

inline void set(cairo_t* cr, const Color& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// A stroke of the figure's line work: round caps and joins, so that no line ends square on skin or hair.
inline void stroke(cairo_t* cr, const Color& c, double width) {
    set(cr, c);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

}  // namespace artgen
