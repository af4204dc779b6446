#include "NpcPainter.h"

#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

#include "BodyShape.h"
#include "ClothingPainter.h"
#include "Fabric.h"
#include "FaceFeatures.h"
#include "HairPainter.h"
#include "HeroinePainter.h"
#include "LayerRenderer.h"
#include "ManFace.h"
#include "ManPainter.h"
#include "Sewing.h"

namespace artgen {

namespace {

constexpr double cx = BodyShape::kCentreX;
using S = Sewing;

void set(cairo_t* cr, const Color& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// Reads "x,y" text such as "400,800"; the character between the numbers is read and dropped.
Pt facePoint(const Recipe& r) {
    std::istringstream in(r.text("face", "400,800"));
    Pt p{};
    char comma;
    in >> p.x >> comma >> p.y;
    return p;
}

// Three feathers fanned up from a jewel over her left temple.
void featherPlume(cairo_t* cr, const Color& colour) {
    const double bx = BodyShape::kFaceX + 50, by = BodyShape::kFaceY + 62;
    for (auto [turn, length] : {std::pair{-0.85, 58.0}, {-0.45, 70.0}, {-0.08, 56.0}}) {
        cairo_save(cr);
        cairo_translate(cr, bx, by);
        cairo_rotate(cr, turn);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, -16, length * 0.3, -14, length * 0.8, 6, length);
        cairo_curve_to(cr, 14, length * 0.75, 14, length * 0.3, 0, 0);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, 1);
        cairo_fill_preserve(cr);
        Fabric::outlineOnly(cr, colour.shade(0.35), 1.5);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, -2, length * 0.4, 2, length * 0.7, 0, length * 0.95);
        Fabric::outlineOnly(cr, colour.shade(0.5), 1.2);
        cairo_restore(cr);
    }
    S::dot(cr, Color::rgb(150, 90, 200), bx, by, 8);
    S::dot(cr, Color::rgb(230, 200, 255), bx - 2, by + 2, 3);
}

// The lines of a long life: forehead, crow's feet, the bags under the eyes, the folds from nose
// to mouth and below its corners, a softened jaw.
void wrinkles(cairo_t* cr) {
    const double x = BodyShape::kFaceX, y = BodyShape::kFaceY;
    const Color line = Color::rgb(190, 120, 105, 0.75);
    for (int k = 0; k < 2; ++k)
        S::curve(cr, line.withAlpha(0.5), 1.1,
                 {{x - 20 + k * 3, y + 38 + k * 6}, {x, y + 40 + k * 6}, {x + 20 - k * 3, y + 38 + k * 6}});
    for (int side : {-1, 1}) {
        const double ex = x + side * FaceFeatures::kEyeDx;
        for (int k = -1; k <= 1; ++k)  // crow's feet fanning from the outer corner
            S::line(cr, line, 1.1, {{ex + side * 15, y + 1 + k * 3.5}, {ex + side * 22, y + 1 + k * 6.5}});
        S::curve(cr, line, 1.2, {{ex - side * 8, y - 11}, {ex, y - 14}, {ex + side * 9, y - 10}});
        S::curve(cr, line.withAlpha(0.5), 1,
                 {{ex - side * 5, y - 15}, {ex + side * 1, y - 17.5}, {ex + side * 7, y - 14.5}});
        S::curve(cr, line, 1.4, {{x + side * 9, y - 22}, {x + side * 15, y - 34}, {x + side * 14, y - 44}});
        S::curve(cr, line.withAlpha(0.6), 1.2,
                 {{x + side * 13, y - 50}, {x + side * 15, y - 56}, {x + side * 18, y - 61}});
        S::curve(cr, line.withAlpha(0.4), 1.4,
                 {{x + side * 34, y - 30}, {x + side * 31, y - 44}, {x + side * 24, y - 54}});
    }
}

