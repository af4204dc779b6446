#include "Pictograms.h"

#include <cmath>
#include <functional>
#include <map>

#include "FlatShapes.h"

namespace artgen {

namespace {

using namespace flat;

// Every drawing is made in a box of 100 units centred on the origin, y down.
using Drawing = std::function<void(const Canvas&, const Color&)>;

void heartAt(const Canvas& c, double x, double y, double s) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, x, y + s * 0.4);
    cairo_curve_to(cr, x - s * 0.55, y, x - s * 0.48, y - s * 0.48, x, y - s * 0.22);
    cairo_curve_to(cr, x + s * 0.48, y - s * 0.48, x + s * 0.55, y, x, y + s * 0.4);
    cairo_close_path(cr);
}

void starAt(const Canvas& c, double x, double y, double r, int points = 5, double inner = 0.45, double turn = 0) {
    for (int i = 0; i < points * 2; ++i) {
        const double rad = (i % 2 ? inner : 1.0) * r, a = -M_PI / 2 + turn + i * M_PI / points;
        if (i == 0)
            cairo_move_to(c.cr(), x + rad * std::cos(a), y + rad * std::sin(a));
        else
            cairo_line_to(c.cr(), x + rad * std::cos(a), y + rad * std::sin(a));
    }
    cairo_close_path(c.cr());
}

// A four-pointed glint.
void glint(const Canvas& c, double x, double y, double r, const Color& colour = hex(0xfff3a0)) {
    starAt(c, x, y, r, 4, 0.3);
    ink(c, colour, 1.5);
}

// A cup seen from the side: body, handle, saucer; `top` colours what is in it.
void cup(const Canvas& c, double x, double y, const Color& body, const Color& top) {
    oval(c, x, y + 26, 34, 7);
    ink(c, hex(0xffffff));
    cairo_move_to(c.cr(), x - 26, y - 14);
    cairo_line_to(c.cr(), x + 26, y - 14);
    cairo_curve_to(c.cr(), x + 26, y + 12, x + 16, y + 22, x, y + 22);
    cairo_curve_to(c.cr(), x - 16, y + 22, x - 26, y + 12, x - 26, y - 14);
    cairo_close_path(c.cr());
    ink(c, body);
    cairo_new_sub_path(c.cr());
    cairo_arc(c.cr(), x + 29, y, 9, -M_PI / 2, M_PI / 2);
    stroke(c, body.shade(-0.45), 5);
    oval(c, x, y - 14, 26, 6);
    ink(c, top, 2);
}

void sun(const Canvas& c, const Color&) {
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        poly(c, {{38 * std::cos(a - 0.14), 38 * std::sin(a - 0.14)},
                 {48 * std::cos(a), 48 * std::sin(a)},
                 {38 * std::cos(a + 0.14), 38 * std::sin(a + 0.14)}});
        ink(c, hex(0xffb830), 2);
    }
    circle(c, 0, 0, 30);
    ink(c, hex(0xffd64a));
    circle(c, -10, -6, 3.5);
    circle(c, 10, -6, 3.5);
    c.setColor(hex(0x8a4a10));
    cairo_fill(c.cr());
    cairo_new_sub_path(c.cr());
    cairo_arc(c.cr(), 0, 4, 11, 0.2, M_PI - 0.2);
    stroke(c, hex(0x8a4a10), 3);
}

void crown(const Canvas& c, const Color&) {
    poly(c, {{-38, 24}, {-42, -18}, {-20, 2}, {0, -30}, {20, 2}, {42, -18}, {38, 24}});
    ink(c, hex(0xffcf3a));
    box(c, -40, 20, 80, 14, 3);
    ink(c, hex(0xf0b020));
    for (double x : {-20.0, 0.0, 20.0}) {
        circle(c, x, 27, 4);
        ink(c, x == 0 ? hex(0xff4f7a) : hex(0x6ac8ff), 1.5);
    }
    for (auto [x, y] : {std::pair{-42.0, -18.0}, {0.0, -30.0}, {42.0, -18.0}}) {
        circle(c, x, y, 5);
        ink(c, hex(0xfff0a0), 2);
    }
}

void rose(const Canvas& c, const Color&) {
    cairo_move_to(c.cr(), 0, 10);
    cairo_curve_to(c.cr(), -4, 26, 4, 36, 0, 48);
    stroke(c, hex(0x3a8a4a), 5);
    for (int side : {-1, 1}) {
        oval(c, side * 14, 28, 12, 6);
        ink(c, hex(0x6ac070), 2);
    }
    for (int side : {-1, 1}) {
        oval(c, side * 13, -2, 15, 19);
        ink(c, hex(0xe8385a));
    }
    oval(c, 0, -14, 17, 15);
    ink(c, hex(0xf85a78));
    cairo_new_sub_path(c.cr());
    cairo_arc(c.cr(), 0, -15, 7, 0.3, 1.6 * M_PI);
    stroke(c, hex(0x9a1838), 3);
}

void butterfly(const Canvas& c, const Color&) {
    for (int side : {-1, 1}) {
        oval(c, side * 22, -14, 22, 20);
        ink(c, hex(0xb88aff));
        oval(c, side * 18, 18, 16, 14);
        ink(c, hex(0xff9ad0));
        circle(c, side * 24, -14, 7);
        ink(c, hex(0xfff0a0), 2);
    }
    box(c, -5, -26, 10, 54, 5);
    ink(c, hex(0x5a3a6a));
    for (int side : {-1, 1}) {
        cairo_move_to(c.cr(), 0, -24);
        cairo_curve_to(c.cr(), side * 6, -36, side * 12, -42, side * 16, -44);
        stroke(c, hex(0x5a3a6a), 2.5);
    }
}

void gem(const Canvas& c, const Color& fill) {
    const Color body = fill.a > 0 ? fill : hex(0x7ad8ff);
    poly(c, {{-40, -12}, {-24, -32}, {24, -32}, {40, -12}, {0, 40}});
    ink(c, body);
    c.setColor(body.shade(0.5));
    poly(c, {{-24, -32}, {-12, -12}, {12, -12}, {24, -32}});
    cairo_fill(c.cr());
    line(c, -40, -12, 40, -12);
    line(c, -12, -12, 0, 40);
    line(c, 12, -12, 0, 40);
    stroke(c, body.shade(-0.45), 2);
    glint(c, 30, -34, 9);
}

void bow(const Canvas& c, const Color& fill) {
    const Color ribbon = fill.a > 0 ? fill : hex(0xff6fa5);
    for (int side : {-1, 1}) {
        poly(c, {{side * 6.0, 6.0}, {side * 22.0, 42.0}, {side * 12.0, 40.0}, {side * 6.0, 46.0}, {side * 0.0, 10.0}});
        ink(c, ribbon.shade(-0.1));
        cairo_move_to(c.cr(), side * 6, -2);
        cairo_curve_to(c.cr(), side * 30, -36, side * 50, -20, side * 46, 2);
        cairo_curve_to(c.cr(), side * 44, 20, side * 24, 18, side * 6, 6);
        cairo_close_path(c.cr());
        ink(c, ribbon);
        cairo_move_to(c.cr(), side * 12, 0);
        cairo_curve_to(c.cr(), side * 24, -14, side * 34, -12, side * 36, -2);
        stroke(c, ribbon.shade(-0.35), 2.5);
    }
    box(c, -10, -10, 20, 20, 7);
    ink(c, ribbon.shade(0.15));
}

