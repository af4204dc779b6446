#include "FigurePainter.h"

#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>
#include <tuple>

#include "SceneShapes.h"
#include "SymbolPainter.h"

namespace artgen {

namespace {

// Coordinates run from -0.5 to 0.5 across the picture's shorter side, y down.
using Figure = std::function<void(const Canvas&)>;

// Fills the current path and rims it with a darker shade of the same colour. The fill keeps the
// path so that the stroke can follow it, and the stroke then clears it for the next shape. The
// width is in box units: 0.02 is 4 pixels where the shorter side is 200.
void inked(const Canvas& c, const Color& fill, double width = 0.02) {
    c.setColor(fill);
    cairo_fill_preserve(c.cr());
    c.setColor(fill.shade(-0.45));
    cairo_set_line_width(c.cr(), width);
    cairo_set_line_join(c.cr(), CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(c.cr());
}

// Adds an ellipse to the path by scaling a unit circle. The matrix is restored before the caller
// strokes, or the pen would be squashed along with the circle and the rim would vary in thickness;
// the path itself survives the restore.
void oval(const Canvas& c, double x, double y, double rx, double ry, double turn = 0) {
    cairo_save(c.cr());
    cairo_translate(c.cr(), x, y);
    cairo_rotate(c.cr(), turn);
    cairo_scale(c.cr(), rx, ry);
    cairo_arc(c.cr(), 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(c.cr());
}

// The glint sits up and to the left. Its far edge is about 0.77 r from the eye's centre (0.42 r of
// offset plus its own 0.35 r), so it stays inside the dark disc.
void eye(const Canvas& c, double x, double y, double r) {
    cairo_arc(c.cr(), x, y, r, 0, 2 * M_PI);
    c.setColor(Color::rgb(40, 30, 40));
    cairo_fill(c.cr());
    cairo_arc(c.cr(), x - r * 0.3, y - r * 0.3, r * 0.35, 0, 2 * M_PI);
    c.setColor(Color::rgb(255, 255, 255));
    cairo_fill(c.cr());
}

void letter(const Canvas& c) {
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, -0.42, -0.28, 0.84, 0.56);
    inked(c, Color::rgb(255, 248, 235));
    cairo_move_to(cr, -0.42, -0.28);
    cairo_line_to(cr, 0, 0.06);
    cairo_line_to(cr, 0.42, -0.28);
    c.setColor(Color::rgb(210, 170, 150));
    cairo_set_line_width(cr, 0.02);
    cairo_stroke(cr);
    SymbolPainter::draw(c, "heart", 0, 0.04, 0.2, Color::rgb(230, 60, 110));
    SymbolPainter::draw(c, "sparkle", 0.34, -0.36, 0.16, Color::rgb(255, 220, 90));
}

void squirrel(const Canvas& c) {
    cairo_t* cr = c.cr();
    const Color fur = Color::rgb(200, 120, 60);
    // The tail curls up behind the body.
    cairo_move_to(cr, 0.05, 0.35);
    cairo_curve_to(cr, 0.5, 0.3, 0.55, -0.35, 0.2, -0.42);
    cairo_curve_to(cr, 0.0, -0.45, 0.05, -0.2, 0.2, -0.2);
    cairo_curve_to(cr, 0.3, 0.0, 0.25, 0.2, 0.05, 0.2);
    cairo_close_path(cr);
    inked(c, fur.shade(0.15));
    oval(c, -0.05, 0.2, 0.2, 0.24);
    inked(c, fur);
    oval(c, -0.06, 0.26, 0.1, 0.14);
    c.setColor(Color::rgb(255, 230, 200));
    cairo_fill(cr);
    oval(c, -0.1, -0.12, 0.17, 0.15);
    inked(c, fur);
    for (double x : {-0.2, 0.0}) {
        cairo_move_to(cr, x - 0.04, -0.22);
        cairo_line_to(cr, x, -0.34);
        cairo_line_to(cr, x + 0.05, -0.22);
        cairo_close_path(cr);
        inked(c, fur);
    }
    eye(c, -0.15, -0.13, 0.03);
    eye(c, -0.03, -0.13, 0.03);
    SceneShapes::disc(c, -0.09, -0.06, 0.022, Color::rgb(90, 50, 40));
}

void swan(const Canvas& c) {
    cairo_t* cr = c.cr();
    const Color white = Color::rgb(255, 255, 255);
    oval(c, 0, 0.38, 0.45, 0.06);
    c.setColor(Color::rgb(140, 200, 240, 0.8));
    cairo_fill(cr);
    cairo_move_to(cr, -0.35, 0.2);
    cairo_curve_to(cr, -0.3, 0.42, 0.3, 0.42, 0.4, 0.05);
    cairo_curve_to(cr, 0.2, 0.15, 0.0, 0.0, -0.1, 0.12);
    cairo_close_path(cr);
    inked(c, white);
    // The neck's S and the head.
    cairo_move_to(cr, -0.22, 0.16);
    cairo_curve_to(cr, -0.35, -0.05, -0.05, -0.1, -0.15, -0.32);
    c.setColor(white.shade(-0.45));
    cairo_set_line_width(cr, 0.1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Two strokes of one path make an outlined tube: 0.1 wide in the dark shade, then 0.07 in
    // white, which leaves a rim of 0.015 on either side. The first stroke has to preserve the
    // path, or the second would have nothing to draw.
    cairo_stroke_preserve(cr);
    c.setColor(white);
    cairo_set_line_width(cr, 0.07);
    cairo_stroke(cr);
    oval(c, -0.15, -0.34, 0.07, 0.06);
    inked(c, white);
    cairo_move_to(cr, -0.21, -0.35);
    cairo_line_to(cr, -0.32, -0.3);
    cairo_line_to(cr, -0.21, -0.3);
    cairo_close_path(cr);
    inked(c, Color::rgb(255, 150, 60));
    eye(c, -0.16, -0.36, 0.015);
}

void moonstone(const Canvas& c) {
    cairo_t* cr = c.cr();
    SceneShapes::glow(c, 0, 0, 0.5, Color::rgb(200, 230, 255, 0.9));
    cairo_move_to(cr, 0, -0.3);
    cairo_line_to(cr, 0.22, -0.08);
    cairo_line_to(cr, 0.14, 0.26);
    cairo_line_to(cr, -0.14, 0.26);
    cairo_line_to(cr, -0.22, -0.08);
    cairo_close_path(cr);
    inked(c, Color::rgb(190, 220, 255), 0.015);
    cairo_move_to(cr, 0, -0.3);
    cairo_line_to(cr, -0.06, -0.05);
    cairo_line_to(cr, 0.06, -0.05);
    cairo_close_path(cr);
    c.setColor(Color::rgb(255, 255, 255, 0.8));
    cairo_fill(cr);
    SymbolPainter::draw(c, "sparkle", 0.26, -0.26, 0.14, Color::rgb(255, 255, 255));
}

// The starlight gown: a sweetheart bodice with puffed off-shoulder sleeves, a jewelled belt, a full
// skirt under an overskirt parted at the front and caught up in scallops, sewn with stars and
// shining from within.
void gownSkirt(cairo_t* cr, double waist, double hemX, double hemY, double wave) {
    cairo_move_to(cr, -0.08, waist);
    cairo_curve_to(cr, -0.14, waist + 0.16, -hemX + 0.02, hemY - 0.2, -hemX, hemY);
    const int scallops = 7;
    for (int i = 0; i < scallops; ++i) {
        const double x0 = -hemX + 2 * hemX * i / scallops, x1 = -hemX + 2 * hemX * (i + 1) / scallops;
        cairo_curve_to(cr, x0 + (x1 - x0) * 0.25, hemY + wave, x0 + (x1 - x0) * 0.75, hemY + wave, x1, hemY);
    }
    cairo_curve_to(cr, hemX - 0.02, hemY - 0.2, 0.14, waist + 0.16, 0.08, waist);
    cairo_close_path(cr);
}

void lit(cairo_t* cr, double top, double bottom, const Color& light, const Color& main) {
    cairo_pattern_t* g = cairo_pattern_create_linear(-0.3, top, 0.3, bottom);
    cairo_pattern_add_color_stop_rgb(g, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(g, 1, main.r, main.g, main.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
}

void gown(const Canvas& c) {
    cairo_t* cr = c.cr();
    const Color main = Color::rgb(140, 170, 250), light = Color::rgb(236, 244, 255), line = Color::rgb(80, 100, 185);
    const Color gold = Color::rgb(255, 214, 90);
    SceneShapes::glow(c, 0, 0.04, 0.56, Color::rgb(255, 244, 190, 0.75));
    SceneShapes::glow(c, 0, 0.14, 0.34, Color::rgb(210, 230, 255, 0.8));
    const double waist = -0.12, hem = 0.42;
    // The underskirt, then the overskirt over it, parted in a V and gathered up at the sides.
    gownSkirt(cr, waist, 0.45, hem + 0.03, 0.04);  // the tulle petticoat showing under the hem
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    cairo_fill_preserve(cr);
    c.setColor(line.withAlpha(0.5));
    cairo_set_line_width(cr, 0.008);
    cairo_stroke(cr);
    gownSkirt(cr, waist, 0.43, hem, 0.05);
    lit(cr, waist, hem, light, main);
    c.setColor(line);
    cairo_set_line_width(cr, 0.012);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 0.008);
    for (int k = -3; k <= 3; ++k) {  // the folds falling from the waist
        cairo_move_to(cr, k * 0.018, waist + 0.04);
        cairo_curve_to(cr, k * 0.05, waist + 0.2, k * 0.1, hem - 0.12, k * 0.125, hem + 0.03);
        c.setColor(k % 2 ? main.shade(-0.25).withAlpha(0.7) : Color::rgb(255, 255, 255, 0.6));
        cairo_stroke(cr);
    }
    for (int side : {-1, 1}) {
        cairo_move_to(cr, side * 0.06, waist);
        cairo_curve_to(cr, side * 0.16, waist + 0.1, side * 0.36, hem - 0.22, side * 0.42, hem - 0.06);
        cairo_curve_to(cr, side * 0.36, hem - 0.02, side * 0.32, hem - 0.1, side * 0.26, hem - 0.06);
        cairo_curve_to(cr, side * 0.22, hem - 0.02, side * 0.18, hem - 0.12, side * 0.12, hem - 0.1);
        cairo_curve_to(cr, side * 0.08, hem - 0.3, side * 0.04, waist + 0.1, side * 0.02, waist);
        cairo_close_path(cr);
        lit(cr, waist, hem, Color::rgb(255, 255, 255), Color::rgb(200, 218, 255));
        c.setColor(line.withAlpha(0.8));
        cairo_set_line_width(cr, 0.009);
        cairo_stroke(cr);
        SceneShapes::disc(c, side * 0.26, hem - 0.065, 0.018, gold);  // the jewel catching up each scallop
        SceneShapes::disc(c, side * 0.12, hem - 0.1, 0.014, gold);
    }
    // Puffed sleeves off the shoulders, the bodice, its sweetheart edge.
    for (int side : {-1, 1}) {
        oval(c, side * 0.14, -0.28, 0.055, 0.036, side * 0.7);
        cairo_set_source_rgba(cr, light.r, light.g, light.b, 1);
        cairo_fill_preserve(cr);
        c.setColor(line);
        cairo_set_line_width(cr, 0.01);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, -0.12, -0.3);
    cairo_curve_to(cr, -0.09, -0.33, -0.03, -0.33, 0, -0.28);
    cairo_curve_to(cr, 0.03, -0.33, 0.09, -0.33, 0.12, -0.3);
    cairo_curve_to(cr, 0.11, -0.22, 0.085, -0.16, 0.08, waist);
    cairo_line_to(cr, -0.08, waist);
    cairo_curve_to(cr, -0.085, -0.16, -0.11, -0.22, -0.12, -0.3);
    cairo_close_path(cr);
    lit(cr, -0.33, waist, Color::rgb(255, 255, 255), main);
    c.setColor(line);
    cairo_set_line_width(cr, 0.011);
    cairo_stroke(cr);
    for (double x : {-0.04, 0.04}) {  // the boning's seams
        cairo_move_to(cr, x * 1.2, -0.27);
        cairo_line_to(cr, x, waist);
        c.setColor(main.shade(-0.2).withAlpha(0.6));
        cairo_set_line_width(cr, 0.006);
        cairo_stroke(cr);
    }
    cairo_rectangle(cr, -0.085, waist - 0.012, 0.17, 0.026);  // the belt, a star at its middle
    inked(c, gold, 0.008);
    SymbolPainter::draw(c, "star", 0, waist, 0.045, Color::rgb(255, 246, 200));
    // Stars sewn over the skirt, and glints rising off it.
    const double stars[][3] = {{-0.2, 0.05, 0.035}, {0.22, 0.1, 0.03},   {-0.05, 0.16, 0.028}, {0.08, 0.28, 0.032},
                               {-0.28, 0.26, 0.03}, {0.33, 0.3, 0.026},  {-0.14, 0.34, 0.026}, {0.15, 0.0, 0.024},
                               {0.0, -0.22, 0.022}, {-0.35, 0.36, 0.022}};
    for (const auto& st : stars)
        SymbolPainter::draw(c, "star", st[0], st[1], st[2], st[2] > 0.028 ? gold : Color::rgb(255, 255, 255));
    const double glints[][3] = {
        {-0.38, -0.18, 0.07}, {0.36, -0.24, 0.08}, {0.42, 0.06, 0.05}, {-0.44, 0.1, 0.05}, {0.22, -0.38, 0.05}};
    for (const auto& g : glints) SymbolPainter::draw(c, "sparkle", g[0], g[1], g[2], Color::rgb(255, 255, 255));
}

// Moonlight pouring down from a full moon in a soft cone, glints drifting in it.
void moonbeam(const Canvas& c) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, -0.08, -0.3);
    cairo_line_to(cr, 0.08, -0.3);
    cairo_line_to(cr, 0.3, 0.5);
    cairo_line_to(cr, -0.3, 0.5);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, -0.3, 0, 0.5);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.92, 0.96, 1, 0.75);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.8, 0.88, 1, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    SceneShapes::glow(c, 0, -0.3, 0.3, Color::rgb(230, 240, 255, 0.9));
    SceneShapes::disc(c, 0, -0.3, 0.13, Color::rgb(250, 250, 235));
    for (const auto& [x, y, r] :
         {std::tuple{-0.04, -0.34, 0.03}, {0.05, -0.27, 0.022}, {-0.02, -0.24, 0.015}})  // its seas
        SceneShapes::disc(c, x, y, r, Color::rgb(225, 225, 210));
    const double glints[][3] = {
        {-0.1, -0.02, 0.05}, {0.12, 0.1, 0.04}, {-0.05, 0.24, 0.035}, {0.18, 0.32, 0.03}, {0.02, 0.05, 0.03}};
    for (const auto& p : glints) SymbolPainter::draw(c, "sparkle", p[0], p[1], p[2], Color::rgb(255, 255, 255));
}

// A cluster of glints in a soft glow: something shining that the text names.
void glints(const Canvas& c) {
    SceneShapes::glow(c, 0, 0, 0.45, Color::rgb(255, 240, 170, 0.7));
    const double at[][3] = {{0, 0, 0.2},        {-0.24, -0.2, 0.09}, {0.25, -0.16, 0.11},
                            {-0.2, 0.22, 0.08}, {0.2, 0.24, 0.07},   {0.02, -0.34, 0.06}};
    for (const auto& p : at)
        SymbolPainter::draw(c, "sparkle", p[0], p[1], p[2],
                            p[2] > 0.1 ? Color::rgb(255, 240, 160) : Color::rgb(255, 255, 255));
}

void dragon(const Canvas& c) {
    cairo_t* cr = c.cr();
    const Color scale = Color::rgb(150, 120, 230);
    // A wing, the curled body and tail, then the head.
    cairo_move_to(cr, 0.05, -0.05);
    cairo_curve_to(cr, 0.2, -0.45, 0.45, -0.35, 0.42, -0.1);
    cairo_curve_to(cr, 0.3, -0.12, 0.25, 0.0, 0.15, 0.05);
    cairo_close_path(cr);
    inked(c, scale.shade(0.3));
    // The tail is a bare thick stroke. Its start at (0.3, 0.3) lies inside the body's oval, so the
    // body drawn next hides the joint.
    cairo_move_to(cr, 0.3, 0.3);
    cairo_curve_to(cr, 0.5, 0.4, 0.45, 0.1, 0.35, 0.15);
    c.setColor(scale.shade(-0.45));
    cairo_set_line_width(cr, 0.07);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    oval(c, 0.05, 0.22, 0.3, 0.2);
    inked(c, scale);
    oval(c, 0.05, 0.27, 0.18, 0.11);
    c.setColor(Color::rgb(255, 230, 180));
    cairo_fill(cr);
    oval(c, -0.2, -0.08, 0.2, 0.17);
    inked(c, scale);
    for (double x : {-0.3, -0.14}) {
        cairo_move_to(cr, x - 0.03, -0.2);
        cairo_line_to(cr, x, -0.32);
        cairo_line_to(cr, x + 0.04, -0.2);
        cairo_close_path(cr);
        inked(c, Color::rgb(255, 220, 120));
    }
    // Asleep: eyes closed in two arcs.
    c.setColor(Color::rgb(60, 40, 80));
    cairo_set_line_width(cr, 0.02);
    // With y down, angles between 0 and pi lie below the centre, so each arc sags like a lowered
    // lid. Stroking inside the loop keeps cairo from joining the two arcs with a line.
    for (double x : {-0.28, -0.14}) {
        cairo_arc(cr, x, -0.09, 0.035, 0.2, M_PI - 0.2);
        cairo_stroke(cr);
    }
}

// A wheel seen side on: a gilt rim, spokes and a hub.
void wheel(const Canvas& c, double x, double y, double r) {
    cairo_t* cr = c.cr();
    const Color gold = Color::rgb(235, 185, 70);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    c.setColor(gold.shade(-0.45));
    cairo_set_line_width(cr, r * 0.34);
    cairo_stroke_preserve(cr);
    c.setColor(gold);
    cairo_set_line_width(cr, r * 0.2);
    cairo_stroke(cr);
    c.setColor(gold.shade(-0.2));
    cairo_set_line_width(cr, r * 0.1);
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + r * 0.9 * std::cos(a), y + r * 0.9 * std::sin(a));
    }
    cairo_stroke(cr);
    cairo_arc(cr, x, y, r * 0.24, 0, 2 * M_PI);
    inked(c, gold, r * 0.06);
}

