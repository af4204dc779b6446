#include "HeroinePainter.h"

#include <cmath>

#include "Fabric.h"
#include "FaceFeatures.h"
#include "GarmentShapes.h"
#include "HeroineHair.h"
#include "Ink.h"
#include "LayerRenderer.h"

namespace artgen {

namespace {

// Warm peach skin; its shadows turn rosy rather than grey.
const Color kSkin = Color::rgb(254, 221, 198);
const Color kSkinLine = Color::rgb(206, 128, 112);
const Color kRose = Color::rgb(236, 138, 130);
constexpr double cx = BodyShape::kCentreX;

std::vector<Pt> ellipse(double x, double y, double rx, double ry, int steps = 12) {
    std::vector<Pt> pts;
    for (int i = 0; i < steps; ++i)
        pts.push_back({x + rx * std::cos(i * 2 * M_PI / steps), y + ry * std::sin(i * 2 * M_PI / steps)});
    return pts;
}

// The neck, wider at its base where the slope of the shoulders takes it.
std::vector<Pt> neck() {
    return {{cx + 14.5, 778}, {cx + 14.5, 760}, {cx + 17, 750},   {cx + 24, 744},
            {cx - 24, 744},   {cx - 17, 750},   {cx - 14.5, 760}, {cx - 14.5, 778}};
}

std::vector<Pt> torsoWithCrotch() {
    auto torso = BodyShape::torso(756, BodyShape::kCrotchY, 0);
    torso.insert(torso.begin() + (torso.size() - 3) / 2, {{cx + 22, 452}, {cx + 2, 444}, {cx - 22, 452}});
    return torso;
}

void softSpot(cairo_t* cr, double x, double y, double rx, double ry, const Color& c) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, c.a);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

// The soft shadow she casts on the floor, under both feet.
void floorShadow(cairo_t* cr) {
    const BodyShape::Foot l = BodyShape::footAt(-1), r = BodyShape::footAt(1);
    const double x0 = std::min(l.toeTip.x, r.heelBack.x) - 16, x1 = std::max(r.toeTip.x, l.heelBack.x) + 16;
    const double y = (l.ground + r.ground) / 2 - 1;
    softSpot(cr, (x0 + x1) / 2, y, (x1 - x0) / 2 + 10, 13, Color::rgb(150, 80, 100, 0.3));
    softSpot(cr, (l.ball.x + l.heelSole.x) / 2, l.ground, 24, 6, Color::rgb(130, 60, 80, 0.25));
    softSpot(cr, (r.ball.x + r.heelSole.x) / 2, r.ground, 24, 6, Color::rgb(130, 60, 80, 0.22));
}

// The open outline of a tapered part without the cap at its root, which lies inside the palm.
void outlineFromRoot(cairo_t* cr, const std::vector<Pt>& part) {
    const size_t m = (part.size() - 6) / 2;  // BodyShape::taper: side, tip cap (3), side, root cap (3)
    std::vector<Pt> open(part.begin(), part.begin() + 2 * m + 3);
    BodyShape::smoothOpen(cr, open);
}

}  // namespace

void HeroinePainter::handDetail(cairo_t* cr, int side, const Color& skin, const Color& line, double grow, bool shaded) {
    const auto parts = BodyShape::hand(side, grow);
    // The fingers one over another from the farthest, each with a fine line, the thumb last.
    for (size_t i = 1; i < parts.size(); ++i) {
        BodyShape::smooth(cr, parts[i]);
        set(cr, skin);
        cairo_fill(cr);
        outlineFromRoot(cr, parts[i]);
        stroke(cr, line.withAlpha(0.85), 1.1);
    }
    cairo_new_path(cr);
    if (!shaded) return;
    for (size_t i = 1; i < parts.size(); ++i) BodyShape::smooth(cr, parts[i]);
    HeroinePainter::shadeSkin(cr, skin, 0.5);
    // A touch of pink on the nails.
    const bool back = BodyShape::handOf(side) == BodyShape::Hand::Hip;
    for (size_t i = 1; i + 1 < parts.size(); ++i) {
        const size_t m = (parts[i].size() - 6) / 2;
        const Pt a = parts[i][m - 1], b = parts[i][m + 5];  // either side near the tip
        cairo_arc(cr, (a.x + b.x) / 2, (a.y + b.y) / 2, back ? 1.3 : 1.0, 0, 2 * M_PI);
        set(cr, Color::rgb(255, 196, 196, 0.9));
        cairo_fill(cr);
    }
}