void mirror(const Canvas& c, const Color&) {
    box(c, -6, 22, 12, 24, 5);
    ink(c, hex(0xd0a060));
    oval(c, 0, -6, 30, 36);
    ink(c, hex(0xf0c070), 4);
    oval(c, 0, -6, 22, 28);
    ink(c, hex(0xc8ecff), 2);
    line(c, -10, -20, -2, -28);
    line(c, -12, -8, 6, -26);
    stroke(c, hex(0xffffff), 3);
}

void perfume(const Canvas& c, const Color&) {
    box(c, -10, -36, 20, 14, 4);
    ink(c, hex(0xffc0e0));
    box(c, -4, -24, 8, 8, 2);
    ink(c, hex(0xe0b050), 2);
    box(c, -30, -16, 60, 54, 16);
    ink(c, hex(0xd8b0ff));
    box(c, -18, 0, 36, 22, 5);
    ink(c, hex(0xfff4fa), 2);
    heartAt(c, 0, 11, 14);
    ink(c, hex(0xff5d8a), 1.5);
}

void heart(const Canvas& c, const Color& fill) {
    heartAt(c, 0, 2, 90);
    ink(c, fill.a > 0 ? fill : hex(0xff4f7a), 4);
    oval(c, -18, -14, 8, 5);
    c.setColor(hex(0xffffff, 0.6));
    cairo_fill(c.cr());
}

void bouquet(const Canvas& c, const Color&) {
    poly(c, {{-22, 4}, {22, 4}, {6, 46}, {-6, 46}});
    ink(c, hex(0xfff0d0));
    for (auto [x, y, colour] :
         {std::tuple{-18.0, -8.0, 0xff7aa8u}, {18.0, -8.0, 0xffb84au}, {0.0, -24.0, 0xb88affu}, {0.0, 0.0, 0xff5d7au}}) {
        circle(c, x, y, 14);
        ink(c, hex(colour), 2.5);
        circle(c, x, y, 4);
        ink(c, hex(0xfff0a0), 1.5);
    }
    cairo_save(c.cr());
    cairo_translate(c.cr(), 0, 20);
    cairo_scale(c.cr(), 0.4, 0.4);
    bow(c, hex(0xff6fa5, 0));
    cairo_restore(c.cr());
}

void key(const Canvas& c, const Color&) {
    cairo_save(c.cr());
    cairo_rotate(c.cr(), -M_PI / 4);
    circle(c, 0, -26, 18);
    ink(c, hex(0xffcf3a));
    circle(c, 0, -26, 7);
    c.setColor(hex(0xffffff));
    cairo_fill(c.cr());
    box(c, -5, -10, 10, 52, 3);
    ink(c, hex(0xffcf3a));
    box(c, 4, 22, 12, 7, 2);
    ink(c, hex(0xffcf3a), 2);
    box(c, 4, 33, 9, 7, 2);
    ink(c, hex(0xffcf3a), 2);
    cairo_restore(c.cr());
}

void dress(const Canvas& c, const Color& fill) {
    const Color cloth = fill.a > 0 ? fill : hex(0xff8fc0);
    cairo_move_to(c.cr(), -12, -40);
    cairo_line_to(c.cr(), -16, -14);
    cairo_curve_to(c.cr(), -26, 10, -38, 30, -40, 42);
    cairo_line_to(c.cr(), 40, 42);
    cairo_curve_to(c.cr(), 38, 30, 26, 10, 16, -14);
    cairo_line_to(c.cr(), 12, -40);
    cairo_curve_to(c.cr(), 6, -32, -6, -32, -12, -40);
    cairo_close_path(c.cr());
    ink(c, cloth);
    box(c, -18, -18, 36, 8, 3);
    ink(c, hex(0xffffff), 2);
    for (double x : {-20.0, 0.0, 20.0}) {
        cairo_move_to(c.cr(), x * 0.5, -8);
        cairo_line_to(c.cr(), x, 40);
    }
    stroke(c, cloth.shade(-0.25), 2);
}

void heel(const Canvas& c, const Color&) {
    cairo_move_to(c.cr(), -42, -10);
    cairo_curve_to(c.cr(), -30, -12, -10, 10, 14, 14);
    cairo_line_to(c.cr(), 42, 14);
    cairo_curve_to(c.cr(), 46, 22, 40, 26, 30, 26);
    cairo_line_to(c.cr(), -2, 26);
    cairo_curve_to(c.cr(), -22, 24, -34, 8, -38, 6);
    cairo_close_path(c.cr());
    ink(c, hex(0xe8385a));
    poly(c, {{-42, -10}, {-38, 6}, {-36, 40}, {-30, 40}, {-30, 4}});
    ink(c, hex(0xb82040));
    glint(c, 24, -6, 10);
}