// Small gold-rimmed half-moon glasses low on her nose, on a chain.
void readingGlasses(cairo_t* cr) {
    const double x = BodyShape::kFaceX, y = BodyShape::kFaceY - 12;
    const Color rim = Color::rgb(200, 160, 70);
    for (int side : {-1, 1}) {
        const double gx = x + side * FaceFeatures::kEyeDx;
        cairo_move_to(cr, gx - 14, y + 4);
        cairo_curve_to(cr, gx - 13, y - 10, gx + 13, y - 10, gx + 14, y + 4);
        cairo_close_path(cr);
        set(cr, Color::rgb(220, 235, 255, 0.25));
        cairo_fill_preserve(cr);
        Fabric::outlineOnly(cr, rim, 1.6);
        S::curve(cr, rim.withAlpha(0.8), 0.9,
                 {{gx + side * 14, y + 3}, {gx + side * 30, y - 40}, {gx + side * 36, y - 84}});
    }
    S::curve(cr, rim, 1.4, {{x - 7, y + 3}, {x, y + 6}, {x + 7, y + 3}});
}

// A knitted shawl over her shoulders, knotted at the chest, and the tape measure of her trade.
void oldShawl(cairo_t* cr, const Color& wool) {
    Fabric knit;
    knit.main = wool;
    for (int side : {-1, 1})
        S::fillShape(cr, knit,
                     {{cx + side * 16, 752},
                      {cx + side * 58, 740},
                      {cx + side * 80, 714},
                      {cx + side * 89, 682},
                      {cx + side * 86, 654},
                      {cx + side * 52, 646},
                      {cx + side * 8, 630},
                      {cx + side * 12, 700}},
                     1.6);
    for (int side : {-1, 1})
        for (int k = 0; k < 5; ++k)  // the knit's ribs, running down over the shoulder
            S::line(cr, wool.shade(-0.22), 1,
                    {{cx + side * (22 + k * 13), 748 - k * 3.5}, {cx + side * (14 + k * 16), 636 + k * 3.0}});
    S::fillShape(cr, knit.withMain(wool.shade(-0.1)), GarmentShapes::ellipse(cx, 628, 11, 9, 14), 1.4);
    const Color tape = Color::rgb(250, 220, 90);
    for (int side : {-1, 1}) {
        S::line(cr, tape, 5, {{cx + side * 18, 754}, {cx + side * 26, 690}, {cx + side * 22, 560}});
        for (int k = 0; k < 9; ++k) {
            const double t = k / 9.0, ty = 740 - t * 170, tx = cx + side * (19 + 6 * std::sin(t * M_PI));
            S::line(cr, Color::rgb(90, 70, 40), 0.9, {{tx - 2, ty}, {tx + 2, ty}});
        }
    }
}

// The evening dress's finish: a sheen down the bodice, a satin sash at the waist with a bow, the
// skirt's folds and a choker.
void eveningDressDetail(cairo_t* cr, const Fabric& satin) {
    const Color sheen = satin.main.mix(Color::rgb(255, 255, 255), 0.35);
    S::curve(cr, sheen.withAlpha(0.6), 5, {{cx - 30, 680}, {cx - 34, 630}, {cx - 28, 580}});
    S::curve(cr, satin.main.shade(-0.4), 1.4, {{cx - 20, 690}, {cx, 676}, {cx + 20, 690}});  // the seam under the bust
    Fabric sash;
    sash.main = satin.accent;
    S::fillShape(cr, sash, {{cx - 62, 578}, {cx + 62, 578}, {cx + 64, 562}, {cx - 64, 562}}, 1.4);
    for (int side : {-1, 1})
        S::fillShape(cr, sash, {{cx + side * 40, 570}, {cx + side * 58, 584}, {cx + side * 60, 556}}, 1.2);
    S::dot(cr, satin.accent.shade(-0.2), cx + 40, 570, 5);
    for (int k = -2; k <= 2; ++k)
        S::curve(cr, satin.main.shade(k % 2 ? -0.35 : 0.3).withAlpha(0.7), 2,
                 {{cx + k * 20, 556}, {cx + k * 30, 420}, {cx + k * 44, 160}});
    S::line(cr, satin.main.shade(-0.2), 4, {{cx - 18, 752}, {cx, 748}, {cx + 18, 752}});
    S::dot(cr, satin.accent, cx, 746, 4);
}

