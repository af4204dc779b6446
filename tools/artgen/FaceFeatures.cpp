#include "FaceFeatures.h"

#include <cmath>
#include <string>

#include "BodyShape.h"

namespace artgen {

namespace {

constexpr double kX = BodyShape::kFaceX, kY = BodyShape::kFaceY;

void set(cairo_t* cr, const Color& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void radialSpot(cairo_t* cr, double x, double y, double rx, double ry, const Color& c) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, c.a);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

void star(cairo_t* cr, double x, double y, double r) {
    for (int i = 0; i < 10; ++i) {
        const double rr = i % 2 ? r * 0.42 : r, a = M_PI / 2 + i * M_PI / 5;
        if (i == 0) cairo_move_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
        else cairo_line_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
    }
    cairo_close_path(cr);
}

void heart(cairo_t* cr, double x, double y, double s) {
    cairo_move_to(cr, x, y - s);
    cairo_curve_to(cr, x - s * 1.6, y + s * 0.1, x - s * 0.7, y + s * 1.3, x, y + s * 0.5);
    cairo_curve_to(cr, x + s * 0.7, y + s * 1.3, x + s * 1.6, y + s * 0.1, x, y - s);
    cairo_close_path(cr);
}

}  // namespace

void FaceFeatures::eyes(cairo_t* cr, const Color& iris, const std::string& style) {
    const double ry = style == "sleepy" ? 8 : 11.5;
    for (int side : {-1, 1}) {
        const double cx = kX + side * kEyeDx;
        cairo_save(cr);
        cairo_translate(cr, cx, kY);
        // White of the eye, clipped for the iris.
        cairo_save(cr);
        cairo_scale(cr, 14, ry);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        set(cr, Color::rgb(255, 255, 255));
        cairo_fill_preserve(cr);
        cairo_save(cr);
        cairo_clip(cr);
        set(cr, iris);
        cairo_arc(cr, 0, -1, 9.5, 0, 2 * M_PI);
        cairo_fill(cr);
        set(cr, iris.shade(-0.5));
        cairo_arc(cr, 0, -0.5, 4.5, 0, 2 * M_PI);
        cairo_fill(cr);
        set(cr, iris.shade(0.45));
        cairo_arc(cr, 0, -5, 5, M_PI, 2 * M_PI);
        cairo_fill(cr);
        cairo_restore(cr);
        set(cr, Color::rgb(255, 255, 255));
        cairo_arc(cr, side * -3.5, 4, 3, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_arc(cr, side * 3.5, -4.5, 1.5, 0, 2 * M_PI);
        cairo_fill(cr);
        if (style == "sparkle") {
            star(cr, side * 2, 1, 3);
            cairo_fill(cr);
        }
        // Upper lash line, thicker to the outside; a flick for the cat style.
        const Color lash = Color::rgb(60, 35, 40);
        set(cr, lash);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, 3.4);
        cairo_move_to(cr, -side * 15, ry * 0.2);
        cairo_curve_to(cr, -side * 9, ry + 3, side * 9, ry + 3, side * 16, ry * 0.4);
        cairo_stroke(cr);
        cairo_move_to(cr, side * 15, ry * 0.35);
        cairo_line_to(cr, side * (style == "cat" ? 23 : 19), ry * (style == "cat" ? 1.1 : 0.75));
        cairo_stroke(cr);
        cairo_set_line_width(cr, 1.3);
        cairo_move_to(cr, -side * 9, -ry - 0.5);
        cairo_curve_to(cr, -side * 3, -ry - 2, side * 5, -ry - 2, side * 10, -ry + 0.5);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

void FaceFeatures::closedEyes(cairo_t* cr, const Color& lash) {
    set(cr, lash);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 3.2);
    for (int side : {-1, 1}) {
        const double cx = kX + side * kEyeDx;
        cairo_move_to(cr, cx - 14, kY + 1);
        cairo_curve_to(cr, cx - 6, kY - 7, cx + 6, kY - 7, cx + 14, kY + 1);
        cairo_stroke(cr);
        cairo_move_to(cr, cx + side * 13, kY);
        cairo_line_to(cr, cx + side * 18, kY + 3);
        cairo_stroke(cr);
    }
}

void FaceFeatures::brows(cairo_t* cr, const Color& colour, double thickness, double arch) {
    set(cr, colour);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int side : {-1, 1}) {
        const double cx = kX + side * kEyeDx;
        cairo_move_to(cr, cx - side * 13, kY + 22);
        cairo_curve_to(cr, cx - side * 4, kY + 24 + arch, cx + side * 8, kY + 24 + arch, cx + side * 15, kY + 21);
        cairo_line_to(cr, cx + side * 15, kY + 21 - thickness * 0.4);
        cairo_curve_to(cr, cx + side * 8, kY + 24 + arch - thickness, cx - side * 4, kY + 24 + arch - thickness,
                       cx - side * 13, kY + 22 - thickness);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
}

void FaceFeatures::lips(cairo_t* cr, const Color& colour, const std::string& style) {
    const double y = 758, w = style == "small" ? 7 : 10;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (style == "smile") {
        cairo_move_to(cr, kX - w - 2, y + 3);
        cairo_curve_to(cr, kX - 5, y - 6, kX + 5, y - 6, kX + w + 2, y + 3);
        cairo_curve_to(cr, kX + 4, y - 1, kX - 4, y - 1, kX - w - 2, y + 3);
    } else if (style == "frown") {
        cairo_move_to(cr, kX - w - 1, y - 4);
        cairo_curve_to(cr, kX - 5, y + 5, kX + 5, y + 5, kX + w + 1, y - 4);
        cairo_curve_to(cr, kX + 4, y + 1, kX - 4, y + 1, kX - w - 1, y - 4);
    } else {
        cairo_move_to(cr, kX - w, y);
        cairo_curve_to(cr, kX - w / 2, y + 4, kX - 2, y + 4, kX, y + 2.5);
        cairo_curve_to(cr, kX + 2, y + 4, kX + w / 2, y + 4, kX + w, y);
        cairo_curve_to(cr, kX + w / 2, y - 5, kX - w / 2, y - 5, kX - w, y);
    }
    cairo_close_path(cr);
    set(cr, colour);
    cairo_fill_preserve(cr);
    set(cr, colour.shade(-0.35));
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    set(cr, Color::rgb(255, 255, 255, 0.6));
    cairo_arc(cr, kX + 3, y - 1.5, 1.3, 0, 2 * M_PI);
    cairo_fill(cr);
}

void FaceFeatures::eyeShadow(cairo_t* cr, const Color& colour, double strength) {
    for (int side : {-1, 1}) radialSpot(cr, kX + side * (kEyeDx + 2), kY + 9, 19, 11, colour.withAlpha(strength));
}

void FaceFeatures::blush(cairo_t* cr, const Color& colour, const std::string& style) {
    for (int side : {-1, 1}) {
        const double cx = kX + side * 40, cy = kY - 20;
        radialSpot(cr, cx, cy, 15, 9, colour.withAlpha(0.55));
        if (style == "lines") {
            set(cr, colour.shade(-0.2).withAlpha(0.8));
            cairo_set_line_width(cr, 1.4);
            for (int k = -1; k <= 1; ++k) {
                cairo_move_to(cr, cx + k * 5 - 2, cy - 3);
                cairo_line_to(cr, cx + k * 5 + 2, cy + 3);
            }
            cairo_stroke(cr);
        } else if (style == "freckles") {
            set(cr, Color::rgb(180, 110, 80, 0.7));
            for (int k = 0; k < 4; ++k) {
                cairo_arc(cr, cx - 6 + k * 4, cy + 2 + (k % 2) * 3, 1.2, 0, 2 * M_PI);
                cairo_fill(cr);
            }
        }
    }
}

void FaceFeatures::facePaint(cairo_t* cr, const Color& colour, const std::string& style) {
    set(cr, colour);
    if (style == "star") {
        star(cr, kX + 42, kY - 12, 6);
        cairo_fill(cr);
        star(cr, kX + 50, kY - 2, 3);
        cairo_fill(cr);
    } else if (style == "heart") {
        heart(cr, kX - 42, kY - 16, 5);
        cairo_fill(cr);
    } else if (style == "flower") {
        for (int k = 0; k < 5; ++k) {
            const double a = k * 2 * M_PI / 5;
            cairo_arc(cr, kX + 4 * std::cos(a), kY + 52 + 4 * std::sin(a), 3, 0, 2 * M_PI);
            cairo_fill(cr);
        }
    } else {  // tear drops under the eyes
        for (int side : {-1, 1}) {
            const double x = kX + side * (kEyeDx + 8), y = kY - 18;
            cairo_move_to(cr, x, y + 6);
            cairo_curve_to(cr, x - 4, y, x - 3, y - 4, x, y - 4);
            cairo_curve_to(cr, x + 3, y - 4, x + 4, y, x, y + 6);
            cairo_fill(cr);
        }
    }
}

void FaceFeatures::nose(cairo_t* cr, const Color& skinLine) {
    set(cr, skinLine);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 1.6);
    cairo_move_to(cr, kX + 1, 782);
    cairo_line_to(cr, kX - 1.5, 775);
    cairo_stroke(cr);
}

}  // namespace artgen