void carriage(const Canvas& c) {
    cairo_t* cr = c.cr();
    const Color pumpkin = Color::rgb(255, 160, 60);
    // The undercarriage: a gilt bar joining the axles, a curled step under the door.
    c.setColor(Color::rgb(200, 150, 60));
    cairo_set_line_width(cr, 0.03);
    cairo_move_to(cr, -0.3, 0.3);
    cairo_curve_to(cr, -0.1, 0.38, 0.1, 0.38, 0.3, 0.3);
    cairo_stroke(cr);
    wheel(c, 0.3, 0.3, 0.13);
    for (int i = -2; i <= 2; ++i) {
        oval(c, i * 0.11, 0.02, 0.2 - std::abs(i) * 0.02, 0.3 - std::abs(i) * 0.03);
        inked(c, pumpkin.shade(std::abs(i) * -0.05));
    }
    // The door with its window and gilt frame.
    c.roundedRect(-0.1, -0.12, 0.2, 0.3, 0.08);
    inked(c, Color::rgb(255, 205, 110));
    c.roundedRect(-0.07, -0.09, 0.14, 0.12, 0.05);
    inked(c, Color::rgb(255, 244, 200));
    cairo_arc(cr, 0.06, 0.08, 0.018, 0, 2 * M_PI);
    c.setColor(Color::rgb(170, 110, 40));
    cairo_fill(cr);
    wheel(c, -0.3, 0.3, 0.15);
    cairo_move_to(cr, 0, -0.28);
    cairo_curve_to(cr, 0.03, -0.38, 0.1, -0.4, 0.14, -0.42);
    c.setColor(Color::rgb(90, 150, 70));
    cairo_set_line_width(cr, 0.05);
    cairo_stroke(cr);
    SymbolPainter::draw(c, "sparkle", -0.36, -0.3, 0.14, Color::rgb(255, 240, 150));
}