void moon(const Canvas& c, const Color& fill) {
    const Color light = fill.a > 0 ? fill : hex(0xfff0a0), dark = light.shade(-0.45);
    cairo_t* cr = c.cr();
    cairo_push_group(cr);
    circle(c, 0, 0, 42);
    c.setColor(dark);
    cairo_fill(cr);
    circle(c, 0, 0, 39);
    c.setColor(light);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    circle(c, 18, -12, 34);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_save(cr);
    circle(c, 0, 0, 42);
    cairo_clip(cr);
    circle(c, 18, -12, 34);
    stroke(c, dark, 6);
    cairo_restore(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    circle(c, -22, 8, 4);
    circle(c, -10, 26, 3);
    c.setColor(light.shade(-0.15));
    cairo_fill(cr);
}

void star(const Canvas& c, const Color& fill) {
    starAt(c, 0, 4, 46, 5, 0.48);
    ink(c, fill.a > 0 ? fill : hex(0xffd64a), 4);
    glint(c, 34, -34, 10, hex(0xffffff));
}

void cloud(const Canvas& c, const Color&) {
    // One outline round the whole: the shapes stroked first, then filled over their inner edges.
    auto shape = [&c] {
        for (auto [x, y, r] : {std::tuple{-22.0, 8.0, 18.0}, {0.0, -6.0, 24.0}, {24.0, 6.0, 18.0}}) circle(c, x, y, r);
        box(c, -40, 6, 80, 22, 11);
    };
    shape();
    stroke(c, hex(0x8aa0c0), 6);
    shape();
    c.setColor(hex(0xf4f8ff));
    cairo_fill(c.cr());
}

void rainbow(const Canvas& c, const Color&) {
    const unsigned bands[] = {0xff6a7a, 0xffb84a, 0xffe66a, 0x7ad88a, 0x6ab0ff, 0xb88aff};
    for (int i = 0; i < 6; ++i) {
        cairo_new_sub_path(c.cr());
        cairo_arc(c.cr(), 0, 24, 46 - i * 6, M_PI, 2 * M_PI);
        stroke(c, hex(bands[i]), 6);
    }
    for (int side : {-1, 1}) {
        circle(c, side * 32, 26, 10);
        circle(c, side * 20, 28, 8);
        c.setColor(hex(0xffffff));
        cairo_fill(c.cr());
    }
}

void feather(const Canvas& c, const Color&) {
    cairo_save(c.cr());
    cairo_rotate(c.cr(), 0.5);
    cairo_move_to(c.cr(), 0, -44);
    cairo_curve_to(c.cr(), 26, -20, 20, 20, 0, 36);
    cairo_curve_to(c.cr(), -20, 20, -26, -20, 0, -44);
    cairo_close_path(c.cr());
    ink(c, hex(0xa8e0ff));
    line(c, 0, -40, 0, 46);
    for (double y : {-22.0, -8.0, 6.0, 20.0}) {
        line(c, 0, y, 14, y - 8);
        line(c, 0, y, -14, y - 8);
    }
    stroke(c, hex(0x4a80b0), 2);
    cairo_restore(c.cr());
}

void shell(const Canvas& c, const Color&) {
    cairo_move_to(c.cr(), 0, 34);
    cairo_curve_to(c.cr(), -50, 20, -44, -36, 0, -36);
    cairo_curve_to(c.cr(), 44, -36, 50, 20, 0, 34);
    cairo_close_path(c.cr());
    ink(c, hex(0xffc8b0));
    for (double a : {-0.8, -0.4, 0.0, 0.4, 0.8}) line(c, 0, 30, 40 * std::sin(a), -30 * std::cos(a));
    stroke(c, hex(0xd08070), 2.5);
    circle(c, 0, 34, 5);
    ink(c, hex(0xffe0d0), 2);
}

void snowflake(const Canvas& c, const Color&) {
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3, ca = std::cos(a), sa = std::sin(a);
        line(c, 0, 0, 42 * ca, 42 * sa);
        for (double d : {18.0, 30.0}) {
            line(c, d * ca, d * sa, d * ca + 10 * std::cos(a + 0.8), d * sa + 10 * std::sin(a + 0.8));
            line(c, d * ca, d * sa, d * ca + 10 * std::cos(a - 0.8), d * sa + 10 * std::sin(a - 0.8));
        }
    }
    stroke(c, hex(0x4a90d0), 7);
    cairo_new_path(c.cr());
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3;
        line(c, 0, 0, 42 * std::cos(a), 42 * std::sin(a));
    }
    stroke(c, hex(0xdff4ff), 3);
}

void crystal(const Canvas& c, const Color&) {
    poly(c, {{-26, 40}, {26, 40}, {18, 24}, {-18, 24}});
    ink(c, hex(0xb08050));
    circle(c, 0, -6, 32);
    ink(c, hex(0xc0a8ff));
    circle(c, 0, -6, 24);
    c.setColor(hex(0xe8dcff, 0.8));
    cairo_fill(c.cr());
    glint(c, -8, -14, 10, hex(0xffffff));
    glint(c, 10, 2, 6, hex(0xffffff));
}

void candle(const Canvas& c, const Color&) {
    oval(c, 0, 40, 30, 7);
    ink(c, hex(0xe0c070));
    box(c, -14, -6, 28, 44, 4);
    ink(c, hex(0xfff4e0));
    cairo_move_to(c.cr(), 0, -44);
    cairo_curve_to(c.cr(), 14, -28, 10, -12, 0, -12);
    cairo_curve_to(c.cr(), -10, -12, -14, -28, 0, -44);
    cairo_close_path(c.cr());
    ink(c, hex(0xffa830), 2);
    oval(c, 0, -20, 4, 7);
    c.setColor(hex(0xfff6a0));
    cairo_fill(c.cr());
}

void letter(const Canvas& c, const Color&) {
    box(c, -42, -28, 84, 58, 5);
    ink(c, hex(0xfff8ee));
    poly(c, {{-42, -26}, {0, 6}, {42, -26}});
    stroke(c, hex(0xc09070), 3);
    heartAt(c, 0, 4, 22);
    ink(c, hex(0xe8385a), 2);
}

void comet(const Canvas& c, const Color&) {
    for (int i = 0; i < 3; ++i) {
        line(c, 14 - i * 6, -6 + i * 8, -40 - i * 4, 30 + i * 6);
        stroke(c, hex(i == 1 ? 0xffe88a : 0xbfe0ff, 0.8), 6 - i);
    }
    starAt(c, 16, -14, 24, 5, 0.48);
    ink(c, hex(0xffd64a), 3);
}

void music(const Canvas& c, const Color&) {
    poly(c, {{-16, -34}, {34, -44}, {34, -30}, {-16, -20}});
    ink(c, hex(0x6a4ab0), 2);
    line(c, -16, -30, -16, 26);
    line(c, 34, -40, 34, 16);
    stroke(c, hex(0x6a4ab0), 6);
    oval(c, -26, 26, 12, 9);
    ink(c, hex(0x8a6ad0));
    oval(c, 24, 16, 12, 9);
    ink(c, hex(0x8a6ad0));
}

void teacup(const Canvas& c, const Color&) {
    cup(c, -4, 0, hex(0xfff4fa), hex(0xe8a060));
    for (int side : {-1, 1}) {
        cairo_move_to(c.cr(), side * 8 - 4, -24);
        cairo_curve_to(c.cr(), side * 16 - 4, -32, side * 2 - 4, -38, side * 10 - 4, -46);
        stroke(c, hex(0xc0b0c8), 3);
    }
    heartAt(c, -4, 4, 16);
    ink(c, hex(0xff6f9a), 1.5);
}

// ---- the working day's tasks ----

void photo(const Canvas& c, const Color&) {
    box(c, -16, -30, 30, 12, 3);
    ink(c, hex(0x4a5060));
    box(c, -42, -22, 84, 54, 10);
    ink(c, hex(0x5a6478));
    circle(c, 2, 4, 20);
    ink(c, hex(0xdfe6f0));
    circle(c, 2, 4, 12);
    ink(c, hex(0x6ab0f0), 2);
    circle(c, -2, 0, 4);
    c.setColor(hex(0xffffff));
    cairo_fill(c.cr());
    box(c, 26, -16, 10, 7, 2);
    ink(c, hex(0xfff0a0), 1.5);
}

void smile(const Canvas& c, const Color&) {
    circle(c, 0, 0, 42);
    ink(c, hex(0xffd86a));
    for (int side : {-1, 1}) {
        cairo_new_sub_path(c.cr());
        cairo_arc(c.cr(), side * 15, -8, 7, M_PI + 0.3, 2 * M_PI - 0.3);
        stroke(c, hex(0x6a3a10), 4);
        oval(c, side * 26, 10, 7, 5);
        c.setColor(hex(0xff8aa0, 0.7));
        cairo_fill(c.cr());
    }
    cairo_new_sub_path(c.cr());
    cairo_arc(c.cr(), 0, 6, 18, 0.3, M_PI - 0.3);
    stroke(c, hex(0x6a3a10), 4);
}

