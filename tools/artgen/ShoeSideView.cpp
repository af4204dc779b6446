#include "ShoeSideView.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "BodyShape.h"
#include "Sewing.h"

namespace artgen {

namespace {

using Shape = std::vector<Pt>;
using S = Sewing;

Fabric plainOf(const Color& c) {
    Fabric f;
    f.main = c;
    return f.plain();
}

// How high a cut stands and where its sole meets the ground.
struct Last {
    double heel;  // height of the heel seat above the ground (0: flat)
    bool stiletto, chunky;
};

Last lastOf(const std::string& cut) {
    if (cut == "pumps" || cut == "strappy") return {34, true, false};
    if (cut == "boots" || cut == "longboots") return {12, false, true};
    if (cut == "mary" || cut == "marybow") return {8, false, true};
    if (cut == "snow") return {10, false, true};
    return {0, false, false};
}

// The sole from the heel seat over the arch to the toe; a heel under the seat.
void soleAndHeel(cairo_t* cr, const Last& last, const Color& sole, double platform) {
    const double h = last.heel;
    if (h > 0 && last.stiletto) {
        S::fillShape(cr, plainOf(sole), {{4, h + 1}, {15, h}, {13, h * 0.55}, {10, 0.5}, {7, 0.5}, {6, h * 0.55}}, 1.4);
    } else if (h > 0) {
        S::fillShape(cr, plainOf(sole), {{2, h + 1}, {24, h + 1}, {22, 0}, {3, 0}}, 1.4);
    }
    Shape s;
    if (h > 0 && last.stiletto)
        s = {{3, h + 3}, {16, h + 1.5}, {42, h * 0.45}, {62, 3},           {84, 1},      {100, 2},
             {101, 5},   {84, 4.5},     {62, 6},        {42, h * 0.5 + 3}, {16, h + 4.5}};
    else
        s = {{1, h + platform},
             {40, std::max(h, platform) * 0.8 + 1},
             {62, platform},
             {96, platform},
             {101, platform * 0.5 + 1},
             {98, 0},
             {62, 0},
             {30, h > 0 ? h : 0},
             {1, h}};
    S::fillShape(cr, plainOf(sole), s, 1.4);
}

void laces(cairo_t* cr, const Color& c, const Pt& from, const Pt& to, int count) {
    for (int i = 0; i < count; ++i) {
        const double t = (i + 0.5) / count;
        const Pt p{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
        S::line(cr, c, 2, {{p.x - 4, p.y - 3}, {p.x + 4, p.y + 3}});
        S::line(cr, c, 2, {{p.x - 4, p.y + 3}, {p.x + 4, p.y - 3}});
    }
}

// A strap round the foot seen a little from above: its far half light and thin behind, its near
// half bold in front.
void ring(cairo_t* cr, const Color& c, double x, double y, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, M_PI);
    cairo_restore(cr);
    Fabric::outlineOnly(cr, c.shade(0.25), 2.2);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
    cairo_restore(cr);
    cairo_path_t* near = cairo_copy_path(cr);
    Fabric::outlineOnly(cr, c.shade(-0.35), 5.2);
    cairo_append_path(cr, near);
    cairo_path_destroy(near);
    Fabric::outlineOnly(cr, c, 3.4);
}

void strap(cairo_t* cr, const Color& c, const Shape& over) {
    S::curve(cr, c.shade(-0.25), 4.6, over);
    S::curve(cr, c, 3, over);
}

void shoe(cairo_t* cr, const std::string& cut, const Fabric& f) {
    const Last last = lastOf(cut);
    const double h = last.heel;
    const Color sole = cut == "sneaker" || cut == "runner" || cut == "platform" || cut == "snow"
                           ? Color::rgb(250, 250, 250)
                           : f.main.shade(-0.45);
    if (cut == "sneaker" || cut == "runner" || cut == "platform") {
        const double t = cut == "runner" ? 14 : cut == "platform" ? 20 : 10;
        soleAndHeel(cr, last, sole, t);
        S::fillShape(cr, f,
                     {{3, t},
                      {0, 30},
                      {6, 46},
                      {16, 44},
                      {27, 39},
                      {37, 47},
                      {45, 50},
                      {52, 42},
                      {70, t + 18},
                      {88, t + 10},
                      {99, t + 4},
                      {100, t}},
                     1.8);
        S::fillShape(cr, f.withMain(f.accent).plain(), {{72, t}, {88, t + 9}, {99, t + 4}, {100, t}},
                     1.2);  // the toe cap
        laces(cr, f.accent.mix(Color::rgb(255, 255, 255), 0.5), {46, 44}, {70, t + 18}, 4);
        if (cut == "runner")
            S::curve(cr, f.accent, 4, {{20, t + 8}, {42, t + 18}, {66, t + 10}});
        else
            S::line(cr, f.accent, 3, {{4, t + 3}, {100, t + 3}});
        if (cut == "platform") S::line(cr, f.accent, 2.5, {{2, 6}, {100, 6}});  // the trim round its thick sole
        return;
    }
    if (cut == "boots" || cut == "longboots" || cut == "snow") {
        const double top = cut == "longboots" ? 176 : cut == "snow" ? 92 : 70, base = cut == "snow" ? 12 : h;
        soleAndHeel(cr, last, sole, cut == "snow" ? 12 : 5);
        Shape upper = {{4, base}, {1, 40},   {cut == "longboots" ? -4.0 : 2.0, top * 0.6},
                       {4, top},  {36, top}, {cut == "longboots" ? 40.0 : 38.0, top * 0.6},
                       {40, 48},  {56, 32},  {82, 22},
                       {97, 16},  {100, 6},  {30, 5},
                       {24, base}};
        S::fillShape(cr, f, upper, 1.8);
        if (cut == "snow") {  // the fur round its top, the puffed stitching
            S::fillShape(
                cr, plainOf(f.accent),
                {{0, top - 16}, {40, top - 16}, {44, top - 6}, {38, top + 4}, {20, top + 6}, {2, top + 4}, {-4, top - 6}},
                1.4);
            for (double y : {36.0, 58.0}) S::curve(cr, f.main.shade(-0.25), 1.4, {{2, y}, {20, y + 2}, {40, y - 1}});
        } else {
            S::line(cr, f.accent, 2, {{36, top - 4}, {38, 40}});  // the zip
            S::fillShape(cr, plainOf(f.main.shade(-0.2)), {{2, top}, {10, top}, {10, top + 8}, {2, top + 8}},
                         1);  // the pull tab
        }
        return;
    }
    if (cut == "sandals") {
        // A low wedge with a pale footbed, broad straps over the toes and the instep, a back
        // strap up to the buckled ankle strap.
        S::fillShape(cr, plainOf(Color::rgb(196, 150, 100)),
                     {{2, 15}, {30, 13}, {52, 7}, {98, 6}, {102, 3}, {98, 0}, {4, 0}, {1, 7}}, 1.4);  // cork
        S::fillShape(cr, plainOf(f.main.mix(Color::rgb(255, 240, 220), 0.6)),
                     {{3, 15}, {30, 13}, {52, 7}, {98, 6}, {100, 9}, {52, 11}, {30, 17}, {4, 19}}, 1);
        auto band = [&](const Shape& over) {
            S::curve(cr, f.main.shade(-0.35), 8, over);
            S::curve(cr, f.main, 5.6, over);
            S::curve(cr, f.main.shade(0.35), 1.4, over);
        };
        band({{62, 9}, {70, 21}, {84, 23}, {97, 10}});
        band({{38, 14}, {44, 29}, {52, 31}, {58, 11}});
        band({{5, 18}, {6, 30}, {10, 42}});
        band({{9, 42}, {22, 45}, {38, 38}});
        S::fillShape(cr, plainOf(f.accent), {{30, 36}, {36, 35}, {37, 42}, {31, 43}}, 1.2);  // the buckle
        return;
    }
    if (cut == "strappy" || cut == "gladiator") {
        soleAndHeel(cr, last, sole, 6);
        // The insole's top, then straps round where the foot would be.
        const double base = last.stiletto ? h : 6;
        if (last.stiletto)
            S::fillShape(cr, plainOf(f.main.shade(0.35)),
                         {{4, h + 4},
                          {16, h + 3},
                          {42, h * 0.5 + 4},
                          {62, 7},
                          {84, 5},
                          {100, 6},
                          {84, 8},
                          {62, 10},
                          {42, h * 0.5 + 7},
                          {16, h + 6}},
                         1);
        else
            S::fillShape(cr, plainOf(f.main.shade(0.35)), {{2, 6}, {98, 6}, {101, 9}, {2, 10}}, 1);
        const Color c = f.main;
        ring(cr, c, 84, last.stiletto ? 10.0 : 14.0, 13, 7);  // over the toes
        if (cut == "gladiator") {
            for (int k = 0; k < 5; ++k) ring(cr, c, 20, 22.0 + k * 15, 13, 5.5);
            strap(cr, c, {{8, 8}, {8, 86}});
            strap(cr, c, {{32, 10}, {32, 84}});
            ring(cr, c, 50, 14, 12, 7);
        } else {
            ring(cr, c, 52, base * 0.5 + 12, 12, 7);
            ring(cr, c, 18, base + 24, 11, 5.5);  // round the ankle
            strap(cr, c, {{6, base + 2}, {8, base + 22}});
        }
        S::dot(cr, f.accent, 28, base + 22, 2.4);
        return;
    }
    // Shoes closed over the toes: pumps, platforms, flats and Mary Janes.
    const bool high = h >= 30;
    soleAndHeel(cr, last, sole, 3);
    const double b = 3;
    Shape upper;
    if (high && last.stiletto)
        upper = {{100, 3},    {96, 14},   {84, 22},    {66, 26},          {48, 34}, {30, h + 8}, {12, h + 20},
                 {3, h + 16}, {4, h + 2}, {16, h + 1}, {42, h * 0.5 + 2}, {62, 5},  {84, 3}};
    else
        upper = {{100, b + 2},     {96, b + 14},    {82, b + 20},    {64, b + 20}, {46, h + b + 13},
                 {24, h + b + 14}, {6, h + b + 20}, {1, h + b + 14}, {2, h + b},   {30, std::max(h * 0.8, b) + 1},
                 {62, b},          {84, b}};
    S::fillShape(cr, f, upper, 1.8);
    // The opening, the lining seen inside it.
    const Shape opening =
        high && last.stiletto
            ? Shape{{12, h + 20}, {30, h + 8}, {48, 34}, {64, 27}, {46, 31}, {28, h + 5}, {12, h + 15}}
            : Shape{{6, h + b + 20}, {24, h + b + 14}, {46, h + b + 13}, {64, b + 20},
                    {44, h + b + 9}, {24, h + b + 10}, {8, h + b + 15}};
    S::fillShape(cr, plainOf(f.main.shade(-0.3)), opening, 1);
    if (cut == "flats") Sewing::bow(cr, f.withMain(f.accent), 84, b + 19, 7);
    if (cut == "mary" || cut == "marybow") {
        strap(cr, f.accent, {{34, h + b + 14}, {46, h + b + 22}, {58, b + 22}});
        S::dot(cr, Color::rgb(255, 240, 200), 36, h + b + 16, 2.4);
        if (cut == "marybow") Sewing::bow(cr, f.withMain(f.accent), 86, b + 18, 7);
    }
    if (cut == "pumps") S::curve(cr, f.accent, 2, {{14, h + 17}, {30, h + 6}, {48, 32}, {64, 25}});
}

}  // namespace

void ShoeSideView::drawPair(cairo_t* cr, const std::string& cut, const Fabric& f) {
    const std::vector<std::string> cuts = {"sneaker", "runner",    "pumps",    "strappy", "platform",
                                           "boots",   "longboots", "snow",     "mary",    "marybow",
                                           "flats",   "sandals",   "gladiator"};
    if (std::find(cuts.begin(), cuts.end(), cut) == cuts.end()) throw std::runtime_error("no side view of shoe " + cut);
    // The far shoe a little behind and above, in its own shade; strappy heels show one, whose thin
    // straps would tangle with the other's.
    if (cut != "strappy" && cut != "gladiator") {
        cairo_save(cr);
        cairo_translate(cr, -16, 10);
        shoe(cr, cut, f.withMain(f.main.shade(-0.12)));
        cairo_restore(cr);
    }
    shoe(cr, cut, f);
}

}  // namespace artgen
