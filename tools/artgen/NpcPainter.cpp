#include "NpcPainter.h"

#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

#include "BodyShape.h"
#include "ClothingPainter.h"
#include "FaceFeatures.h"
#include "Fabric.h"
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
    if (r.text("outfit") == "gown") {  // the fairy godmother's long robe
        std::vector<Shape> parts = {GarmentShapes::top("high", 560, 4), GarmentShapes::skirt(570, 96, 60, 0)};
        for (int side : {-1, 1}) parts.push_back(GarmentShapes::sleeve(side, 0.95, 4, 14));
        top.fillUnion(cr, parts);
        S::line(cr, top.accent, 3, {{cx, 740}, {cx, 100}});
    } else {  // overall shorts over a tee, a denim jacket tied round her waist
        ClothingPainter::bodice(cr, top, "crew", 560, 3, 0.24, 1);
        skirt.fillUnion(cr, GarmentShapes::trousers(590, 440, 3, 2));
        S::fillShape(cr, skirt, {{cx - 28, 662}, {cx + 28, 662}, {cx + 28, 588}, {cx - 28, 588}}, 1.6);
        for (int side : {-1, 1}) {
            S::line(cr, skirt.main.shade(-0.3), 4, {{cx + side * 24, 660}, {cx + side * 36, 728}});
            S::dot(cr, Color::rgb(240, 210, 120), cx + side * 24, 656, 2.6);
        }
    }
    FaceFeatures::eyes(cr, r.color("eyes", "#6a3a20"), r.text("eyestyle", "round"));
    FaceFeatures::brows(cr, hair.shade(-0.2), 3.6, 4);
    FaceFeatures::lips(cr, Color::rgb(240, 130, 140), "smile");
    FaceFeatures::blush(cr, Color::rgb(255, 150, 160), r.text("blush", "freckles"));
    HairPainter::front(cr, cut, hair, accent);
    if (r.has("feather")) featherPlume(cr, r.color("feather"));
}

bool isMan(const Recipe& r) { return r.text("gender", "m") != "f"; }

void drawFigure(cairo_t* cr, const Recipe& r) {
    if (isMan(r)) ManPainter::draw(cr, r);
    else drawGirl(cr, r);
}

void drawEmote(cairo_t* cr, const std::string& emote, bool man) {
    const double x = BodyShape::kFaceX, y = BodyShape::kFaceY;
    if (emote == "blush") {
        if (man) ManFace::blush(cr, Color::rgb(255, 120, 140));
        else FaceFeatures::blush(cr, Color::rgb(255, 120, 140), "lines");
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
                    if (i == 0) cairo_move_to(cr, px + rr * std::cos(a), py + rr * std::sin(a));
                    else cairo_line_to(cr, px + rr * std::cos(a), py + rr * std::sin(a));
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
    } else if (emote == "cry") {  // tears running from both eyes down the cheeks
        for (int side : {-1, 1}) {
            const double tx = x + side * (FaceFeatures::kEyeDx + 3), top = y - 10, end = y - 44;
            cairo_move_to(cr, tx - 3, top);
            cairo_curve_to(cr, tx - 6, top - 12, tx - 2, end + 8, tx, end);
            cairo_curve_to(cr, tx + 2, end + 8, tx + 6, top - 12, tx + 3, top);
            cairo_close_path(cr);
            cairo_new_sub_path(cr);
            cairo_arc(cr, tx, end - 3, 4.5, 0, 2 * M_PI);
            cairo_set_source_rgba(cr, 0.55, 0.8, 1, 0.9);
            cairo_fill_preserve(cr);
            Fabric::outlineOnly(cr, Color::rgb(60, 120, 200), 1.2);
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
        auto draw = LayerRenderer::magnified([emote, man](cairo_t* cr) { drawEmote(cr, emote, man); }, BodyShape::kFaceX,
                                             BodyShape::kFaceY, face.x, face.y, r.number("scale", 1.1));
        return std::vector<Picture>{{r.name, r.atlas, LayerRenderer::atAnchor(draw, face.x, face.y)}};
    });
}

}  // namespace artgen