void skirt(const Canvas& c, const Color&) {
    box(c, -24, -36, 48, 12, 3);
    ink(c, hex(0xffffff));
    poly(c, {{-24, -24}, {24, -24}, {44, 34}, {-44, 34}});
    ink(c, hex(0xff7aa8));
    for (double x : {-24.0, -8.0, 8.0, 24.0}) line(c, x * 0.55, -22, x, 32);
    stroke(c, hex(0xd04a7a), 2);
    glint(c, 38, -32, 10);
}

void mic(const Canvas& c, const Color&) {
    box(c, -8, -4, 16, 46, 6);
    ink(c, hex(0x4a4a5a));
    box(c, -12, -6, 24, 8, 3);
    ink(c, hex(0xff6fa5), 2);
    circle(c, 0, -24, 20);
    ink(c, hex(0xc8d0e0));
    for (double x : {-10.0, 0.0, 10.0}) line(c, x, -40, x, -8);
    line(c, -18, -24, 18, -24);
    stroke(c, hex(0x8890a8), 1.5);
}

// A jigsaw piece: a square with a knob out on two sides and a socket in on the others.
void jigsaw(const Canvas& c, const Color&) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, -30, -30);
    cairo_line_to(cr, -8, -30);
    cairo_arc(cr, 0, -34, 10, M_PI * 0.75, M_PI * 2.25);
    cairo_line_to(cr, 30, -30);
    cairo_line_to(cr, 30, -8);
    cairo_arc(cr, 34, 0, 10, M_PI * 1.25, M_PI * 2.75);
    cairo_line_to(cr, 30, 30);
    cairo_line_to(cr, 8, 30);
    cairo_arc_negative(cr, 0, 26, 10, M_PI * 0.25, M_PI * 0.75);
    cairo_line_to(cr, -30, 30);
    cairo_line_to(cr, -30, 8);
    cairo_arc_negative(cr, -26, 0, 10, M_PI * 0.25, -M_PI * 0.25);
    cairo_close_path(cr);
    ink(c, hex(0x7ad0f0), 3);
    glint(c, -14, -14, 9, hex(0xffffff));
}

// A prize wheel on its stand, its pointer at the top.
void prizewheel(const Canvas& c, const Color&) {
    poly(c, {{0, 0}, {-22, 46}, {22, 46}});
    ink(c, hex(0xb08050));
    const unsigned colours[] = {0xff8fb8, 0xfff3d6, 0xffd23f, 0x9ad0ff};
    for (int i = 0; i < 8; ++i) {
        cairo_move_to(c.cr(), 0, -6);
        cairo_arc(c.cr(), 0, -6, 36, i * M_PI / 4, (i + 1) * M_PI / 4);
        cairo_close_path(c.cr());
        c.setColor(hex(colours[i % 4]));
        cairo_fill(c.cr());
    }
    circle(c, 0, -6, 36);
    stroke(c, hex(0xd0507a), 4);
    circle(c, 0, -6, 7);
    ink(c, hex(0xffffff), 2);
    poly(c, {{-8, -50}, {8, -50}, {0, -36}});
    ink(c, hex(0xff4070), 2);
}

// The photographer's reflector, a gold disc on its stand, throwing light towards a small camera.
void reflector(const Canvas& c, const Color&) {
    line(c, -16, 22, -16, 44);
    line(c, -16, 44, -30, 46);
    line(c, -16, 44, -2, 46);
    stroke(c, hex(0x5a5a6a), 4);
    cairo_save(c.cr());
    cairo_translate(c.cr(), -16, -8);
    cairo_rotate(c.cr(), -0.35);
    cairo_scale(c.cr(), 24, 32);
    cairo_new_sub_path(c.cr());
    cairo_arc(c.cr(), 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(c.cr());
    cairo_pattern_t* p = cairo_pattern_create_linear(-40, -40, 10, 24);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.96, 0.7);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.9, 0.7, 0.25);
    cairo_set_source(c.cr(), p);
    cairo_fill_preserve(c.cr());
    cairo_pattern_destroy(p);
    stroke(c, hex(0xb8bcc8), 4);
    glint(c, -24, -22, 9, hex(0xffffff));
    for (auto [y0, y1] : {std::pair{-22.0, -8.0}, {-6.0, 4.0}, {10.0, 16.0}}) line(c, 12, y0, 22, y1);
    stroke(c, hex(0xffd23f), 3);
    box(c, 14, 18, 32, 22, 5);  // the camera
    ink(c, hex(0x5a6478));
    box(c, 20, 13, 10, 6, 2);
    ink(c, hex(0x4a5060));
    circle(c, 30, 29, 7);
    ink(c, hex(0x6ab0f0), 2);
}

void pen(const Canvas& c, const Color&) {
    cairo_move_to(c.cr(), -40, 34);
    cairo_curve_to(c.cr(), -26, 20, -20, 44, -6, 30);
    cairo_curve_to(c.cr(), 4, 20, 8, 40, 20, 32);
    stroke(c, hex(0x4a6ad0), 3);
    cairo_save(c.cr());
    cairo_translate(c.cr(), 6, -6);
    cairo_rotate(c.cr(), M_PI / 4);
    box(c, -7, -40, 14, 50, 5);
    ink(c, hex(0xff6fa5));
    poly(c, {{-7, 10}, {7, 10}, {0, 26}});
    ink(c, hex(0xffe0a0), 2);
    cairo_restore(c.cr());
}

void dog(const Canvas& c, const Color&) {
    for (int side : {-1, 1}) {
        oval(c, side * 26, -6, 11, 22);
        ink(c, hex(0xa0683a));
    }
    circle(c, 0, 0, 28);
    ink(c, hex(0xe8b070));
    oval(c, 0, 14, 14, 10);
    ink(c, hex(0xfff0d8), 2);
    circle(c, 0, 8, 5);
    c.setColor(hex(0x3a2a20));
    cairo_fill(c.cr());
    for (int side : {-1, 1}) {
        circle(c, side * 11, -6, 4);
        c.setColor(hex(0x3a2a20));
        cairo_fill(c.cr());
    }
    box(c, -18, 26, 36, 8, 4);
    ink(c, hex(0xff4f7a), 2);
}

void bottle(const Canvas& c, const Color&) {
    box(c, -10, -44, 20, 12, 3);
    ink(c, hex(0x3a8ad0));
    box(c, -20, -32, 40, 76, 12);
    ink(c, hex(0xd8f0ff));
    box(c, -16, -4, 32, 44, 9);
    c.setColor(hex(0x8ad0ff, 0.8));
    cairo_fill(c.cr());
    box(c, -20, 4, 40, 14, 2);
    ink(c, hex(0xffffff), 2);
}