// A girl of the story in the heroine's build, dressed from the wardrobe's pieces.
void drawGirl(cairo_t* cr, const Recipe& r) {
    const Color hair = r.color("hair", "#8a4a2a"), accent = r.color("accent", "#ffd23f");
    const std::string cut = r.text("hairstyle", "ponytail");
    HairPainter::back(cr, cut, hair, accent);
    HeroinePainter::drawBody(cr);
    Fabric top;
    top.main = r.color("shirt", "#ffd27a");
    top.accent = r.color("shirtaccent", "#ffffff");
    Fabric skirt;
    skirt.main = r.color("trousers", "#6a8ad0");
    skirt.accent = Color::rgb(255, 255, 255);
    Fabric shoes;
    shoes.main = Color::rgb(250, 250, 250);
    shoes.accent = r.color("shirt", "#ffd27a");
    ClothingPainter::shoes(cr, shoes, "sneaker");
    const std::string outfit = r.text("outfit");
    if (outfit == "gown") {  // the fairy godmother's long robe
        std::vector<Shape> parts = {GarmentShapes::top("high", 560, 4), GarmentShapes::skirt(570, 96, 60, 0)};
        for (int side : {-1, 1}) parts.push_back(GarmentShapes::sleeve(side, 0.95, 4, 14));
        top.fillUnion(cr, parts);
        S::line(cr, top.accent, 3, {{cx, 740}, {cx, 100}});
    } else if (outfit == "robe") {  // an old dressmaker's long dress, a knitted shawl, her tape measure
        std::vector<Shape> parts = {GarmentShapes::top("high", 560, 4), GarmentShapes::skirt(570, 96, 60, 0)};
        for (int side : {-1, 1}) parts.push_back(GarmentShapes::sleeve(side, 0.95, 4, 14));
        top.fillUnion(cr, parts);
        oldShawl(cr, top.accent);
    } else if (outfit == "dress") {  // an evening dress: bare shoulders, a fitted bodice, a full skirt
        Fabric satin = top;
        const std::vector<Shape> parts = {GarmentShapes::top("off", 566, 2.5), GarmentShapes::skirt(572, 96, 90, 6)};
        satin.fillUnion(cr, parts);
        eveningDressDetail(cr, satin);
    } else {  // overall shorts over a tee, a denim jacket tied round her waist
        ClothingPainter::bodice(cr, top, "crew", 560, 3, 0.24, 1);
        skirt.fillUnion(cr, GarmentShapes::trousers(590, 440, 3, 2));
        S::fillShape(cr, skirt, {{cx - 28, 662}, {cx + 28, 662}, {cx + 28, 588}, {cx - 28, 588}}, 1.6);
        for (int side : {-1, 1}) {
            S::line(cr, skirt.main.shade(-0.3), 4, {{cx + side * 24, 660}, {cx + side * 36, 728}});
            S::dot(cr, Color::rgb(240, 210, 120), cx + side * 24, 656, 2.6);
        }
    }
    const bool old = r.text("age") == "old";
    FaceFeatures::eyes(cr, r.color("eyes", "#6a3a20"), r.text("eyestyle", old ? "sleepy" : "round"));
    FaceFeatures::brows(cr, hair.shade(-0.2), old ? 2.6 : 3.6, old ? 2 : 4);
    FaceFeatures::lips(cr, old ? Color::rgb(200, 130, 130) : Color::rgb(240, 130, 140), "smile");
    FaceFeatures::blush(cr, Color::rgb(255, 150, 160), r.text("blush", "freckles"));
    if (old) wrinkles(cr);
    HairPainter::front(cr, cut, hair, accent);
    if (old) readingGlasses(cr);
    if (r.has("feather")) featherPlume(cr, r.color("feather"));
}

bool isMan(const Recipe& r) { return r.text("gender", "m") != "f"; }

void drawFigure(cairo_t* cr, const Recipe& r) {
    if (isMan(r))
        ManPainter::draw(cr, r);
    else
        drawGirl(cr, r);
}

