#include "NpcPainter.h"

#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

#include "BodyShape.h"
#include "ClothingPainter.h"
#include "FaceFeatures.h"
#include "Fabric.h"
#include "HeroinePainter.h"
#include "LayerRenderer.h"
#include "SymbolPainter.h"

namespace artgen {

namespace {

Pt facePoint(const Recipe& r) {
    std::istringstream in(r.text("face", "400,800"));
    Pt p{};
    char comma;
    in >> p.x >> comma >> p.y;
    return p;
}

Recipe hairRecipe(const Recipe& r) {
    Recipe h;
    h.name = "hair";
    h.params["style"] = r.text("hairstyle", r.text("gender", "m") == "f" ? "long" : "short");
    h.params["main"] = r.text("hair", "#3a2a28");
    h.params["accent"] = r.text("accent", "#ff6fa5");
    return h;
}

Recipe garment(const std::string& category, std::map<std::string, std::string> params) {
    Recipe g;
    g.name = category;
    g.params = std::move(params);
    return g;
}

// A friend stands like the heroine: the same body, dressed from the wardrobe's own garments.
void drawFigure(cairo_t* cr, const Recipe& r) {
    const bool male = r.text("gender", "m") != "f";
    const auto hair = ClothingPainter::layers("hair", 0, hairRecipe(r));
    const std::string shirt = r.text("shirt", "#8ab4f8"), trim = r.text("shirtaccent", "#ffffff");
    const auto top = ClothingPainter::layers("cloth", 0, garment("cloth", {{"neck", male ? "v" : "crew"}, {"sleeve", male ? "long" : "short"},
                                                                        {"hem", male ? "520" : "548"}, {"loose", male ? "8" : "4"},
                                                                        {"main", shirt}, {"accent", trim}, {"detail", male ? "collar,buttons" : "bow"}}));
    const auto legs = male ? ClothingPainter::layers("trouser", 0, garment("trouser", {{"style", "jeans"}, {"loose", "5"}, {"main", r.text("trousers", "#3a4a6a")}, {"accent", "#8a8a9a"}}))
                           : ClothingPainter::layers("trouser", 0, garment("trouser", {{"style", "skirt"}, {"hem", "420"}, {"flare", "40"}, {"main", r.text("trousers", "#ff9ec4")}}));
    const auto shoes = ClothingPainter::layers("shoe", 0, garment("shoe", {{"style", male ? "sneaker" : "mary"}, {"main", male ? "#f4f4f4" : "#8a5a3a"}, {"accent", "#6a8ad0"}}));
    hair[0].draw(cr);
    HeroinePainter::drawBody(cr);
    shoes[0].draw(cr);
    legs[0].draw(cr);
    top[0].draw(cr);
    FaceFeatures::eyes(cr, r.color("eyes", "#4a3020"), male ? "sleepy" : "round");
    FaceFeatures::brows(cr, r.color("hair", "#3a2a28").shade(-0.2), male ? 5.5 : 4, male ? 2 : 4);
    FaceFeatures::lips(cr, male ? Color::rgb(210, 140, 130) : Color::rgb(240, 120, 140), r.text("mouth", "smile"));
    hair[1].draw(cr);
}

void drawEmote(cairo_t* cr, const std::string& emote) {
    const double x = BodyShape::kFaceX, y = BodyShape::kFaceY;
    if (emote == "blush") {
        FaceFeatures::blush(cr, Color::rgb(255, 120, 140), "lines");
    } else if (emote == "sweat") {
        cairo_move_to(cr, x + 62, y + 40);
        cairo_curve_to(cr, x + 50, y + 20, x + 52, y + 8, x + 62, y + 8);
        cairo_curve_to(cr, x + 72, y + 8, x + 74, y + 20, x + 62, y + 40);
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
        FaceFeatures::facePaint(cr, Color::rgb(140, 200, 255, 0.9), "tears");
    } else if (emote == "cry") {  // tears running from both eyes down the cheeks
        for (int side : {-1, 1}) {
            const double tx = x + side * (FaceFeatures::kEyeDx + 3), top = y - 9, end = y - 50;
            cairo_move_to(cr, tx - 3, top);
            cairo_curve_to(cr, tx - 6, top - 14, tx - 2, end + 10, tx, end);
            cairo_curve_to(cr, tx + 2, end + 10, tx + 6, top - 14, tx + 3, top);
            cairo_close_path(cr);
            cairo_arc(cr, tx, end - 3, 4.5, 0, 2 * M_PI);
            cairo_set_source_rgba(cr, 0.55, 0.8, 1, 0.9);
            cairo_fill_preserve(cr);
            Fabric::outlineOnly(cr, Color::rgb(60, 120, 200), 1.2);
        }
    } else {
        throw std::runtime_error("unknown expression " + emote);
    }
}

}  // namespace

void NpcPainter::registerKinds(PainterRegistry& registry) {
    registry.add("npc", [](const Recipe& r) {
        const Pt face = facePoint(r);
        const double scale = r.number("scale", 1.1);
        auto draw = LayerRenderer::magnified([r](cairo_t* cr) { drawFigure(cr, r); }, BodyShape::kFaceX, BodyShape::kFaceY,
                                             face.x, face.y, scale);
        if (r.width > 0) return std::vector<Picture>{{r.name, r.atlas, LayerRenderer::sized(draw, r.width, r.height)}};
        // Without a size: a head-and-shoulders portrait fitted into w x h.
        const std::string emote = r.text("emote");
        auto mood = LayerRenderer::magnified([emote](cairo_t* cr) { drawEmote(cr, emote); }, BodyShape::kFaceX,
                                             BodyShape::kFaceY, face.x, face.y, scale);
        auto bust = [draw, mood, emote, face, scale](cairo_t* cr) {
            cairo_rectangle(cr, face.x - 100 * scale, face.y - 150 * scale, 200 * scale, 270 * scale);
            cairo_clip(cr);
            // Each draw places itself on the face: the second must not start from the first's move.
            cairo_save(cr);
            draw(cr);
            cairo_restore(cr);
            if (!emote.empty()) mood(cr);
        };
        return std::vector<Picture>{{r.name, r.atlas, LayerRenderer::icon({bust}, int(r.number("w", 200)), int(r.number("h", 200)), 4)}};
    });
    registry.add("npc-emote", [](const Recipe& r) {
        const Pt face = facePoint(r);
        const std::string emote = r.text("emote", "blush");
        auto draw = LayerRenderer::magnified([emote](cairo_t* cr) { drawEmote(cr, emote); }, BodyShape::kFaceX, BodyShape::kFaceY,
                                             face.x, face.y, r.number("scale", 1.1));
        return std::vector<Picture>{{r.name, r.atlas, LayerRenderer::atAnchor(draw, face.x, face.y)}};
    });
}

}  // namespace artgen