void makeup(const Canvas& c, const Color&) {
    circle(c, -14, 10, 26);
    ink(c, hex(0xffc0d8));
    circle(c, -14, 10, 18);
    ink(c, hex(0xffe6ee), 2);
    box(c, 18, -8, 18, 46, 4);
    ink(c, hex(0xd8b050));
    poly(c, {{20, -8}, {34, -8}, {34, -30}, {20, -20}});
    ink(c, hex(0xe8385a));
}

void pose(const Canvas& c, const Color&) {
    starAt(c, 0, 4, 44, 5, 0.5);
    ink(c, hex(0xffd64a), 3);
    for (int side : {-1, 1}) {
        circle(c, side * 9, 0, 3.5);
        c.setColor(hex(0x6a3a10));
        cairo_fill(c.cr());
        oval(c, side * 17, 10, 5, 3);
        c.setColor(hex(0xff8aa0, 0.8));
        cairo_fill(c.cr());
    }
    cairo_new_sub_path(c.cr());
    cairo_arc(c.cr(), 0, 8, 6, 0.2, M_PI - 0.2);
    stroke(c, hex(0x6a3a10), 2.5);
    heartAt(c, 36, -30, 18);
    ink(c, hex(0xff5d8a), 1.5);
}

void spin(const Canvas& c, const Color&) {
    cairo_new_sub_path(c.cr());
    cairo_arc(c.cr(), 0, 0, 32, -M_PI * 0.35, M_PI * 1.45);
    stroke(c, hex(0xb07ae8), 9);
    const double a = -M_PI * 0.35, x = 32 * std::cos(a), y = 32 * std::sin(a);
    poly(c, {{x - 12, y - 10}, {x + 12, y - 2}, {x - 2, y + 14}});
    ink(c, hex(0xb07ae8), 2);
    dress(c, hex(0xff9ec4, 0));
}

void coffee(const Canvas& c, const Color&) {
    cup(c, -4, 6, hex(0xffffff), hex(0x8a5030));
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(c.cr(), i * 12 - 4, -14);
        cairo_curve_to(c.cr(), i * 12 + 4, -24, i * 12 - 12, -32, i * 12 - 4, -44);
        stroke(c, hex(0xb0a0a8), 3);
    }
}

void latte(const Canvas& c, const Color&) {
    circle(c, 0, 0, 42);
    ink(c, hex(0xffffff));
    circle(c, 0, 0, 32);
    ink(c, hex(0xb07040), 2);
    heartAt(c, 0, 2, 40);
    ink(c, hex(0xfff0dc), 2);
}

void beans(const Canvas& c, const Color&) {
    for (auto [x, y, turn] : {std::tuple{-16.0, 4.0, -0.5}, {16.0, -4.0, 0.5}}) {
        cairo_save(c.cr());
        cairo_translate(c.cr(), x, y);
        cairo_rotate(c.cr(), turn);
        oval(c, 0, 0, 18, 26);
        ink(c, hex(0x8a5030));
        cairo_move_to(c.cr(), 0, -22);
        cairo_curve_to(c.cr(), -8, -6, 8, 6, 0, 22);
        stroke(c, hex(0x4a2810), 3);
        cairo_restore(c.cr());
    }
}

void sponge(const Canvas& c, const Color&) {
    box(c, -34, -6, 68, 38, 10);
    ink(c, hex(0xffd84a));
    box(c, -34, 16, 68, 16, 6);
    ink(c, hex(0x6ac070));
    for (auto [x, y] : {std::pair{-18.0, 4.0}, {4.0, 2.0}, {20.0, 6.0}}) {
        circle(c, x, y, 3.5);
        c.setColor(hex(0xe0a820));
        cairo_fill(c.cr());
    }
    for (auto [x, y, r] : {std::tuple{-14.0, -24.0, 9.0}, {8.0, -34.0, 7.0}, {24.0, -18.0, 6.0}}) {
        circle(c, x, y, r);
        ink(c, hex(0xdff4ff), 2);
    }
}

void cake(const Canvas& c, const Color&) {
    poly(c, {{-40, 32}, {40, 32}, {40, -2}, {-40, -20}});
    ink(c, hex(0xfff0d8));
    poly(c, {{-40, 10}, {40, 10}, {40, 2}, {-40, -6}});
    ink(c, hex(0xff9ec4), 2);
    poly(c, {{-40, -20}, {40, -2}, {40, -8}, {-40, -26}});
    ink(c, hex(0xffffff), 2);
    heartAt(c, 0, -24, 22);
    ink(c, hex(0xe8385a), 2);
}

void bell(const Canvas& c, const Color&) {
    box(c, -42, 24, 84, 12, 4);
    ink(c, hex(0x8a6a4a));
    cairo_move_to(c.cr(), -32, 24);
    cairo_curve_to(c.cr(), -32, -22, 32, -22, 32, 24);
    cairo_close_path(c.cr());
    ink(c, hex(0xffcf3a));
    box(c, -5, -24, 10, 10, 3);
    ink(c, hex(0xe0a820), 2);
    oval(c, -12, 0, 5, 9);
    c.setColor(hex(0xffffff, 0.6));
    cairo_fill(c.cr());
}

void washcup(const Canvas& c, const Color&) {
    cup(c, 0, 10, hex(0xffffff), hex(0xbfe8ff));
    for (auto [x, y, r] :
         {std::tuple{-16.0, -16.0, 10.0}, {4.0, -24.0, 12.0}, {22.0, -12.0, 8.0}, {-4.0, -42.0, 6.0}}) {
        circle(c, x, y, r);
        ink(c, hex(0xeaf8ff), 2);
    }
}

void menu(const Canvas& c, const Color&) {
    box(c, -32, -42, 64, 84, 6);
    ink(c, hex(0x8a5a3a));
    box(c, -24, -34, 48, 68, 3);
    ink(c, hex(0xfff8ee), 2);
    for (double y : {-6.0, 6.0, 18.0}) line(c, -16, y, 16, y);
    stroke(c, hex(0xc0a080), 3);
    line(c, -8, -26, -8, -14);
    line(c, 8, -26, 8, -14);
    stroke(c, hex(0xc0a080), 3);
}

void laptop(const Canvas& c, const Color&) {
    box(c, -36, -34, 72, 48, 5);
    ink(c, hex(0x5a6478));
    box(c, -30, -28, 60, 36, 2);
    ink(c, hex(0xcfeaff), 1.5);
    for (auto [x, h] : {std::pair{-20.0, 10.0}, {-6.0, 18.0}, {8.0, 14.0}, {22.0, 24.0}}) {
        box(c, x - 4, 4 - h, 8, h, 1);
        c.setColor(hex(0x6ab0f0));
        cairo_fill(c.cr());
    }
    poly(c, {{-44, 22}, {44, 22}, {36, 14}, {-36, 14}});
    ink(c, hex(0x8890a8), 2);
}

void board(const Canvas& c, const Color&) {
    line(c, -20, 20, -30, 46);
    line(c, 20, 20, 30, 46);
    stroke(c, hex(0x8a8aa0), 4);
    box(c, -42, -38, 84, 60, 4);
    ink(c, hex(0xffffff));
    cairo_move_to(c.cr(), -30, 10);
    cairo_line_to(c.cr(), -12, -6);
    cairo_line_to(c.cr(), 4, 2);
    cairo_line_to(c.cr(), 28, -24);
    stroke(c, hex(0xff6f9a), 4);
}