namespace {

// Collarbones, the line under the bust, navel, knees and toes.
void bodyLines(cairo_t* cr) {
    const Color soft = kSkinLine.withAlpha(0.5);
    for (int side : {-1, 1}) {
        BodyShape::smoothOpen(cr, {{cx + side * 9, 727}, {cx + side * 22, 724}, {cx + side * 38, 727}});
        stroke(cr, soft, 1.4);
        BodyShape::smoothOpen(cr, {{cx + side * 6, 634}, {cx + side * 22, 626}, {cx + side * 38, 636}});
        stroke(cr, soft, 1.3);
        const Pt knee = BodyShape::legPoint(side, 0.5);
        BodyShape::smoothOpen(cr, {{knee.x - 6, knee.y - 3}, {knee.x, knee.y - 7}, {knee.x + 6, knee.y - 3}});
        stroke(cr, soft, 1.2);
        const BodyShape::Foot f = BodyShape::footAt(side);
        for (int k = 1; k <= 2; ++k) {  // the toes' parting lines
            const double t = k / 3.0;
            const Pt top{f.toeTop.x + (f.toeTip.x - f.toeTop.x) * t, f.toeTop.y + (f.toeTip.y - f.toeTop.y) * t};
            cairo_move_to(cr, top.x, top.y);
            cairo_line_to(cr, top.x + f.out * 2.5, top.y - 5);
        }
        stroke(cr, soft, 1.0);
        // The ankle bone.
        BodyShape::smoothOpen(cr,
                              {{f.ankleIn.x + f.out * 2, f.ankleIn.y - 4}, {f.ankleIn.x + f.out * 4, f.ankleIn.y - 9}});
        stroke(cr, kSkinLine.withAlpha(0.35), 1.0);
    }
    cairo_arc(cr, cx + 2, 548, 1.8, 0, 2 * M_PI);
    set(cr, soft);
    cairo_fill(cr);
    BodyShape::smoothOpen(cr, {{cx - 2, 600}, {cx, 580}, {cx + 1, 560}});
    stroke(cr, kSkinLine.withAlpha(0.22), 1.2);
}

// The vanity table in front of her, across the bottom of the close-up: a white top with a lace
// runner, a perfume bottle, a lipstick and a powder compact.
void vanity(const Canvas& c, double height) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height(), top = h - height;
    c.setColor(Color::rgb(236, 206, 190));
    cairo_rectangle(cr, 0, top + 22, w, height);
    cairo_fill(cr);
    c.roundedRect(-20, top, w + 40, 30, 12);
    c.fillVertical(Color::rgb(255, 252, 250), Color::rgb(244, 226, 226), top, top + 30);
    c.roundedRect(-20, top, w + 40, 30, 12);
    c.setColor(Color::rgb(214, 160, 160));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    for (double x = 6; x < w; x += 16) {  // the lace runner's edge
        cairo_arc(cr, x, top + 32, 7, 0, M_PI);
        c.setColor(Color::rgb(255, 255, 255));
        cairo_fill(cr);
    }
    c.setColor(Color::rgb(206, 150, 150, 0.6));
    cairo_set_line_width(cr, 1.6);
    for (double y : {top + 70, top + 140}) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y);
        cairo_stroke(cr);
    }
    // A perfume bottle with its bulb.
    const double px = 316, base = top + 8;
    c.roundedRect(px - 20, base - 62, 40, 62, 10);
    cairo_pattern_t* g = cairo_pattern_create_linear(px - 20, 0, px + 20, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.78, 0.86, 0.95);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.92, 0.6, 0.74, 0.95);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    c.setColor(Color::rgb(180, 90, 120));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    c.roundedRect(px - 8, base - 76, 16, 15, 4);
    c.setColor(Color::rgb(240, 200, 110));
    cairo_fill(cr);
    cairo_arc(cr, px + 18, base - 84, 8, 0, 2 * M_PI);
    c.setColor(Color::rgb(255, 150, 180));
    cairo_fill(cr);
    c.setColor(Color::rgb(255, 255, 255, 0.6));
    c.roundedRect(px - 13, base - 54, 6, 36, 3);
    cairo_fill(cr);
    // A lipstick and a compact.
    c.roundedRect(368, base - 40, 16, 40, 3);
    c.setColor(Color::rgb(240, 200, 110));
    cairo_fill(cr);
    c.roundedRect(370, base - 56, 12, 18, 5);
    c.setColor(Color::rgb(220, 50, 90));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, 180, base - 8);
    cairo_scale(cr, 34, 10);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    c.setColor(Color::rgb(250, 210, 220));
    cairo_fill_preserve(cr);
    c.setColor(Color::rgb(200, 130, 150));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// Where a hand or forearm lies over her body, its own outline keeps it apart from the body.
