#include "FaceFeatures.h"

#include <cmath>

#include "BodyShape.h"
#include "Ink.h"

namespace artgen {

namespace {

constexpr double kX = BodyShape::kFaceX, kY = BodyShape::kFaceY;

void radialSpot(cairo_t* cr, double x, double y, double rx, double ry, const Color& c) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, c.a);
    cairo_pattern_add_color_stop_rgba(p, 0.55, c.r, c.g, c.b, c.a * 0.75);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

void star(cairo_t* cr, double x, double y, double r, int points = 5) {
    for (int i = 0; i < points * 2; ++i) {
        const double rr = i % 2 ? r * 0.42 : r, a = M_PI / 2 + i * M_PI / points;
        if (i == 0)
            cairo_move_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
        else
            cairo_line_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
    }
    cairo_close_path(cr);
}

void heart(cairo_t* cr, double x, double y, double s) {
    // Starts at the lower tip, y - s, and meets the dip between the lobes at y + s * 0.5; the
    // second curve mirrors the first.
    cairo_move_to(cr, x, y - s);
    cairo_curve_to(cr, x - s * 1.6, y + s * 0.1, x - s * 0.7, y + s * 1.3, x, y + s * 0.5);
    cairo_curve_to(cr, x + s * 0.7, y + s * 1.3, x + s * 1.6, y + s * 0.1, x, y - s);
    cairo_close_path(cr);
}

struct EyeShape {
    double top, bottom, outerLift, inner, outer;  // lid heights above / below the centre, corner lift, half-widths
};

EyeShape shapeOf(const std::string& style) {
    if (style == "cat") return {8.5, 7, 5, 10, 13};
    if (style == "sleepy") return {5.5, 7, 0, 10, 12};
    if (style == "male") return {6, 5.5, 1.5, 10, 12};
    if (style == "malesharp") return {4.8, 4.6, 3.2, 10, 13};  // narrow, lifted at the corner
    if (style == "malesoft") return {7.2, 6.2, 0.6, 10, 12};   // round and open
    return {9.5, 8, 2, 10, 12};
}

// The eye's opening: inner corner, over the upper lid to the outer corner, back under the lower lid.
void opening(cairo_t* cr, double ex, double ey, int s, const EyeShape& e) {
    const double ix = ex - s * e.inner, ox = ex + s * e.outer, oy = ey + e.outerLift;
    cairo_move_to(cr, ix, ey - 1);
    cairo_curve_to(cr, ex - s * 6, ey + e.top + 1, ex + s * 6, ey + e.top + 1, ox, oy);
    cairo_curve_to(cr, ex + s * 8, ey - e.bottom + 1, ex - s * 4, ey - e.bottom, ix, ey - 1);
    cairo_close_path(cr);
}

void upperLid(cairo_t* cr, double ex, double ey, int s, const EyeShape& e) {
    cairo_move_to(cr, ex - s * e.inner, ey - 1);
    cairo_curve_to(cr, ex - s * 6, ey + e.top + 1, ex + s * 6, ey + e.top + 1, ex + s * e.outer, ey + e.outerLift);
}

// A point of the upper lid's curve at t (0 inner corner, 1 outer corner).
Pt lidPoint(double ex, double ey, int s, const EyeShape& e, double t) {
    const Pt p0{ex - s * e.inner, ey - 1}, p1{ex - s * 6, ey + e.top + 1}, p2{ex + s * 6, ey + e.top + 1},
        p3{ex + s * e.outer, ey + e.outerLift};
    const double u = 1 - t;
    return {u * u * u * p0.x + 3 * u * u * t * p1.x + 3 * u * t * t * p2.x + t * t * t * p3.x,
            u * u * u * p0.y + 3 * u * u * t * p1.y + 3 * u * t * t * p2.y + t * t * t * p3.y};
}

// The lashes as one filled mass along the lid: fine at the inner corner, full towards the outer
// one, where it sweeps out and up in three flicks (`wing` draws them longer).
void lashMass(cairo_t* cr, double ex, double ey, int s, const EyeShape& e, const Color& lash, double wing) {
    auto thick = [](double t) { return 0.7 + 2.9 * std::pow(t, 1.4); };
    const int n = 24;
    cairo_new_path(cr);
    for (int i = 0; i <= n; ++i) {  // the top edge, inner corner to outer
        const double t = double(i) / n;
        const Pt p = lidPoint(ex, ey, s, e, t);
        if (i == 0)
            cairo_move_to(cr, p.x, p.y + thick(t) * 0.4);
        else
            cairo_line_to(cr, p.x, p.y + thick(t));
    }
    const Pt corner = lidPoint(ex, ey, s, e, 1);
    // The flick past the corner, then back along the lid's line.
    cairo_curve_to(cr, corner.x + s * 3 * wing, corner.y + 3, corner.x + s * 6 * wing, corner.y + 4 * wing,
                   corner.x + s * 8 * wing, corner.y + 5.5 * wing);
    cairo_curve_to(cr, corner.x + s * 5 * wing, corner.y + 1.5, corner.x + s * 2, corner.y - 1.2, corner.x - s * 0.5,
                   corner.y - 1.4);
    for (int i = n; i >= 0; --i) {
        const double t = double(i) / n;
        const Pt p = lidPoint(ex, ey, s, e, t);
        cairo_line_to(cr, p.x, p.y - 0.5 * t);
    }
    cairo_close_path(cr);
    set(cr, lash);
    cairo_fill(cr);
    // Two shorter flicks rising from the mass towards the corner.
    for (const double t : {0.62, 0.8}) {
        const Pt base = lidPoint(ex, ey, s, e, t);
        const double len = (t > 0.7 ? 5.5 : 4.2) * wing, by = base.y + thick(t) - 0.6;
        cairo_move_to(cr, base.x - s * 1.6, by);
        cairo_curve_to(cr, base.x + s * len * 0.3, by + len * 0.5, base.x + s * len * 0.6, by + len * 0.7,
                       base.x + s * len * 0.9, by + len * 0.75);
        cairo_curve_to(cr, base.x + s * len * 0.55, by + len * 0.35, base.x + s * 1.4, by + 0.3, base.x + s * 1.6,
                       by - 0.2);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
}

void oneEye(cairo_t* cr, const Color& iris, const std::string& style, int s) {
    const double ex = kX + s * FaceFeatures::kEyeDx, ey = kY;
    const EyeShape e = shapeOf(style);
    const bool male = style.rfind("male", 0) == 0;
    const Color lash = male ? Color::rgb(70, 50, 45) : Color::rgb(52, 30, 36);
    opening(cr, ex, ey, s, e);
    set(cr, Color::rgb(252, 250, 255));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // Iris: dark under the lid, light towards the bottom; the pupil; a ring round it.
    const double rx = male ? 6.5 : 7.6, ry = male ? 7.5 : 9.6, iy = ey - 0.5;
    cairo_save(cr);
    cairo_translate(cr, ex, iy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, iy + ry, 0, iy - ry);
    const Color top = iris.shade(-0.6), mid = iris, low = iris.shade(0.45);
    cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.5, mid.r, mid.g, mid.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, low.r, low.g, low.b, 1);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    set(cr, iris.shade(-0.65));
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, ex, iy + 0.5);
    cairo_scale(cr, male ? 2.6 : 3.2, male ? 3.4 : 4.4);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    set(cr, iris.shade(-0.8));
    cairo_fill(cr);
    // The lid's shadow across the top of the eye.
    cairo_rectangle(cr, ex - 16, ey + e.top - 3.5, 32, 8);
    set(cr, Color::rgb(60, 30, 50, 0.22));
    cairo_fill(cr);
    // Catch lights: a large one towards the light, a small one opposite, a glow at the bottom.
    set(cr, Color::rgb(255, 255, 255, 0.95));
    cairo_save(cr);
    cairo_translate(cr, ex - 2.8, ey + 3.2);
    cairo_scale(cr, male ? 2.0 : 2.7, male ? 2.4 : 3.2);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_fill(cr);
    cairo_arc(cr, ex + 3.2, ey - 4.2, 1.3, 0, 2 * M_PI);
    cairo_fill(cr);
    if (!male) {
        cairo_save(cr);
        cairo_translate(cr, ex, iy - ry * 0.6);
        cairo_scale(cr, rx * 0.6, 2.2);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        set(cr, iris.shade(0.6).withAlpha(0.55));
        cairo_fill(cr);
    }
    if (style == "sparkle") {
        set(cr, Color::rgb(255, 255, 255));
        star(cr, ex + 2.5, ey + 0.5, 3.4, 4);
        cairo_fill(cr);
        cairo_arc(cr, ex - 3.5, ey - 4, 0.9, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // Upper lash line, heavier towards the outer corner; for her the lashes are one tapered mass
    // along the lid that sweeps out past the corner in a few flicks.
    const double ox = ex + s * e.outer, oy = ey + e.outerLift;
    if (male) {
        upperLid(cr, ex, ey, s, e);
        stroke(cr, lash, 2.2);
        cairo_move_to(cr, ex + s * 3, ey + e.top + 0.5);
        cairo_curve_to(cr, ex + s * 8, ey + e.top - 0.5, ox - s * 1, oy + 2, ox, oy);
        stroke(cr, lash, 2.6);
    } else {
        lashMass(cr, ex, ey, s, e, lash, style == "cat" ? 1.6 : 1);
        // Lower lashes: a fine line along the outer half, a couple of strokes for the sparkle eye.
        cairo_move_to(cr, ox - s * 1, oy - 2.5);
        cairo_curve_to(cr, ex + s * 8, ey - e.bottom + 0.5, ex + s * 2, ey - e.bottom, ex - s * 3, ey - e.bottom + 0.8);
        stroke(cr, lash.withAlpha(0.55), 1.0);
        if (style == "sparkle")
            for (int k = 0; k < 2; ++k) {
                const double bx = ex + s * (3 + k * 4), by = ey - e.bottom + 0.5 + k * 0.8;
                cairo_move_to(cr, bx, by);
                cairo_line_to(cr, bx + s * 1.2, by - 2.6);
                stroke(cr, lash.withAlpha(0.7), 0.9);
            }
    }
    cairo_move_to(cr, ex - s * 7, ey + e.top + 2.5);
    cairo_curve_to(cr, ex - s * 2, ey + e.top + 5.5, ex + s * 6, ey + e.top + 5, ex + s * 10, ey + e.top + 1.5);
    stroke(cr, lash.withAlpha(style == "sleepy" ? 0.6 : 0.3), style == "sleepy" ? 1.6 : 1.0);
}

}  // namespace

void FaceFeatures::eyes(cairo_t* cr, const Color& iris, const std::string& style) {
    for (int side : {-1, 1}) oneEye(cr, iris, style, side);
}

void FaceFeatures::closedEyes(cairo_t* cr, const Color& lash) {
    for (int s : {-1, 1}) {
        const double ex = kX + s * kEyeDx, ey = kY;
        cairo_move_to(cr, ex - s * 10, ey + 1);
        cairo_curve_to(cr, ex - s * 4, ey - 5, ex + s * 6, ey - 5, ex + s * 12, ey + 1);
        stroke(cr, lash, 2.6);
        for (int k = 0; k < 3; ++k) {
            const double bx = ex + s * (2 + k * 4), by = ey - 3.5 + k * 0.8;
            cairo_move_to(cr, bx, by);
            cairo_line_to(cr, bx + s * 1.5, by - 3);
        }
        stroke(cr, lash, 1.1);
    }
}

void FaceFeatures::brows(cairo_t* cr, const Color& colour, double thickness, double arch, const std::string& style) {
    for (int s : {-1, 1}) {
        const double ex = kX + s * kEyeDx, y = kY + 19;
        // From the thick inner head to a fine tail; "straight" keeps the arch low and long.
        const double tailX = ex + s * (style == "straight" ? 15 : 13), tailY = y + (style == "straight" ? 1 : -1);
        cairo_move_to(cr, ex - s * 11, y - 0.5);
        cairo_curve_to(cr, ex - s * 5, y + arch + thickness * 0.7, ex + s * 5, y + arch + thickness * 0.6, tailX,
                       tailY);
        cairo_curve_to(cr, ex + s * 5, y + arch - 0.3, ex - s * 5, y + arch - 1, ex - s * 11, y - thickness);
        cairo_close_path(cr);
        set(cr, colour);
        cairo_fill_preserve(cr);
        set(cr, colour.shade(-0.3).withAlpha(0.6));
        cairo_set_line_width(cr, 0.6);
        cairo_stroke(cr);
    }
}

void FaceFeatures::lips(cairo_t* cr, const Color& colour, const std::string& style) {
    const double y = 779;
    const double w = style == "small" ? 5 : style == "full" ? 10 : 8.5;
    const double upper = style == "full" ? 3.6 : 2.8, lower = style == "small" ? 4.2 : style == "full" ? 5.4 : 4.2;
    const double lift = style == "smile" ? 2.5 : 0;
    // Upper lip with its bow, the lower one fuller, a gloss on it.
    cairo_move_to(cr, kX - w, y + lift);
    cairo_curve_to(cr, kX - w * 0.6, y + upper * 0.6, kX - w * 0.35, y + upper, kX - 1.2, y + upper * 0.8);
    cairo_line_to(cr, kX, y + upper * 0.55);
    cairo_line_to(cr, kX + 1.2, y + upper * 0.8);
    cairo_curve_to(cr, kX + w * 0.35, y + upper, kX + w * 0.6, y + upper * 0.6, kX + w, y + lift);
    cairo_curve_to(cr, kX + w * 0.6, y - lower, kX - w * 0.6, y - lower, kX - w, y + lift);
    cairo_close_path(cr);
    set(cr, colour);
    cairo_fill_preserve(cr);
    set(cr, colour.shade(-0.35));
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    // The parting line, curved up at the corners for the smile.
    cairo_move_to(cr, kX - w + 0.5, y + lift);
    cairo_curve_to(cr, kX - w * 0.4, y - 0.5 + lift * 0.2, kX + w * 0.4, y - 0.5 + lift * 0.2, kX + w - 0.5, y + lift);
    stroke(cr, colour.shade(-0.5), 1.0);
    if (style != "matte") {
        cairo_save(cr);
        cairo_translate(cr, kX + 2, y - lower * 0.5);
        cairo_scale(cr, w * 0.3, 1.1);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        set(cr, Color::rgb(255, 255, 255, 0.7));
        cairo_fill(cr);
    }
}

void FaceFeatures::eyeShadow(cairo_t* cr, const Color& colour, double strength, const std::string& style) {
    for (int s : {-1, 1}) {
        const double ex = kX + s * kEyeDx, ey = kY;
        if (style == "smoky") {
            // Dark on the lid, winged out past the corner and smudged under the eye.
            cairo_move_to(cr, ex - s * 11, ey);
            cairo_curve_to(cr, ex - s * 8, ey + 16, ex + s * 8, ey + 17, ex + s * 20, ey + 6);
            cairo_curve_to(cr, ex + s * 16, ey - 2, ex + s * 12, ey - 6, ex + s * 4, ey - 9);
            cairo_curve_to(cr, ex + s * 10, ey - 2, ex - s * 2, ey + 2, ex - s * 11, ey);
            cairo_close_path(cr);
            cairo_pattern_t* g = cairo_pattern_create_linear(ex - s * 11, 0, ex + s * 20, 0);
            cairo_pattern_add_color_stop_rgba(g, 0, colour.r, colour.g, colour.b, strength * 0.35);
            cairo_pattern_add_color_stop_rgba(g, 0.6, colour.r, colour.g, colour.b, strength);
            cairo_pattern_add_color_stop_rgba(g, 1, colour.r, colour.g, colour.b, strength * 0.7);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
            continue;
        }
        if (style == "halo") {
            radialSpot(cr, ex + s * 2, ey + 9, 20, 14, colour.withAlpha(strength));
            radialSpot(cr, ex + s * 8, ey - 6, 10, 5, colour.withAlpha(strength * 0.7));
            continue;
        }
        radialSpot(cr, ex + s * 2, ey + 8, 15, 8.5, colour.withAlpha(strength));
        if (style == "shimmer" || style == "glitter") {
            radialSpot(cr, ex, ey + 7, 8, 4, Color::rgb(255, 250, 225, 0.7));
            const double dots[6][2] = {{-6, 9}, {-1, 12}, {4, 10}, {8, 13}, {11, 8}, {1, 6}};
            for (const auto& d : dots) {
                set(cr, style == "glitter" ? Color::rgb(255, 255, 255, 0.95) : Color::rgb(255, 244, 190, 0.95));
                if (style == "glitter")
                    star(cr, ex + s * d[0], ey + d[1], 2.2, 4);
                else
                    cairo_arc(cr, ex + s * d[0], ey + d[1], 1.1, 0, 2 * M_PI);
                cairo_fill(cr);
            }
        }
    }
}

void FaceFeatures::blush(cairo_t* cr, const Color& colour, const std::string& style) {
    if (style == "peach") {  // a wide warm glow on each cheek, a brighter heart to it
        for (int s : {-1, 1}) {
            radialSpot(cr, kX + s * 28, kY - 19, 15, 9, colour.withAlpha(0.55));
            radialSpot(cr, kX + s * 28, kY - 18, 7, 4.5, colour.shade(0.15).withAlpha(0.5));
        }
        return;
    }
    for (int s : {-1, 1}) {
        const double cx = kX + s * 27, cy = kY - 18;
        radialSpot(cr, cx, cy, style == "lines" ? 13 : 12, 7.5, colour.withAlpha(style == "freckles" ? 0.35 : 0.6));
        if (style == "lines") {
            for (int k = -1; k <= 1; ++k) {
                cairo_move_to(cr, cx + k * 4.5 - 2, cy - 3);
                cairo_line_to(cr, cx + k * 4.5 + 2, cy + 3);
            }
            stroke(cr, colour.shade(-0.3).withAlpha(0.85), 1.3);
        } else if (style == "freckles") {
            const double spots[7][2] = {{-8, 2}, {-4, -2}, {0, 3}, {3, -1}, {7, 2}, {-2, 6}, {5, 6}};
            for (const auto& p : spots) {
                cairo_arc(cr, cx - s * 6 + p[0], cy + p[1], 1.15, 0, 2 * M_PI);
                set(cr, Color::rgb(170, 100, 70, 0.75));
                cairo_fill(cr);
            }
        }
    }
}

void FaceFeatures::facePaint(cairo_t* cr, const Color& colour, const std::string& style) {
    set(cr, colour);
    if (style == "star") {
        star(cr, kX + 34, kY - 8, 6);
        cairo_fill(cr);
        star(cr, kX + 40, kY + 2, 3);
        cairo_fill(cr);
        cairo_arc(cr, kX + 29, kY + 4, 1.5, 0, 2 * M_PI);
        cairo_fill(cr);
    } else if (style == "heart") {
        heart(cr, kX - 32, kY - 12, 5.5);
        cairo_fill_preserve(cr);
        set(cr, colour.shade(-0.3));
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    } else if (style == "flower") {  // a little blossom at the corner of the eye
        for (int k = 0; k < 5; ++k) {
            const double a = k * 2 * M_PI / 5 + 0.3;
            cairo_arc(cr, kX + 38 + 4 * std::cos(a), kY + 6 + 4 * std::sin(a), 3, 0, 2 * M_PI);
            cairo_fill(cr);
        }
        set(cr, Color::rgb(255, 230, 120));
        cairo_arc(cr, kX + 38, kY + 6, 1.8, 0, 2 * M_PI);
        cairo_fill(cr);
        set(cr, colour);
        for (int k = 0; k < 3; ++k) {
            cairo_arc(cr, kX + 33 - k * 3, kY - 2 - k * 4, 1.2 - k * 0.25, 0, 2 * M_PI);
            cairo_fill(cr);
        }
    } else {  // a beauty mark under her left eye, with a tiny painted tear
        cairo_arc(cr, kX - kEyeDx - 7, kY - 13, 1.8, 0, 2 * M_PI);
        set(cr, Color::rgb(90, 50, 50));
        cairo_fill(cr);
        const double x = kX + kEyeDx + 9, y = kY - 14;
        cairo_move_to(cr, x, y + 5);
        cairo_curve_to(cr, x - 3.5, y, x - 2.5, y - 3.5, x, y - 3.5);
        cairo_curve_to(cr, x + 2.5, y - 3.5, x + 3.5, y, x, y + 5);
        set(cr, colour);
        cairo_fill_preserve(cr);
        set(cr, colour.shade(-0.35));
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
}

void FaceFeatures::nose(cairo_t* cr, const Color& skinLine) {
    cairo_move_to(cr, kX + 2.5, 796);
    cairo_curve_to(cr, kX + 4, 793, kX + 2, 791, kX - 1, 791.5);
    stroke(cr, skinLine.withAlpha(0.8), 1.4);
    cairo_move_to(cr, kX + 3, 806);
    cairo_line_to(cr, kX + 3.5, 798);
    stroke(cr, skinLine.withAlpha(0.25), 1.2);
}

void FaceFeatures::mouthLine(cairo_t* cr, const Color& skinLine) {
    cairo_move_to(cr, kX - 5, 779.5);
    cairo_curve_to(cr, kX - 2, 778.5, kX + 2, 778.5, kX + 5, 779.5);
    stroke(cr, skinLine.withAlpha(0.6), 1.1);
}

}  // namespace artgen