void drawEmote(cairo_t* cr, const std::string& emote, bool man) {
    const double x = BodyShape::kFaceX, y = BodyShape::kFaceY;
    if (emote == "blush") {
        if (man)
            ManFace::blush(cr, Color::rgb(255, 120, 140));
        else
            FaceFeatures::blush(cr, Color::rgb(255, 120, 140), "lines");
    } else if (emote == "sweat") {
        cairo_move_to(cr, x + 58, y + 40);
        cairo_curve_to(cr, x + 46, y + 20, x + 48, y + 8, x + 58, y + 8);
        cairo_curve_to(cr, x + 68, y + 8, x + 70, y + 20, x + 58, y + 40);
        cairo_set_source_rgba(cr, 0.55, 0.8, 1, 0.95);
        cairo_fill_preserve(cr);
        Fabric::outlineOnly(cr, Color::rgb(60, 120, 200), 1.5);
    } else if (emote == "anger") {
        cairo_set_source_rgba(cr, 0.9, 0.15, 0.2, 1);
        cairo_set_line_width(cr, 4);
        for (int k = 0; k < 4; ++k) {
            const double a = k * M_PI / 2 + M_PI / 4;
            cairo_move_to(cr, x + 56 + 4 * std::cos(a), y + 56 + 4 * std::sin(a));
            cairo_line_to(cr, x + 56 + 13 * std::cos(a), y + 56 + 13 * std::sin(a));
        }
        cairo_stroke(cr);
    } else if (emote == "heart" || emote == "sparkle") {
        const Color c = emote == "heart" ? Color::rgb(255, 90, 130) : Color::rgb(255, 220, 90);
        for (int k = 0; k < 3; ++k) {
            const double px = x + 58 + k * 16, py = y + 30 + k * 22, s = 7 + k * 2;
            if (emote == "heart") {
                cairo_move_to(cr, px, py - s);
                cairo_curve_to(cr, px - s * 1.6, py + s * 0.1, px - s * 0.7, py + s * 1.3, px, py + s * 0.5);
                cairo_curve_to(cr, px + s * 0.7, py + s * 1.3, px + s * 1.6, py + s * 0.1, px, py - s);
            } else {
                for (int i = 0; i < 8; ++i) {
                    const double rr = i % 2 ? s * 0.3 : s, a = i * M_PI / 4;
                    if (i == 0)
                        cairo_move_to(cr, px + rr * std::cos(a), py + rr * std::sin(a));
                    else
                        cairo_line_to(cr, px + rr * std::cos(a), py + rr * std::sin(a));
                }
            }
            cairo_close_path(cr);
            cairo_set_source_rgba(cr, c.r, c.g, c.b, 1);
            cairo_fill(cr);
        }
    } else if (emote == "tears") {
        for (int side : {-1, 1}) {
            const double tx = x + side * (FaceFeatures::kEyeDx + 4), ty = y - 12;
            cairo_move_to(cr, tx, ty + 6);
            cairo_curve_to(cr, tx - 4, ty, tx - 3, ty - 4, tx, ty - 4);
            cairo_curve_to(cr, tx + 3, ty - 4, tx + 4, ty, tx, ty + 6);
            cairo_set_source_rgba(cr, 0.55, 0.8, 1, 0.9);
            cairo_fill(cr);
        }
    } else if (emote == "cry") {  // eyes brimming, a tear running down each cheek to a falling drop
        const Color water = Color::rgb(150, 205, 255, 0.9), edge = Color::rgb(70, 130, 210);
        for (int side : {-1, 1}) {
            const double ex = x + side * FaceFeatures::kEyeDx, lid = y - 7;
            BodyShape::smoothOpen(cr, {{ex - side * 10, lid + 1.5}, {ex, lid - 1.5}, {ex + side * 11, lid + 1}});
            Fabric::outlineOnly(cr, water, 3.2);
            BodyShape::smoothOpen(cr, {{ex - side * 6, lid}, {ex + side * 2, lid - 1.2}});
            Fabric::outlineOnly(cr, Color::rgb(255, 255, 255, 0.9), 1.1);
            // The stream: thin under the lid, fuller as it runs down, bending out round the cheek.
            const double tx = ex + side * 4, end = y - 40;
            cairo_move_to(cr, tx - 1.2, lid - 1);
            cairo_curve_to(cr, tx - 2, lid - 12, tx + side * 3 - 3, end + 10, tx + side * 3 - 3.2, end + 2);
            cairo_line_to(cr, tx + side * 3 + 3.2, end + 2);
            cairo_curve_to(cr, tx + side * 3 + 3, end + 10, tx + 2, lid - 12, tx + 1.2, lid - 1);
            cairo_close_path(cr);
            set(cr, water);
            cairo_fill_preserve(cr);
            Fabric::outlineOnly(cr, edge.withAlpha(0.7), 0.9);
            const double dx = tx + side * 3, dy = end - 3;
            cairo_move_to(cr, dx, dy + 8);  // the drop gathering at the jaw
            cairo_curve_to(cr, dx - 5, dy + 1, dx - 5, dy - 5, dx, dy - 5);
            cairo_curve_to(cr, dx + 5, dy - 5, dx + 5, dy + 1, dx, dy + 8);
            cairo_close_path(cr);
            set(cr, water);
            cairo_fill_preserve(cr);
            Fabric::outlineOnly(cr, edge, 1.1);
            S::dot(cr, Color::rgb(255, 255, 255, 0.95), dx - 1.6, dy + 0.5, 1.4);
            BodyShape::smoothOpen(cr, {{tx - 0.4, lid - 6}, {tx + side * 1.2 - 0.4, end + 14}});
            Fabric::outlineOnly(cr, Color::rgb(255, 255, 255, 0.75), 0.9);
            cairo_move_to(cr, dx + side * 3, dy - 16);  // one drop falling from the chin line
            cairo_curve_to(cr, dx + side * 3 - 3, dy - 21, dx + side * 3 + 3, dy - 21, dx + side * 3, dy - 16);
            set(cr, water);
            cairo_fill(cr);
        }
    } else {
        throw std::runtime_error("unknown expression " + emote);
    }
}

