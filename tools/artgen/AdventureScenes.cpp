#include "AdventureScenes.h"

#include <cmath>

#include "BodyShape.h"
#include "CgPainter.h"

#include "SymbolPainter.h"

namespace artgen {

namespace {

using S = SceneShapes;

void forest(const Canvas& c, const Recipe& r) {
    const double w = c.width(), h = c.height(), ground = h * 0.66;
    S::sky(c, r.color("top", "#9fd8f0"), r.color("bottom", "#e6f6e0"), ground);
    S::hills(c, ground - 60, 80, Color::rgb(140, 200, 150), 3);
    Dice d{static_cast<unsigned>(r.number("seed", 4))};
    for (int i = 0; i < 9; ++i) S::pine(c, d.next() * w, ground - 20 + d.next() * 30, 180 + d.next() * 80, Color::rgb(70, 150, 100));
    cairo_rectangle(c.cr(), 0, ground, w, h - ground);
    c.fillVertical(Color::rgb(130, 200, 110), Color::rgb(90, 160, 90), ground, h);
    // A path winding into the trees.
    cairo_move_to(c.cr(), w * 0.47, ground);
    cairo_curve_to(c.cr(), w * 0.3, h * 0.8, w * 0.7, h * 0.85, w * 0.35, h);
    cairo_line_to(c.cr(), w * 0.75, h);
    cairo_curve_to(c.cr(), w * 0.95, h * 0.85, w * 0.5, h * 0.8, w * 0.53, ground);
    c.setColor(Color::rgb(225, 200, 150));
    cairo_fill(c.cr());
    for (int i = 0; i < 4; ++i) S::pine(c, i < 2 ? w * (0.05 + i * 0.13) : w * (0.8 + (i - 2) * 0.14), h * 0.78 + i * 20, 300, Color::rgb(50, 130, 85));
    for (int i = 0; i < 30; ++i) {
        const char* flower = i % 2 ? "heart" : "sparkle";
        SymbolPainter::draw(c, flower, d.next() * w, ground + 30 + d.next() * (h - ground - 40), 14 + d.next() * 10,
                            i % 3 ? Color::rgb(255, 170, 200) : Color::rgb(255, 240, 140));
    }
}

void lake(const Canvas& c, const Recipe&) {
    const double w = c.width(), h = c.height(), shore = h * 0.5;
    S::sky(c, Color::rgb(255, 200, 180), Color::rgb(255, 236, 210), shore);
    S::disc(c, w * 0.7, shore - 120, 60, Color::rgb(255, 245, 200));
    S::hills(c, shore, 70, Color::rgb(150, 190, 170), 8);
    cairo_rectangle(c.cr(), 0, shore, w, h - shore);
    c.fillVertical(Color::rgb(130, 190, 230), Color::rgb(70, 130, 200), shore, h);
    c.setColor(Color::rgb(255, 255, 255, 0.5));
    cairo_set_line_width(c.cr(), 4);
    Dice d{12};
    for (int i = 0; i < 26; ++i) {
        const double x = d.next() * w, y = shore + 30 + d.next() * (h - shore - 200), len = 30 + d.next() * 60;
        cairo_move_to(c.cr(), x, y);
        cairo_line_to(c.cr(), x + len, y);
    }
    cairo_stroke(c.cr());
    // Reeds on the near shore.
    cairo_rectangle(c.cr(), 0, h * 0.86, w, h * 0.14);
    c.fillVertical(Color::rgb(150, 200, 120), Color::rgb(110, 170, 100), h * 0.86, h);
    c.setColor(Color::rgb(90, 150, 80));
    cairo_set_line_width(c.cr(), 6);
    for (double x = 10; x < w; x += 34) {
        cairo_move_to(c.cr(), x, h * 0.9);
        cairo_curve_to(c.cr(), x - 6, h * 0.84, x + 8, h * 0.8, x + 4, h * 0.76 - std::fmod(x, 50));
    }
    cairo_stroke(c.cr());
}

void cave(const Canvas& c, const Recipe&) {
    const double w = c.width(), h = c.height();
    cairo_rectangle(c.cr(), 0, 0, w, h);
    c.fillVertical(Color::rgb(40, 36, 70), Color::rgb(70, 60, 100), 0, h);
    // Rock arches and crystals in the gloom.
    for (int i = 0; i < 3; ++i) {
        const double inset = i * 90;
        cairo_move_to(c.cr(), inset, h);
        cairo_curve_to(c.cr(), inset - 40, h * 0.3, w - inset + 40, h * 0.3, w - inset, h);
        c.setColor(Color::rgb(60 + i * 15, 55 + i * 12, 95 + i * 12, 0.8));
        cairo_set_line_width(c.cr(), 50);
        cairo_stroke(c.cr());
    }
    Dice d{21};
    for (int i = 0; i < 9; ++i) {
        const double x = d.next() * w, base = h * (0.82 + d.next() * 0.15), tall = 60 + d.next() * 90;
        cairo_move_to(c.cr(), x - 22, base);
        cairo_line_to(c.cr(), x, base - tall);
        cairo_line_to(c.cr(), x + 22, base);
        cairo_close_path(c.cr());
        c.setColor(i % 2 ? Color::rgb(150, 200, 255, 0.9) : Color::rgb(200, 160, 255, 0.9));
        cairo_fill(c.cr());
        S::glow(c, x, base - tall / 2, tall, Color::rgb(160, 200, 255, 0.25));
    }
    for (int i = 0; i < 14; ++i) S::glow(c, d.next() * w, d.next() * h * 0.7, 14, Color::rgb(200, 255, 160, 0.9));
}

void castleTower(const Canvas& c, double x, double base, double width, double height, const Color& wall) {
    S::rect(c, x - width / 2, base - height, width, height, wall);
    cairo_move_to(c.cr(), x - width * 0.65, base - height);
    cairo_line_to(c.cr(), x, base - height - width * 1.1);
    cairo_line_to(c.cr(), x + width * 0.65, base - height);
    cairo_close_path(c.cr());
    c.setColor(Color::rgb(200, 90, 150));
    cairo_fill(c.cr());
    S::rect(c, x - width * 0.15, base - height * 0.7, width * 0.3, width * 0.4, Color::rgb(255, 230, 140));
}

void castle(const Canvas& c, const Recipe&) {
    const double w = c.width(), h = c.height(), base = h * 0.62;
    S::sky(c, Color::rgb(30, 30, 80), Color::rgb(110, 80, 150), base);
    S::stars(c, 34, 50, base * 0.7);
    S::disc(c, w * 0.78, h * 0.1, 50, Color::rgb(255, 250, 220));
    const Color wall = Color::rgb(235, 225, 245);
    S::rect(c, w * 0.18, base - 260, w * 0.64, 260, wall);
    for (double x = w * 0.18; x < w * 0.82; x += 44) S::rect(c, x, base - 290, 26, 30, wall);
    castleTower(c, w * 0.18, base, 110, 380, wall);
    castleTower(c, w * 0.82, base, 110, 380, wall);
    castleTower(c, w * 0.5, base - 200, 130, 260, wall);
    // The gate, open and lit.
    cairo_move_to(c.cr(), w * 0.42, base);
    cairo_line_to(c.cr(), w * 0.42, base - 120);
    cairo_arc(c.cr(), w * 0.5, base - 120, w * 0.08, M_PI, 2 * M_PI);
    cairo_line_to(c.cr(), w * 0.58, base);
    cairo_close_path(c.cr());
    c.setColor(Color::rgb(255, 210, 120));
    cairo_fill(c.cr());
    cairo_rectangle(c.cr(), 0, base, w, h - base);
    c.fillVertical(Color::rgb(90, 80, 130), Color::rgb(60, 50, 100), base, h);
    // The bridge across the moat.
    cairo_move_to(c.cr(), w * 0.42, base);
    cairo_line_to(c.cr(), w * 0.58, base);
    cairo_line_to(c.cr(), w * 0.75, h);
    cairo_line_to(c.cr(), w * 0.25, h);
    cairo_close_path(c.cr());
    c.setColor(Color::rgb(200, 170, 140));
    cairo_fill(c.cr());
    for (double y = base + 60; y < h; y += 90) S::glow(c, w * 0.3 + (y - base) * 0.07 * -1, y, 30, Color::rgb(255, 220, 130, 0.8));
}

void ballroom(const Canvas& c, const Recipe&) {
    const double w = c.width(), h = c.height(), floor = h * 0.64;
    cairo_rectangle(c.cr(), 0, 0, w, floor);
    c.fillVertical(Color::rgb(120, 70, 140), Color::rgb(230, 170, 200), 0, floor);
    // Tall windows with the night outside, and curtains between them.
    for (int i = 0; i < 3; ++i) {
        const double x = w * (0.12 + i * 0.3);
        c.roundedRect(x, h * 0.12, w * 0.16, h * 0.4, w * 0.08);
        c.fillVertical(Color::rgb(40, 40, 100), Color::rgb(90, 80, 160), h * 0.12, h * 0.52);
        S::glow(c, x + w * 0.08, h * 0.2, 20, Color::rgb(255, 255, 220, 0.9));
    }
    for (int i = 0; i < 2; ++i) S::rect(c, w * (0.3 + i * 0.3), 0, w * 0.06, floor, Color::rgb(200, 60, 110, 0.8));
    // The chandelier.
    S::glow(c, w / 2, h * 0.08, 160, Color::rgb(255, 240, 180, 0.7));
    for (int i = 0; i < 7; ++i) S::disc(c, w * 0.35 + i * w * 0.05, h * 0.1 + (i % 2) * 16, 9, Color::rgb(255, 250, 210));
    cairo_rectangle(c.cr(), 0, floor, w, h - floor);
    c.fillVertical(Color::rgb(250, 225, 200), Color::rgb(220, 180, 160), floor, h);
    c.setColor(Color::rgb(200, 160, 140));
    cairo_set_line_width(c.cr(), 3);
    for (int i = -6; i <= 6; ++i) {
        cairo_move_to(c.cr(), w / 2 + i * 30, floor);
        cairo_line_to(c.cr(), w / 2 + i * 160, h);
    }
    cairo_stroke(c.cr());
    Dice d{35};
    for (int i = 0; i < 24; ++i)
        SymbolPainter::draw(c, "sparkle", d.next() * w, d.next() * floor, 10 + d.next() * 14, Color::rgb(255, 255, 230, 0.8));
}

TextStyle heading(double size, const Color& fill, const Color& outline) {
    TextStyle t;
    t.size = size;
    t.fill = fill;
    t.outline = outline;
    t.outlineWidth = size * 0.08;
    return t;
}

// Title at the top, a line under the picture, the hint at the bottom (all within the 640 points the
// window shows of the 768-wide picture).
void closingTexts(const Canvas& c, const Recipe& r, const Color& ink, const Color& outline) {
    const double w = c.width(), h = c.height();
    c.text(r.text("title"), w / 2, r.number("titley", 110), heading(64, ink, outline));
    if (r.has("text")) {
        TextStyle t = heading(34, ink, outline);
        t.wrapWidth = 520;
        c.text(r.text("text"), w / 2, r.number("texty", h * 0.72), t);
    }
    TextStyle hint = heading(28, ink.withAlpha(0.85), outline.withAlpha(0.6));
    hint.bold = false;
    c.text(r.text("hint"), w / 2, h - 90, hint);
}

void adventureDeath(const Canvas& c, const Recipe& r) {
    const double w = c.width(), h = c.height();
    cairo_rectangle(c.cr(), 0, 0, w, h);
    c.fillVertical(Color::rgb(60, 50, 80), Color::rgb(20, 16, 32), 0, h);
    S::stars(c, 9, 40, h);
    // The game's text sits centred 828 from the bottom: a calm plate behind it.
    c.roundedRect(w / 2 - 300, h - 828 - 140, 600, 280, 40);
    c.setColor(Color::rgb(0, 0, 0, 0.35));
    cairo_fill(c.cr());
    // A fallen star, its light going out.
    S::glow(c, w / 2, h * 0.6, 170, Color::rgb(150, 140, 200, 0.35));
    cairo_save(c.cr());
    cairo_translate(c.cr(), w / 2, h * 0.6);
    cairo_rotate(c.cr(), 0.5);
    SymbolPainter::draw(c, "star", 0, 0, 220, Color::rgb(140, 130, 170));
    cairo_restore(c.cr());
    closingTexts(c, r, Color::rgb(255, 230, 240), Color::rgb(120, 60, 100));
}

void adventureEnd(const Canvas& c, const Recipe& r) {
    const double w = c.width(), h = c.height();
    castle(c, r);
    cairo_rectangle(c.cr(), 0, 0, w, h);
    c.setColor(Color::rgb(255, 220, 240, 0.25));
    cairo_fill(c.cr());
    Dice d{57};
    for (int i = 0; i < 5; ++i) {
        const double x = w * (0.15 + d.next() * 0.7), y = h * (0.22 + d.next() * 0.18);
        for (int k = 0; k < 12; ++k) {
            const double a = k * M_PI / 6;
            SymbolPainter::draw(c, "sparkle", x + 60 * std::cos(a), y + 60 * std::sin(a), 16,
                                i % 2 ? Color::rgb(255, 220, 120) : Color::rgb(255, 160, 210));
        }
    }
    if (r.has("dress")) {  // she has found the starlight gown and wears it to the ball
        cairo_t* cr = c.cr();
        cairo_save(cr);
        const double scale = r.number("zoom", 0.95);
        cairo_translate(cr, w / 2, r.number("crown", h * 0.13) + BodyShape::kCrownY * scale);
        cairo_scale(cr, scale, -scale);
        cairo_translate(cr, -BodyShape::kCentreX, 0);
        CgPainter::heroine(cr, r);
        cairo_restore(cr);
    }
    c.roundedRect(w / 2 - 290, r.number("texty", h * 0.72) - 75, 580, 150, 40);  // under her hem
    c.setColor(Color::rgb(255, 255, 255, 0.75));
    cairo_fill(c.cr());
    closingTexts(c, r, Color::rgb(200, 60, 130), Color::rgb(255, 255, 255));
}

}  // namespace

SceneStyles AdventureScenes::styles() {
    return {{"forest", forest},   {"lake", lake},
            {"cave", cave},       {"castle", castle},
            {"ballroom", ballroom}, {"adventure-death", adventureDeath},
            {"adventure-end", adventureEnd}};
}

}  // namespace artgen
