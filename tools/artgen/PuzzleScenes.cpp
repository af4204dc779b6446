#include "PuzzleScenes.h"

#include <cmath>
#include <utility>

#include "BodyShape.h"
#include "SceneProps.h"
#include "SymbolPainter.h"

namespace artgen {

namespace {

using S = SceneShapes;

void petals(const Canvas& c, unsigned seed, int count, const Color& col, double size) {
    Dice d{seed};
    for (int i = 0; i < count; ++i)
        SymbolPainter::draw(c, "heart", d.next() * c.width(), d.next() * c.height(), size * (0.6 + d.next() * 0.8),
                            col.withAlpha(0.7 + d.next() * 0.3));
}

// The point (x, y) is the foot of the trunk and s scales the whole tree. The blossom centres lie
// 0.6 to 1.1 times s above the foot, so the crown starts where the trunk ends.
void blossomTree(const Canvas& c, double x, double y, double s) {
    S::rect(c, x - s * 0.07, y - s * 0.6, s * 0.14, s * 0.6, Color::rgb(140, 95, 80));
    // Seeding from the position gives trees at different places different crowns. The sum must not
    // be negative, because it is converted to unsigned.
    Dice d{static_cast<unsigned>(x * 7 + y)};
    for (int i = 0; i < 9; ++i)
        S::disc(c, x + (d.next() - 0.5) * s * 0.9, y - s * (0.6 + d.next() * 0.5), s * (0.18 + d.next() * 0.12),
                Color::rgb(255, 180 + static_cast<int>(d.next() * 40), 210));
}

void cherryPath(const Canvas& c, const Recipe&) {
    const double w = c.width(), h = c.height();
    S::sky(c, Color::rgb(200, 230, 255), Color::rgb(255, 240, 245), h * 0.55);
    cairo_rectangle(c.cr(), 0, h * 0.55, w, h * 0.45);
    c.fillVertical(Color::rgb(190, 230, 170), Color::rgb(150, 205, 140), h * 0.55, h);
    cairo_move_to(c.cr(), w * 0.46, h * 0.55);
    cairo_line_to(c.cr(), w * 0.54, h * 0.55);
    cairo_line_to(c.cr(), w * 0.8, h);
    cairo_line_to(c.cr(), w * 0.2, h);
    cairo_close_path(c.cr());
    c.setColor(Color::rgb(240, 220, 200));
    cairo_fill(c.cr());
    for (int i = 0; i < 3; ++i) {
        const double y = h * (0.6 + i * 0.16), s = 120 + i * 70;
        blossomTree(c, w * (0.3 - i * 0.1), y, s);
        blossomTree(c, w * (0.7 + i * 0.1), y, s);
    }
    petals(c, 1, 40, Color::rgb(255, 150, 190), 16);
    // A far mountain and a gate at the path's end, birds, lanterns by the path, a bench under the trees.
    cairo_move_to(c.cr(), w * 0.22, h * 0.56);
    cairo_line_to(c.cr(), w * 0.5, h * 0.16);
    cairo_line_to(c.cr(), w * 0.78, h * 0.56);
    cairo_close_path(c.cr());
    c.setColor(Color::rgb(170, 180, 225));
    cairo_fill(c.cr());
    cairo_move_to(c.cr(), w * 0.43, h * 0.26);
    cairo_line_to(c.cr(), w * 0.5, h * 0.16);
    cairo_line_to(c.cr(), w * 0.57, h * 0.26);
    cairo_line_to(c.cr(), w * 0.53, h * 0.24);
    cairo_line_to(c.cr(), w * 0.5, h * 0.27);
    cairo_line_to(c.cr(), w * 0.47, h * 0.24);
    cairo_close_path(c.cr());
    c.setColor(Color::rgb(255, 255, 255));
    cairo_fill(c.cr());
    S::rect(c, w * 0.42, h * 0.44, w * 0.16, 10, Color::rgb(220, 60, 60));
    S::rect(c, w * 0.44, h * 0.47, w * 0.12, 7, Color::rgb(220, 60, 60));
    for (double x : {0.445, 0.545}) S::rect(c, w * x, h * 0.44, 8, h * 0.12, Color::rgb(200, 50, 50));
    SceneProps::birds(c, w * 0.08, h * 0.12, 4, 14, Color::rgb(120, 110, 140));
    S::disc(c, w * 0.85, h * 0.12, 40, Color::rgb(255, 250, 235));
    blossomTree(c, w * 0.08, h * 0.62, 230);
    blossomTree(c, w * 0.93, h * 0.64, 230);
    for (double x : {0.12, 0.88}) {
        S::rect(c, w * x - 14, h * 0.84, 28, 60, Color::rgb(190, 185, 180));
        S::rect(c, w * x - 24, h * 0.8, 48, 22, Color::rgb(170, 165, 160));
        S::glow(c, w * x, h * 0.87, 20, Color::rgb(255, 220, 120, 0.8));
    }
    SceneProps::bench(c, w * 0.5, h * 0.9, 46, Color::rgb(170, 110, 70));
}

void sunsetBeach(const Canvas& c, const Recipe&) {
    const double w = c.width(), h = c.height(), sea = h * 0.5;
    S::sky(c, Color::rgb(120, 90, 170), Color::rgb(255, 170, 120), sea);
    S::disc(c, w * 0.5, sea, 80, Color::rgb(255, 220, 120));
    cairo_rectangle(c.cr(), 0, sea, w, h * 0.25);
    c.fillVertical(Color::rgb(240, 140, 120), Color::rgb(90, 110, 180), sea, h * 0.75);
    for (int i = 0; i < 6; ++i)
        S::rect(c, w * 0.5 - 70 + i * 8, sea + 14 + i * 22, 140 - i * 16, 6, Color::rgb(255, 220, 140, 0.8));
    cairo_rectangle(c.cr(), 0, h * 0.75, w, h * 0.25);
    c.fillVertical(Color::rgb(250, 215, 160), Color::rgb(235, 190, 130), h * 0.75, h);
    // Foam where the waves reach the sand.
    cairo_move_to(c.cr(), 0, h * 0.76);
    for (int i = 0; i < 6; ++i)
        cairo_curve_to(c.cr(), w * (i + 0.3) / 6, h * 0.73, w * (i + 0.7) / 6, h * 0.79, w * (i + 1) / 6, h * 0.76);
    c.setColor(Color::rgb(255, 255, 255, 0.9));
    cairo_set_line_width(c.cr(), 10);
    cairo_stroke(c.cr());
    SymbolPainter::draw(c, "star", w * 0.2, h * 0.88, 40, Color::rgb(255, 150, 120));
    // Rosy clouds and gulls, a sail, an island, a castle in the sand, a parasol and shells.
    for (auto [x, y] : {std::pair{0.15, 0.14}, {0.82, 0.1}}) {
        S::cloud(c, w * x, h * y, 34);
        S::ellipse(c, w * x, h * y + 14, 60, 10, Color::rgb(255, 180, 190, 0.8));
    }
    SceneProps::birds(c, w * 0.42, h * 0.2, 3, 13, Color::rgb(90, 70, 110));
    SceneProps::sailboat(c, w * 0.16, h * 0.6, 42, Color::rgb(150, 80, 70), Color::rgb(255, 245, 230));
    S::ellipse(c, w * 0.86, h * 0.53, 70, 16, Color::rgb(90, 110, 80));
    S::rect(c, w * 0.86 - 4, h * 0.36, 8, h * 0.16, Color::rgb(110, 80, 60));
    for (int k = 0; k < 4; ++k)
        S::ellipse(c, w * 0.86 + (k - 1.5) * 22, h * 0.36 + (k % 2) * 8, 26, 9, Color::rgb(70, 130, 80));
    SceneProps::sandcastle(c, w * 0.12, h * 0.97, 38);
    SceneProps::parasol(c, w * 0.83, h * 0.94, 70, Color::rgb(255, 110, 130), Color::rgb(255, 255, 255));
    for (int k = 0; k < 3; ++k)
        S::ellipse(c, w * (0.42 + k * 0.08), h * (0.9 + (k % 2) * 0.04), 12, 8, Color::rgb(255, 225, 225));
    SceneProps::balloon(c, w * 0.52, h * 0.1, 30, Color::rgb(255, 130, 170));
    SymbolPainter::draw(c, "star", w * 0.5, h * 0.9, 34, Color::rgb(255, 120, 90));
    S::rect(c, w * 0.56, h * 0.86, 34, 30, Color::rgb(90, 170, 240));
    S::ellipse(c, w * 0.56 + 17, h * 0.86, 17, 5, Color::rgb(60, 130, 200));
}

void starryNight(const Canvas& c, const Recipe&) {
    const double w = c.width(), h = c.height();
    S::sky(c, Color::rgb(15, 20, 60), Color::rgb(60, 50, 120), h);
    // The milky way, a band of soft light across the sky.
    Dice d{3};
    for (int i = 0; i < 40; ++i) {
        const double t = i / 40.0;
        S::glow(c, w * t, h * (0.7 - t * 0.5) + (d.next() - 0.5) * 60, 50 + d.next() * 40,
                Color::rgb(190, 170, 255, 0.25));
    }
    S::stars(c, 13, 90, h * 0.85);
    S::hills(c, h * 0.86, 60, Color::rgb(20, 25, 50), 5);
    // The moon, a falling star, a constellation; on the hills a house lit up, a girl at her
    // telescope, a tree.
    SceneProps::moon(c, w * 0.16, h * 0.14, 44, Color::rgb(255, 245, 200));
    SceneProps::shootingStar(c, w * 0.62, h * 0.1, 150);
    const Pt points[] = {{0.78, 0.22}, {0.86, 0.16}, {0.93, 0.26}, {0.85, 0.3}};
    for (int k = 0; k < 4; ++k) {
        cairo_move_to(c.cr(), w * points[k].x, h * points[k].y);
        cairo_line_to(c.cr(), w * points[(k + 1) % 4].x, h * points[(k + 1) % 4].y);
    }
    c.setColor(Color::rgb(200, 210, 255, 0.6));
    cairo_set_line_width(c.cr(), 2);
    cairo_stroke(c.cr());
    for (const Pt& p : points) SymbolPainter::draw(c, "star", w * p.x, h * p.y, 18, Color::rgb(255, 250, 220));
    S::disc(c, w * 0.12, h * 0.5, 26, Color::rgb(255, 190, 140));
    S::ellipse(c, w * 0.12, h * 0.5, 46, 9, Color::rgb(230, 160, 255, 0.8));
    S::rect(c, w * 0.08, h * 0.78, 90, 70, Color::rgb(40, 40, 70));
    cairo_move_to(c.cr(), w * 0.06, h * 0.79);
    cairo_line_to(c.cr(), w * 0.155, h * 0.7);
    cairo_line_to(c.cr(), w * 0.25, h * 0.79);
    c.setColor(Color::rgb(30, 30, 55));
    cairo_fill(c.cr());
    for (double x : {0.11, 0.18}) S::rect(c, w * x, h * 0.82, 20, 20, Color::rgb(255, 220, 120));
    S::disc(c, w * 0.5, h * 0.78, 14, Color::rgb(20, 20, 40));
    S::rect(c, w * 0.5 - 10, h * 0.8, 20, 40, Color::rgb(20, 20, 40));
    cairo_move_to(c.cr(), w * 0.53, h * 0.8);
    cairo_line_to(c.cr(), w * 0.62, h * 0.72);
    c.setColor(Color::rgb(20, 20, 40));
    cairo_set_line_width(c.cr(), 9);
    cairo_stroke(c.cr());
    S::disc(c, w * 0.86, h * 0.74, 48, Color::rgb(20, 25, 45));
    S::rect(c, w * 0.86 - 6, h * 0.74, 12, 70, Color::rgb(20, 25, 45));
}

void flowerGirl(const Canvas& c, const Recipe&) {
    const double w = c.width(), h = c.height();
    S::sky(c, Color::rgb(170, 220, 255), Color::rgb(235, 248, 255), h * 0.5);
    cairo_rectangle(c.cr(), 0, h * 0.5, w, h * 0.5);
    c.fillVertical(Color::rgb(160, 220, 130), Color::rgb(110, 180, 100), h * 0.5, h);
    Dice d{4};
    const Color flowers[] = {Color::rgb(255, 120, 160), Color::rgb(255, 220, 90), Color::rgb(200, 150, 255),
                             Color::rgb(255, 255, 255)};
    for (int i = 0; i < 160; ++i) {
        const double y = h * 0.5 + d.next() * h * 0.5;
        S::disc(c, d.next() * w, y, 4 + (y - h * 0.5) / 25, flowers[i % 4]);
    }
    // The girl turning: a twirling skirt, arms out, hair flying.
    const double x = w * 0.5, y = h * 0.52;
    cairo_move_to(c.cr(), x - 20, y);
    cairo_curve_to(c.cr(), x - 120, y + 90, x - 90, y + 150, x - 100, y + 160);
    cairo_curve_to(c.cr(), x, y + 185, x + 60, y + 140, x + 110, y + 150);
    cairo_curve_to(c.cr(), x + 100, y + 100, x + 40, y + 60, x + 20, y);
    cairo_close_path(c.cr());
    c.setColor(Color::rgb(255, 150, 190));
    cairo_fill(c.cr());
    S::rect(c, x - 20, y - 70, 40, 75, Color::rgb(255, 255, 255));
    c.setColor(Color::rgb(255, 225, 205));
    cairo_set_line_width(c.cr(), 12);
    cairo_set_line_cap(c.cr(), CAIRO_LINE_CAP_ROUND);
    cairo_move_to(c.cr(), x - 70, y - 90);
    cairo_line_to(c.cr(), x - 18, y - 60);
    cairo_move_to(c.cr(), x + 70, y - 90);
    cairo_line_to(c.cr(), x + 18, y - 60);
    cairo_move_to(c.cr(), x - 12, y + 160);
    cairo_line_to(c.cr(), x - 12, y + 200);
    cairo_move_to(c.cr(), x + 12, y + 160);
    cairo_line_to(c.cr(), x + 14, y + 200);
    cairo_stroke(c.cr());
    S::ellipse(c, x + 20, y - 105, 60, 34, Color::rgb(140, 80, 50));
    S::disc(c, x, y - 105, 32, Color::rgb(255, 225, 205));
    S::ellipse(c, x, y - 125, 34, 18, Color::rgb(140, 80, 50));
    SymbolPainter::draw(c, "heart", x - 20, y - 138, 22, Color::rgb(255, 90, 140));
    petals(c, 44, 24, Color::rgb(255, 170, 200), 14);
    // A sun, a kite on its string, clouds, butterflies over the flowers.
    S::disc(c, w * 0.86, h * 0.12, 44, Color::rgb(255, 225, 110));
    S::glow(c, w * 0.86, h * 0.12, 80, Color::rgb(255, 235, 150, 0.5));
    SceneProps::kite(c, w * 0.16, h * 0.12, 32, Color::rgb(120, 170, 255));
    S::cloud(c, w * 0.5, h * 0.1, 30);
    S::cloud(c, w * 0.62, h * 0.26, 22);
    SceneProps::butterfly(c, w * 0.2, h * 0.42, 16, Color::rgb(255, 170, 60));
    SceneProps::butterfly(c, w * 0.8, h * 0.4, 14, Color::rgb(170, 120, 255));
    SceneProps::birds(c, w * 0.3, h * 0.3, 3, 10, Color::rgb(110, 120, 150));
    for (int k = 0; k < 12; ++k) {
        const double a = k * M_PI / 6;
        cairo_move_to(c.cr(), w * 0.86 + 52 * std::cos(a), h * 0.12 + 52 * std::sin(a));
        cairo_line_to(c.cr(), w * 0.86 + 70 * std::cos(a), h * 0.12 + 70 * std::sin(a));
    }
    c.setColor(Color::rgb(255, 210, 90));
    cairo_set_line_width(c.cr(), 5);
    cairo_stroke(c.cr());
}

void neonCity(const Canvas& c, const Recipe&) {
    const double w = c.width(), h = c.height();
    S::sky(c, Color::rgb(30, 20, 70), Color::rgb(90, 40, 120), h);
    Dice d{5};
    for (double x = -20; x < w; x += 110) {
        const double top = h * (0.2 + d.next() * 0.3);
        S::rect(c, x, top, 100, h - top, Color::rgb(50, 40, 90).shade(d.next() * 0.15));
        for (double wy = top + 20; wy < h * 0.8; wy += 40)
            for (double wx = x + 12; wx < x + 90; wx += 26)
                if (d.next() > 0.35) S::rect(c, wx, wy, 14, 20, Color::rgb(255, 230, 150, 0.9));
    }
    // Neon signs glowing in pink, cyan and yellow.
    const Color neon[] = {Color::rgb(255, 80, 180), Color::rgb(80, 230, 255), Color::rgb(255, 230, 80)};
    for (int i = 0; i < 3; ++i) {
        const double x = w * (0.18 + i * 0.32), y = h * (0.45 + (i % 2) * 0.12);
        S::glow(c, x, y, 80, neon[i].withAlpha(0.5));
        c.roundedRect(x - 50, y - 22, 100, 44, 14);
        c.setColor(neon[i]);
        cairo_set_line_width(c.cr(), 6);
        cairo_stroke(c.cr());
        SymbolPainter::draw(c, i == 1 ? "star" : "heart", x, y, 30, neon[i]);
    }
    cairo_rectangle(c.cr(), 0, h * 0.85, w, h * 0.15);
    c.fillVertical(Color::rgb(60, 50, 90), Color::rgb(30, 25, 50), h * 0.85, h);
    for (int i = 0; i < 3; ++i) S::rect(c, w * (0.1 + i * 0.35), h * 0.86, w * 0.2, 6, neon[i].withAlpha(0.6));
    // The moon over the roofs, a plane's lights, searchlights, cars on the street.
    SceneProps::moon(c, w * 0.13, h * 0.1, 36, Color::rgb(255, 240, 200));
    S::rect(c, w * 0.45, h * 0.08, 70, 10, Color::rgb(200, 200, 220));
    S::rect(c, w * 0.48, h * 0.055, 12, 40, Color::rgb(180, 180, 200));
    S::glow(c, w * 0.45, h * 0.085, 12, Color::rgb(255, 80, 80));
    S::glow(c, w * 0.57, h * 0.085, 12, Color::rgb(80, 255, 120));
    for (double a : {-0.5, -0.25}) {
        cairo_move_to(c.cr(), w * 0.82, h * 0.45);
        cairo_line_to(c.cr(), w * 0.82 + std::sin(a) * 400 - 30, h * 0.45 - std::cos(a) * 400);
        cairo_line_to(c.cr(), w * 0.82 + std::sin(a) * 400 + 30, h * 0.45 - std::cos(a) * 400);
        cairo_close_path(c.cr());
        c.setColor(Color::rgb(200, 220, 255, 0.18));
        cairo_fill(c.cr());
    }
    const Color cars[] = {Color::rgb(255, 90, 120), Color::rgb(90, 200, 255), Color::rgb(255, 210, 80)};
    for (int k = 0; k < 3; ++k) {
        const double x = w * (0.16 + k * 0.34), y = h * (0.93 - (k % 2) * 0.02);
        c.roundedRect(x - 50, y - 22, 100, 26, 10);
        c.setColor(cars[k]);
        cairo_fill(c.cr());
        c.roundedRect(x - 28, y - 38, 56, 20, 8);
        cairo_fill(c.cr());
        for (double dx : {-30.0, 30.0}) S::disc(c, x + dx, y + 4, 10, Color::rgb(30, 30, 40));
        S::glow(c, x + (k % 2 ? -52 : 52), y - 10, 18, Color::rgb(255, 250, 200, 0.9));
    }
    S::stars(c, 55, 26, h * 0.22);
}

void snowCabin(const Canvas& c, const Recipe&) {
    const double w = c.width(), h = c.height();
    S::sky(c, Color::rgb(120, 150, 210), Color::rgb(210, 225, 250), h * 0.6);
    for (int i = 0; i < 3; ++i) {
        const double x = w * (0.2 + i * 0.35), top = h * (0.18 + (i % 2) * 0.1);
        cairo_move_to(c.cr(), x - 220, h * 0.62);
        cairo_line_to(c.cr(), x, top);
        cairo_line_to(c.cr(), x + 220, h * 0.62);
        c.setColor(Color::rgb(140, 150, 190));
        cairo_fill(c.cr());
        cairo_move_to(c.cr(), x - 60, top + 80);
        cairo_line_to(c.cr(), x, top);
        cairo_line_to(c.cr(), x + 60, top + 80);
        c.setColor(Color::rgb(255, 255, 255));
        cairo_fill(c.cr());
    }
    cairo_rectangle(c.cr(), 0, h * 0.6, w, h * 0.4);
    c.fillVertical(Color::rgb(245, 248, 255), Color::rgb(215, 225, 245), h * 0.6, h);
    // The cabin with its lit window and smoking chimney.
    const double x = w * 0.5, base = h * 0.85;
    S::rect(c, x - 120, base - 140, 240, 140, Color::rgb(170, 110, 80));
    cairo_move_to(c.cr(), x - 150, base - 130);
    cairo_line_to(c.cr(), x, base - 240);
    cairo_line_to(c.cr(), x + 150, base - 130);
    cairo_close_path(c.cr());
    c.setColor(Color::rgb(255, 255, 255));
    cairo_fill(c.cr());
    S::rect(c, x + 60, base - 240, 30, 70, Color::rgb(150, 90, 70));
    for (int i = 0; i < 4; ++i)
        S::disc(c, x + 80 + i * 14, base - 260 - i * 30, 14 + i * 4, Color::rgb(240, 240, 250, 0.8));
    S::glow(c, x - 50, base - 70, 80, Color::rgb(255, 200, 100, 0.6));
    S::rect(c, x - 80, base - 100, 60, 50, Color::rgb(255, 210, 110));
    S::rect(c, x + 10, base - 100, 50, 100, Color::rgb(120, 70, 50));
    S::pine(c, w * 0.12, h * 0.9, 200, Color::rgb(60, 120, 100));
    S::pine(c, w * 0.88, h * 0.92, 180, Color::rgb(60, 120, 100));
    Dice d{6};
    for (int i = 0; i < 60; ++i)
        S::disc(c, d.next() * w, d.next() * h, 3 + d.next() * 4, Color::rgb(255, 255, 255, 0.9));
    // A pale sun, birds, a snowman and a sled in the snow.
    S::disc(c, w * 0.1, h * 0.1, 34, Color::rgb(255, 250, 230));
    SceneProps::birds(c, w * 0.4, h * 0.08, 3, 12, Color::rgb(90, 100, 140));
    SceneProps::snowman(c, w * 0.2, h * 0.66, 70);
    S::rect(c, w * 0.78, h * 0.66, 90, 12, Color::rgb(200, 60, 60));
    for (double dx : {8.0, 70.0}) S::rect(c, w * 0.78 + dx, h * 0.66 + 12, 8, 16, Color::rgb(120, 70, 50));
    S::rect(c, w * 0.76, h * 0.69 + 12, 110, 6, Color::rgb(120, 70, 50));
}

// Built like blossomTree, from the foot of the trunk upwards, but with the leaf colour passed in.
// Each disc is shaded by up to 0.15 either way, so the crown doesn't look flat.
void mapleTree(const Canvas& c, double x, double y, double s, const Color& leaves) {
    S::rect(c, x - s * 0.07, y - s * 0.55, s * 0.14, s * 0.55, Color::rgb(120, 80, 60));
    // As with the blossom trees, the position must give a sum that isn't negative.
    Dice d{static_cast<unsigned>(x + y * 3)};
    for (int i = 0; i < 8; ++i)
        S::disc(c, x + (d.next() - 0.5) * s * 0.8, y - s * (0.6 + d.next() * 0.45), s * (0.2 + d.next() * 0.1),
                leaves.shade((d.next() - 0.5) * 0.3));
}

void autumnMaples(const Canvas& c, const Recipe&) {
    const double w = c.width(), h = c.height();
    S::sky(c, Color::rgb(150, 200, 240), Color::rgb(255, 235, 200), h * 0.5);
    S::hills(c, h * 0.5, 90, Color::rgb(230, 120, 70), 7);
    S::hills(c, h * 0.66, 70, Color::rgb(210, 80, 60), 8);
    cairo_rectangle(c.cr(), 0, h * 0.8, w, h * 0.2);
    c.fillVertical(Color::rgb(230, 170, 90), Color::rgb(200, 130, 70), h * 0.8, h);
    mapleTree(c, w * 0.22, h * 0.86, 260, Color::rgb(230, 60, 50));
    mapleTree(c, w * 0.72, h * 0.9, 300, Color::rgb(250, 130, 40));
    Dice d{77};
    for (int i = 0; i < 36; ++i)
        SymbolPainter::draw(c, "star", d.next() * w, d.next() * h, 14 + d.next() * 12,
                            i % 2 ? Color::rgb(240, 80, 50) : Color::rgb(255, 170, 50));
    // Geese going south, the sun, a bench with a scarf, pumpkins, a path of fallen leaves.
    SceneProps::birds(c, w * 0.05, h * 0.1, 5, 14, Color::rgb(90, 80, 100));
    S::disc(c, w * 0.88, h * 0.14, 40, Color::rgb(255, 220, 150));
    S::rect(c, w * 0.42, h * 0.86, w * 0.16, h * 0.14, Color::rgb(215, 150, 80));
    SceneProps::bench(c, w * 0.45, h * 0.95, 50, Color::rgb(150, 100, 70));
    S::rect(c, w * 0.4, h * 0.84, 40, 10, Color::rgb(255, 90, 110));
    SceneProps::pumpkin(c, w * 0.9, h * 0.95, 40);
    SceneProps::pumpkin(c, w * 0.78, h * 0.97, 28);
}

void rainbowBridge(const Canvas& c, const Recipe&) {
    const double w = c.width(), h = c.height();
    S::sky(c, Color::rgb(140, 200, 250), Color::rgb(230, 245, 255), h);
    const Color bands[] = {Color::rgb(255, 90, 90),   Color::rgb(255, 160, 70), Color::rgb(255, 230, 80),
                           Color::rgb(110, 210, 110), Color::rgb(90, 170, 255), Color::rgb(150, 110, 230)};
    for (int i = 0; i < 6; ++i) {
        cairo_arc(c.cr(), w / 2, h * 0.85, w * 0.45 - i * 22, M_PI, 2 * M_PI);
        c.setColor(bands[i].withAlpha(0.85));
        cairo_set_line_width(c.cr(), 22);
        cairo_stroke(c.cr());
    }
    S::cloud(c, w * 0.1, h * 0.82, 50);
    S::cloud(c, w * 0.9, h * 0.82, 50);
    S::cloud(c, w * 0.7, h * 0.15, 36);
    S::hills(c, h * 0.86, 40, Color::rgb(130, 200, 120), 9);
    for (int i = 0; i < 3; ++i) S::ellipse(c, w * (0.2 + i * 0.3), h * 0.94, 40, 10, Color::rgb(160, 210, 250, 0.9));
    // The sun, a balloon going up, birds, a pond with ducks under the rainbow.
    S::disc(c, w * 0.12, h * 0.12, 44, Color::rgb(255, 225, 110));
    S::glow(c, w * 0.12, h * 0.12, 80, Color::rgb(255, 235, 150, 0.5));
    SceneProps::balloon(c, w * 0.86, h * 0.14, 30, Color::rgb(255, 120, 170));
    SceneProps::birds(c, w * 0.4, h * 0.12, 3, 12, Color::rgb(100, 110, 150));
    S::ellipse(c, w * 0.5, h * 0.9, 90, 24, Color::rgb(120, 180, 240));
    for (double dx : {-30.0, 25.0}) {
        S::ellipse(c, w * 0.5 + dx, h * 0.89, 14, 9, Color::rgb(255, 240, 120));
        S::disc(c, w * 0.5 + dx + 10, h * 0.87, 6, Color::rgb(255, 240, 120));
    }
    S::cloud(c, w * 0.5, h * 0.2, 26);
    for (int k = 0; k < 12; ++k) {
        const double a = k * M_PI / 6;
        cairo_move_to(c.cr(), w * 0.12 + 52 * std::cos(a), h * 0.12 + 52 * std::sin(a));
        cairo_line_to(c.cr(), w * 0.12 + 70 * std::cos(a), h * 0.12 + 70 * std::sin(a));
    }
    c.setColor(Color::rgb(255, 210, 90));
    cairo_set_line_width(c.cr(), 5);
    cairo_stroke(c.cr());
}

void dessert(const Canvas& c, const Recipe&) {
    const double w = c.width(), h = c.height();
    cairo_rectangle(c.cr(), 0, 0, w, h);
    c.fillVertical(Color::rgb(255, 235, 240), Color::rgb(255, 215, 225), 0, h);
    for (double x = 0; x < w; x += 60) S::rect(c, x, 0, 30, h * 0.6, Color::rgb(255, 255, 255, 0.4));
    cairo_rectangle(c.cr(), 0, h * 0.6, w, h * 0.4);
    c.fillVertical(Color::rgb(220, 170, 130), Color::rgb(190, 140, 100), h * 0.6, h);
    S::ellipse(c, w * 0.35, h * 0.8, 170, 40, Color::rgb(255, 255, 255));
    // A slice of strawberry cake: sponge, cream layers, a strawberry on top.
    const double x = w * 0.35, y = h * 0.78;
    cairo_move_to(c.cr(), x - 120, y);
    cairo_line_to(c.cr(), x + 120, y);
    cairo_line_to(c.cr(), x + 120, y - 130);
    cairo_line_to(c.cr(), x - 120, y - 90);
    cairo_close_path(c.cr());
    c.setColor(Color::rgb(255, 225, 170));
    cairo_fill(c.cr());
    for (int i = 0; i < 2; ++i) S::rect(c, x - 120, y - 40 - i * 45, 240, 14, Color::rgb(255, 160, 180));
    cairo_move_to(c.cr(), x - 125, y - 92);
    cairo_line_to(c.cr(), x + 125, y - 134);
    cairo_line_to(c.cr(), x + 125, y - 150);
    cairo_line_to(c.cr(), x - 125, y - 108);
    cairo_close_path(c.cr());
    c.setColor(Color::rgb(255, 252, 245));
    cairo_fill(c.cr());
    SymbolPainter::draw(c, "heart", x + 40, y - 168, 60, Color::rgb(235, 50, 80));
    // The milk tea in its glass, with a straw.
    const double tx = w * 0.76, ty = h * 0.84;
    cairo_move_to(c.cr(), tx - 60, ty - 220);
    cairo_line_to(c.cr(), tx + 60, ty - 220);
    cairo_line_to(c.cr(), tx + 45, ty);
    cairo_line_to(c.cr(), tx - 45, ty);
    cairo_close_path(c.cr());
    c.setColor(Color::rgb(215, 170, 130));
    cairo_fill(c.cr());
    for (int i = 0; i < 6; ++i) S::disc(c, tx - 30 + i * 12, ty - 18 - (i % 2) * 12, 8, Color::rgb(80, 50, 40));
    S::rect(c, tx + 10, ty - 290, 12, 100, Color::rgb(255, 120, 160));
    // A shelf of jars, a clock, bunting over the window, a plate of macarons.
    S::rect(c, w * 0.04, h * 0.18, w * 0.28, 10, Color::rgb(200, 150, 110));
    const Color jars[] = {Color::rgb(255, 170, 200), Color::rgb(200, 230, 160), Color::rgb(255, 220, 140)};
    for (int k = 0; k < 3; ++k) {
        c.roundedRect(w * (0.06 + k * 0.09), h * 0.1, 36, 44, 8);
        c.setColor(jars[k]);
        cairo_fill(c.cr());
        S::rect(c, w * (0.06 + k * 0.09), h * 0.09, 36, 8, Color::rgb(230, 120, 140));
    }
    S::disc(c, w * 0.5, h * 0.16, 46, Color::rgb(255, 255, 255));
    c.setColor(Color::rgb(230, 120, 150));
    cairo_set_line_width(c.cr(), 6);
    cairo_arc(c.cr(), w * 0.5, h * 0.16, 46, 0, 2 * M_PI);
    cairo_stroke(c.cr());
    cairo_move_to(c.cr(), w * 0.5, h * 0.16);
    cairo_line_to(c.cr(), w * 0.5, h * 0.16 - 30);
    cairo_move_to(c.cr(), w * 0.5, h * 0.16);
    cairo_line_to(c.cr(), w * 0.5 + 20, h * 0.16 + 8);
    cairo_stroke(c.cr());
    SceneProps::bunting(c, w * 0.62, w * 0.98, h * 0.06, 40,
                        {Color::rgb(255, 120, 150), Color::rgb(255, 220, 110), Color::rgb(130, 200, 255)});
    S::ellipse(c, w * 0.8, h * 0.95, 80, 14, Color::rgb(255, 255, 255));
    const Color macarons[] = {Color::rgb(255, 170, 200), Color::rgb(180, 230, 190), Color::rgb(200, 180, 255),
                              Color::rgb(255, 220, 150)};
    for (int k = 0; k < 4; ++k)
        S::ellipse(c, w * (0.7 + (k % 2) * 0.12), h * (0.93 - (k / 2) * 0.04), 26, 14, macarons[k]);
}

void catNap(const Canvas& c, const Recipe&) {
    const double w = c.width(), h = c.height();
    cairo_rectangle(c.cr(), 0, 0, w, h);
    c.fillVertical(Color::rgb(255, 240, 220), Color::rgb(250, 225, 200), 0, h);
    c.roundedRect(w * 0.15, h * 0.06, w * 0.7, h * 0.4, 20);
    c.fillVertical(Color::rgb(170, 215, 255), Color::rgb(230, 245, 255), h * 0.06, h * 0.46);
    S::rect(c, w * 0.5 - 5, h * 0.06, 10, h * 0.4, Color::rgb(255, 255, 255));
    // Sunlight falling through the window onto the floor.
    cairo_move_to(c.cr(), w * 0.15, h * 0.46);
    cairo_line_to(c.cr(), w * 0.85, h * 0.46);
    cairo_line_to(c.cr(), w * 0.95, h * 0.95);
    cairo_line_to(c.cr(), w * 0.05, h * 0.95);
    cairo_close_path(c.cr());
    c.setColor(Color::rgb(255, 240, 170, 0.5));
    cairo_fill(c.cr());
    S::ellipse(c, w * 0.5, h * 0.78, 200, 60, Color::rgb(255, 150, 180));
    // The cat curled up asleep.
    const Color fur = Color::rgb(250, 170, 90);
    S::ellipse(c, w * 0.52, h * 0.7, 130, 70, fur);
    S::disc(c, w * 0.34, h * 0.68, 55, fur);
    for (double dx : {-40.0, 10.0}) {
        cairo_move_to(c.cr(), w * 0.34 + dx, h * 0.64);
        cairo_line_to(c.cr(), w * 0.34 + dx + 12, h * 0.64 - 55);
        cairo_line_to(c.cr(), w * 0.34 + dx + 32, h * 0.62);
        c.setColor(fur);
        cairo_fill(c.cr());
    }
    c.setColor(Color::rgb(80, 50, 40));
    cairo_set_line_width(c.cr(), 4);
    for (double dx : {-22.0, 18.0}) {
        cairo_arc(c.cr(), w * 0.34 + dx, h * 0.68, 10, 0.3, M_PI - 0.3);
        cairo_stroke(c.cr());
    }
    cairo_move_to(c.cr(), w * 0.64, h * 0.78);
    cairo_curve_to(c.cr(), w * 0.5, h * 0.86, w * 0.3, h * 0.82, w * 0.28, h * 0.75);
    c.setColor(fur.shade(-0.15));
    cairo_set_line_width(c.cr(), 22);
    cairo_set_line_cap(c.cr(), CAIRO_LINE_CAP_ROUND);
    cairo_stroke(c.cr());
    TextStyle z;
    z.size = 44;
    z.fill = Color::rgb(150, 130, 200);
    c.text("Z z z", w * 0.25, h * 0.52, z);
    // A hanging plant and curtains at the window, birds on the sky outside, a ball of yarn.
    for (int side : {-1, 1}) {
        const double x = side < 0 ? w * 0.12 : w * 0.88;
        cairo_move_to(c.cr(), x - side * 20, h * 0.04);
        cairo_curve_to(c.cr(), x + side * 30, h * 0.2, x - side * 10, h * 0.35, x + side * 20, h * 0.5);
        cairo_line_to(c.cr(), x + side * 60, h * 0.5);
        cairo_line_to(c.cr(), x + side * 60, h * 0.04);
        cairo_close_path(c.cr());
        c.setColor(Color::rgb(255, 170, 190));
        cairo_fill(c.cr());
    }
    S::rect(c, w * 0.27, h * 0.06, 3, 50, Color::rgb(120, 100, 90));
    c.roundedRect(w * 0.27 - 28, h * 0.06 + 50, 58, 40, 10);
    c.setColor(Color::rgb(210, 120, 90));
    cairo_fill(c.cr());
    for (int k = 0; k < 5; ++k)
        S::ellipse(c, w * 0.27 - 30 + k * 15, h * 0.06 + 52 + (k % 2) * 24, 10, 22, Color::rgb(90, 170, 90));
    SceneProps::birds(c, w * 0.6, h * 0.16, 3, 13, Color::rgb(90, 100, 140));
    S::cloud(c, w * 0.38, h * 0.3, 24);
    S::disc(c, w * 0.86, h * 0.88, 30, Color::rgb(160, 140, 255));
    cairo_move_to(c.cr(), w * 0.86 - 30, h * 0.88);
    cairo_curve_to(c.cr(), w * 0.7, h * 0.95, w * 0.6, h * 0.86, w * 0.55, h * 0.93);
    c.setColor(Color::rgb(160, 140, 255));
    cairo_set_line_width(c.cr(), 3);
    cairo_stroke(c.cr());
}

void carousel(const Canvas& c, const Recipe&) {
    const double w = c.width(), h = c.height();
    S::sky(c, Color::rgb(90, 70, 150), Color::rgb(255, 180, 200), h);
    // Canopy with stripes and lights.
    cairo_move_to(c.cr(), w * 0.08, h * 0.32);
    cairo_line_to(c.cr(), w * 0.5, h * 0.08);
    cairo_line_to(c.cr(), w * 0.92, h * 0.32);
    cairo_close_path(c.cr());
    c.setColor(Color::rgb(255, 110, 160));
    cairo_fill(c.cr());
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(c.cr(), w * 0.5, h * 0.08);
        cairo_line_to(c.cr(), w * (0.08 + i * 0.24), h * 0.32);
        cairo_line_to(c.cr(), w * (0.2 + i * 0.24), h * 0.32);
        cairo_close_path(c.cr());
        c.setColor(Color::rgb(255, 255, 255));
        cairo_fill(c.cr());
    }
    S::rect(c, w * 0.08, h * 0.32, w * 0.84, 30, Color::rgb(255, 200, 90));
    for (int i = 0; i < 9; ++i) S::glow(c, w * (0.1 + i * 0.1), h * 0.32 + 15, 14, Color::rgb(255, 255, 200));
    S::ellipse(c, w * 0.5, h * 0.86, w * 0.44, 40, Color::rgb(200, 100, 150));
    // Three horses on their poles, at different heights.
    for (int i = 0; i < 3; ++i) {
        const double x = w * (0.22 + i * 0.28), y = h * (0.58 + (i % 2) * 0.08);
        S::rect(c, x - 4, h * 0.35, 8, h * 0.5, Color::rgb(255, 215, 120));
        S::ellipse(c, x, y, 60, 30, Color::rgb(255, 255, 255));
        S::ellipse(c, x - 55, y - 35, 22, 30, Color::rgb(255, 255, 255));
        for (double dx : {-40.0, 35.0}) S::rect(c, x + dx, y + 15, 10, 45, Color::rgb(255, 255, 255));
        S::ellipse(c, x - 30, y - 40, 12, 26, Color::rgb(255, 150, 190));
        S::rect(c, x - 15, y - 34, 36, 12, i % 2 ? Color::rgb(120, 190, 255) : Color::rgb(255, 120, 160));
    }
    SymbolPainter::draw(c, "star", w * 0.5, h * 0.06, 50, Color::rgb(255, 220, 90));
    // Balloons for sale, flowers round the ride, a ticket booth.
    for (int k = 0; k < 3; ++k)
        SceneProps::balloon(c, w * (0.08 + k * 0.05), h * (0.7 + (k % 2) * 0.04), 20,
                            k == 0   ? Color::rgb(255, 120, 150)
                            : k == 1 ? Color::rgb(120, 200, 255)
                                     : Color::rgb(255, 220, 90));
    for (int k = 0; k < 8; ++k)
        S::disc(c, w * (0.32 + k * 0.05), h * 0.96, 9, k % 2 ? Color::rgb(255, 240, 120) : Color::rgb(255, 255, 255));
    S::rect(c, w * 0.84, h * 0.76, 80, 110, Color::rgb(120, 200, 230));
    S::rect(c, w * 0.82, h * 0.72, 100, 26, Color::rgb(255, 110, 160));
    S::rect(c, w * 0.86, h * 0.8, 50, 36, Color::rgb(255, 250, 220));
}

void lighthouse(const Canvas& c, const Recipe&) {
    const double w = c.width(), h = c.height(), sea = h * 0.62;
    S::sky(c, Color::rgb(40, 50, 110), Color::rgb(250, 160, 130), sea);
    S::stars(c, 12, 30, sea * 0.5);
    cairo_rectangle(c.cr(), 0, sea, w, h - sea);
    c.fillVertical(Color::rgb(70, 90, 160), Color::rgb(30, 50, 110), sea, h);
    // The beam sweeping out over the sea.
    const double x = w * 0.72, top = h * 0.2;
    cairo_move_to(c.cr(), x, top + 30);
    cairo_line_to(c.cr(), 0, top - 40);
    cairo_line_to(c.cr(), 0, top + 120);
    cairo_close_path(c.cr());
    c.setColor(Color::rgb(255, 250, 190, 0.35));
    cairo_fill(c.cr());
    S::ellipse(c, x, h * 0.8, 150, 60, Color::rgb(90, 80, 90));
    cairo_move_to(c.cr(), x - 45, h * 0.78);
    cairo_line_to(c.cr(), x - 28, top + 50);
    cairo_line_to(c.cr(), x + 28, top + 50);
    cairo_line_to(c.cr(), x + 45, h * 0.78);
    cairo_close_path(c.cr());
    c.setColor(Color::rgb(255, 255, 255));
    cairo_fill(c.cr());
    for (int i = 0; i < 3; ++i)
        S::rect(c, x - 40 + i * 6, h * (0.35 + i * 0.14), 80 - i * 12, 30, Color::rgb(230, 70, 80));
    S::rect(c, x - 34, top, 68, 50, Color::rgb(255, 240, 150));
    S::glow(c, x, top + 25, 70, Color::rgb(255, 250, 200, 0.8));
    cairo_move_to(c.cr(), x - 40, top);
    cairo_line_to(c.cr(), x, top - 40);
    cairo_line_to(c.cr(), x + 40, top);
    c.setColor(Color::rgb(230, 70, 80));
    cairo_fill(c.cr());
    // A boat heading out, lit by the beam.
    const double bx = w * 0.25, by = h * 0.76;
    cairo_move_to(c.cr(), bx - 60, by);
    cairo_line_to(c.cr(), bx + 60, by);
    cairo_line_to(c.cr(), bx + 40, by + 25);
    cairo_line_to(c.cr(), bx - 40, by + 25);
    cairo_close_path(c.cr());
    c.setColor(Color::rgb(200, 120, 80));
    cairo_fill(c.cr());
    cairo_move_to(c.cr(), bx, by - 5);
    cairo_line_to(c.cr(), bx, by - 90);
    cairo_line_to(c.cr(), bx + 50, by - 10);
    cairo_close_path(c.cr());
    c.setColor(Color::rgb(255, 255, 255));
    cairo_fill(c.cr());
    // The moon, gulls, rocks in the surf, a buoy, a fish leaping.
    SceneProps::moon(c, w * 0.14, h * 0.1, 34, Color::rgb(255, 245, 210));
    SceneProps::birds(c, w * 0.38, h * 0.1, 3, 13, Color::rgb(240, 240, 255));
    S::ellipse(c, w * 0.1, h * 0.94, 70, 30, Color::rgb(80, 75, 90));
    S::ellipse(c, w * 0.1, h * 0.9, 60, 10, Color::rgb(255, 255, 255, 0.7));
    S::rect(c, w * 0.92, h * 0.84, 22, 40, Color::rgb(230, 70, 80));
    S::disc(c, w * 0.92 + 11, h * 0.83, 8, Color::rgb(255, 240, 150));
    S::ellipse(c, w * 0.5, h * 0.9, 30, 12, Color::rgb(255, 160, 90));
    cairo_move_to(c.cr(), w * 0.5 + 28, h * 0.9);
    cairo_line_to(c.cr(), w * 0.5 + 48, h * 0.88);
    cairo_line_to(c.cr(), w * 0.5 + 46, h * 0.93);
    cairo_close_path(c.cr());
    c.setColor(Color::rgb(255, 160, 90));
    cairo_fill(c.cr());
    for (int k = 0; k < 4; ++k)
        S::ellipse(c, w * (0.3 + k * 0.15), h * (0.68 + (k % 2) * 0.06), 40, 4, Color::rgb(160, 190, 240, 0.7));
    for (auto [x, y] : {std::pair{0.12, 0.5}, {0.45, 0.44}}) {
        S::ellipse(c, w * x, h * y, 70, 14, Color::rgb(255, 190, 170, 0.85));
        S::ellipse(c, w * x + 20, h * y - 10, 40, 12, Color::rgb(255, 210, 190, 0.85));
    }
    SceneProps::sailboat(c, w * 0.42, h * 0.62, 16, Color::rgb(80, 60, 80), Color::rgb(250, 230, 220));
}

// Draws a burst around (x, y). For radius 100 the 16 rays run from 25 to 100, the sparks sit at
// 110 and the glow is sized 120, so the burst reaches beyond the given radius.
void firework(const Canvas& c, double x, double y, double radius, const Color& col) {
    S::glow(c, x, y, radius * 1.2, col.withAlpha(0.35));
    cairo_set_line_cap(c.cr(), CAIRO_LINE_CAP_ROUND);
    for (int k = 0; k < 16; ++k) {
        const double a = k * M_PI / 8;
        cairo_move_to(c.cr(), x + radius * 0.25 * std::cos(a), y + radius * 0.25 * std::sin(a));
        cairo_line_to(c.cr(), x + radius * std::cos(a), y + radius * std::sin(a));
    }
    c.setColor(col);
    cairo_set_line_width(c.cr(), 6);
    cairo_stroke(c.cr());
    // The turn of 0.2 radians is about half of the 22.5 degrees between rays, which puts each
    // spark in the gap between two of them.
    for (int k = 0; k < 16; ++k)
        S::disc(c, x + radius * 1.1 * std::cos(k * M_PI / 8 + 0.2), y + radius * 1.1 * std::sin(k * M_PI / 8 + 0.2), 5,
                Color::rgb(255, 255, 230));
}

void summerFestival(const Canvas& c, const Recipe&) {
    const double w = c.width(), h = c.height();
    S::sky(c, Color::rgb(20, 20, 70), Color::rgb(80, 50, 120), h);
    firework(c, w * 0.28, h * 0.22, 100, Color::rgb(255, 110, 170));
    firework(c, w * 0.72, h * 0.18, 120, Color::rgb(255, 220, 90));
    firework(c, w * 0.55, h * 0.42, 70, Color::rgb(120, 220, 255));
    // Stalls under a string of paper lanterns.
    cairo_move_to(c.cr(), 0, h * 0.6);
    cairo_curve_to(c.cr(), w * 0.3, h * 0.68, w * 0.7, h * 0.68, w, h * 0.6);
    c.setColor(Color::rgb(40, 30, 40));
    cairo_set_line_width(c.cr(), 3);
    cairo_stroke(c.cr());
    for (int i = 0; i < 7; ++i) {
        const double x = w * (0.07 + i * 0.143), y = h * 0.6 + std::sin(i * M_PI / 6) * h * 0.06 + 30;
        S::glow(c, x, y, 40, Color::rgb(255, 150, 80, 0.6));
        S::ellipse(c, x, y, 20, 28, i % 2 ? Color::rgb(255, 90, 80) : Color::rgb(255, 200, 90));
    }
    for (int i = 0; i < 3; ++i) {
        const double x = w * (0.05 + i * 0.33);
        S::rect(c, x, h * 0.78, w * 0.26, h * 0.22, Color::rgb(60, 40, 60));
        for (int k = 0; k < 4; ++k)
            S::rect(c, x + k * w * 0.065, h * 0.74, w * 0.065, h * 0.05,
                    k % 2 ? Color::rgb(255, 255, 255) : Color::rgb(230, 70, 90));
        S::rect(c, x + 20, h * 0.84, w * 0.26 - 40, 30, Color::rgb(255, 200, 120, 0.8));
    }
    // A full moon, goldfish bags and a torii between the fireworks and the stalls; each stall with
    // what it sells.
    SceneProps::moon(c, w * 0.1, h * 0.48, 34, Color::rgb(255, 240, 200));
    S::rect(c, w * 0.78, h * 0.44, w * 0.2, 12, Color::rgb(220, 60, 60));
    for (double x : {0.81, 0.93}) S::rect(c, w * x, h * 0.44, 10, h * 0.18, Color::rgb(200, 50, 50));
    for (int k = 0; k < 3; ++k) {
        const double x = w * (0.14 + k * 0.33), y = h * 0.9;
        if (k == 0)
            for (int i = 0; i < 4; ++i) {
                S::rect(c, x - 40 + i * 26, y - 30, 3, 30, Color::rgb(220, 200, 160));
                S::disc(c, x - 38 + i * 26, y - 34, 11, Color::rgb(230, 40, 60));
            }
        else if (k == 1)
            for (int i = 0; i < 3; ++i) {
                S::disc(c, x - 34 + i * 34, y - 20, 16, Color::rgb(255, 245, 235));
                for (double dx : {-5.0, 5.0}) S::disc(c, x - 34 + i * 34 + dx, y - 23, 2.5, Color::rgb(40, 40, 50));
                S::disc(c, x - 34 + i * 34, y - 14, 4, Color::rgb(230, 80, 100));
            }
        else {
            S::ellipse(c, x, y - 14, 60, 18, Color::rgb(120, 190, 255));
            for (int i = 0; i < 3; ++i)
                S::ellipse(c, x - 30 + i * 30, y - 16 + (i % 2) * 4, 10, 5, Color::rgb(255, 130, 60));
        }
    }
}

}  // namespace

SceneStyles PuzzleScenes::styles() {
    return {{"cherry-path", cherryPath},
            {"sunset-beach", sunsetBeach},
            {"starry-night", starryNight},
            {"flower-girl", flowerGirl},
            {"neon-city", neonCity},
            {"snow-cabin", snowCabin},
            {"autumn-maples", autumnMaples},
            {"rainbow-bridge", rainbowBridge},
            {"dessert", dessert},
            {"cat-nap", catNap},
            {"carousel", carousel},
            {"lighthouse", lighthouse},
            {"summer-festival", summerFestival}};
}

}  // namespace artgen