void crow(const Canvas& c) {
    cairo_t* cr = c.cr();
    const Color black = Color::rgb(50, 45, 70);
    cairo_move_to(cr, -0.1, 0.0);
    cairo_curve_to(cr, 0.1, -0.4, 0.45, -0.3, 0.45, -0.1);
    cairo_curve_to(cr, 0.3, -0.05, 0.2, 0.1, 0.05, 0.12);
    cairo_close_path(cr);
    inked(c, black.shade(0.2));
    oval(c, 0.0, 0.1, 0.26, 0.17, -0.3);
    inked(c, black);
    cairo_arc(cr, -0.22, -0.05, 0.12, 0, 2 * M_PI);
    inked(c, black);
    cairo_move_to(cr, -0.32, -0.07);
    cairo_line_to(cr, -0.46, -0.02);
    cairo_line_to(cr, -0.31, 0.0);
    cairo_close_path(cr);
    inked(c, Color::rgb(240, 200, 90));
    cairo_arc(cr, -0.24, -0.08, 0.03, 0, 2 * M_PI);
    c.setColor(Color::rgb(255, 60, 80));
    cairo_fill(cr);
}

// The squirrel looking out of a hollow in the big tree's trunk, its paws on the hollow's lip.
void squirrelInHollow(const Canvas& c) {
    cairo_t* cr = c.cr();
    const Color fur = Color::rgb(200, 120, 60), bark = Color::rgb(120, 80, 50);
    oval(c, 0, 0.06, 0.3, 0.36);
    inked(c, bark.shade(0.15), 0.03);
    oval(c, 0, 0.08, 0.22, 0.29);
    c.setColor(Color::rgb(48, 28, 20));
    cairo_fill(cr);
    cairo_save(cr);
    oval(c, 0, 0.08, 0.22, 0.29);
    cairo_clip(cr);
    cairo_move_to(cr, 0.06, 0.4);  // the tail rising behind her, out of the dark
    cairo_curve_to(cr, 0.34, 0.3, 0.3, -0.12, 0.12, -0.16);
    cairo_curve_to(cr, 0.2, 0.0, 0.18, 0.2, 0.02, 0.3);
    cairo_close_path(cr);
    inked(c, fur.shade(0.1));
    oval(c, 0, 0.28, 0.14, 0.16);
    inked(c, fur);
    cairo_restore(cr);
    oval(c, 0, 0.02, 0.15, 0.13);
    inked(c, fur);
    for (int side : {-1, 1}) {
        cairo_move_to(cr, side * 0.13 - 0.03, -0.06);
        cairo_line_to(cr, side * 0.12, -0.2);
        cairo_line_to(cr, side * 0.13 + 0.04 * side, -0.05);
        cairo_close_path(cr);
        inked(c, fur);
        oval(c, side * 0.08, 0.3, 0.05, 0.035);  // paws on the lip
        inked(c, fur.shade(0.1));
    }
    oval(c, 0, 0.07, 0.08, 0.05);
    c.setColor(Color::rgb(255, 230, 200));
    cairo_fill(cr);
    eye(c, -0.055, 0.0, 0.028);
    eye(c, 0.055, 0.0, 0.028);
    SceneShapes::disc(c, 0, 0.05, 0.02, Color::rgb(90, 50, 40));
}