// Without a size: a portrait of head and shoulders on a plate of its own (so nothing the list
// draws under it shows through), the face at the same place and size in every one.
std::shared_ptr<Canvas> portrait(const Recipe& r) {
    auto c = std::make_shared<Canvas>(int(r.number("w", 200)), int(r.number("h", 200)));
    cairo_t* cr = c->cr();
    const double w = c->width(), h = c->height(), zoom = r.number("zoom", 0.5) * h / 120;
    c->roundedRect(1, 1, w - 2, h - 2, w * 0.2);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    const Color plate = r.color("plate", "#e6ddf0");
    c->fillVertical(plate.shade(0.25), plate, 0, h);
    cairo_new_path(cr);
    cairo_translate(cr, w / 2, h * r.number("facey", 0.53));
    cairo_scale(cr, zoom, -zoom);
    cairo_translate(cr, -BodyShape::kFaceX, -BodyShape::kFaceY);
    cairo_save(cr);
    drawFigure(cr, r);
    cairo_restore(cr);
    if (r.has("emote")) drawEmote(cr, r.text("emote"), isMan(r));
    cairo_restore(cr);
    return c;
}

}  // namespace

void NpcPainter::drawFriend(cairo_t* cr, const Recipe& r) { drawFigure(cr, r); }

void NpcPainter::registerKinds(PainterRegistry& registry) {
    registry.add("npc", [](const Recipe& r) {
        if (r.width == 0) return std::vector<Picture>{{r.name, r.atlas, portrait(r)}};
        // With a size: the whole figure, the face on the picture's point `face`.
        const Pt face = facePoint(r);
        auto draw = LayerRenderer::magnified(
            [r](cairo_t* cr) {
                cairo_save(cr);
                drawFigure(cr, r);
                cairo_restore(cr);
                if (r.has("emote")) drawEmote(cr, r.text("emote"), isMan(r));
            },
            BodyShape::kFaceX, BodyShape::kFaceY, face.x, face.y, r.number("scale", 1.1));
        return std::vector<Picture>{{r.name, r.atlas, LayerRenderer::sized(draw, r.width, r.height)}};
    });
    registry.add("npc-emote", [](const Recipe& r) {
        const Pt face = facePoint(r);
        const std::string emote = r.text("emote", "blush");
        const bool man = isMan(r);
        auto draw =
            LayerRenderer::magnified([emote, man](cairo_t* cr) { drawEmote(cr, emote, man); }, BodyShape::kFaceX,
                                     BodyShape::kFaceY, face.x, face.y, r.number("scale", 1.1));
        return std::vector<Picture>{{r.name, r.atlas, LayerRenderer::atAnchor(draw, face.x, face.y)}};
    });
}

}  // namespace artgen
