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

Shape bothSides(const Shape& right) {  // right half from the top down, closed through its mirror
    Shape s(right);
    for (auto it = right.rbegin(); it != right.rend(); ++it) s.push_back({2 * cx - it->x, it->y});
    return s;
}

// A young man, a head taller in build than she is: broad shoulders, a flat chest, narrow hips, a
// longer jaw, his hands in his pockets. Drawn in the same coordinates as the heroine, his eye line
// on hers, so that the portraits and expressions of the story find his face where hers would be.
struct Man {
    Color hair, eyes, skin = Color::rgb(250, 224, 206);
    std::string hairCut, outfit, eyeShape, mouth;
    Color top, second, trousers, accent;
};

Shape maleHead(double g) {
    return {{cx, 756 - g},       {cx + 18 + g, 760}, {cx + 34 + g, 778}, {cx + 42 + g, 800}, {cx + 45 + g, 824}, {cx + 44 + g, 848},
            {cx + 34 + g, 870},  {cx + 18 + g, 880 + g}, {cx, 884 + g}, {cx - 18 - g, 880 + g}, {cx - 34 - g, 870}, {cx - 44 - g, 848},
            {cx - 45 - g, 824},  {cx - 42 - g, 800}, {cx - 34 - g, 778}, {cx - 18 - g, 760}};
}

Shape maleTorso(double top, double bottom, double g) {
    Shape right = {{cx + 18, top}, {cx + 60 + g, top - 8}, {cx + 80 + g, top - 24}, {cx + 74 + g, 660}, {cx + 64 + g, 600}, {cx + 56 + g, 540},
                   {cx + 56 + g, std::max(bottom, 480.0)}};
    if (bottom < 480) right.push_back({cx + 54 + g, bottom});
    return bothSides(right);
}

Shape maleArm(int side, double endY, double g) {
    // Down from the shoulder, the forearm turned in to the trouser pocket.
    const double s = side;
    Shape pts = {{cx + s * 58, 722 + g}, {cx + s * (86 + g), 704}, {cx + s * (94 + g), 640}, {cx + s * (94 + g), 584}};
    const double end = std::max(endY, 500.0);
    pts.push_back({cx + s * (86 + g), end + 20});
    pts.push_back({cx + s * (70 + g), end});
    pts.push_back({cx + s * (52 - g), end + 6});
    pts.push_back({cx + s * (62 - g), 584});
    pts.push_back({cx + s * (58 - g), 660});
    return side > 0 ? pts : Shape(pts.rbegin(), pts.rend());
}

Shape maleLegs(double top, double hem, double g, double flare) {
    Shape right = {{cx + 56 + g, top}, {cx + 58 + g, 470}, {cx + 54 + g + flare * 0.3, 320}, {cx + 50 + g + flare, hem},
                   {cx + 8 - g, hem}, {cx + 6 - g, 320}, {cx + 2, 450}};
    return bothSides(right);
}

void maleBody(cairo_t* cr, const Man& m) {
    const Color line = Color::rgb(200, 145, 125);
    HeroinePainter::skinUnion(cr, {{{cx + 15, 790}, {cx + 16, 730}, {cx - 16, 730}, {cx - 15, 790}}}, m.skin, line);
    std::vector<std::vector<Pt>> ears = {GarmentShapes::ellipse(cx - 43, 810, 7, 14, 12), GarmentShapes::ellipse(cx + 43, 810, 7, 14, 12)};
    HeroinePainter::skinUnion(cr, ears, m.skin, line, 1.6);
    HeroinePainter::skinUnion(cr, {maleHead(0)}, m.skin, line, 1.8);
    // The jaw's shadow on the neck, a straighter nose, a plain mouth.
    cairo_move_to(cr, cx - 14, 766);
    cairo_curve_to(cr, cx - 6, 752, cx + 6, 752, cx + 14, 766);
    cairo_line_to(cr, cx + 15, 752);
    cairo_line_to(cr, cx - 15, 752);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, line.r, line.g, line.b, 0.3);
    cairo_fill(cr);
    S::curve(cr, line, 1.5, {{cx + 3, 808}, {cx + 5, 794}, {cx + 1, 789}});
    if (m.mouth == "frown")  // the corners down
        S::curve(cr, line.shade(-0.2), 1.8, {{cx - 8, 772}, {cx, 778}, {cx + 8, 772}});
    else
        S::curve(cr, line.shade(-0.2), 1.6, {{cx - 8, 776}, {cx, 775}, {cx + 8, 776.5}});
}

