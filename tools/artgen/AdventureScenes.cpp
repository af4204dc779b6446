#include "AdventureScenes.h"

#include <cmath>

#include "BodyShape.h"
#include "CgPainter.h"

#include "SymbolPainter.h"

namespace artgen {

namespace {

using S = SceneShapes;

// The great tree of the forest, its hollow at (x, hollow) where the story's pictures sit.
void bigTree(const Canvas& c, double x, double ground, double hollow) {
    cairo_t* cr = c.cr();
    const Color bark = Color::rgb(128, 86, 56);
    cairo_move_to(cr, x - 150, ground + 40);  // the trunk, flaring into roots
    cairo_curve_to(cr, x - 100, ground, x - 90, hollow, x - 85, hollow - 260);
    cairo_line_to(cr, x + 85, hollow - 260);
    cairo_curve_to(cr, x + 90, hollow, x + 100, ground, x + 150, ground + 40);
    cairo_curve_to(cr, x + 60, ground + 20, x - 60, ground + 20, x - 150, ground + 40);
    cairo_close_path(cr);
    c.fillVertical(bark.shade(0.1), bark.shade(-0.15), hollow - 260, ground + 40);
    c.setColor(bark.shade(-0.35));
    cairo_set_line_width(cr, 4);
    for (double dx : {-60.0, -25.0, 20.0, 58.0}) {  // furrows in the bark
        cairo_move_to(cr, x + dx, hollow - 240);
        cairo_curve_to(cr, x + dx * 1.1 + 8, hollow - 120, x + dx * 0.9 - 6, ground - 100, x + dx * 1.3, ground + 10);
    }
    cairo_stroke(cr);
    // The crown: round masses of leaves, darker at the back.
    Dice d{18};
    for (int layer = 0; layer < 3; ++layer)
        for (int i = 0; i < 9; ++i) {
            const double a = M_PI * (0.05 + 0.9 * i / 8.0), rx = 300 - layer * 60, ry = 150 - layer * 30;
            S::disc(c, x - rx * std::cos(a), hollow - 330 - ry * std::sin(a) + layer * 40,
                    90 - layer * 12 + d.next() * 20, Color::rgb(60 + layer * 25, 140 + layer * 20, 80 + layer * 10));
        }
}

// A dead tree at the side of the road, one bare bough reaching over it at height `bough`.
void bareTree(const Canvas& c, double x, double ground, double bough, double reach) {
    cairo_t* cr = c.cr();
    const Color wood = Color::rgb(70, 56, 60);
    cairo_move_to(cr, x - 26, ground);
    cairo_curve_to(cr, x - 20, ground - 200, x - 14, bough, x - 10, bough - 220);
    cairo_line_to(cr, x + 12, bough - 220);
    cairo_curve_to(cr, x + 16, bough, x + 22, ground - 200, x + 30, ground);
    cairo_close_path(cr);
    c.setColor(wood);
    cairo_fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (auto [from, to, thick] : {std::tuple{bough, bough - 6.0, 16.0}, {bough - 150, bough - 230, 9.0}}) {
        cairo_move_to(cr, x, from);
        cairo_curve_to(cr, x - reach * 0.4, from - 10, x - reach * 0.7, to + 8, x - reach, to);
        c.setColor(wood);
        cairo_set_line_width(cr, thick);
        cairo_stroke(cr);
    }
}

// A heavy fallen branch lying across the road, a twig and a few leaves still on it.
void fallenBranch(const Canvas& c, double x0, double y0, double x1, double y1) {
    cairo_t* cr = c.cr();
    const Color wood = Color::rgb(110, 78, 54);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, (x0 * 2 + x1) / 3, y0 - 14, (x0 + x1 * 2) / 3, y1 + 12, x1, y1);
    c.setColor(wood.shade(-0.4));
    cairo_set_line_width(cr, 44);
    cairo_stroke_preserve(cr);
    c.setColor(wood);
    cairo_set_line_width(cr, 36);
    cairo_stroke(cr);
    S::ellipse(c, x1, y1, 16, 19, Color::rgb(210, 170, 120));
    cairo_arc(cr, x1, y1, 9, 0, 2 * M_PI);
    c.setColor(wood.shade(-0.2));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    const double mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
    cairo_move_to(cr, mx - 40, my - 10);
    cairo_curve_to(cr, mx - 60, my - 60, mx - 90, my - 70, mx - 120, my - 80);
    c.setColor(wood);
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    for (auto [lx, ly] : {std::pair{mx - 120, my - 80}, {mx - 95, my - 72}, {mx - 70, my - 58}})
        S::ellipse(c, lx, ly - 8, 14, 8, Color::rgb(90, 130, 80));
}

// The forest: by day, or dark= (the black forest, a fallen branch across its road and a bare
// tree by it for the crow); bigtree= puts the great tree at the end of the road.
void forest(const Canvas& c, const Recipe& r) {
    const double w = c.width(), h = c.height(), ground = h * 0.66;
    const bool dark = r.has("dark");
    const double shade = dark ? -0.55 : 0;
    S::sky(c, r.color("top", dark ? "#2a2c52" : "#9fd8f0"), r.color("bottom", dark ? "#5e557e" : "#e6f6e0"), ground);
    S::hills(c, ground - 60, 80, Color::rgb(140, 200, 150).shade(shade), 3);
    Dice d{static_cast<unsigned>(r.number("seed", 4))};
    for (int i = 0; i < 9; ++i)
        S::pine(c, d.next() * w, ground - 20 + d.next() * 30, 180 + d.next() * 80,
                Color::rgb(70, 150, 100).shade(shade));
    cairo_rectangle(c.cr(), 0, ground, w, h - ground);
    c.fillVertical(Color::rgb(130, 200, 110).shade(shade), Color::rgb(90, 160, 90).shade(shade), ground, h);
    // A path winding into the trees.
    cairo_move_to(c.cr(), w * 0.47, ground);
    cairo_curve_to(c.cr(), w * 0.3, h * 0.8, w * 0.7, h * 0.85, w * 0.35, h);
    cairo_line_to(c.cr(), w * 0.75, h);
    cairo_curve_to(c.cr(), w * 0.95, h * 0.85, w * 0.5, h * 0.8, w * 0.53, ground);
    c.setColor(Color::rgb(225, 200, 150).shade(dark ? -0.4 : 0));
    cairo_fill(c.cr());
    if (r.has("bigtree")) bigTree(c, w * 0.505, ground + 40, h * 0.54);
    if (dark) {
        bareTree(c, w * 0.91, ground + 20, h * 0.59, w * 0.3);
        fallenBranch(c, w * 0.22, h * 0.725, w * 0.76, h * 0.7);
    }
    for (int i = 0; i < 4; ++i)
        S::pine(c, i < 2 ? w * (0.05 + i * 0.13) : w * (0.8 + (i - 2) * 0.14), h * 0.78 + i * 20, 300,
                Color::rgb(50, 130, 85).shade(shade));
    for (int i = 0; i < 30; ++i) {
        const char* flower = i % 2 ? "heart" : "sparkle";
        const double x = d.next() * w, y = ground + 30 + d.next() * (h - ground - 40), size = 14 + d.next() * 10;
        if (dark)
            S::glow(c, x, y - 120 * d.next(), size * 0.4, Color::rgb(210, 255, 170, 0.8));  // glow-worms
        else
            SymbolPainter::draw(c, flower, x, y, size, i % 3 ? Color::rgb(255, 170, 200) : Color::rgb(255, 240, 140));
    }
}

// The recipe is unnamed because nothing here depends on it; the parameter keeps the signature the
// same as that of the other painters in the table.
void lake(const Canvas& c, const Recipe&) {
    const double w = c.width(), h = c.height(), shore = h * 0.5;
    S::sky(c, Color::rgb(255, 200, 180), Color::rgb(255, 236, 210), shore);
    S::disc(c, w * 0.7, shore - 120, 60, Color::rgb(255, 245, 200));
    S::hills(c, shore, 70, Color::rgb(150, 190, 170), 8);
    // The water starts at the shore line and is painted after the hills, so it cuts them off
    // there.
    cairo_rectangle(c.cr(), 0, shore, w, h - shore);
    c.fillVertical(Color::rgb(130, 190, 230), Color::rgb(70, 130, 200), shore, h);
    c.setColor(Color::rgb(255, 255, 255, 0.5));
    cairo_set_line_width(c.cr(), 4);
    Dice d{12};
    // The ripples are gathered into one path and stroked together after the loop. With
    // half-transparent white, separate strokes would show brighter spots where ripples cross.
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
    // The remainder of x by 50 varies the height of the reeds without a Dice: x = 10, 44, 78 and
    // 112 raise the tips by 10, 44, 28 and 12.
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
        // Each arch stands 90 further in on both sides than the one before and is a little
        // lighter. Strokes 50 wide on feet 90 apart leave a gap of about 40 between the arches at
        // the bottom.
        const double inset = i * 90;
        cairo_move_to(c.cr(), inset, h);
        cairo_curve_to(c.cr(), inset - 40, h * 0.3, w - inset + 40, h * 0.3, w - inset, h);
        c.setColor(Color::rgb(60 + i * 15, 55 + i * 12, 95 + i * 12, 0.8));
        cairo_set_line_width(c.cr(), 50);
        cairo_stroke(c.cr());
    }
    Dice d{21};
    for (int i = 0; i < 9; ++i) {
        // The foot of a crystal is its base, and the tip lies above it at base - tall because y
        // grows downwards.
        const double x = d.next() * w, base = h * (0.82 + d.next() * 0.15), tall = 60 + d.next() * 90;
        cairo_move_to(c.cr(), x - 22, base);
        cairo_line_to(c.cr(), x, base - tall);
        cairo_line_to(c.cr(), x + 22, base);
        cairo_close_path(c.cr());
        c.setColor(i % 2 ? Color::rgb(150, 200, 255, 0.9) : Color::rgb(200, 160, 255, 0.9));
        cairo_fill(c.cr());
        // Drawn after the crystal's fill, so the light lies over it, centred at half its height
        // and growing with it.
        S::glow(c, x, base - tall / 2, tall, Color::rgb(160, 200, 255, 0.25));
    }
    // The small lights go on drawing from the crystals' Dice, so changing that loop moves them
    // too. The factor 0.7 holds them to the upper part of the cave.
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
    c.roundedRect(x - width * 0.15, base - height * 0.7, width * 0.3, width * 0.45, width * 0.15);
    c.setColor(Color::rgb(255, 230, 140));
    cairo_fill(c.cr());
}

