#include "AccessoryPainter.h"

#include <cmath>
#include <functional>
#include <stdexcept>

#include "Fabric.h"
#include "GarmentShapes.h"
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
        S::fillShape(cr, Fabric{}.withMain(petal).plain(), GarmentShapes::ellipse(x + r * 0.7 * std::cos(a), y + r * 0.7 * std::sin(a), r * 0.55, r * 0.42, 8), 1);
    }
    S::dot(cr, heart, x, y, r * 0.38);
}

void stem(cairo_t* cr, double x0, double y0, double x1, double y1) {
    S::line(cr, Color::rgb(70, 140, 70), 2.4, {{x0, y0}, {x1, y1}});
}

void gloveHand(cairo_t* cr, int side, const Fabric& f) {
    const auto parts = BodyShape::hand(side);
    for (const auto& p : parts) {
        BodyShape::smooth(cr, p);
        Fabric::outlineOnly(cr, f.main.shade(-0.45), 3);
    }
    for (const auto& p : parts) BodyShape::smooth(cr, p);
    f.fill(cr, 0);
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
                     S::curve(cr, c.shade(-0.2), 2.2, {{cx - 14, 748}, {cx - 16, 730}, {cx - 8, drop + 8}, {cx, drop}, {cx + 8, drop + 8}, {cx + 16, 730}, {cx + 14, 748}});
                     S::curve(cr, c.shade(0.3), 1, {{cx - 14, 748}, {cx - 16, 730}, {cx - 8, drop + 8}, {cx, drop}, {cx + 8, drop + 8}, {cx + 16, 730}, {cx + 14, 748}});
                 };
                 if (cut == "choker" || cut == "cherry") {
                     S::fillShape(cr, Fabric{}.withMain(c).plain(), {{cx - 13, 756}, {cx + 13, 756}, {cx + 13, 748}, {cx - 13, 748}}, 1.2);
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
                             S::line(cr, gem, 2.2, {{cx - 9 * std::cos(a), 704 - 9 * std::sin(a)}, {cx + 9 * std::cos(a), 704 + 9 * std::sin(a)}});
                         }
                         S::dot(cr, Color::rgb(255, 255, 255), cx, 704, 2.2);
                     } else {  // a faceted drop
                         S::fillShape(cr, Fabric{}.withMain(gem).plain(), {{cx, 712}, {cx + 7, 702}, {cx, 688}, {cx - 7, 702}}, 1.2);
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
    return {{"", ax, ay, [=](cairo_t* cr) {
                 if (cut == "lacegloves" || cut == "operagloves") {
                     Fabric g = f;
                     if (cut == "lacegloves") g.pattern = "lace";
                     if (cut == "operagloves") g.fillUnion(cr, {BodyShape::arm(side, 0.56, 1, 1.5)}, 1.8);
                     gloveHand(cr, side, g);
                     if (cut == "lacegloves") S::fillShape(cr, g.plain().withMain(a), BodyShape::arm(side, 0.9, 0.99, 3, 2), 1.2);
                     return;
                 }
                 inHand(cr, side, [&] {
                     if (cut == "bracelet" || cut == "beads" || cut == "bangle") {
                         const int n = cut == "beads" ? 7 : 9;
                         if (cut == "bangle") {
                             S::fillShape(cr, Fabric{}.withMain(c).plain(), {{-4, -10}, {2, -10}, {2, 10}, {-4, 10}}, 1.4);
                             S::line(cr, c.shade(0.5), 1.2, {{-2, -8}, {-2, 8}});
                         } else {
                             for (int k = 0; k < n; ++k) S::dot(cr, k % 3 == 1 && cut == "beads" ? a : c, -1, -9 + k * 18.0 / (n - 1), cut == "beads" ? 2.6 : 1.8);
                             S::dot(cr, a, 3, 9, 2.6);
                         }
                     } else if (cut == "watch" || cut == "sportwatch" || cut == "dainty") {
                         const double rr = cut == "sportwatch" ? 8 : cut == "dainty" ? 4.5 : 6;
                         S::fillShape(cr, Fabric{}.withMain(c).plain(), {{-6, -10}, {2, -10}, {2, 10}, {-6, 10}}, 1.2);
                         S::fillShape(cr, Fabric{}.withMain(c.shade(-0.2)).plain(), GarmentShapes::ellipse(-2, 4, rr + 1.5, rr + 1.5, 14), 1.2);
                         S::fillShape(cr, Fabric{}.withMain(a).plain(), GarmentShapes::ellipse(-2, 4, rr, rr, 14), 1);
                         S::line(cr, Color::rgb(40, 40, 50), 1.1, {{-2, 4}, {-2 + rr * 0.6, 4}});
                         S::line(cr, Color::rgb(40, 40, 50), 1.1, {{-2, 4}, {-2, 4 + rr * 0.7}});
                     } else if (cut == "bouquet") {
                         for (int k = 0; k < 4; ++k) stem(cr, 18, -2 + k * 2, 58, -14 + k * 9);
                         S::fillShape(cr, Fabric{}.withMain(Color::rgb(255, 250, 240)).plain(), {{30, -10}, {30, 10}, {52, 22}, {52, -20}}, 1.2);
                         const double spots[5][2] = {{62, -16}, {66, -2}, {62, 12}, {74, -10}, {74, 6}};
                         for (int k = 0; k < 5; ++k) flower(cr, spots[k][0], spots[k][1], 8, k % 2 ? a : c, Color::rgb(255, 220, 100));
                     } else if (cut == "rose" || cut == "sunflower" || cut == "daisy") {
                         stem(cr, 10, 0, 78, 4);
                         S::fillShape(cr, Fabric{}.withMain(Color::rgb(90, 160, 80)).plain(), {{48, 2}, {56, 14}, {62, 4}}, 1);
                         if (cut == "rose") {
                             S::fillShape(cr, Fabric{}.withMain(c), GarmentShapes::ellipse(84, 4, 10, 11, 12), 1.4);
                             S::curve(cr, c.shade(-0.35), 1.3, {{80, 0}, {84, 8}, {88, 2}, {84, -2}});
                         } else {
                             flower(cr, 86, 4, cut == "sunflower" ? 15 : 9, c, a, cut == "sunflower" ? 10 : 8);
                         }
                     } else if (cut == "fan") {  // a folding fan, half open
                         cairo_move_to(cr, 20, 0);
                         cairo_arc(cr, 20, 0, 62, -0.55, 0.55);
                         cairo_close_path(cr);
                         Fabric fan = f;
                         fan.pattern = "stripes";
                         fan.fill(cr, 1.6);
                         for (int k = -3; k <= 3; ++k) S::line(cr, c.shade(-0.4), 0.9, {{20, 0}, {20 + 62 * std::cos(k * 0.16), 62 * std::sin(k * 0.16)}});
                     } else {  // a round silk fan on a stick, blossoms painted on it
                         S::line(cr, Color::rgb(150, 100, 60), 3, {{12, 0}, {50, 0}});
                         S::fillShape(cr, f.plain(), GarmentShapes::ellipse(72, 0, 24, 24, 20), 1.8);
                         for (int k = 0; k < 3; ++k) flower(cr, 64 + k * 8, -8 + k * 8, 5, a, Color::rgb(255, 230, 140));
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
            S::fillShape(cr, f, {{bx - 22, by + 28}, {bx + 22, by + 28}, {bx + 18, by}, {bx, by - 22}, {bx - 18, by}}, 2);
            for (int k = -1; k <= 1; ++k)
                S::fillShape(cr, f.plain().withMain(Color::rgb(90, 170, 80)), {{bx + k * 9, by + 26}, {bx + k * 9 + 6, by + 36}, {bx + k * 9 - 6, by + 36}}, 1);
        } else {
            const double w = cut == "tote" ? 30 : cut == "sportbag" ? 28 : 20, h = cut == "tote" ? 56 : 34;
            S::fillShape(cr, f, {{bx - w, by + h / 2}, {bx + w, by + h / 2}, {bx + w + 2, by - h / 2}, {bx - w - 2, by - h / 2}}, 2);
            if (cut == "tote") S::line(cr, f.accent, 4, {{bx - w, by + 6}, {bx + w, by + 6}});
            else S::fillShape(cr, f.plain().withMain(f.main.shade(-0.1)), {{bx - w, by + h / 2}, {bx + w, by + h / 2}, {bx + w, by}, {bx - w, by}}, 1.4);
            if (cut == "sportbag") S::line(cr, f.accent, 3, {{bx - w + 4, by - 6}, {bx + w - 4, by - 6}});
            S::dot(cr, f.accent, bx, by + 2, 3);
        }
    };
    ItemLayer layer{"", 378, 406, [=](cairo_t* cr) {
                 if (worn) {
                     S::line(cr, strap.shade(-0.2), 5, {{sx, 724}, {bx, by + 30}});
                     S::line(cr, strap, 3, {{sx, 724}, {bx, by + 30}});
                     wornBag(cr);
                     return;
                 }
                 inHand(cr, side, [&] {
                     // Hanging from her hand by its handle.
                     const double top = cut == "clutch" ? 14 : 40;
                     if (cut != "clutch") {
                         cairo_move_to(cr, top, -14);
                         cairo_curve_to(cr, 10, -16, 10, 16, top, 14);
                         Fabric::outlineOnly(cr, strap, 3.5);
                     }
                     if (cut == "clutch") {
                         S::fillShape(cr, f, {{8, -16}, {30, -16}, {30, 18}, {8, 18}}, 1.8);
                         for (int k = 0; k < 5; ++k) S::dot(cr, Color::rgb(255, 252, 245), 8, -12 + k * 7, 2.2);
                     } else if (cut == "barrel") {
                         S::fillShape(cr, f, {{top, -24}, {top - 4, 0}, {top, 24}, {top + 40, 26}, {top + 40, -26}}, 2);
                         S::line(cr, f.accent, 2, {{top + 2, -22}, {top + 2, 22}});
                     } else if (cut == "satchel") {
                         S::fillShape(cr, f, {{top, -20}, {top, 24}, {top + 36, 26}, {top + 36, -22}}, 2);
                         S::fillShape(cr, f.plain().withMain(f.main.shade(-0.12)), {{top, -21}, {top, 25}, {top + 18, 25}, {top + 22, 2}, {top + 18, -21}}, 1.6);
                         S::dot(cr, f.accent, top + 18, 2, 3.2);
                     } else if (cut == "bucket") {
                         S::fillShape(cr, f, {{top, -18}, {top, 18}, {top + 38, 22}, {top + 42, 0}, {top + 38, -22}}, 2);
                         S::fillShape(cr, Fabric{}.withMain(f.accent).plain(), GarmentShapes::ellipse(top + 20, 0, 9, 9, 10), 1.2);
                         S::dot(cr, Color::rgb(255, 220, 90), top + 20, 0, 3);
                     } else if (cut == "box") {
                         S::fillShape(cr, f, {{top, -22}, {top, 22}, {top + 34, 22}, {top + 34, -22}}, 2);
                         S::line(cr, f.main.shade(-0.3), 1.6, {{top + 8, -22}, {top + 8, 22}});
                     } else {  // a structured handbag, wider at the bottom
                         S::fillShape(cr, f, {{top, -18}, {top, 18}, {top + 40, 26}, {top + 40, -26}}, 2);
                         S::dot(cr, f.accent, top + 8, 0, 3.4);
                     }
                 });
             }};
    // The list shows a worn bag by its strap's loop, not the whole strap from the shoulder.
    if (worn)
        layer.iconDraw = [=](cairo_t* cr) {
            BodyShape::smoothOpen(cr, {{bx - 16, by + 24}, {bx - 12, by + 66}, {bx, by + 78}, {bx + 12, by + 66}, {bx + 16, by + 24}});
            Fabric::outlineOnly(cr, strap.shade(-0.2), 5);
            BodyShape::smoothOpen(cr, {{bx - 16, by + 24}, {bx - 12, by + 66}, {bx, by + 78}, {bx + 12, by + 66}, {bx + 16, by + 24}});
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
            S::fillShape(cr, Fabric{}.withMain(gem).plain(), {{x, top}, {x + 5, top - len * 0.6}, {x, top - len}, {x - 5, top - len * 0.6}}, 1.1);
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
                        for (int side : {-1, 1}) earring(cr, side);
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
        if (cut == "hairband") {
            cairo_arc(cr, cx, 832, 66, M_PI * 0.14, M_PI * 0.86);
            Fabric::outlineOnly(cr, f.main.shade(-0.45), 11);
            cairo_arc(cr, cx, 832, 66, M_PI * 0.14, M_PI * 0.86);
            Fabric::outlineOnly(cr, f.main, 7.5);
            cairo_arc(cr, cx, 832, 66, M_PI * 0.3, M_PI * 0.55);
            Fabric::outlineOnly(cr, Color::rgb(255, 255, 255, 0.6), 2);
        } else if (cut == "hat") {
            S::fillShape(cr, f, {{cx - 118, 868}, {cx - 60, 852}, {cx, 848}, {cx + 60, 852}, {cx + 118, 868}, {cx + 60, 878}, {cx, 880}, {cx - 60, 878}}, 2);
            S::fillShape(cr, f, {{cx - 52, 874}, {cx - 50, 912}, {cx - 26, 930}, {cx + 26, 930}, {cx + 50, 912}, {cx + 52, 874}}, 2);
            S::fillShape(cr, f.plain().withMain(f.accent), {{cx - 52, 874}, {cx + 52, 874}, {cx + 51, 888}, {cx - 51, 888}}, 1.4);
            S::bow(cr, f.plain().withMain(f.accent), cx + 48, 880, 10);
            for (double x = -100; x <= 100; x += 14) S::line(cr, f.main.shade(-0.25).withAlpha(0.6), 1, {{cx + x * 0.5, 864}, {cx + x, 866 - std::abs(x) * 0.02}});
        } else if (cut == "tiara") {
            Fabric gold = f.plain();
            S::fillShape(cr, gold, {{cx - 36, 890}, {cx - 28, 906}, {cx - 16, 898}, {cx, 922}, {cx + 16, 898}, {cx + 28, 906}, {cx + 36, 890}, {cx, 896}}, 1.4);
            S::dot(cr, f.accent, cx, 908, 4);
            for (int side : {-1, 1}) S::dot(cr, f.accent.shade(0.2), cx + side * 26, 899, 2.4);
        } else if (cut == "flowers") {
            const double spots[3][3] = {{372, 862, 8}, {384, 848, 6}, {362, 878, 6}};
            for (const auto& s : spots) {
                for (int k = 0; k < 8; ++k) {
                    const double a = k * M_PI / 4;
                    S::fillShape(cr, Fabric{}.withMain(f.main).plain(), GarmentShapes::ellipse(s[0] + s[2] * std::cos(a), s[1] + s[2] * std::sin(a), s[2] * 0.6, s[2] * 0.35, 6), 0.8);
                }
                S::dot(cr, f.accent, s[0], s[1], s[2] * 0.45);
            }
        } else if (cut == "cat") {
            cairo_arc(cr, cx, 832, 64, M_PI * 0.16, M_PI * 0.84);
            Fabric::outlineOnly(cr, f.main, 5);
            for (int side : {-1, 1}) {
                S::fillShape(cr, f, {{cx + side * 20, 890}, {cx + side * 44, 936}, {cx + side * 54, 880}}, 2);
                S::fillShape(cr, f.plain().withMain(f.accent), {{cx + side * 28, 892}, {cx + side * 43, 922}, {cx + side * 48, 886}}, 1);
            }
        } else if (cut == "beret") {
            S::fillShape(cr, f, {{cx - 58, 872}, {cx - 44, 912}, {cx + 8, 928}, {cx + 62, 910}, {cx + 70, 884}, {cx + 30, 872}}, 2.2);
            S::fillShape(cr, f.plain().withMain(f.main.shade(-0.15)), {{cx - 56, 874}, {cx + 68, 886}, {cx + 66, 878}, {cx - 54, 866}}, 1.4);
            S::line(cr, f.main.shade(-0.3), 3, {{cx + 10, 928}, {cx + 14, 938}});
        } else {
            S::bow(cr, f, cx + 40, 888, 22);
        }
    };
    BodyDraw back = [=](cairo_t* cr) {
        if (cut == "hat") S::fillShape(cr, f.plain().withMain(f.main.shade(-0.2)), GarmentShapes::ellipse(cx, 870, 116, 20, 22), 2);
    };
    return {{"_a", 332, 831, front}, {"_b", 332, 831, back}};
}

std::vector<ItemLayer> AccessoryPainter::body(const Recipe& r) {
    const Fabric f = Fabric::fromRecipe(r);
    const std::string cut = r.text("cut", "belt");
    return {{"", 337, 456, [=](cairo_t* cr) {
                 if (cut == "wings" || cut == "batwings") {
                     for (int side : {-1, 1}) {
                         const Shape feather = {{cx + side * 20, 690}, {cx + side * 90, 790}, {cx + side * 170, 780}, {cx + side * 150, 700},
                                                {cx + side * 170, 640}, {cx + side * 110, 620}, {cx + side * 130, 570}, {cx + side * 26, 600}};
                         const Shape bat = {{cx + side * 20, 690}, {cx + side * 100, 780}, {cx + side * 170, 760}, {cx + side * 140, 700},
                                            {cx + side * 150, 640}, {cx + side * 110, 660}, {cx + side * 100, 610}, {cx + side * 26, 610}};
                         S::fillShape(cr, f, cut == "wings" ? feather : bat, 2);
                         for (int k = 1; k <= 3; ++k)
                             S::curve(cr, f.main.shade(-0.25), 1.3, {{cx + side * 30, 680}, {cx + side * (60 + k * 25), 700.0 - k * 10}, {cx + side * (100 + k * 18), 650.0 - k * 18}});
                     }
                 } else if (cut == "sash") {
                     S::fillShape(cr, f, {{cx + 38, 724}, {cx + 54, 714}, {BodyShape::torsoEdge(-1, 500) + 6, 490}, {BodyShape::torsoEdge(-1, 520) + 2, 520}}, 1.8);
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
                     for (int k = -6; k <= 6; ++k) {
                         const double t = (k + 6) / 12.0;
                         const double x = BodyShape::torsoEdge(-1, 530) + (BodyShape::torsoEdge(1, 526) - BodyShape::torsoEdge(-1, 530)) * t;
                         S::dot(cr, f.main, x, 528 - 10 * std::sin(t * M_PI), cut == "pearlchain" ? 3 : 2.2);
                     }
                     if (cut == "chain") S::line(cr, f.main, 1.4, {{cx, 518}, {cx, 500}});
                 } else {
                     S::fillShape(cr, f, {{BodyShape::torsoEdge(-1, 576) - 2, 576}, {BodyShape::torsoEdge(1, 576) + 2, 576},
                                          {BodyShape::torsoEdge(1, 566) + 2, 566}, {BodyShape::torsoEdge(-1, 566) - 2, 566}}, 1.6);
                     S::fillShape(cr, Fabric{}.withMain(f.accent).plain(), {{cx - 7, 579}, {cx + 7, 579}, {cx + 7, 563}, {cx - 7, 563}}, 1.4);
                 }
             }}};
}

}  // namespace artgen
