#include "LandmarkPainter.h"

#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

#include "FlatShapes.h"
#include "Pictograms.h"

namespace artgen {

namespace {

using namespace flat;

// Each place is drawn in a 160 x 114 box, y down, standing on its foot at y 104.
using Place = std::function<void(const Canvas&)>;

void ground(const Canvas& c, double width = 62) {
    oval(c, 80, 104, width, 8);
    c.setColor(hex(0x000000, 0.12));
    cairo_fill(c.cr());
}

// A row of square panes, `columns` by `rows`, from (x, y) with the given pane size and gap.
void panes(const Canvas& c, double x, double y, int columns, int rows, double size, double gap, unsigned glass) {
    for (int i = 0; i < columns; ++i)
        for (int j = 0; j < rows; ++j) {
            box(c, x + i * (size + gap), y + j * (size + gap), size, size, 1.5);
            ink(c, hex(glass), 1.5);
        }
}

void round(const Canvas& c, double x, double y, double r, unsigned colour) {
    circle(c, x, y, r);
    ink(c, hex(colour), 2.5);
}

void tree(const Canvas& c, double x, double y, double size) {
    box(c, x - size * 0.09, y - size * 0.45, size * 0.18, size * 0.45, 2);
    ink(c, hex(0xa0683a), 2);
    round(c, x, y - size * 0.68, size * 0.36, 0x7ac870);
    circle(c, x - size * 0.12, y - size * 0.8, size * 0.12);
    c.setColor(hex(0xb0e8a0));
    cairo_fill(c.cr());
}

void school(const Canvas& c) {
    ground(c);
    box(c, 22, 50, 116, 54, 3);
    ink(c, hex(0xfff1dc));
    poly(c, {{16, 54}, {80, 30}, {144, 54}});
    ink(c, hex(0xe8585a));
    box(c, 62, 18, 36, 40, 3);
    ink(c, hex(0xfff1dc));
    poly(c, {{58, 20}, {80, 4}, {102, 20}});
    ink(c, hex(0xe8585a));
    round(c, 80, 36, 10, 0xffffff);
    line(c, 80, 36, 80, 29);
    line(c, 80, 36, 85, 38);
    stroke(c, hex(0x4a4a5a), 2);
    panes(c, 30, 62, 3, 2, 9, 5, 0x9ad4f4);
    panes(c, 103, 62, 3, 2, 9, 5, 0x9ad4f4);
    box(c, 70, 74, 20, 30, 3);
    ink(c, hex(0xb07850));
}

void cafe(const Canvas& c) {
    ground(c);
    box(c, 22, 44, 116, 60, 4);
    ink(c, hex(0xf6e2c8));
    // The striped awning with its scalloped edge.
    poly(c, {{16, 46}, {144, 46}, {138, 62}, {22, 62}});
    ink(c, hex(0xffffff));
    for (int i = 0; i < 8; ++i) {
        if (i % 2) continue;
        poly(c, {{16 + i * 16.0, 46}, {32 + i * 16.0, 46}, {31 + i * 15.0, 62}, {22 + i * 15.0, 62}});
        c.setColor(hex(0xd05a4a));
        cairo_fill(c.cr());
    }
    for (int i = 0; i < 8; ++i) {
        cairo_new_sub_path(c.cr());
        cairo_arc(c.cr(), 29.5 + i * 14.5, 62, 7.25, 0, M_PI);
        ink(c, hex(i % 2 ? 0xffffff : 0xd05a4a), 1.5);
    }
    box(c, 30, 72, 56, 30, 3);
    ink(c, hex(0xbfe6ff));
    box(c, 96, 70, 30, 34, 3);
    ink(c, hex(0x8a5030));
    // A cup sign on the roof.
    round(c, 80, 24, 20, 0xffffff);
    Pictograms::draw(c, "coffee", 80, 24, 34, hex(0, 0));
}

void company(const Canvas& c) {
    ground(c, 56);
    box(c, 104, 52, 34, 52, 3);
    ink(c, hex(0xa8c0e8));
    panes(c, 110, 60, 2, 4, 8, 3, 0xe6f2ff);
    box(c, 46, 10, 60, 94, 4);
    ink(c, hex(0x6a8ad0));
    panes(c, 54, 18, 4, 6, 8, 4, 0xcfe8ff);
    line(c, 76, 10, 76, -2);
    stroke(c, hex(0x4a5a80), 3);
    circle(c, 76, -2, 3);
    c.setColor(hex(0xff5d7a));
    cairo_fill(c.cr());
    box(c, 66, 86, 20, 18, 2);
    ink(c, hex(0x3a4a80));
}

void mall(const Canvas& c) {
    ground(c, 70);
    box(c, 10, 40, 140, 64, 5);
    ink(c, hex(0xffd6e6));
    box(c, 10, 28, 140, 22, 5);
    ink(c, hex(0xff7aa8));
    for (double x : {22.0, 80.0, 138.0}) {
        line(c, x, 28, x, 12);
        stroke(c, hex(0x8a8aa0), 2);
        poly(c, {{x, 12}, {x + 12, 16}, {x, 20}});
        ink(c, hex(x == 80 ? 0xffd64a : 0x7ac8e8), 1.5);
    }
    Pictograms::draw(c, "bigheart", 80, 39, 16, hex(0xffffff));
    box(c, 20, 58, 36, 30, 3);
    ink(c, hex(0xcfeaff));
    box(c, 104, 58, 36, 30, 3);
    ink(c, hex(0xcfeaff));
    Pictograms::draw(c, "dress", 38, 74, 22, hex(0xb07ae8));
    Pictograms::draw(c, "heel", 122, 75, 24, hex(0, 0));
    box(c, 64, 62, 32, 42, 3);
    ink(c, hex(0xbfe6ff));
    line(c, 80, 62, 80, 104);
    stroke(c, hex(0x6a8ab0), 2);
}

void park(const Canvas& c) {
    oval(c, 80, 98, 74, 14);
    ink(c, hex(0x9ad87a));
    tree(c, 34, 92, 72);
    tree(c, 128, 94, 62);
    // A fountain in the middle.
    oval(c, 80, 92, 30, 8);
    ink(c, hex(0xd8d8e8));
    oval(c, 80, 89, 24, 5);
    c.setColor(hex(0x8ad0ff));
    cairo_fill(c.cr());
    box(c, 76, 62, 8, 28, 2);
    ink(c, hex(0xd8d8e8), 2);
    for (int side : {-1, 1}) {
        cairo_move_to(c.cr(), 80, 60);
        cairo_curve_to(c.cr(), 80 + side * 10, 44, 80 + side * 22, 52, 80 + side * 24, 80);
        stroke(c, hex(0x6ab8f0), 3);
    }
    Pictograms::draw(c, "rose", 112, 96, 14, hex(0, 0));
    Pictograms::draw(c, "rose", 52, 98, 12, hex(0, 0));
}

void street(const Canvas& c) {
    ground(c, 70);
    struct House {
        double x, w, h;
        unsigned wall, roof;
    };
    for (const House& h : {House{12, 44, 54, 0xfff0f4, 0xb07ae8}, House{58, 44, 66, 0xfffbe6, 0xff8a5c},
                           House{104, 44, 50, 0xeaf6ff, 0x5ab0a0}}) {
        box(c, h.x, 104 - h.h, h.w, h.h, 2);
        ink(c, hex(h.wall));
        poly(c, {{h.x - 4, 108 - h.h}, {h.x + h.w / 2, 92 - h.h}, {h.x + h.w + 4, 108 - h.h}});
        ink(c, hex(h.roof));
        box(c, h.x + 8, 110 - h.h, 12, 12, 2);
        ink(c, hex(0x9ad4f4), 1.5);
        box(c, h.x + h.w - 20, 82, 12, 22, 2);
        ink(c, hex(h.roof), 1.5);
    }
    // A street lamp in front.
    line(c, 150, 104, 150, 58);
    stroke(c, hex(0x4a4a5a), 3);
    round(c, 150, 56, 6, 0xfff0a0);
}

void fun(const Canvas& c) {
    ground(c, 60);
    const double cx = 76, cy = 50, r = 40;
    poly(c, {{cx, cy}, {cx - 26, 104}, {cx - 18, 104}});
    poly(c, {{cx, cy}, {cx + 26, 104}, {cx + 18, 104}});
    ink(c, hex(0x8a8aa0), 2);
    circle(c, cx, cy, r);
    stroke(c, hex(0xff6fa5), 5);
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        line(c, cx, cy, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    stroke(c, hex(0xffb3d1), 2);
    const unsigned cabins[] = {0xffd64a, 0x7ac8e8, 0xb07ae8, 0x7ad070};
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4 + M_PI / 8;
        box(c, cx + r * std::cos(a) - 7, cy + r * std::sin(a) - 5, 14, 12, 3);
        ink(c, hex(cabins[i % 4]), 1.5);
    }
    round(c, cx, cy, 6, 0xffffff);
    // A little tent beside it.
    poly(c, {{118, 104}, {134, 66}, {152, 104}});
    ink(c, hex(0xffd64a));
    poly(c, {{128, 104}, {134, 80}, {140, 104}});
    ink(c, hex(0xe8585a), 1.5);
    Pictograms::draw(c, "bigstar", 134, 60, 14, hex(0xff6fa5));
}

void home(const Canvas& c) {
    ground(c, 56);
    box(c, 112, 28, 14, 26, 2);
    ink(c, hex(0xc08870));
    box(c, 34, 52, 92, 52, 3);
    ink(c, hex(0xfff0f4));
    poly(c, {{24, 58}, {80, 16}, {136, 58}});
    ink(c, hex(0xff6f9a));
    Pictograms::draw(c, "bigheart", 80, 42, 20, hex(0xffe066));
    box(c, 44, 64, 24, 20, 3);
    ink(c, hex(0x9ad4f4));
    line(c, 56, 64, 56, 84);
    stroke(c, hex(0x6a9ac0), 1.5);
    box(c, 84, 66, 24, 38, 4);
    ink(c, hex(0xb07850));
    circle(c, 102, 86, 2.5);
    c.setColor(hex(0xffd64a));
    cairo_fill(c.cr());
    Pictograms::draw(c, "rose", 28, 98, 14, hex(0, 0));
    Pictograms::draw(c, "rose", 134, 98, 14, hex(0, 0));
}

const std::map<std::string, Place>& places() {
    static const std::map<std::string, Place> all = {{"school", school}, {"cafe", cafe}, {"company", company},
                                                     {"mall", mall},     {"park", park}, {"street", street},
                                                     {"fun", fun},       {"home", home}};
    return all;
}

}  // namespace

void LandmarkPainter::registerKinds(PainterRegistry& registry) { registry.add("landmark", landmark); }

std::vector<Picture> LandmarkPainter::landmark(const Recipe& r) {
    if (r.width <= 0 || r.height <= 0) throw std::runtime_error(r.name + " needs a size WxH");
    const auto found = places().find(r.text("place"));
    if (found == places().end()) throw std::runtime_error("no place " + r.text("place"));
    auto c = std::make_shared<Canvas>(r.width, r.height);
    const double w = r.width, h = r.height, plate = std::round(h * 0.22);
    const double scale = std::min(w / 160, (h - plate) / 114);
    cairo_save(c->cr());
    cairo_translate(c->cr(), (w - 160 * scale) / 2, 0);
    cairo_scale(c->cr(), scale, scale);
    found->second(*c);
    cairo_restore(c->cr());
    // The name plate across the place's foot.
    const Color fill = r.color("fill", "#c0306a");
    const double pw = w * 0.76, py = h - plate - 2;
    c->roundedRect((w - pw) / 2, py, pw, plate, plate / 2);
    c->fillVertical(fill.shade(0.12), fill.shade(-0.08), py, py + plate);
    c->roundedRect((w - pw) / 2, py, pw, plate, plate / 2);
    c->setColor(Color::rgb(255, 255, 255));
    cairo_set_line_width(c->cr(), 2.5);
    cairo_stroke(c->cr());
    TextStyle t;
    t.size = plate * 0.66;
    t.outline = fill.shade(-0.5);
    t.outlineWidth = 1.2;
    c->text(r.text("text"), w / 2, py + plate / 2, t);
    return {Picture{r.name, r.atlas, c}};
}

}  // namespace artgen
