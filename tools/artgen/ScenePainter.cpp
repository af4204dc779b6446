#include "ScenePainter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>

#include "AdventureScenes.h"
#include "SceneShapes.h"
#include "SymbolPainter.h"

namespace artgen {

namespace {

// Short names for the shared shapes. They are function pointers deduced with auto, which works
// only while none of these functions is overloaded.
constexpr auto rect = SceneShapes::rect;
constexpr auto sky = SceneShapes::sky;
constexpr auto cloud = SceneShapes::cloud;
constexpr auto tree = SceneShapes::tree;

// x, y, w and h describe the glass; the frame adds 8 pixels on each side, and the curtains hang
// further out still. They are drawn last to cover the frame.
void window(const Canvas& c, double x, double y, double w, double h, const Color& curtain) {
    c.roundedRect(x - 8, y - 8, w + 16, h + 16, 10);
    c.setColor(Color::rgb(255, 255, 255));
    cairo_fill(c.cr());
    cairo_rectangle(c.cr(), x, y, w, h);
    c.fillVertical(Color::rgb(150, 210, 255), Color::rgb(220, 240, 255), y, y + h);
    cloud(c, x + w * 0.35, y + h * 0.35, w * 0.09);
    rect(c, x + w / 2 - 4, y, 8, h, Color::rgb(255, 255, 255));
    rect(c, x, y + h / 2 - 4, w, 8, Color::rgb(255, 255, 255));
    for (int side : {0, 1}) {
        // Left edge of a curtain that is 0.3 w wide at the top. With x = 0 and w = 100 the left
        // one spans -12 to 18 and the right one 82 to 112, so both overhang the glass by 12.
        const double cx0 = side ? x + w - w * 0.18 : x - w * 0.12;
        cairo_move_to(c.cr(), cx0, y - 14);
        cairo_curve_to(c.cr(), cx0 + w * 0.3, y + h * 0.4, cx0 - w * 0.1, y + h * 0.7, cx0 + w * 0.12, y + h + 20);
        cairo_line_to(c.cr(), cx0 + w * 0.3, y + h + 20);
        cairo_line_to(c.cr(), cx0 + w * 0.3, y - 14);
        cairo_close_path(c.cr());
        c.setColor(curtain);
        cairo_fill(c.cr());
    }
}

void floorBoards(const Canvas& c, double y, const Color& wood) {
    cairo_rectangle(c.cr(), 0, y, c.width(), c.height() - y);
    c.fillVertical(wood.shade(0.1), wood.shade(-0.1), y, c.height());
    c.setColor(wood.shade(-0.2));
    cairo_set_line_width(c.cr(), 2);
    // Collects all the board lines in one path, which the single stroke below then draws. A floor
    // starting at y = 800 gets lines at 840, 890, 940 and so on.
    for (double yy = y + 40; yy < c.height(); yy += 50) {
        cairo_move_to(c.cr(), 0, yy);
        cairo_line_to(c.cr(), c.width(), yy);
    }
    cairo_stroke(c.cr());
}

// A painted wardrobe: a crowned top with a heart on it, two panelled doors with gilt knobs, a
// drawer and turned feet.
void wardrobe(const Canvas& c, double x, double y, double w, double h) {
    cairo_t* cr = c.cr();
    const Color paint = Color::rgb(255, 246, 248), line = Color::rgb(214, 150, 168);
    auto outlined = [&](const Color& fill) {
        c.setColor(fill);
        cairo_fill_preserve(cr);
        c.setColor(line);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    };
    for (double fx : {x + w * 0.1, x + w * 0.9}) {
        c.roundedRect(fx - 10, y + h - 4, 20, 22, 6);
        outlined(paint.shade(-0.08));
    }
    cairo_move_to(cr, x - 8, y + 24);
    cairo_curve_to(cr, x + w * 0.2, y - 4, x + w * 0.35, y - 22, x + w / 2, y - 26);
    cairo_curve_to(cr, x + w * 0.65, y - 22, x + w * 0.8, y - 4, x + w + 8, y + 24);
    cairo_close_path(cr);
    outlined(paint.shade(-0.04));
    c.roundedRect(x, y + 18, w, h - 18, 8);
    outlined(paint);
    SymbolPainter::draw(c, "heart", x + w / 2, y + 4, 24, Color::rgb(255, 150, 180));
    const double doorTop = y + 34, doorH = h * 0.72, half = w / 2;
    for (int side : {0, 1}) {
        const double dx = x + 10 + side * half;
        c.roundedRect(dx, doorTop, half - 16, doorH, 8);
        outlined(paint);
        c.roundedRect(dx + 12, doorTop + 16, half - 40, doorH * 0.4, 10);
        outlined(paint.shade(-0.03));
        c.roundedRect(dx + 12, doorTop + doorH * 0.52, half - 40, doorH * 0.4, 10);
        outlined(paint.shade(-0.03));
        cairo_arc(cr, x + half + (side ? 10 : -10), doorTop + doorH * 0.5, 6, 0, 2 * M_PI);
        c.setColor(Color::rgb(235, 190, 80));
        cairo_fill(cr);
    }
    const double drawer = doorTop + doorH + 12;
    c.roundedRect(x + 10, drawer, w - 20, y + h - drawer - 10, 8);
    outlined(paint);
    c.roundedRect(x + w / 2 - 22, drawer + (y + h - drawer - 10) / 2 - 4, 44, 8, 4);
    c.setColor(Color::rgb(235, 190, 80));
    cairo_fill(cr);
}

void room(const Canvas& c, const Recipe& r) {
    const Color wall = r.color("wall", "#ffe4ee");
    cairo_rectangle(c.cr(), 0, 0, c.width(), c.height());
    c.fillVertical(wall.shade(0.3), wall, 0, c.height());
    c.setColor(wall.shade(-0.05));
    for (double x = 0; x < c.width(); x += 48) rect(c, x, 0, 18, c.height() * 0.68, wall.shade(-0.04));
    window(c, c.width() * 0.2, c.height() * 0.14, c.width() * 0.42, c.height() * 0.24, r.color("curtain", "#ff9ec4"));
    floorBoards(c, c.height() * 0.68, r.color("floor", "#e8b98a"));
    wardrobe(c, c.width() * 0.7, c.height() * 0.3, c.width() * 0.26, c.height() * 0.42);
    // A round rug.
    cairo_save(c.cr());
    cairo_translate(c.cr(), c.width() * 0.5, c.height() * 0.86);
    cairo_scale(c.cr(), c.width() * 0.4, c.height() * 0.05);
    cairo_arc(c.cr(), 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(c.cr());
    c.setColor(r.color("rug", "#ffc2d8"));
    cairo_fill(c.cr());
}

void street(const Canvas& c, const Recipe& r) {
    const double ground = c.height() * 0.72;
    sky(c, Color::rgb(130, 200, 255), Color::rgb(230, 245, 255), ground);
    cloud(c, c.width() * 0.2, c.height() * 0.1, 40);
    cloud(c, c.width() * 0.75, c.height() * 0.16, 32);
    Dice d{static_cast<unsigned>(r.number("seed", 3))};
    const Color tint = r.color("tint", "#ffd0e0");
    // Houses are 140 wide at steps of 150, leaving gaps of 10 where the sky shows. Starting at -20
    // lets the left edge cut the first house. A next() of 0.4 makes a house 0.4 of the canvas
    // height.
    for (double x = -20; x < c.width(); x += 150) {
        const double h = c.height() * (0.3 + d.next() * 0.25);
        const Color b = tint.mix(Color::rgb(255, 255, 255), d.next() * 0.5).shade(-d.next() * 0.15);
        rect(c, x, ground - h, 140, h, b);
        // Rows start 30 below the roof and stop so that a window 34 high ends more than 26 above
        // the ground. The inner loop gives three columns, at 18, 58 and 98 from the house's left
        // side.
        for (double wy = ground - h + 30; wy < ground - 60; wy += 60)
            for (double wx = x + 18; wx < x + 120; wx += 40) rect(c, wx, wy, 24, 34, Color::rgb(200, 230, 255));
    }
    rect(c, 0, ground, c.width(), c.height() - ground, Color::rgb(200, 200, 210));
    // Laid over the top of the road as a lighter strip, so it has to come after it.
    rect(c, 0, ground, c.width(), 24, Color::rgb(235, 235, 240));
    tree(c, c.width() * 0.12, ground + 20, 120);
    tree(c, c.width() * 0.88, ground + 20, 120);
}

void cafe(const Canvas& c, const Recipe& r) {
    cairo_rectangle(c.cr(), 0, 0, c.width(), c.height());
    c.fillVertical(Color::rgb(255, 236, 210), Color::rgb(240, 200, 160), 0, c.height());
    window(c, c.width() * 0.1, c.height() * 0.12, c.width() * 0.35, c.height() * 0.22, Color::rgb(140, 200, 150));
    for (int i = 0; i < 3; ++i) {
        const double x = c.width() * (0.58 + i * 0.15);
        rect(c, x - 1, 0, 2, c.height() * 0.16, Color::rgb(120, 90, 60));
        // From pi to 2 pi is the upper half of the circle, because y grows downwards: a dome with
        // its flat side down, at the end of the cord.
        cairo_arc(c.cr(), x, c.height() * 0.17, 22, M_PI, 2 * M_PI);
        c.setColor(Color::rgb(255, 210, 90));
        cairo_fill(c.cr());
    }
    rect(c, 0, c.height() * 0.55, c.width(), c.height() * 0.08, Color::rgb(160, 110, 70));
    rect(c, 0, c.height() * 0.63, c.width(), c.height() * 0.37, Color::rgb(200, 150, 110));
    for (int i = 0; i < 4; ++i) {
        const double x = c.width() * (0.15 + i * 0.25);
        SymbolPainter::draw(c, "heart", x, c.height() * 0.52, 30, Color::rgb(255, 150, 170));
    }
}

void park(const Canvas& c, const Recipe& r) {
    const double ground = c.height() * 0.62;
    sky(c, Color::rgb(120, 200, 255), Color::rgb(220, 245, 255), ground);
    cloud(c, c.width() * 0.3, c.height() * 0.12, 44);
    cairo_rectangle(c.cr(), 0, ground, c.width(), c.height() - ground);
    c.fillVertical(Color::rgb(150, 220, 120), Color::rgb(100, 180, 90), ground, c.height());
    cairo_move_to(c.cr(), c.width() * 0.4, ground);
    cairo_curve_to(c.cr(), c.width() * 0.2, c.height() * 0.8, c.width() * 0.6, c.height() * 0.85, c.width() * 0.3,
                   c.height());
    cairo_line_to(c.cr(), c.width() * 0.8, c.height());
    cairo_curve_to(c.cr(), c.width() * 0.9, c.height() * 0.85, c.width() * 0.5, c.height() * 0.8, c.width() * 0.55,
                   ground);
    c.setColor(Color::rgb(235, 215, 170));
    cairo_fill(c.cr());
    for (int i = 0; i < 5; ++i) tree(c, c.width() * (0.05 + i * 0.24), ground + 10 - (i % 2) * 30, 110 + (i % 3) * 20);
    Dice d{7};
    for (int i = 0; i < 40; ++i)
        SymbolPainter::draw(c, "sparkle", d.next() * c.width(), ground + d.next() * (c.height() - ground), 10,
                            i % 2 ? Color::rgb(255, 255, 255) : Color::rgb(255, 220, 120));
}

// A dress on a stand in a shop window.
void mannequin(const Canvas& c, double x, double base, double s, const Color& dress) {
    // x is the middle, base the foot of the stand and s the scale. The head's top lies 1.1 s above
    // base, so the figure needs a little more room than s. The pole ends at 0.25 s, level with the
    // dress's hem.
    rect(c, x - 2, base - s * 0.25, 4, s * 0.25, Color::rgb(150, 130, 140));
    cairo_arc(c.cr(), x, base - s * 1.02, s * 0.08, 0, 2 * M_PI);
    c.setColor(Color::rgb(235, 225, 230));
    cairo_fill(c.cr());
    cairo_move_to(c.cr(), x - s * 0.1, base - s * 0.92);
    cairo_line_to(c.cr(), x + s * 0.1, base - s * 0.92);
    cairo_line_to(c.cr(), x + s * 0.08, base - s * 0.62);
    cairo_line_to(c.cr(), x + s * 0.26, base - s * 0.25);
    cairo_line_to(c.cr(), x - s * 0.26, base - s * 0.25);
    cairo_line_to(c.cr(), x - s * 0.08, base - s * 0.62);
    cairo_close_path(c.cr());
    c.setColor(dress);
    cairo_fill(c.cr());
}

// The mall: two floors of shop fronts with dresses in their windows, an escalator, a tiled floor.
void shop(const Canvas& c, const Recipe&) {
    const double w = c.width(), h = c.height(), upper = h * 0.36, lower = h * 0.7;
    cairo_rectangle(c.cr(), 0, 0, w, h);
    c.fillVertical(Color::rgb(250, 240, 248), Color::rgb(240, 225, 240), 0, h);
    for (int i = 0; i < 5; ++i) SceneShapes::glow(c, w * (0.1 + i * 0.2), h * 0.04, 60, Color::rgb(255, 250, 220, 0.9));
    const Color awnings[] = {Color::rgb(255, 130, 170), Color::rgb(130, 190, 240), Color::rgb(255, 190, 90)};
    const char* signs[] = {"新品", "特价", "时装"};
    for (int floor = 0; floor < 2; ++floor) {
        const double base = floor == 0 ? upper : lower, top = base - h * 0.24;
        for (int i = 0; i < 3; ++i) {
            const double x = w * (0.04 + i * 0.32), sw = w * 0.28;
            rect(c, x, top, sw, base - top, Color::rgb(255, 255, 255));
            rect(c, x + 10, top + 46, sw - 20, base - top - 56, Color::rgb(215, 235, 250));
            const Color a = awnings[(i + floor) % 3];
            for (int k = 0; k < 6; ++k) rect(c, x + k * sw / 6, top, sw / 6, 36, k % 2 ? Color::rgb(255, 255, 255) : a);
            TextStyle t;
            t.size = 26;
            t.fill = a.shade(-0.3);
            c.text(signs[(i + floor) % 3], x + sw / 2, top + 18, t);
            for (int k = 0; k < 2; ++k)
                mannequin(c, x + sw * (0.3 + k * 0.4), base - 12, (base - top) * 0.7, awnings[(i + k + 1) % 3]);
        }
        rect(c, 0, base, w, 14, Color::rgb(200, 180, 200));
        if (floor == 0)
            for (double x = 10; x < w; x += 40) rect(c, x, base - 40, 4, 40, Color::rgb(210, 200, 220, 0.8));
    }
    // The escalator between the floors.
    cairo_move_to(c.cr(), w * 0.55, lower);
    cairo_line_to(c.cr(), w * 0.85, upper + 14);
    cairo_line_to(c.cr(), w * 0.95, upper + 14);
    cairo_line_to(c.cr(), w * 0.68, lower);
    cairo_close_path(c.cr());
    c.setColor(Color::rgb(180, 170, 190, 0.7));
    cairo_fill(c.cr());
    cairo_rectangle(c.cr(), 0, lower + 14, w, h - lower - 14);
    c.fillVertical(Color::rgb(245, 235, 240), Color::rgb(225, 210, 225), lower + 14, h);
    c.setColor(Color::rgb(210, 195, 215));
    cairo_set_line_width(c.cr(), 2);
    for (double x = -h; x < w; x += 80) {
        cairo_move_to(c.cr(), x, h);
        cairo_line_to(c.cr(), x + (h - lower) * 0.8, lower + 14);
    }
    cairo_stroke(c.cr());
    for (double x : {w * 0.08, w * 0.92}) {
        rect(c, x - 24, h * 0.86, 48, 50, Color::rgb(200, 140, 110));
        tree(c, x, h * 0.86, 70);
    }
}

void studio(const Canvas& c, const Recipe& r) {
    cairo_rectangle(c.cr(), 0, 0, c.width(), c.height());
    c.fillVertical(Color::rgb(60, 50, 90), Color::rgb(150, 110, 170), 0, c.height());
    for (int i = 0; i < 3; ++i) {
        const double x = c.width() * (0.2 + i * 0.3);
        cairo_move_to(c.cr(), x - 20, 0);
        cairo_line_to(c.cr(), x + 20, 0);
        cairo_line_to(c.cr(), x + 140, c.height() * 0.8);
        cairo_line_to(c.cr(), x - 140, c.height() * 0.8);
        cairo_close_path(c.cr());
        c.setColor(Color::rgb(255, 250, 220, 0.12));
        cairo_fill(c.cr());
    }
    rect(c, 0, c.height() * 0.75, c.width(), c.height() * 0.25, Color::rgb(90, 70, 110));
    Dice d{11};
    for (int i = 0; i < 30; ++i)
        SymbolPainter::draw(c, "sparkle", d.next() * c.width(), d.next() * c.height() * 0.7, 8 + d.next() * 10,
                            Color::rgb(255, 255, 255));
}

// The town's river and roads, run through the gaps between the places the scene stands its
// landmarks on (points from the top left of the picture).
using Line = std::vector<std::pair<double, double>>;
const Line kRiver = {{380, -20}, {392, 200}, {338, 420},  {330, 560}, {392, 672},
                     {456, 762}, {440, 880}, {390, 1000}, {360, 1160}};
const std::vector<Line> kRoads = {
    {{-10, 140}, {780, 120}},                          // along the top
    {{270, 130}, {270, 335}},                          // down between the mall and the fair
    {{-10, 335}, {320, 335}, {420, 455}, {780, 455}},  // under the mall, round the fair's foot
    {{688, 455}, {688, 644}},                          // down the right-hand side
    {{-10, 644}, {780, 644}},                          // between the park and the café
    {{688, 644}, {688, 1064}},                         // past the café and home
    {{-10, 1058}, {780, 1070}},                        // along the foot
};

// A smooth curve through the points, as the river runs.
void throughPoints(cairo_t* cr, const Line& points) {
    cairo_move_to(cr, points[0].first, points[0].second);
    for (size_t i = 1; i < points.size(); ++i) {
        const auto [x0, y0] = points[i - 1];
        const auto [x1, y1] = points[i];
        cairo_curve_to(cr, x0, (y0 + y1) / 2, x1, (y0 + y1) / 2, x1, y1);
    }
}

void polyline(cairo_t* cr, const Line& points) {
    cairo_move_to(cr, points[0].first, points[0].second);
    for (size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].first, points[i].second);
}

// Whether (x, y) lies within `margin` of the river or a road.
bool onWayOrWater(cairo_t* cr, double x, double y, double margin) {
    cairo_save(cr);
    cairo_new_path(cr);
    throughPoints(cr, kRiver);
    cairo_set_line_width(cr, 60 + 2 * margin);
    bool hit = cairo_in_stroke(cr, x, y);
    for (const Line& road : kRoads) {
        cairo_new_path(cr);
        polyline(cr, road);
        cairo_set_line_width(cr, 28 + 2 * margin);
        hit = hit || cairo_in_stroke(cr, x, y);
    }
    cairo_new_path(cr);
    cairo_restore(cr);
    return hit;
}

void map(const Canvas& c, const Recipe& r) {
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, c.width(), c.height());
    c.fillVertical(Color::rgb(190, 235, 170), Color::rgb(160, 215, 150), 0, c.height());
    // The river with its banks, then the roads over it with a kerb, so that where they cross it
    // they read as bridges; the place buttons are drawn over it all by the scene.
    // The current path stroked broad in its edge's colour, then narrower in its own.
    auto edged = [&](const Color& edge, double outer, const Color& inside, double inner) {
        cairo_set_line_width(cr, outer);
        c.setColor(edge);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, inner);
        c.setColor(inside);
        cairo_stroke(cr);
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    throughPoints(cr, kRiver);
    edged(Color::rgb(200, 225, 170), 70, Color::rgb(140, 200, 250), 56);
    for (const Line& road : kRoads) {
        polyline(cr, road);
        edged(Color::rgb(215, 205, 190), 32, Color::rgb(250, 245, 235), 26);
    }
    // Trees keep off the places the scene stands its landmarks on (spots="x:y|...", origin bottom
    // left), the roads and the river.
    std::vector<std::pair<double, double>> spots;
    std::stringstream list(r.text("spots"));
    for (std::string spot; std::getline(list, spot, '|');) {
        const size_t colon = spot.find(':');
        if (colon == std::string::npos) throw std::runtime_error("spots needs x:y|x:y...: " + spot);
        spots.emplace_back(std::stod(spot.substr(0, colon)), c.height() - std::stod(spot.substr(colon + 1)));
    }
    Dice d{5};
    for (int i = 0; i < 40; ++i) {
        const double x = d.next() * c.width(), y = d.next() * c.height();
        const bool free = std::none_of(spots.begin(), spots.end(), [&](const auto& spot) {
            return std::abs(spot.first - x) < 100 && y - spot.second > -80 && y - spot.second < 120;
        });
        if (free && !onWayOrWater(cr, x, y, 24)) tree(c, x, y, 40);
    }
}

// A deeper strip across the picture, so a light line the game lays over it (at bandy from the
// bottom, origin bottom left like the game's nodes) reads well; its edges fade into the picture.
void textBand(const Canvas& c, const Recipe& r) {
    // Turns the distance from the bottom into one from the top. On a canvas 1280 high, bandy=300
    // with the default bandh of 80 gives mid 980 and a strip from 940 to 1020.
    const double mid = c.height() - r.number("bandy"), half = r.number("bandh", 80) / 2;
    const Color band = r.color("band");
    cairo_pattern_t* p = cairo_pattern_create_linear(0, mid - half, 0, mid + half);
    // The outer stops keep the band's own red, green and blue and drop only alpha, so the edges
    // fade without changing hue. Full strength holds from 0.3 to 0.7 of the strip, 32 of 80
    // pixels.
    cairo_pattern_add_color_stop_rgba(p, 0, band.r, band.g, band.b, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.3, band.r, band.g, band.b, band.a);
    cairo_pattern_add_color_stop_rgba(p, 0.7, band.r, band.g, band.b, band.a);
    cairo_pattern_add_color_stop_rgba(p, 1, band.r, band.g, band.b, 0);
    cairo_rectangle(c.cr(), 0, mid - half, c.width(), 2 * half);
    cairo_set_source(c.cr(), p);
    cairo_fill(c.cr());
    // The context holds its own reference to the pattern; this gives up the one from creation,
    // which would otherwise leak.
    cairo_pattern_destroy(p);
}

void pastel(const Canvas& c, const Recipe& r) {
    cairo_rectangle(c.cr(), 0, 0, c.width(), c.height());
    c.fillVertical(r.color("top", "#ffd6ea"), r.color("bottom", "#fff6e0"), 0, c.height());
    Dice d{static_cast<unsigned>(r.number("seed", 1))};
    // A fraction is cut off, and a count of zero or less leaves the plain gradient.
    const int count = static_cast<int>(r.number("count", 26));
    for (int i = 0; i < count; ++i) {
        // Cycles through the three symbols by index, so the default 26 gives 9 hearts, 9 stars and
        // 8 sparkles.
        const char* sym = i % 3 == 0 ? "heart" : i % 3 == 1 ? "star" : "sparkle";
        SymbolPainter::draw(c, sym, d.next() * c.width(), d.next() * c.height(), 16 + d.next() * 36,
                            Color::rgb(255, 255, 255, 0.55 + d.next() * 0.3));
    }
    // Drawn last so that it also tones down symbols lying under the text. It depends on "band"
    // being present; bandy and bandh alone do nothing.
    if (r.has("band")) textBand(c, r);
}

}  // namespace

void ScenePainter::registerKinds(PainterRegistry& registry) { registry.add("scene", scene); }

std::vector<Picture> ScenePainter::scene(const Recipe& r) {
    static const SceneStyles styles = [] {
        SceneStyles all = {{"room", room}, {"street", street}, {"cafe", cafe}, {"park", park},
                           {"shop", shop}, {"studio", studio}, {"map", map},   {"pastel", pastel}};
        all.merge(AdventureScenes::styles());
        return all;
    }();
    auto it = styles.find(r.text("style", "pastel"));
    if (it == styles.end()) throw std::runtime_error("unknown scene style " + r.text("style"));
    if (r.width <= 0 || r.height <= 0) throw std::runtime_error(r.name + " needs a size WxH");
    auto c = std::make_shared<Canvas>(r.width, r.height);
    it->second(*c, r);
    return {Picture{r.name, r.atlas, c}};
}

}  // namespace artgen