void outlineOverBody(cairo_t* cr, int side) {
    cairo_save(cr);
    cairo_new_path(cr);
    BodyShape::smooth(cr, torsoWithCrotch());
    cairo_clip(cr);
    BodyShape::smooth(cr, BodyShape::arm(side, 0.55, 1, 0));
    for (const auto& p : BodyShape::hand(side)) BodyShape::smooth(cr, p);
    stroke(cr, kSkinLine, 1.6);
    cairo_restore(cr);
}

std::vector<std::vector<Pt>> armParts(int side, double fromT) {
    std::vector<std::vector<Pt>> parts = {BodyShape::arm(side, fromT, 1, 0)};
    for (const auto& p : BodyShape::hand(side)) parts.push_back(p);
    return parts;
}

}  // namespace

void HeroinePainter::shadeSkin(cairo_t* cr, const Color& skin, double strength) {
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // What the shape leaves uncovered when moved towards the light is its far rim: a wide soft
    // rosy band, a narrower deeper one inside it, and a warm light on the near rim.
    struct Band {
        double dx, dy;
        Color colour;
    };
    const Color rose = skin.mix(kRose, 0.55), deep = skin.mix(kRose, 0.85);
    const Band bands[] = {{-11, 8, rose.withAlpha(0.42 * strength)},
                          {-4.5, 3, deep.withAlpha(0.38 * strength)},
                          {6, -5, Color::rgb(255, 246, 236).withAlpha(0.32 * strength)}};
    for (const Band& b : bands) {
        cairo_push_group(cr);
        set(cr, b.colour);
        cairo_paint(cr);
        cairo_new_path(cr);
        cairo_translate(cr, b.dx, b.dy);
        cairo_append_path(cr, path);
        cairo_translate(cr, -b.dx, -b.dy);
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
        cairo_set_source_rgba(cr, 0, 0, 0, 1);
        cairo_fill(cr);
        cairo_pop_group_to_source(cr);
        cairo_paint(cr);
    }
    cairo_restore(cr);
    cairo_path_destroy(path);
    cairo_new_path(cr);
}

void HeroinePainter::skinUnion(cairo_t* cr, const std::vector<std::vector<Pt>>& parts, const Color& skin,
                               const Color& line, double outline) {
    for (const auto& p : parts) {
        BodyShape::smooth(cr, p);
        Fabric::outlineOnly(cr, line, outline * 2);
    }
    for (const auto& p : parts) BodyShape::smooth(cr, p);
    set(cr, skin);
    cairo_fill_preserve(cr);
    shadeSkin(cr, skin, 0.8);
}