void folder(const Canvas& c, const Color&) {
    poly(c, {{-42, -28}, {-14, -28}, {-8, -20}, {42, -20}, {42, 34}, {-42, 34}});
    ink(c, hex(0xf0b040));
    box(c, -32, -30, 60, 40, 2);
    ink(c, hex(0xffffff), 2);
    poly(c, {{-42, -8}, {42, -8}, {42, 34}, {-42, 34}});
    ink(c, hex(0xffc850));
}

void copies(const Canvas& c, const Color&) {
    box(c, -20, -40, 52, 66, 3);
    ink(c, hex(0xe8eef8));
    box(c, -32, -26, 52, 66, 3);
    ink(c, hex(0xffffff));
    for (double y : {-12.0, 0.0, 12.0, 24.0}) line(c, -24, y, 12, y);
    stroke(c, hex(0xa0b0c8), 3);
}

void receiver(const Canvas& c, const Color&) {
    cairo_save(c.cr());
    cairo_rotate(c.cr(), -0.5);
    box(c, -10, -30, 20, 60, 8);
    ink(c, hex(0xff5d7a));
    box(c, -22, -38, 30, 18, 8);
    ink(c, hex(0xff5d7a));
    box(c, -22, 20, 30, 18, 8);
    ink(c, hex(0xff5d7a));
    cairo_restore(c.cr());
    for (double r : {36.0, 46.0}) {
        cairo_new_sub_path(c.cr());
        cairo_arc(c.cr(), 8, 0, r, -0.6, 0.1);
        stroke(c, hex(0x6ab0f0), 4);
    }
}

void notepad(const Canvas& c, const Color&) {
    box(c, -32, -34, 56, 74, 4);
    ink(c, hex(0xfff6c0));
    for (double x : {-22.0, -10.0, 2.0, 14.0}) {
        circle(c, x, -34, 4);
        ink(c, hex(0xa0a0b0), 1.5);
    }
    for (double y : {-14.0, -2.0, 10.0, 22.0}) line(c, -24, y, 14, y);
    stroke(c, hex(0xd0b870), 2.5);
    cairo_save(c.cr());
    cairo_translate(c.cr(), 30, 4);
    cairo_rotate(c.cr(), 0.4);
    box(c, -4, -30, 8, 48, 2);
    ink(c, hex(0x6a8ad0), 2);
    cairo_restore(c.cr());
}

void parcel(const Canvas& c, const Color&) {
    poly(c, {{-40, -18}, {0, -34}, {40, -18}, {0, -2}});
    ink(c, hex(0xe8b880));
    poly(c, {{-40, -18}, {0, -2}, {0, 40}, {-40, 24}});
    ink(c, hex(0xd09a60));
    poly(c, {{40, -18}, {0, -2}, {0, 40}, {40, 24}});
    ink(c, hex(0xc08850));
    poly(c, {{-22, -25}, {-14, -28}, {24, -12}, {16, -9}});
    ink(c, hex(0xfff0c0), 1.5);
}

void bento(const Canvas& c, const Color&) {
    box(c, -42, -26, 84, 58, 8);
    ink(c, hex(0xe8385a));
    box(c, -36, -20, 40, 46, 4);
    ink(c, hex(0xffffff), 2);
    box(c, 8, -20, 28, 20, 4);
    ink(c, hex(0x7ad070), 2);
    box(c, 8, 4, 28, 22, 4);
    ink(c, hex(0xffc850), 2);
    circle(c, -16, 2, 6);
    ink(c, hex(0xff6a5a), 1.5);
}

void window(const Canvas& c, const Color&) {
    box(c, -42, -20, 84, 62, 3);
    ink(c, hex(0xcfeaff));
    poly(c, {{-46, -20}, {46, -20}, {40, -40}, {-40, -40}});
    ink(c, hex(0xff6fa5));
    for (double x : {-24.0, 0.0, 24.0}) {
        poly(c, {{x - 12, -20}, {x, -20}, {x - 3, -40}, {x - 13, -40}});
        c.setColor(hex(0xffffff));
        cairo_fill(c.cr());
    }
    cairo_save(c.cr());
    cairo_translate(c.cr(), 0, 10);
    cairo_scale(c.cr(), 0.45, 0.45);
    dress(c, hex(0xb07ae8));
    cairo_restore(c.cr());
}

void clipboard(const Canvas& c, const Color&) {
    box(c, -32, -38, 64, 82, 6);
    ink(c, hex(0xc08850));
    box(c, -24, -28, 48, 66, 3);
    ink(c, hex(0xffffff), 2);
    box(c, -14, -44, 28, 12, 4);
    ink(c, hex(0x8890a8), 2);
    for (double y : {-14.0, 4.0, 22.0}) {
        cairo_move_to(c.cr(), -18, y);
        cairo_line_to(c.cr(), -13, y + 5);
        cairo_line_to(c.cr(), -5, y - 5);
        stroke(c, hex(0x4ab070), 3);
        line(c, 2, y, 18, y);
        stroke(c, hex(0xa0b0c8), 3);
    }
}

void hangers(const Canvas& c, const Color&) {
    line(c, -46, -30, 46, -30);
    stroke(c, hex(0x8a8aa0), 5);
    for (auto [x, colour] : {std::pair{-22.0, 0xff9ec4u}, {8.0, 0x7ac8e8u}, {34.0, 0xffd86au}}) {
        line(c, x, -30, x, -20);
        stroke(c, hex(0x8a8aa0), 3);
        poly(c, {{x - 12, -20}, {x + 12, -20}, {x + 16, 34}, {x - 16, 34}});
        ink(c, hex(colour), 2);
    }
}

void shirt(const Canvas& c, const Color&) {
    box(c, -36, -10, 72, 44, 6);
    ink(c, hex(0x7ac8e8));
    box(c, -36, -24, 72, 20, 6);
    ink(c, hex(0x9ad8f0));
    poly(c, {{-12, -24}, {0, -12}, {12, -24}});
    ink(c, hex(0xffffff), 2);
    line(c, -36, 12, 36, 12);
    stroke(c, hex(0x4a90b0), 2);
}

void cashRegister(const Canvas& c, const Color&) {
    box(c, -40, 0, 80, 38, 6);
    ink(c, hex(0xff8fb8));
    poly(c, {{-30, 0}, {30, 0}, {22, -22}, {-22, -22}});
    ink(c, hex(0xffb3d1));
    box(c, -16, -42, 32, 18, 3);
    ink(c, hex(0x5a6478), 2);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j) {
            box(c, -14 + i * 10, -16 + j * 8, 7, 5, 1);
            c.setColor(hex(0xffffff));
            cairo_fill(c.cr());
        }
    box(c, -24, 16, 48, 10, 2);
    ink(c, hex(0xfff0f6), 1.5);
}