// The golden carp leaping in an arc out of the lake, drops flying off it; `extra` draws what it has
// with it (the moonstone in its mouth, or the hair clip it was given).
void koi(const Canvas& c, const std::function<void()>& extra) {
    cairo_t* cr = c.cr();
    const Color gold = Color::rgb(255, 170, 50);
    oval(c, 0, 0.38, 0.42, 0.07);
    c.setColor(Color::rgb(200, 230, 255, 0.75));
    cairo_fill(cr);
    for (int side : {-1, 1}) {  // the splash
        cairo_move_to(cr, side * 0.3, 0.36);
        cairo_curve_to(cr, side * 0.36, 0.26, side * 0.42, 0.24, side * 0.46, 0.28);
        c.setColor(Color::rgb(255, 255, 255, 0.9));
        cairo_set_line_width(cr, 0.025);
        cairo_stroke(cr);
    }
    // The tail, spread in two lobes.
    cairo_move_to(cr, 0.26, 0.18);
    cairo_curve_to(cr, 0.36, 0.22, 0.46, 0.2, 0.46, 0.36);
    cairo_curve_to(cr, 0.38, 0.3, 0.34, 0.34, 0.3, 0.4);
    cairo_curve_to(cr, 0.28, 0.32, 0.24, 0.28, 0.22, 0.24);
    cairo_close_path(cr);
    inked(c, gold.shade(0.1));
    // The body, bent like a bow.
    cairo_move_to(cr, -0.34, -0.08);
    cairo_curve_to(cr, -0.28, -0.3, 0.1, -0.3, 0.28, 0.2);
    cairo_curve_to(cr, 0.1, 0.0, -0.2, 0.08, -0.34, -0.08);
    cairo_close_path(cr);
    inked(c, gold);
    for (auto [x, y, rx, ry] : {std::tuple{-0.06, -0.14, 0.07, 0.04}, {0.12, -0.06, 0.06, 0.035}}) {  // white patches
        oval(c, x, y, rx, ry, 0.5);
        c.setColor(Color::rgb(255, 250, 240));
        cairo_fill(cr);
    }
    for (int i = 0; i < 5; ++i) {  // scales
        cairo_arc(cr, -0.16 + i * 0.08, -0.12 + i * 0.05, 0.035, 0.3, M_PI - 0.3);
        c.setColor(gold.shade(-0.25));
        cairo_set_line_width(cr, 0.01);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, -0.02, -0.22);  // the fin on its back
    cairo_curve_to(cr, 0.02, -0.34, 0.16, -0.3, 0.18, -0.12);
    inked(c, gold.shade(0.2), 0.015);
    cairo_move_to(cr, -0.34, -0.04);  // whiskers
    cairo_curve_to(cr, -0.4, 0.0, -0.42, 0.06, -0.4, 0.1);
    c.setColor(gold.shade(-0.4));
    cairo_set_line_width(cr, 0.01);
    cairo_stroke(cr);
    eye(c, -0.25, -0.12, 0.025);
    for (auto [x, y] : {std::pair{-0.4, -0.2}, {0.38, 0.0}, {-0.44, 0.2}})
        SceneShapes::disc(c, x, y, 0.02, Color::rgb(200, 235, 255));
    extra();
}