void HeroinePainter::drawHead(cairo_t* cr) {
    // Ears first, half hidden behind the cheeks, then the face over them.
    std::vector<std::vector<Pt>> ears = {ellipse(cx - 42, 808, 5.5, 12), ellipse(cx + 42, 808, 5.5, 12)};
    skinUnion(cr, ears, kSkin, kSkinLine, 1.6);
    for (int side : {-1, 1}) {
        BodyShape::smoothOpen(cr, {{cx + side * 44, 815}, {cx + side * 45.5, 808}, {cx + side * 43.5, 800}});
        stroke(cr, kSkinLine.withAlpha(0.6), 1.2);
    }
    const auto face = BodyShape::head(0);
    BodyShape::smooth(cr, face);
    Fabric::outlineOnly(cr, kSkinLine, 3.4);
    BodyShape::smooth(cr, face);
    set(cr, kSkin);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // Shading that follows the face: a rosy fall-off along the far cheek and jaw, warmth on the
    // cheekbones, no grey anywhere.
    cairo_push_group(cr);
    set(cr, kSkin.mix(kRose, 0.6).withAlpha(0.55));
    cairo_paint(cr);
    cairo_new_path(cr);
    cairo_translate(cr, -3.5, 2.5);
    BodyShape::smooth(cr, face);
    cairo_translate(cr, 3.5, -2.5);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    for (int side : {-1, 1}) softSpot(cr, cx + side * 24, 794, 15, 9, kRose.withAlpha(0.16));
    softSpot(cr, cx + 36, 800, 10, 22, kRose.withAlpha(0.14));
    cairo_restore(cr);
    FaceFeatures::nose(cr, kSkinLine);
    FaceFeatures::mouthLine(cr, kSkinLine);
}

void HeroinePainter::drawArm(cairo_t* cr, int side, double fromT) {
    skinUnion(cr, armParts(side, fromT), kSkin, kSkinLine);
    handDetail(cr, side, kSkin, kSkinLine);
}

void HeroinePainter::drawHand(cairo_t* cr, int side, const Color& skin, const Color& line, double grow) {
    skinUnion(cr, BodyShape::hand(side, grow), skin, line, 1.6);
    handDetail(cr, side, skin, line, grow);
}

void HeroinePainter::drawBody(cairo_t* cr, bool heroine) {
    floorShadow(cr);
    std::vector<std::vector<Pt>> limbs;
    for (int side : {-1, 1}) {
        limbs.push_back(BodyShape::leg(side, 0, 1, 0));
        limbs.push_back(BodyShape::foot(side, 0));
        for (const auto& p : armParts(side, 0)) limbs.push_back(p);
    }
    limbs.push_back(torsoWithCrotch());
    limbs.push_back(neck());
    skinUnion(cr, limbs, kSkin, kSkinLine);
    for (int side : {-1, 1}) {
        outlineOverBody(cr, side);
        handDetail(cr, side, kSkin, kSkinLine);
    }
    bodyLines(cr);
    // Under the chin, a soft shadow on the neck.
    cairo_move_to(cr, cx - 13, 770);
    cairo_curve_to(cr, cx - 6, 754, cx + 6, 754, cx + 13, 770);
    cairo_line_to(cr, cx + 13, 760);
    cairo_curve_to(cr, cx + 6, 746, cx - 6, 746, cx - 13, 760);
    cairo_close_path(cr);
    set(cr, kRose.withAlpha(0.3));
    cairo_fill(cr);
    if (heroine) {
        BodyShape::HeadSpace head(cr);
        drawHead(cr);
    } else {
        drawHead(cr);
    }
}

BodyDraw HeroinePainter::closeUp(const BodyDraw& draw) {
    const Pt face = BodyShape::HeadSpace::map({BodyShape::kFaceX, BodyShape::kFaceY});
    return LayerRenderer::magnified(draw, face.x, face.y, kCloseUpFaceX, kCloseUpY,
                                    kCloseUpScale / BodyShape::kHeadScale);
}

Color HeroinePainter::skin() { return kSkin; }
Color HeroinePainter::skinLine() { return kSkinLine; }