// The clock on the middle tower, its hands at half past eleven.
void towerClock(const Canvas& c, double x, double y, double r) {
    cairo_t* cr = c.cr();
    S::disc(c, x, y, r + 5, Color::rgb(200, 150, 60));
    S::disc(c, x, y, r, Color::rgb(255, 250, 230));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    c.setColor(Color::rgb(70, 50, 60));
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        cairo_move_to(cr, x + r * 0.8 * std::sin(a), y - r * 0.8 * std::cos(a));
        cairo_line_to(cr, x + r * 0.92 * std::sin(a), y - r * 0.92 * std::cos(a));
    }
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    const double hour = (11.5 / 12) * 2 * M_PI, minute = M_PI;
    for (auto [a, len, thick] : {std::tuple{hour, 0.5, 5.0}, {minute, 0.78, 3.0}}) {
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + r * len * std::sin(a), y - r * len * std::cos(a));
        cairo_set_line_width(cr, thick);
        cairo_stroke(cr);
    }
}

// The castle across its moat: towers kept inside the screen, the clock tower, the open gate, and
// the bridge over the water with its railings and lamps.
void castle(const Canvas& c, const Recipe&) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height(), base = h * 0.56;
    S::sky(c, Color::rgb(30, 30, 80), Color::rgb(110, 80, 150), base);
    S::stars(c, 34, 50, base * 0.7);
    S::disc(c, w * 0.74, h * 0.22, 40, Color::rgb(255, 250, 220));
    const Color wall = Color::rgb(235, 225, 245);
    const double left = w * 0.27, right = w * 0.73, wallTop = base - 210;
    S::rect(c, left, wallTop, right - left, 210, wall);
    for (double x = left; x < right; x += 40) S::rect(c, x, wallTop - 26, 24, 28, wall);
    castleTower(c, w * 0.5, wallTop, 120, 90, wall);
    towerClock(c, w * 0.5, wallTop - 50, 30);
    castleTower(c, left, base, 92, 290, wall);
    castleTower(c, right, base, 92, 290, wall);
    // The gate, its doors standing open on the lit hall.
    const double gx = w * 0.5, gw = w * 0.1, gateTop = base - 190;
    cairo_move_to(cr, gx - gw, base);
    cairo_line_to(cr, gx - gw, gateTop + gw);
    cairo_arc(cr, gx, gateTop + gw, gw, M_PI, 2 * M_PI);
    cairo_line_to(cr, gx + gw, base);
    cairo_close_path(cr);
    c.setColor(Color::rgb(150, 130, 160));
    cairo_set_line_width(cr, 18);
    cairo_stroke_preserve(cr);
    c.fillVertical(Color::rgb(255, 236, 160), Color::rgb(255, 200, 110), gateTop, base);
    for (int side : {-1, 1}) {
        S::rect(c, side < 0 ? gx - gw - 34 : gx + gw + 4, gateTop + gw, 30, base - gateTop - gw,
                Color::rgb(150, 95, 70));
        cairo_move_to(cr, gx + side * gw * 0.4, gateTop + 6);  // the raised portcullis' teeth
        cairo_line_to(cr, gx + side * gw * 0.4, gateTop + 34);
    }
    c.setColor(Color::rgb(110, 90, 110));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // The moat.
    cairo_rectangle(cr, 0, base, w, h - base);
    c.fillVertical(Color::rgb(60, 70, 140), Color::rgb(40, 40, 100), base, h);
    Dice d{38};
    c.setColor(Color::rgb(190, 200, 255, 0.4));
    cairo_set_line_width(cr, 3);
    for (int i = 0; i < 22; ++i) {
        const double x = d.next() * w, y = base + 20 + d.next() * (h - base - 20), len = 20 + d.next() * 50;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + len, y);
    }
    cairo_stroke(cr);
    // The bridge: its stone sides, its deck, railings on posts and lamps along them.
    const double nearHalf = w * 0.3, farHalf = gw + 8;
    auto edge = [&](int side, double y) {
        return gx + side * (farHalf + (nearHalf - farHalf) * (y - base) / (h - base));
    };
    cairo_move_to(cr, edge(-1, base) - 10, base);
    cairo_line_to(cr, edge(1, base) + 10, base);
    cairo_line_to(cr, edge(1, h) + 40, h);
    cairo_line_to(cr, edge(-1, h) - 40, h);
    cairo_close_path(cr);
    c.setColor(Color::rgb(130, 110, 120));
    cairo_fill(cr);
    cairo_move_to(cr, edge(-1, base), base);
    cairo_line_to(cr, edge(1, base), base);
    cairo_line_to(cr, edge(1, h), h);
    cairo_line_to(cr, edge(-1, h), h);
    cairo_close_path(cr);
    c.fillVertical(Color::rgb(200, 175, 150), Color::rgb(225, 200, 170), base, h);
    c.setColor(Color::rgb(170, 145, 125));
    cairo_set_line_width(cr, 2);
    for (double y = base + 24; y < h; y += 24 + (y - base) * 0.12) {  // the deck's planks
        cairo_move_to(cr, edge(-1, y), y);
        cairo_line_to(cr, edge(1, y), y);
    }
    cairo_stroke(cr);
    for (int side : {-1, 1}) {
        const double rail = 30;
        cairo_move_to(cr, edge(side, base), base - rail * 0.5);
        cairo_line_to(cr, edge(side, h), h - rail * 2.2);
        c.setColor(Color::rgb(250, 240, 250));
        cairo_set_line_width(cr, 8);
        cairo_stroke(cr);
        for (double y = base + 30; y < h; y += 40 + (y - base) * 0.25) {
            const double tall = rail * (0.5 + 1.7 * (y - base) / (h - base));
            S::rect(c, edge(side, y) - 4, y - tall, 8, tall, Color::rgb(240, 228, 240));
        }
        for (double y : {base + 120, base + 330}) {
            const double x = edge(side, y), tall = 60 + (y - base) * 0.25;
            S::rect(c, x - 4, y - tall, 8, tall, Color::rgb(90, 80, 110));
            S::glow(c, x, y - tall, 30, Color::rgb(255, 220, 130, 0.85));
            S::disc(c, x, y - tall, 8, Color::rgb(255, 240, 190));
        }
    }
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
    for (int i = 0; i < 7; ++i)
        S::disc(c, w * 0.35 + i * w * 0.05, h * 0.1 + (i % 2) * 16, 9, Color::rgb(255, 250, 210));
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
        SymbolPainter::draw(c, "sparkle", d.next() * w, d.next() * floor, 10 + d.next() * 14,
                            Color::rgb(255, 255, 230, 0.8));
}