void koiWithStone(const Canvas& c) {
    koi(c, [&c] {
        SceneShapes::glow(c, -0.38, -0.1, 0.14, Color::rgb(200, 230, 255, 0.9));
        cairo_t* cr = c.cr();
        cairo_move_to(cr, -0.4, -0.17);
        cairo_line_to(cr, -0.33, -0.1);
        cairo_line_to(cr, -0.38, -0.03);
        cairo_line_to(cr, -0.46, -0.08);
        cairo_close_path(cr);
        inked(c, Color::rgb(190, 220, 255), 0.01);
    });
}

void koiWithClip(const Canvas& c) {
    koi(c, [&c] {
        for (int side : {-1, 1}) {  // the butterfly clip behind its eye
            oval(c, -0.16 + side * 0.05, -0.24, 0.05, 0.035, side * 0.6);
            inked(c, Color::rgb(255, 130, 180), 0.01);
        }
        SceneShapes::disc(c, -0.16, -0.24, 0.018, Color::rgb(255, 230, 120));
        SymbolPainter::draw(c, "heart", -0.1, -0.42, 0.1, Color::rgb(255, 120, 160));
        SymbolPainter::draw(c, "heart", 0.04, -0.38, 0.07, Color::rgb(255, 150, 180));
    });
}

}  // namespace

