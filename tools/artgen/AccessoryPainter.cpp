#include "AccessoryPainter.h"

#include <cmath>
#include <functional>
#include <stdexcept>

#include "Fabric.h"
#include "GarmentShapes.h"
#include "HeroinePainter.h"
#include "Sewing.h"

namespace artgen {

namespace {

constexpr double cx = BodyShape::kCentreX;
using S = Sewing;

void set(cairo_t* cr, const Color& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// Draws in the hand's own frame: x along the hand from the wrist towards the fingertips, y across
// it away from her body, in body units.
void inHand(cairo_t* cr, int side, const std::function<void()>& draw) {
    const Pt w = BodyShape::armPoint(side, 1), b = BodyShape::armPoint(side, 0.95);
    cairo_save(cr);
    cairo_translate(cr, w.x, w.y);
    cairo_rotate(cr, std::atan2(w.y - b.y, w.x - b.x));
    if (side > 0) cairo_scale(cr, 1, -1);
    draw();
    cairo_restore(cr);
}

void flower(cairo_t* cr, double x, double y, double r, const Color& petal, const Color& heart, int petals = 5) {
    for (int k = 0; k < petals; ++k) {
        const double a = k * 2 * M_PI / petals;
        S::fillShape(
            cr, Fabric{}.withMain(petal).plain(),
            GarmentShapes::ellipse(x + r * 0.7 * std::cos(a), y + r * 0.7 * std::sin(a), r * 0.55, r * 0.42, 8), 1);
    }
    S::dot(cr, heart, x, y, r * 0.38);
}

void stem(cairo_t* cr, double x0, double y0, double x1, double y1) {
    S::line(cr, Color::rgb(70, 140, 70), 2.4, {{x0, y0}, {x1, y1}});
}

// A glove over the hand: its outline and fill in the glove's fabric, the fingers marked.
void gloveHand(cairo_t* cr, int side, const Fabric& f) {
    const auto parts = BodyShape::hand(side, 1);
    f.fillUnion(cr, parts, 1.6);
    HeroinePainter::handDetail(cr, side, f.main, f.main.shade(-0.45), 1, false);
}

// Where the hand closes round what it carries, and the way the thing points from there: across the
// palm away from the thumb, tipped down by its weight (`tilt` radians), or lifted by a negative one.
struct Grip {
    Pt at;
    double angle;
};

Grip gripOf(int side, double tilt) {
    const double a = BodyShape::handAngle(side);
    const double ux = std::cos(a), uy = std::sin(a);
    const double vx = side > 0 ? uy : -uy, vy = side > 0 ? -ux : ux;  // towards the thumb
    const double ax = -vx * std::cos(tilt) + ux * std::sin(tilt), ay = -vy * std::cos(tilt) + uy * std::sin(tilt);
    return {BodyShape::handPoint(side, 18, 0.5), std::atan2(ay, ax)};
}

// The hand closed round what it holds, over the open hand of the figure. It starts at the wrist:
// nothing of it (not its outline) lies over the forearm, which runs on into it unbroken.
void closeHand(cairo_t* cr, int side) {
    cairo_save(cr);
    cairo_rectangle(cr, -2000, -2000, 4000, 4000);
    BodyShape::smooth(cr, BodyShape::arm(side, 0.7, 1, 3));
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    BodyShape::Pose closed = BodyShape::pose();
    closed.hands[side > 0 ? 1 : 0] = BodyShape::Hand::Hold;
    BodyShape::PoseScope scope(closed);
    HeroinePainter::drawHand(cr, side, HeroinePainter::skin(), HeroinePainter::skinLine(), 1.4);
    cairo_restore(cr);
}

// Draws in the grip's frame (x along the thing held, y up from it), then closes the hand over it.
void held(cairo_t* cr, int side, double tilt, const std::function<void()>& draw) {
    const Grip g = gripOf(side, tilt + BodyShape::pose().holdTilt[side > 0 ? 1 : 0]);
    cairo_save(cr);
    cairo_translate(cr, g.at.x, g.at.y);
    cairo_rotate(cr, g.angle);
    if (std::cos(g.angle) < 0) cairo_scale(cr, 1, -1);
    draw();
    cairo_restore(cr);
    closeHand(cr, side);
}

// The ear an earring hangs from, in front of the hair: the hair is tucked behind it.
void earOf(cairo_t* cr, int side) {
    const double x = cx + side * 42, y = 808;
    HeroinePainter::skinUnion(cr, {GarmentShapes::ellipse(x, y, 5.5, 12, 14)}, HeroinePainter::skin(),
                              HeroinePainter::skinLine(), 1.4);
    BodyShape::smoothOpen(cr, {{x + side * 1.5, y + 7}, {x + side * 3, y}, {x + side * 1, y - 7}});
    Fabric::outlineOnly(cr, HeroinePainter::skinLine().withAlpha(0.7), 1.1);
}

}  // namespace

std::vector<ItemLayer> AccessoryPainter::layers(const std::string& c, int number, const Recipe& r) {
    if (c == "neck") return neck(r);
    if (c == "hand") return hand(number, r);
    if (c == "bag") return bag(number, r);
    if (c == "ear") return ear(r);
    if (c == "head") return head(r);
    if (c == "body") return body(r);
    throw std::runtime_error("no ornament category " + c);
}

std::vector<ItemLayer> AccessoryPainter::neck(const Recipe& r) {
    const Color c = r.color("main", "#f2c94c"), gem = r.color("accent", "#ff5d96");
    const std::string cut = r.text("cut", "pendant");
    return {{"", 341, 658, [=](cairo_t* cr) {
                 auto chain = [&](double drop) {
                     S::curve(cr, c.shade(-0.2), 2.2,
                              {{cx - 14, 748},
                               {cx - 16, 730},
                               {cx - 8, drop + 8},
                               {cx, drop},
                               {cx + 8, drop + 8},
                               {cx + 16, 730},
                               {cx + 14, 748}});
                     S::curve(cr, c.shade(0.3), 1,
                              {{cx - 14, 748},
                               {cx - 16, 730},
                               {cx - 8, drop + 8},
                               {cx, drop},
                               {cx + 8, drop + 8},
                               {cx + 16, 730},
                               {cx + 14, 748}});
                 };
                 if (cut == "choker" || cut == "cherry") {
                     S::fillShape(cr, Fabric{}.withMain(c).plain(),
                                  {{cx - 13, 756}, {cx + 13, 756}, {cx + 13, 748}, {cx - 13, 748}}, 1.2);
                     if (cut == "cherry")
                         for (int side : {-1, 1}) {
                             S::line(cr, Color::rgb(60, 120, 60), 1.4, {{cx, 748}, {cx + side * 6, 734}});
                             S::dot(cr, gem, cx + side * 6, 731, 4);
                         }
                     else
                         S::dot(cr, gem, cx, 744, 4.5);
                 } else if (cut == "pearls") {
                     for (int k = -8; k <= 8; ++k) {
                         const double t = k / 8.0;
                         S::dot(cr, c, cx + t * 24, 744 - 50 * (1 - t * t) * 0.9, 3.4);
                     }
                 } else if (cut == "bowtie") {
                     S::bow(cr, Fabric{}.withMain(c), cx, 742, 10);
                 } else {
                     chain(712);
                     if (cut == "heart") {
                         cairo_move_to(cr, cx, 698);
                         cairo_curve_to(cr, cx - 12, 708, cx - 7, 718, cx, 712);
                         cairo_curve_to(cr, cx + 7, 718, cx + 12, 708, cx, 698);
                         set(cr, gem);
                         cairo_fill_preserve(cr);
                         Fabric::outlineOnly(cr, c.shade(-0.3), 1.4);
                     } else if (cut == "snowflake") {
                         for (int k = 0; k < 3; ++k) {
                             const double a = k * M_PI / 3;
                             S::line(cr, gem, 2.2,
                                     {{cx - 9 * std::cos(a), 704 - 9 * std::sin(a)},
                                      {cx + 9 * std::cos(a), 704 + 9 * std::sin(a)}});
                         }
                         S::dot(cr, Color::rgb(255, 255, 255), cx, 704, 2.2);
                     } else {  // a faceted drop
                         S::fillShape(cr, Fabric{}.withMain(gem).plain(),
                                      {{cx, 712}, {cx + 7, 702}, {cx, 688}, {cx - 7, 702}}, 1.2);
                         S::line(cr, Color::rgb(255, 255, 255, 0.8), 1.2, {{cx - 2, 704}, {cx - 3, 698}});
                     }
                 }
             }}};
}

std::vector<ItemLayer> AccessoryPainter::hand(int number, const Recipe& r) {
    // Right-hand items (100 and below) sit at the right hand; left-hand items at the left one,
    // centred on (1, 1), as the body model places them.
    const int side = number > 100 ? -1 : 1;
    const double ax = side > 0 ? 410 : 1, ay = side > 0 ? 549 : 1;
    Fabric f = Fabric::fromRecipe(r);
    const Color c = f.main, a = f.accent;
    const std::string cut = r.text("cut", "bracelet");
    return {
        {"", ax, ay, [=](cairo_t* cr) {
             if (cut == "lacegloves" || cut == "operagloves") {
                 // A pair: one on each hand, the long ones up past the elbows.
                 Fabric g = f;
                 if (cut == "lacegloves") g.pattern = "lace";
                 for (int hand : {-1, 1}) {
                     if (cut == "operagloves") g.fillUnion(cr, {BodyShape::arm(hand, 0.42, 1, 1.5)}, 1.8);
                     gloveHand(cr, hand, g);
                     if (cut == "lacegloves") {
                         const Shape cuff = BodyShape::arm(hand, 0.9, 1, 3, 2);
                         S::trim(cr, g.plain().withMain(a), {cuff}, BodyShape::limbBand(true, hand, 0.88, 1, 20));
                         BodyShape::smooth(cr, cuff);
                         Fabric::outlineOnly(cr, a.shade(-0.35), 1.2);
                     } else {
                         S::curve(cr, c.shade(0.35), 1.4,
                                  {BodyShape::armPoint(hand, 0.5), BodyShape::armPoint(hand, 0.75)});
                     }
                 }
                 return;
             }
             if (cut == "bracelet" || cut == "beads" || cut == "bangle" || cut == "watch" || cut == "sportwatch" ||
                 cut == "dainty") {
                 inHand(cr, side, [&] {
                     if (cut == "bracelet" || cut == "beads" || cut == "bangle") {
                         const int n = cut == "beads" ? 7 : 9;
                         if (cut == "bangle") {
                             S::fillShape(cr, Fabric{}.withMain(c).plain(), {{-5, -10}, {1, -10}, {1, 10}, {-5, 10}},
                                          1.4);
                             S::line(cr, c.shade(0.5), 1.2, {{-3, -8}, {-3, 8}});
                         } else {
                             for (int k = 0; k < n; ++k)
                                 S::dot(cr, k % 3 == 1 && cut == "beads" ? a : c, -2, -9 + k * 18.0 / (n - 1),
                                        cut == "beads" ? 2.6 : 1.8);
                             S::dot(cr, a, 2, 9, 2.6);
                         }
                     } else {
                         const double rr = cut == "sportwatch" ? 8 : cut == "dainty" ? 4.5 : 6;
                         S::fillShape(cr, Fabric{}.withMain(c).plain(), {{-7, -10}, {1, -10}, {1, 10}, {-7, 10}}, 1.2);
                         S::fillShape(cr, Fabric{}.withMain(c.shade(-0.2)).plain(),
                                      GarmentShapes::ellipse(-3, 4, rr + 1.5, rr + 1.5, 14), 1.2);
                         S::fillShape(cr, Fabric{}.withMain(a).plain(), GarmentShapes::ellipse(-3, 4, rr, rr, 14), 1);
                         S::line(cr, Color::rgb(40, 40, 50), 1.1, {{-3, 4}, {-3 + rr * 0.6, 4}});
                         S::line(cr, Color::rgb(40, 40, 50), 1.1, {{-3, 4}, {-3, 4 + rr * 0.7}});
                     }
                 });
                 return;
             }
             // Held things: the stems or the stick run through the closed hand.
             held(cr, side, cut == "fan" || cut == "roundfan" ? 0.75 : 0.55, [&] {
                 if (cut == "bouquet") {
                     // Stems bunched under the hand, the paper cone's narrow end in the closed
                     // fingers, the flowers on top.
                     for (int k = 0; k < 6; ++k) {
                         const double y = -5 + k * 2;
                         stem(cr, -19, y * 0.6, 24, y * 2.4);
                     }
                     S::fillShape(cr, Fabric{}.withMain(Color::rgb(255, 250, 240)).plain(),
                                  {{0, -6}, {0, 6}, {28, 20}, {32, 0}, {28, -20}}, 1.2);
                     S::line(cr, a.shade(-0.1), 2, {{10, -11}, {10, 11}});
                     const double spots[7][3] = {{38, -14, 8}, {42, 2, 9},  {37, 16, 8}, {52, -8, 8},
                                                 {53, 9, 8},   {32, -2, 6}, {61, 0, 6}};
                     for (int k = 0; k < 7; ++k)
                         flower(cr, spots[k][0], spots[k][1], spots[k][2], k % 2 ? a : c, Color::rgb(255, 220, 100));
                     for (double k = 0; k < 3; ++k)
                         S::fillShape(cr, Fabric{}.withMain(Color::rgb(100, 170, 90)).plain(),
                                      {{28, -18 + k * 16}, {35, -24 + k * 16}, {38, -16 + k * 16}}, 1);
                 } else if (cut == "rose" || cut == "sunflower" || cut == "daisy") {
                     stem(cr, -12, 0, 48, 2);
                     S::fillShape(cr, Fabric{}.withMain(Color::rgb(90, 160, 80)).plain(), {{26, 1}, {34, 12}, {40, 3}},
                                  1);
                     if (cut == "rose") {
                         S::fillShape(cr, Fabric{}.withMain(c.shade(-0.1)).plain(),
                                      {{48, -6}, {50, 8}, {58, 12}, {64, 2}, {60, -8}}, 1.2);
                         S::fillShape(cr, Fabric{}.withMain(c), GarmentShapes::ellipse(58, 2, 10, 11, 12), 1.4);
                         S::curve(cr, c.shade(-0.35), 1.3, {{54, -2}, {58, 6}, {62, 0}, {58, -3}, {56, 2}});
                     } else {
                         flower(cr, 60, 2, cut == "sunflower" ? 15 : 10, c, a, cut == "sunflower" ? 12 : 9);
                     }
                 } else if (cut == "fan") {  // a folding fan, half open, from its rivet in the hand
                     cairo_move_to(cr, -4, 0);
                     cairo_arc(cr, -4, 0, 66, -0.6, 0.6);
                     cairo_close_path(cr);
                     Fabric fan = f;
                     fan.pattern = "stripes";
                     fan.fill(cr, 1.6);
                     for (int k = -4; k <= 4; ++k)
                         S::line(cr, c.shade(-0.4), 0.9,
                                 {{-4, 0}, {-4 + 66 * std::cos(k * 0.15), 66 * std::sin(k * 0.15)}});
                     cairo_arc(cr, -4, 0, 66, -0.6, 0.6);
                     Fabric::outlineOnly(cr, a, 2.4);
                 } else {  // a round silk fan on a stick, blossoms painted on it
                     S::line(cr, Color::rgb(150, 100, 60), 3.2, {{-12, 0}, {36, 0}});
                     S::fillShape(cr, f.plain(), GarmentShapes::ellipse(58, 0, 24, 24, 20), 1.8);
                     for (int k = 0; k < 3; ++k) flower(cr, 50 + k * 8, -8 + k * 8, 5, a, Color::rgb(255, 230, 140));
                     S::dot(cr, a, -13, 0, 2.4);
                 }
             });
         }}};
}

std::vector<ItemLayer> AccessoryPainter::bag(int number, const Recipe& r) {
    const int side = number > 100 ? -1 : 1;
    const Fabric f = Fabric::fromRecipe(r);
    const std::string cut = r.text("cut", "handbag");
    const bool worn = cut == "tote" || cut == "crossbody" || cut == "strawberry" || cut == "sportbag";
    const Color strap = f.main.shade(-0.35);
    // Worn on the body: the strap over one shoulder (across the chest for a crossbody).
    const bool across = cut != "tote";
    const double sx = across ? cx - side * 42 : cx + side * 44;
    const double bx = cx + side * (across ? 56 : 72), by = 470;
    auto wornBag = [=](cairo_t* cr) {
        if (cut == "strawberry") {
            S::fillShape(cr, f, {{bx - 22, by + 28}, {bx + 22, by + 28}, {bx + 18, by}, {bx, by - 22}, {bx - 18, by}},
                         2);
            for (int k = -1; k <= 1; ++k)
                S::fillShape(cr, f.plain().withMain(Color::rgb(90, 170, 80)),
                             {{bx + k * 9, by + 26}, {bx + k * 9 + 6, by + 36}, {bx + k * 9 - 6, by + 36}}, 1);
        } else {
            const double w = cut == "tote" ? 30 : cut == "sportbag" ? 28 : 20, h = cut == "tote" ? 56 : 34;
            S::fillShape(
                cr, f, {{bx - w, by + h / 2}, {bx + w, by + h / 2}, {bx + w + 2, by - h / 2}, {bx - w - 2, by - h / 2}},
                2);
            if (cut == "tote")
                S::line(cr, f.accent, 4, {{bx - w, by + 6}, {bx + w, by + 6}});
            else
                S::fillShape(cr, f.plain().withMain(f.main.shade(-0.1)),
                             {{bx - w, by + h / 2}, {bx + w, by + h / 2}, {bx + w, by}, {bx - w, by}}, 1.4);
            if (cut == "sportbag") S::line(cr, f.accent, 3, {{bx - w + 4, by - 6}, {bx + w - 4, by - 6}});
            S::dot(cr, f.accent, bx, by + 2, 3);
        }
    };
    ItemLayer layer{
        "", 378, 406, [=](cairo_t* cr) {
            if (worn) {
                S::line(cr, strap.shade(-0.2), 5, {{sx, 724}, {bx, by + 30}});
                S::line(cr, strap, 3, {{sx, 724}, {bx, by + 30}});
                wornBag(cr);
                return;
            }
            if (cut == "bucket") {
                // Over the crook of her arm, the hand on her hip: the handles round the forearm.
                const Pt e = BodyShape::armPoint(side, 0.68);
                const double bx = e.x - 6, top = e.y - 30;
                S::fillShape(cr, f,
                             {{bx - 20, top},
                              {bx - 22, top - 22},
                              {bx - 14, top - 44},
                              {bx + 14, top - 44},
                              {bx + 22, top - 22},
                              {bx + 20, top}},
                             2);
                S::fillShape(cr, Fabric{}.withMain(f.accent).plain(), GarmentShapes::ellipse(bx, top - 20, 8, 8, 10),
                             1.2);
                S::dot(cr, Color::rgb(255, 220, 90), bx, top - 20, 3);
                for (int k : {-1, 1}) {
                    cairo_move_to(cr, bx + k * 14, top);
                    cairo_curve_to(cr, bx + k * 14, top + 22, e.x + k * 4, e.y + 18, e.x + k * 2, e.y + 10);
                    Fabric::outlineOnly(cr, strap.shade(-0.2), 4.5);
                    cairo_move_to(cr, bx + k * 14, top);
                    cairo_curve_to(cr, bx + k * 14, top + 22, e.x + k * 4, e.y + 18, e.x + k * 2, e.y + 10);
                    Fabric::outlineOnly(cr, strap, 2.6);
                }
                return;
            }
            const Grip g = gripOf(side, 0);
            if (cut == "clutch") {  // held by its end, along the hand
                held(cr, side, 0.15, [&] {
                    S::fillShape(cr, f, {{-14, -11}, {34, -11}, {36, 11}, {-14, 11}}, 1.8);
                    S::fillShape(cr, f.plain().withMain(f.main.shade(-0.08)),
                                 {{-14, 11}, {36, 11}, {34, 2}, {10, -3}, {-14, 2}}, 1.4);
                    for (int k = 0; k < 6; ++k) S::dot(cr, Color::rgb(255, 252, 245), -10 + k * 8.5, 11, 2);
                    S::dot(cr, f.accent, 10, -1, 2.6);
                });
                return;
            }
            // Hanging from her closed hand by its handle, straight down.
            const double w = cut == "box"      ? 17
                             : cut == "barrel" ? 22
                                               : 21,
                         h = cut == "barrel"   ? 30
                             : cut == "bucket" ? 36
                                               : 34;
            const double hx = g.at.x, top = g.at.y - (cut == "barrel" ? 22 : 26);
            for (int k : {-1, 1}) {  // the handle's two ends, down from the fist to the bag
                cairo_move_to(cr, hx + k * 5, g.at.y + 4);
                cairo_curve_to(cr, hx + k * 14, g.at.y + 2, hx + k * (w - 4), top + 10, hx + k * (w - 5), top);
                Fabric::outlineOnly(cr, strap.shade(-0.25), 4.4);
                cairo_move_to(cr, hx + k * 5, g.at.y + 4);
                cairo_curve_to(cr, hx + k * 14, g.at.y + 2, hx + k * (w - 4), top + 10, hx + k * (w - 5), top);
                Fabric::outlineOnly(cr, strap, 2.6);
            }
            if (cut == "barrel") {
                S::fillShape(cr, f,
                             {{hx - w, top - 2},
                              {hx - w - 6, top - h / 2},
                              {hx - w, top - h},
                              {hx + w, top - h},
                              {hx + w + 6, top - h / 2},
                              {hx + w, top - 2},
                              {hx, top + 2}},
                             2);
                S::line(cr, f.accent, 2, {{hx - w + 2, top - 3}, {hx + w - 2, top - 3}});
            } else if (cut == "satchel") {
                S::fillShape(cr, f, {{hx - w, top}, {hx - w - 2, top - h}, {hx + w + 2, top - h}, {hx + w, top}}, 2);
                S::fillShape(cr, f.plain().withMain(f.main.shade(-0.12)),
                             {{hx - w, top + 1},
                              {hx + w, top + 1},
                              {hx + w + 1, top - h * 0.45},
                              {hx, top - h * 0.55},
                              {hx - w - 1, top - h * 0.45}},
                             1.6);
                S::dot(cr, f.accent, hx, top - h * 0.5, 3.2);
            } else if (cut == "box") {
                S::fillShape(cr, f, {{hx - w, top}, {hx - w, top - h}, {hx + w, top - h}, {hx + w, top}}, 2);
                S::line(cr, f.main.shade(-0.3), 1.6, {{hx - w, top - 9}, {hx + w, top - 9}});
                S::dot(cr, f.accent, hx, top - 9, 2.6);
            } else {  // a structured handbag, wider at the bottom
                S::fillShape(cr, f,
                             {{hx - w + 4, top}, {hx - w - 4, top - h}, {hx + w + 4, top - h}, {hx + w - 4, top}}, 2);
                S::line(cr, f.main.shade(-0.3), 1.4, {{hx - w + 2, top - 10}, {hx + w - 2, top - 10}});
                S::dot(cr, f.accent, hx, top - 10, 3.4);
            }
            closeHand(cr, side);
        }};
    // The list shows a worn bag by its strap's loop, not the whole strap from the shoulder.
    if (worn)
        layer.iconDraw = [=](cairo_t* cr) {
            BodyShape::smoothOpen(
                cr, {{bx - 16, by + 24}, {bx - 12, by + 66}, {bx, by + 78}, {bx + 12, by + 66}, {bx + 16, by + 24}});
            Fabric::outlineOnly(cr, strap.shade(-0.2), 5);
            BodyShape::smoothOpen(
                cr, {{bx - 16, by + 24}, {bx - 12, by + 66}, {bx, by + 78}, {bx + 12, by + 66}, {bx + 16, by + 24}});
            Fabric::outlineOnly(cr, strap, 3);
            wornBag(cr);
        };
    return {layer};
}

std::vector<ItemLayer> AccessoryPainter::ear(const Recipe& r) {
    const Color c = r.color("main", "#f2c94c"), gem = r.color("accent", "#7fd3ff");
    const std::string cut = r.text("cut", "stud");
    auto earring = [=](cairo_t* cr, int side) {
        const double x = cx + side * 44, y = 797;
        if (cut == "hoop") {
            cairo_arc(cr, x, y - 9, 8, 0, 2 * M_PI);
            Fabric::outlineOnly(cr, c.shade(-0.3), 3.4);
            cairo_arc(cr, x, y - 9, 8, 0, 2 * M_PI);
            Fabric::outlineOnly(cr, c, 2);
        } else if (cut == "drop" || cut == "ruby") {
            S::dot(cr, c, x, y, 2);
            S::line(cr, c, 1.4, {{x, y}, {x, y - (cut == "ruby" ? 12 : 7)}});
            const double top = y - (cut == "ruby" ? 12 : 7), len = cut == "ruby" ? 14 : 12;
            S::fillShape(cr, Fabric{}.withMain(gem).plain(),
                         {{x, top}, {x + 5, top - len * 0.6}, {x, top - len}, {x - 5, top - len * 0.6}}, 1.1);
        } else if (cut == "tassel") {
            S::dot(cr, c, x, y, 3);
            for (int k = -2; k <= 2; ++k) S::line(cr, gem, 1.4, {{x, y - 2}, {x + k * 1.6, y - 22}});
        } else if (cut == "star") {
            S::line(cr, c, 1.2, {{x, y}, {x, y - 8}});
            S::star(cr, x, y - 14, 6.5);
            set(cr, gem);
            cairo_fill_preserve(cr);
            Fabric::outlineOnly(cr, c.shade(-0.3), 1);
        } else if (cut == "strawberry") {
            S::fillShape(cr, Fabric{}.withMain(gem).plain(), {{x - 4, y + 2}, {x + 4, y + 2}, {x, y - 6}}, 1);
            S::line(cr, Color::rgb(70, 150, 70), 2, {{x - 3, y + 2}, {x + 3, y + 2}});
        } else {  // a pearl: light from the upper left, a soft rim
            cairo_pattern_t* g = cairo_pattern_create_radial(x - 1.2, y + 1.2, 0.4, x, y, 3.8);
            const Color rim = gem.mix(Color::rgb(180, 170, 190), 0.45);
            cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 1);
            cairo_pattern_add_color_stop_rgb(g, 0.55, gem.r, gem.g, gem.b);
            cairo_pattern_add_color_stop_rgb(g, 1, rim.r, rim.g, rim.b);
            cairo_arc(cr, x, y, 3.8, 0, 2 * M_PI);
            cairo_set_source(cr, g);
            cairo_fill_preserve(cr);
            cairo_pattern_destroy(g);
            Fabric::outlineOnly(cr, rim.shade(-0.25), 0.8);
        }
    };
    ItemLayer layer{"", 337, 755, [=](cairo_t* cr) {
                        BodyShape::HeadSpace head(cr);
                        for (int side : {-1, 1}) {
                            earOf(cr, side);
                            earring(cr, side);
                        }
                    }};
    // The pair sits a head apart; the list shows one of them, large enough to see (studs, small,
    // as the pair they are sold as).
    layer.iconDraw = [=](cairo_t* cr) {
        earring(cr, 1);
        if (cut != "stud") return;
        cairo_translate(cr, -12, 2);
        earring(cr, 1);
    };
    return {layer};
}

std::vector<ItemLayer> AccessoryPainter::head(const Recipe& r) {
    const Fabric f = Fabric::fromRecipe(r);
    const std::string cut = r.text("cut", "ribbon");
    BodyDraw front = [=](cairo_t* cr) {
        BodyShape::HeadSpace head(cr);
        if (cut == "hairband") {
            cairo_arc(cr, cx, 832, 66, M_PI * 0.14, M_PI * 0.86);
            Fabric::outlineOnly(cr, f.main.shade(-0.45), 11);
            cairo_arc(cr, cx, 832, 66, M_PI * 0.14, M_PI * 0.86);
            Fabric::outlineOnly(cr, f.main, 7.5);
            cairo_arc(cr, cx, 832, 66, M_PI * 0.3, M_PI * 0.55);
            Fabric::outlineOnly(cr, Color::rgb(255, 255, 255, 0.6), 2);
        } else if (cut == "hat") {
            S::fillShape(cr, f,
                         {{cx - 118, 868},
                          {cx - 60, 852},
                          {cx, 848},
                          {cx + 60, 852},
                          {cx + 118, 868},
                          {cx + 60, 878},
                          {cx, 880},
                          {cx - 60, 878}},
                         2);
            S::fillShape(
                cr, f, {{cx - 52, 874}, {cx - 50, 912}, {cx - 26, 930}, {cx + 26, 930}, {cx + 50, 912}, {cx + 52, 874}},
                2);
            S::fillShape(cr, f.plain().withMain(f.accent),
                         {{cx - 52, 874}, {cx + 52, 874}, {cx + 51, 888}, {cx - 51, 888}}, 1.4);
            S::bow(cr, f.plain().withMain(f.accent), cx + 48, 880, 10);
            for (double x = -100; x <= 100; x += 14)
                S::line(cr, f.main.shade(-0.25).withAlpha(0.6), 1,
                        {{cx + x * 0.5, 864}, {cx + x, 866 - std::abs(x) * 0.02}});
        } else if (cut == "tiara") {
            Fabric gold = f.plain();
            S::fillShape(cr, gold,
                         {{cx - 36, 890},
                          {cx - 28, 906},
                          {cx - 16, 898},
                          {cx, 922},
                          {cx + 16, 898},
                          {cx + 28, 906},
                          {cx + 36, 890},
                          {cx, 896}},
                         1.4);
            S::dot(cr, f.accent, cx, 908, 4);
            for (int side : {-1, 1}) S::dot(cr, f.accent.shade(0.2), cx + side * 26, 899, 2.4);
        } else if (cut == "flowers") {
            const double spots[3][3] = {{372, 862, 8}, {384, 848, 6}, {362, 878, 6}};
            for (const auto& s : spots) {
                for (int k = 0; k < 8; ++k) {
                    const double a = k * M_PI / 4;
                    S::fillShape(cr, Fabric{}.withMain(f.main).plain(),
                                 GarmentShapes::ellipse(s[0] + s[2] * std::cos(a), s[1] + s[2] * std::sin(a),
                                                        s[2] * 0.6, s[2] * 0.35, 6),
                                 0.8);
                }
                S::dot(cr, f.accent, s[0], s[1], s[2] * 0.45);
            }
        } else if (cut == "cat") {
            cairo_arc(cr, cx, 832, 64, M_PI * 0.16, M_PI * 0.84);
            Fabric::outlineOnly(cr, f.main, 5);
            for (int side : {-1, 1}) {
                S::fillShape(cr, f, {{cx + side * 20, 890}, {cx + side * 44, 936}, {cx + side * 54, 880}}, 2);
                S::fillShape(cr, f.plain().withMain(f.accent),
                             {{cx + side * 28, 892}, {cx + side * 43, 922}, {cx + side * 48, 886}}, 1);
            }
        } else if (cut == "beret") {
            S::fillShape(
                cr, f, {{cx - 58, 872}, {cx - 44, 912}, {cx + 8, 928}, {cx + 62, 910}, {cx + 70, 884}, {cx + 30, 872}},
                2.2);
            S::fillShape(cr, f.plain().withMain(f.main.shade(-0.15)),
                         {{cx - 56, 874}, {cx + 68, 886}, {cx + 66, 878}, {cx - 54, 866}}, 1.4);
            S::line(cr, f.main.shade(-0.3), 3, {{cx + 10, 928}, {cx + 14, 938}});
        } else {
            S::bow(cr, f, cx + 40, 888, 22);
        }
    };
    BodyDraw back = [=](cairo_t* cr) {
        BodyShape::HeadSpace head(cr);
        if (cut == "hat")
            S::fillShape(cr, f.plain().withMain(f.main.shade(-0.2)), GarmentShapes::ellipse(cx, 870, 116, 20, 22), 2);
    };
    return {{"_a", 332, 831, front}, {"_b", 332, 831, back}};
}

std::vector<ItemLayer> AccessoryPainter::body(const Recipe& r) {
    const Fabric f = Fabric::fromRecipe(r);
    const std::string cut = r.text("cut", "belt");
    return {{"", 337, 456, [=](cairo_t* cr) {
                 if (cut == "wings" || cut == "batwings") {
                     for (int side : {-1, 1}) {
                         const Shape feather = {{cx + side * 20, 690},  {cx + side * 90, 790},  {cx + side * 170, 780},
                                                {cx + side * 150, 700}, {cx + side * 170, 640}, {cx + side * 110, 620},
                                                {cx + side * 130, 570}, {cx + side * 26, 600}};
                         const Shape bat = {{cx + side * 20, 690},  {cx + side * 100, 780}, {cx + side * 170, 760},
                                            {cx + side * 140, 700}, {cx + side * 150, 640}, {cx + side * 110, 660},
                                            {cx + side * 100, 610}, {cx + side * 26, 610}};
                         S::fillShape(cr, f, cut == "wings" ? feather : bat, 2);
                         for (int k = 1; k <= 3; ++k)
                             S::curve(cr, f.main.shade(-0.25), 1.3,
                                      {{cx + side * 30, 680},
                                       {cx + side * (60 + k * 25), 700.0 - k * 10},
                                       {cx + side * (100 + k * 18), 650.0 - k * 18}});
                     }
                 } else if (cut == "sash") {
                     S::fillShape(cr, f,
                                  {{cx + 38, 724},
                                   {cx + 54, 714},
                                   {BodyShape::torsoEdge(-1, 500) + 6, 490},
                                   {BodyShape::torsoEdge(-1, 520) + 2, 520}},
                                  1.8);
                     S::line(cr, f.accent, 1.6, {{cx + 44, 716}, {BodyShape::torsoEdge(-1, 508) + 6, 502}});
                 } else if (cut == "tattoo") {
                     const Pt p = BodyShape::armPoint(1, 0.22);
                     cairo_move_to(cr, p.x, p.y - 6);
                     cairo_curve_to(cr, p.x - 10, p.y + 2, p.x - 6, p.y + 10, p.x, p.y + 5);
                     cairo_curve_to(cr, p.x + 6, p.y + 10, p.x + 10, p.y + 2, p.x, p.y - 6);
                     set(cr, f.main);
                     cairo_fill(cr);
                     S::star(cr, p.x + 9, p.y + 10, 3);
                     set(cr, f.accent);
                     cairo_fill(cr);
                 } else if (cut == "chain" || cut == "pearlchain") {
                     // Two swags round the hips, the lower one deeper; the gold one in outlined
                     // links with a coin hanging from its middle, the pearls shaded round.
                     const bool pearls = cut == "pearlchain";
                     const Color rim = f.main.shade(pearls ? -0.3 : -0.45), shine = f.main.shade(0.6);
                     auto swag = [&](double y, double sag, int links) {
                         const double x0 = BodyShape::torsoEdge(-1, y + 2), x1 = BodyShape::torsoEdge(1, y - 2);
                         for (int k = 0; k <= links; ++k) {
                             const double t = double(k) / links, x = x0 + (x1 - x0) * t,
                                          yy = y - sag * std::sin(t * M_PI);
                             const double rr = pearls ? 3.2 : 2.4;
                             S::dot(cr, rim, x, yy, rr + 1);
                             S::dot(cr, f.main, x, yy, rr);
                             S::dot(cr, shine, x - rr * 0.35, yy + rr * 0.35, rr * 0.4);
                         }
                         return Pt{(x0 + x1) / 2, y - sag};
                     };
                     swag(532, 8, pearls ? 14 : 18);
                     const Pt low = swag(530, 22, pearls ? 16 : 22);
                     if (!pearls) {
                         S::line(cr, rim, 2.4, {{low.x, low.y}, {low.x, low.y - 14}});
                         S::line(cr, f.main, 1.4, {{low.x, low.y}, {low.x, low.y - 14}});
                         S::dot(cr, rim, low.x, low.y - 19, 6);
                         S::dot(cr, f.main, low.x, low.y - 19, 4.8);
                         S::dot(cr, shine, low.x - 1.5, low.y - 17.5, 1.6);
                     }
                 } else {
                     S::fillShape(cr, f,
                                  {{BodyShape::torsoEdge(-1, 576) - 2, 576},
                                   {BodyShape::torsoEdge(1, 576) + 2, 576},
                                   {BodyShape::torsoEdge(1, 566) + 2, 566},
                                   {BodyShape::torsoEdge(-1, 566) - 2, 566}},
                                  1.6);
                     S::fillShape(cr, Fabric{}.withMain(f.accent).plain(),
                                  {{cx - 7, 579}, {cx + 7, 579}, {cx + 7, 563}, {cx - 7, 563}}, 1.4);
                 }
             }}};
}

}  // namespace artgen