void maleClothes(cairo_t* cr, const Man& m) {
    Fabric trousers;
    trousers.main = m.trousers;
    Fabric shoes;
    shoes.main = m.outfit == "hoodie" ? Color::rgb(245, 245, 245) : Color::rgb(60, 45, 40);
    for (int side : {-1, 1}) {
        const double x = cx + side * 30;
        S::fillShape(cr, shoes, {{x - 24, 96}, {x + 24, 96}, {x + 22, 124}, {x - 22, 124}}, 2);
    }
    trousers.fillUnion(cr, {maleLegs(560, 118, 0, m.outfit == "hoodie" ? 8 : 2)});
    S::line(cr, m.trousers.shade(-0.35), 1.3, {{cx, 560}, {cx, 460}});
    Fabric top;
    top.main = m.top;
    top.accent = m.accent;
    const bool longTop = m.outfit == "coat";
    top.fillUnion(cr, {maleTorso(730, longTop ? 330 : 480, 3)});
    if (m.outfit == "blazer") {  // a white shirt and tie under a dark jacket, a scarf over it
        S::fillShape(cr, top.withMain(Color::rgb(252, 252, 255)), {{cx - 22, 736}, {cx + 22, 736}, {cx + 10, 600}, {cx - 10, 600}}, 1.4);
        S::fillShape(cr, top.withMain(m.second), {{cx - 5, 730}, {cx + 5, 730}, {cx + 8, 640}, {cx, 628}, {cx - 8, 640}}, 1.2);
        for (int side : {-1, 1})
            S::fillShape(cr, top.withMain(m.top.shade(-0.15)), {{cx + side * 20, 738}, {cx + side * 40, 728}, {cx + side * 24, 660}, {cx + side * 8, 600}}, 1.6);
        S::buttons(cr, m.accent, cx + 4, 580, 520, 2, 3.2);
        S::fillShape(cr, top.withMain(m.accent).plain(), {{cx - 60, 724}, {cx + 60, 724}, {cx + 40, 744}, {cx - 40, 744}}, 1.6);
        S::fillShape(cr, top.withMain(m.accent).plain(), {{cx + 20, 726}, {cx + 42, 726}, {cx + 36, 640}, {cx + 24, 640}}, 1.4);
    } else if (m.outfit == "hoodie") {  // oversized hoodie with a print, headphones round his neck
        S::fillShape(cr, top.withMain(m.top.shade(-0.12)), {{cx - 56, 728}, {cx - 46, 770}, {cx, 778}, {cx + 46, 770}, {cx + 56, 728}, {cx, 740}}, 1.8);
        S::fillShape(cr, top.withMain(m.second), GarmentShapes::ellipse(cx, 640, 34, 30, 18), 1.6);
        S::star(cr, cx, 640, 18);
        cairo_set_source_rgba(cr, m.accent.r, m.accent.g, m.accent.b, 1);
        cairo_fill(cr);
        cairo_arc(cr, cx, 760, 30, M_PI * 1.05, M_PI * 1.95);
        Fabric::outlineOnly(cr, Color::rgb(40, 40, 50), 5);
        for (int side : {-1, 1}) S::fillShape(cr, Fabric{}.withMain(Color::rgb(40, 40, 50)).plain(), GarmentShapes::ellipse(cx + side * 30, 752, 9, 12, 10), 1.4);
    } else if (m.outfit == "apron") {  // rolled sleeves and the barista's apron
        S::fillShape(cr, top.withMain(m.second), {{cx - 44, 690}, {cx + 44, 690}, {cx + 50, 400}, {cx - 50, 400}}, 2);
        for (int side : {-1, 1}) S::line(cr, m.second.shade(-0.3), 3, {{cx + side * 40, 690}, {cx + side * 18, 740}});
        S::fillShape(cr, top.withMain(m.second.shade(-0.1)), {{cx - 24, 560}, {cx + 24, 560}, {cx + 24, 520}, {cx - 24, 520}}, 1.4);
        for (int side : {-1, 1}) S::fillShape(cr, top.withMain(m.top.shade(-0.06)), {{cx + side * 84, 602}, {cx + side * 98, 590}, {cx + side * 98, 568}, {cx + side * 82, 578}}, 1.4);
        for (int side : {-1, 1}) S::fillShape(cr, top.plain(), {{cx, 730}, {cx + side * 20, 744}, {cx + side * 30, 726}, {cx + side * 10, 712}}, 1.4);
    } else if (m.outfit == "coat") {  // a black turtleneck under a long camel coat
        S::fillShape(cr, top.withMain(m.second), {{cx - 24, 770}, {cx + 24, 770}, {cx + 26, 600}, {cx - 26, 600}}, 1.6);
        for (int side : {-1, 1})
            S::fillShape(cr, top.withMain(m.top.shade(-0.12)), {{cx + side * 24, 730}, {cx + side * 50, 722}, {cx + side * 34, 640}, {cx + side * 26, 560}}, 1.6);
        S::buttons(cr, m.top.shade(-0.4), cx + 30, 560, 380, 4, 3.4);
        S::line(cr, m.top.shade(-0.3), 1.4, {{cx + 26, 600}, {cx + 26, 334}});
    } else {  // a leather jacket over an open shirt with a chain
        S::fillShape(cr, top.withMain(m.second), {{cx - 30, 736}, {cx + 30, 736}, {cx + 24, 500}, {cx - 24, 500}}, 1.6);
        for (int side : {-1, 1})
            S::fillShape(cr, top.withMain(m.top.shade(0.1)), {{cx + side * 26, 740}, {cx + side * 56, 728}, {cx + side * 44, 680}, {cx + side * 30, 690}}, 1.4);
        S::curve(cr, m.accent, 2, {{cx - 14, 746}, {cx - 8, 712}, {cx, 700}, {cx + 8, 712}, {cx + 14, 746}});
        S::line(cr, m.top.shade(-0.4), 1.4, {{cx + 30, 730}, {cx + 26, 484}});
        S::fillShape(cr, Fabric{}.withMain(m.second.shade(-0.1)).plain(), {{cx - 16, 738}, {cx, 716}, {cx + 16, 738}}, 1);
    }
    S::fillShape(cr, trousers.plain().withMain(m.trousers.shade(-0.15)), {{cx - 56, 486}, {cx + 56, 486}, {cx + 56, 476}, {cx - 56, 476}}, 1.2);
    // The sleeves over the body, each with its own outline, the forearms turned in to the pockets.
    for (int side : {-1, 1}) S::fillShape(cr, top.plain().withMain(m.top.shade(-0.06)), maleArm(side, 504, 4), 2.2);
}