void FigurePainter::registerKinds(PainterRegistry& registry) { registry.add("figure", figure); }

std::vector<Picture> FigurePainter::figure(const Recipe& r) {
    static const std::map<std::string, Figure> figures = {{"letter", letter},
                                                          {"squirrel", squirrel},
                                                          {"swan", swan},
                                                          {"moonstone", moonstone},
                                                          {"gown", gown},
                                                          {"dragon", dragon},
                                                          {"carriage", carriage},
                                                          {"crow", crow},
                                                          {"squirrel-hollow", squirrelInHollow},
                                                          {"koi-stone", koiWithStone},
                                                          {"koi-clip", koiWithClip},
                                                          {"moonbeam", moonbeam},
                                                          {"glints", glints}};
    auto it = figures.find(r.text("figure"));
    if (it == figures.end()) throw std::runtime_error("unknown figure " + r.text("figure"));
    auto c = std::make_shared<Canvas>(r.width, r.height);
    const double side = std::min(r.width, r.height);
    cairo_save(c->cr());
    // "align=top" keeps the figure in the top of a tall picture, above what the game lays over its foot.
    cairo_translate(c->cr(), r.width / 2.0, r.text("align") == "top" ? side / 2 : r.height / 2.0);
    cairo_scale(c->cr(), side, side);
    it->second(*c);
    cairo_restore(c->cr());
    return {Picture{r.name, r.atlas, c}};
}

}  // namespace artgen