void pricetag(const Canvas& c, const Color&) {
    cairo_save(c.cr());
    cairo_rotate(c.cr(), -0.6);
    poly(c, {{0, -44}, {22, -24}, {22, 40}, {-22, 40}, {-22, -24}});
    ink(c, hex(0xffd86a));
    circle(c, 0, -24, 5);
    c.setColor(hex(0xffffff));
    cairo_fill(c.cr());
    TextStyle t;
    t.size = 30;
    t.fill = hex(0xb0306a);
    c.text("¥", 0, 10, t);
    cairo_restore(c.cr());
}

void signpost(const Canvas& c, const Color&) {
    box(c, -5, -40, 10, 86, 3);
    ink(c, hex(0xa0683a));
    poly(c, {{-4, -34}, {34, -34}, {44, -24}, {34, -14}, {-4, -14}});
    ink(c, hex(0x7ac070));
    poly(c, {{4, -6}, {-34, -6}, {-44, 4}, {-34, 14}, {4, 14}});
    ink(c, hex(0x7ac8e8));
}

void balloons(const Canvas& c, const Color&) {
    for (auto [x, y, colour] :
         {std::tuple{-18.0, -16.0, 0xff6f9au}, {18.0, -20.0, 0x7ac8e8u}, {0.0, -4.0, 0xffd86au}}) {
        cairo_move_to(c.cr(), x, y + 22);
        cairo_curve_to(c.cr(), x + 6, y + 34, x - 6, y + 44, 0, 46);
        stroke(c, hex(0x8a8aa0), 2);
        oval(c, x, y, 17, 21);
        ink(c, hex(colour), 2.5);
        oval(c, x - 6, y - 8, 4, 6);
        c.setColor(hex(0xffffff, 0.6));
        cairo_fill(c.cr());
    }
}

void flyer(const Canvas& c, const Color&) {
    cairo_save(c.cr());
    cairo_rotate(c.cr(), 0.15);
    box(c, -30, -40, 60, 80, 3);
    ink(c, hex(0xffffff));
    box(c, -22, -32, 44, 30, 2);
    ink(c, hex(0xffc0d8), 1.5);
    starAt(c, 0, -17, 11);
    ink(c, hex(0xffd64a), 1.5);
    for (double y : {10.0, 20.0, 30.0}) line(c, -20, y, 20, y);
    stroke(c, hex(0xa0b0c8), 3);
    cairo_restore(c.cr());
}

void sample(const Canvas& c, const Color&) {
    box(c, -26, -40, 22, 14, 4);
    ink(c, hex(0xb07ae8));
    box(c, -32, -26, 34, 66, 10);
    ink(c, hex(0xf0e0ff));
    heartAt(c, -15, 6, 18);
    ink(c, hex(0xff6f9a), 1.5);
    box(c, 8, -8, 34, 22, 4);
    ink(c, hex(0xffd86a), 2);
    line(c, 2, -16, 8, -4);
    stroke(c, hex(0x8a8aa0), 2);
}

void wateringCan(const Canvas& c, const Color&) {
    box(c, -30, -14, 46, 46, 8);
    ink(c, hex(0x6ac070));
    poly(c, {{14, 4}, {44, -22}, {48, -16}, {18, 16}});
    ink(c, hex(0x6ac070), 2.5);
    cairo_new_sub_path(c.cr());
    cairo_arc(c.cr(), -8, -14, 16, M_PI, 2 * M_PI);
    stroke(c, hex(0x3a8a4a), 5);
    for (auto [x, y] : {std::pair{40.0, 4.0}, {46.0, 14.0}, {34.0, 16.0}}) {
        oval(c, x, y, 3, 5);
        c.setColor(hex(0x6ab0f0));
        cairo_fill(c.cr());
    }
}

void trash(const Canvas& c, const Color&) {
    poly(c, {{-28, -16}, {28, -16}, {22, 42}, {-22, 42}});
    ink(c, hex(0x7ac8a0));
    box(c, -34, -28, 68, 12, 4);
    ink(c, hex(0x5ab080));
    box(c, -8, -36, 16, 8, 3);
    ink(c, hex(0x5ab080), 2);
    for (double x : {-10.0, 0.0, 10.0}) line(c, x, -6, x * 0.8, 34);
    stroke(c, hex(0x3a8a60), 3);
}

void ball(const Canvas& c, const Color&) {
    circle(c, 0, 0, 40);
    ink(c, hex(0xffffff));
    const unsigned colours[] = {0xff6f9a, 0xffd86a, 0x7ac8e8};
    for (int i = 0; i < 3; ++i) {
        const double a = i * 2 * M_PI / 3;
        cairo_move_to(c.cr(), 0, 0);
        cairo_arc(c.cr(), 0, 0, 40, a, a + M_PI / 3);
        cairo_close_path(c.cr());
        c.setColor(hex(colours[i]));
        cairo_fill(c.cr());
    }
    circle(c, 0, 0, 40);
    stroke(c, hex(0x8a8aa0), 3);
    circle(c, 0, 0, 7);
    ink(c, hex(0xffffff), 2);
}

void broom(const Canvas& c, const Color&) {
    line(c, 26, -44, -4, 10);
    stroke(c, hex(0xa0683a), 6);
    poly(c, {{-16, 2}, {8, 16}, {-10, 46}, {-40, 30}});
    ink(c, hex(0xf0c050));
    for (auto [x, y, colour] : {std::tuple{18.0, 28.0, 0xf0903au}, {34.0, 10.0, 0xe86a3au}}) {
        cairo_save(c.cr());
        cairo_translate(c.cr(), x, y);
        cairo_rotate(c.cr(), 0.6);
        oval(c, 0, 0, 10, 6);
        ink(c, hex(colour), 2);
        cairo_restore(c.cr());
    }
}

void whistle(const Canvas& c, const Color&) {
    cairo_new_sub_path(c.cr());
    cairo_arc(c.cr(), -20, -24, 14, 0, 2 * M_PI);
    stroke(c, hex(0xff6f9a), 3);
    circle(c, 0, 8, 26);
    ink(c, hex(0xffcf3a));
    box(c, 10, -18, 38, 18, 4);
    ink(c, hex(0xffcf3a));
    circle(c, 0, 8, 8);
    ink(c, hex(0xe0a820), 2);
}

void megaphone(const Canvas& c, const Color&) {
    poly(c, {{-30, -12}, {18, -34}, {18, 30}, {-30, 10}});
    ink(c, hex(0xff8a5c));
    box(c, -42, -14, 14, 26, 4);
    ink(c, hex(0xffffff));
    box(c, -22, 8, 10, 22, 3);
    ink(c, hex(0x5a6478), 2);
    for (double r : {30.0, 42.0}) {
        cairo_new_sub_path(c.cr());
        cairo_arc(c.cr(), 6, -2, r, -0.5, 0.5);
        stroke(c, hex(0x6ab0f0), 4);
    }
}