Man manOf(const Recipe& r) {
    Man m;
    m.hair = r.color("hair", "#3a2a28");
    m.eyes = r.color("eyes", "#4a3020");
    m.hairCut = r.text("hairstyle", "short");
    m.outfit = r.text("outfit", "blazer");
    m.eyeShape = r.text("eyeshape", "male");
    m.mouth = r.text("mouth", "plain");
    m.top = r.color("shirt", "#4a6fa5");
    m.second = r.color("second", "#ffffff");
    m.trousers = r.color("trousers", "#3a3a4a");
    m.accent = r.color("shirtaccent", "#ffffff");
    if (r.has("skin")) m.skin = r.color("skin");
    return m;
}

void drawMan(cairo_t* cr, const Recipe& r) {
    const Man m = manOf(r);
    HairPainter::back(cr, m.hairCut, m.hair, m.accent);
    maleClothes(cr, m);
    maleBody(cr, m);
    FaceFeatures::eyes(cr, m.eyes, m.eyeShape);
    FaceFeatures::brows(cr, m.hair.shade(-0.25), 5.5, 2, "straight");
    HairPainter::front(cr, m.hairCut, m.hair, m.accent);
    if (r.text("earring") == "yes") S::dot(cr, Color::rgb(220, 220, 235), cx + 44, 798, 2.6);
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
}

void drawFigure(cairo_t* cr, const Recipe& r) {
    if (r.text("gender", "m") == "f") drawGirl(cr, r);
    else drawMan(cr, r);
}

void drawEmote(cairo_t* cr, const std::string& emote) {
    const double x = BodyShape::kFaceX, y = BodyShape::kFaceY;
    if (emote == "blush") {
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

}  // namespace

void NpcPainter::drawFriend(cairo_t* cr, const Recipe& r) { drawFigure(cr, r); }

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
            // Head and shoulders, the face large enough to know him by in a list.
            cairo_rectangle(cr, face.x - 78 * scale, face.y - 96 * scale, 156 * scale, 196 * scale);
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