// The outline grows with the letters at 8% of the size, so 64 gives 5.12 and 28 gives 2.24. Fields
// not set here keep the defaults of TextStyle.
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
    // The middle text is optional. Its wrap width of 520 keeps it inside the visible 640 with 60
    // to spare on each side.
    if (r.has("text")) {
        TextStyle t = heading(34, ink, outline);
        t.wrapWidth = 520;
        c.text(r.text("text"), w / 2, r.number("texty", h * 0.72), t);
    }
    // The hint is smaller, not bold and partly transparent, so that it stays behind the title. It
    // sits 90 above the bottom, and unlike the other two texts its height can't be set in the
    // recipe.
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
    // The plate reaches 140 above and below the text's centre line and is only tinted, so the
    // stars still show through.
    c.setColor(Color::rgb(0, 0, 0, 0.35));
    cairo_fill(c.cr());
    // A fallen star, its light going out.
    S::glow(c, w / 2, h * 0.6, 170, Color::rgb(150, 140, 200, 0.35));
    cairo_save(c.cr());
    // The origin moves to the star's centre before the turn, so the star, drawn at 0, 0, tilts in
    // place. The save and restore around this keep the texts that follow upright.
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
    return {{"forest", forest},
            {"lake", lake},
            {"cave", cave},
            {"castle", castle},
            {"ballroom", ballroom},
            {"adventure-death", adventureDeath},
            {"adventure-end", adventureEnd}};
}

}  // namespace artgen