void HeroinePainter::registerKinds(PainterRegistry& registry) {
    registry.add("heroine-body", [](const Recipe& r) {
        auto draw = [](cairo_t* cr) { drawBody(cr, true); };
        return std::vector<Picture>{
            {r.name, r.atlas, LayerRenderer::sized(draw, BodyShape::kWidth, BodyShape::kHeight)}};
    });
    registry.add("heroine-closedeyes", [](const Recipe& r) {
        auto draw = [](cairo_t* cr) {
            BodyShape::HeadSpace head(cr);
            // Lids in skin colour over open eyes of any size, then the lash line.
            for (int side : {-1, 1}) {
                cairo_save(cr);
                cairo_translate(cr, BodyShape::kFaceX + side * FaceFeatures::kEyeDx, BodyShape::kFaceY);
                cairo_scale(cr, 15, 13);
                cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
                cairo_restore(cr);
                set(cr, kSkin);
                cairo_fill(cr);
            }
            FaceFeatures::closedEyes(cr, Color::rgb(70, 40, 45));
        };
        return std::vector<Picture>{
            {r.name, r.atlas, LayerRenderer::atAnchor(draw, r.number("x", 328), r.number("y", 798))}};
    });
    registry.add("heroine-face", [](const Recipe& r) {
        auto draw = [](cairo_t* cr) {
            // Her head and shoulders over a vanity table, in a soft robe that keeps her clothes
            // clean; the face model lays her own hair, pulled back, over this.
            BodyShape::PoseScope portrait(BodyShape::kPortrait);
            std::vector<std::vector<Pt>> parts = {BodyShape::torso(756, 600, 0), neck()};
            for (int side : {-1, 1}) parts.push_back(BodyShape::arm(side, 0, 0.42, 0));
            skinUnion(cr, parts, kSkin, kSkinLine);
            bodyLines(cr);
            cairo_move_to(cr, cx - 13, 770);
            cairo_curve_to(cr, cx - 6, 754, cx + 6, 754, cx + 13, 770);
            cairo_line_to(cr, cx + 13, 760);
            cairo_curve_to(cr, cx + 6, 746, cx - 6, 746, cx - 13, 760);
            cairo_close_path(cr);
            set(cr, kRose.withAlpha(0.3));
            cairo_fill(cr);
            // The robe wrapped round her under the collarbones, a lace edge along its top.
            Fabric robe;
            robe.main = Color::rgb(255, 236, 242);
            robe.accent = Color::rgb(255, 255, 255);
            const double top = 700;
            std::vector<std::vector<Pt>> wrap = {{{BodyShape::torsoEdge(-1, top) - 6, top + 2},
                                                  {cx - 20, top - 8},
                                                  {cx, top - 12},
                                                  {cx + 20, top - 8},
                                                  {BodyShape::torsoEdge(1, top) + 6, top + 2},
                                                  {BodyShape::torsoEdge(1, 600) + 8, 600},
                                                  {BodyShape::torsoEdge(-1, 600) - 8, 600}}};
            for (int side : {-1, 1}) wrap.push_back(BodyShape::arm(side, 0.2, 0.42, 5, 3));
            robe.fillUnion(cr, wrap);
            BodyShape::smoothOpen(cr, {{cx - 30, top - 10}, {cx - 6, top - 14}, {cx + 8, 676}, {cx + 18, 640}});
            Fabric::outlineOnly(cr, robe.main.shade(-0.3), 1.8);
            for (double x = BodyShape::torsoEdge(-1, top) - 4; x < BodyShape::torsoEdge(1, top) + 4; x += 5) {
                const double y = top - 12 * (1 - std::pow((x - cx) / 60, 2)) + 1;
                cairo_arc(cr, x, y, 2.4, 0, 2 * M_PI);
                set(cr, Color::rgb(255, 255, 255, 0.9));
                cairo_fill(cr);
            }
            BodyShape::HeadSpace head(cr);
            drawHead(cr);
        };
        auto picture = LayerRenderer::sized(closeUp(draw), r.width, r.height);
        vanity(*picture, r.number("table", 210));
        return std::vector<Picture>{{r.name, r.atlas, picture}};
    });
}

}  // namespace artgen