void iceCream(const Canvas& c, const Color&) {
    poly(c, {{-20, 4}, {20, 4}, {0, 46}});
    ink(c, hex(0xe8b070));
    line(c, -12, 12, 6, 34);
    line(c, 12, 12, -6, 34);
    stroke(c, hex(0xc08850), 2);
    circle(c, -10, -8, 15);
    ink(c, hex(0xff9ec4), 2.5);
    circle(c, 10, -8, 15);
    ink(c, hex(0xfff0d0), 2.5);
    circle(c, 0, -26, 14);
    ink(c, hex(0x9ad87a), 2.5);
    circle(c, 0, -42, 5);
    ink(c, hex(0xe8385a), 2);
}

void stall(const Canvas& c, const Color&) {
    line(c, -36, -20, -36, 38);
    line(c, 36, -20, 36, 38);
    stroke(c, hex(0xa0683a), 5);
    box(c, -42, 10, 84, 28, 4);
    ink(c, hex(0xffe0b0));
    poly(c, {{-46, -14}, {46, -14}, {38, -40}, {-38, -40}});
    ink(c, hex(0xff6f9a));
    for (double x : {-26.0, -2.0, 22.0}) {
        poly(c, {{x - 10, -14}, {x + 2, -14}, {x, -40}, {x - 10, -40}});
        c.setColor(hex(0xffffff));
        cairo_fill(c.cr());
    }
    for (double x : {-20.0, 0.0, 20.0}) {
        circle(c, x, 2, 7);
        ink(c, hex(x == 0 ? 0xffd86a : 0x7ad070), 2);
    }
}

// ---- the interface's own ----

void closet(const Canvas& c, const Color& fill) {
    const Color wood = fill.a > 0 ? fill : hex(0xfff4e8);
    box(c, -36, -44, 72, 84, 6);
    ink(c, wood);
    line(c, 0, -40, 0, 36);
    stroke(c, wood.shade(-0.45), 3);
    for (int side : {-1, 1}) {
        box(c, side * 6 - (side < 0 ? 4 : 0), -6, 4, 14, 2);
        ink(c, hex(0xe0b050), 1.5);
    }
    box(c, -30, 38, 10, 8, 2);
    ink(c, wood.shade(-0.2), 2);
    box(c, 20, 38, 10, 8, 2);
    ink(c, wood.shade(-0.2), 2);
    cairo_save(c.cr());
    cairo_translate(c.cr(), 0, -32);
    cairo_scale(c.cr(), 0.3, 0.3);
    heart(c, hex(0xff6f9a));
    cairo_restore(c.cr());
}

void dressChange(const Canvas& c, const Color&) {
    cairo_save(c.cr());
    cairo_scale(c.cr(), 0.82, 0.82);
    dress(c, hex(0xffffff));
    cairo_restore(c.cr());
    for (auto [x, y, r] : {std::tuple{34.0, -30.0, 12.0}, {-36.0, -14.0, 8.0}, {36.0, 24.0, 7.0}}) glint(c, x, y, r);
}

// A hand pointing up with its forefinger: the other fingers curled over the palm, the thumb
// across them, a cuff at the wrist.
void hand(const Canvas& c, const Color& fill) {
    const Color skin = fill.a > 0 ? fill : hex(0xffe3d3);
    box(c, -22, 34, 46, 14, 4);
    ink(c, hex(0xff6fa5));
    box(c, -24, -2, 50, 38, 14);
    ink(c, skin);
    for (auto [x, y] : {std::pair{-4.0, -10.0}, {8.0, -8.0}, {19.0, -4.0}}) {
        box(c, x - 1, y, 12, 18, 6);
        ink(c, skin, 2.5);
    }
    box(c, -24, -48, 18, 56, 9);
    ink(c, skin);
    box(c, -19, -43, 5, 12, 2.5);
    c.setColor(hex(0xffffff, 0.6));
    cairo_fill(c.cr());
    cairo_save(c.cr());
    cairo_translate(c.cr(), 2, 16);
    cairo_rotate(c.cr(), -0.2);
    box(c, -16, -7, 34, 14, 7);
    ink(c, skin, 2.5);
    cairo_restore(c.cr());
}

const std::map<std::string, Drawing>& drawings() {
    static const std::map<std::string, Drawing> all = {
        // the fortune deck's emblems
        {"sun", sun},
        {"crown", crown},
        {"rose", rose},
        {"butterfly", butterfly},
        {"gem", gem},
        {"bow", bow},
        {"mirror", mirror},
        {"perfume", perfume},
        {"bigheart", heart},
        {"bouquet", bouquet},
        {"key", key},
        {"dress", dress},
        {"heel", heel},
        {"moon", moon},
        {"bigstar", star},
        {"cloud", cloud},
        {"rainbow", rainbow},
        {"feather", feather},
        {"shell", shell},
        {"snowflake", snowflake},
        {"crystal", crystal},
        {"candle", candle},
        {"letter", letter},
        {"comet", comet},
        {"music", music},
        {"teacup", teacup},
        // the working day's tasks
        {"photo", photo},
        {"smile", smile},
        {"skirt", skirt},
        {"mic", mic},
        {"reflector", reflector},
        {"pen", pen},
        {"jigsaw", jigsaw},
        {"prizewheel", prizewheel},
        {"dog", dog},
        {"bottle", bottle},
        {"makeup", makeup},
        {"pose", pose},
        {"spin", spin},
        {"coffee", coffee},
        {"latte", latte},
        {"beans", beans},
        {"sponge", sponge},
        {"cake", cake},
        {"bell", bell},
        {"washcup", washcup},
        {"menu", menu},
        {"laptop", laptop},
        {"board", board},
        {"folder", folder},
        {"copies", copies},
        {"receiver", receiver},
        {"notepad", notepad},
        {"parcel", parcel},
        {"bento", bento},
        {"window", window},
        {"clipboard", clipboard},
        {"hangers", hangers},
        {"shirt", shirt},
        {"register", cashRegister},
        {"pricetag", pricetag},
        {"signpost", signpost},
        {"balloons", balloons},
        {"flyer", flyer},
        {"sample", sample},
        {"wateringcan", wateringCan},
        {"trash", trash},
        {"ball", ball},
        {"broom", broom},
        {"whistle", whistle},
        {"megaphone", megaphone},
        {"icecream", iceCream},
        {"stall", stall},
        // the interface's own
        {"closet", closet},
        {"dresschange", dressChange},
        {"hand", hand},
    };
    return all;
}

}  // namespace

bool Pictograms::draw(const Canvas& c, const std::string& name, double cx, double cy, double size, const Color& fill) {
    const auto found = drawings().find(name);
    if (found == drawings().end()) return false;
    cairo_save(c.cr());
    cairo_translate(c.cr(), cx, cy);
    cairo_scale(c.cr(), size / 100, size / 100);
    found->second(c, fill);
    cairo_restore(c.cr());
    return true;
}

std::vector<std::string> Pictograms::names() {
    std::vector<std::string> all;
    for (const auto& [name, drawing] : drawings()) all.push_back(name);
    return all;
}

}  // namespace artgen
