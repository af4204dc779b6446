#include "HeroinePainter.h"

#include <cmath>

#include "FaceFeatures.h"
#include "Fabric.h"
#include "GarmentShapes.h"
#include "HairPainter.h"
#include "LayerRenderer.h"

namespace artgen {

namespace {

const Color kSkin = Color::rgb(255, 234, 222);
const Color kSkinLine = Color::rgb(214, 150, 132);
constexpr double cx = BodyShape::kCentreX;

void set(cairo_t* cr, const Color& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

std::vector<Pt> ellipse(double x, double y, double rx, double ry, int steps = 12) {
    std::vector<Pt> pts;
    for (int i = 0; i < steps; ++i) pts.push_back({x + rx * std::cos(i * 2 * M_PI / steps), y + ry * std::sin(i * 2 * M_PI / steps)});
    return pts;
}

std::vector<Pt> neck() {
    return {{cx + 12, 776}, {cx + 11, 748}, {cx + 13, 738}, {cx + 22, 730}, {cx - 22, 730}, {cx - 13, 738}, {cx - 11, 748}, {cx - 12, 776}};
}

std::vector<Pt> torsoWithCrotch() {
    auto torso = BodyShape::torso(BodyShape::kNeckY, BodyShape::kCrotchY, 0);
    torso.insert(torso.begin() + torso.size() / 2, {{cx + 22, 452}, {cx + 2, 444}, {cx - 22, 452}});
    return torso;
}

void stroke(cairo_t* cr, const Color& c, double width) {
    set(cr, c);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Collarbones, the line under the bust, navel, knees, the fingers' parting lines and toes.
void bodyLines(cairo_t* cr) {
    const Color soft = kSkinLine.withAlpha(0.55);
    for (int side : {-1, 1}) {
        BodyShape::smoothOpen(cr, {{cx + side * 8, 722}, {cx + side * 22, 719}, {cx + side * 38, 721}});
        stroke(cr, soft, 1.5);
        BodyShape::smoothOpen(cr, {{cx + side * 6, 634}, {cx + side * 22, 626}, {cx + side * 38, 636}});
        stroke(cr, soft, 1.4);
        const Pt knee = BodyShape::legPoint(side, 0.5);
        BodyShape::smoothOpen(cr, {{knee.x - 6, knee.y - 4}, {knee.x, knee.y - 8}, {knee.x + 6, knee.y - 4}});
        stroke(cr, soft, 1.3);
        const Pt ankle = BodyShape::legPoint(side, 1);
        for (int k = 0; k < 3; ++k) {
            const double x = ankle.x - 4 + k * 4 + (side > 0 ? 8 : -2);
            cairo_move_to(cr, x, ankle.y - 36);
            cairo_line_to(cr, x + 0.5, ankle.y - 41);
        }
        stroke(cr, soft, 1.1);
    }
    cairo_arc(cr, cx + 2, 548, 1.8, 0, 2 * M_PI);
    set(cr, soft);
    cairo_fill(cr);
    BodyShape::smoothOpen(cr, {{cx - 2, 600}, {cx, 580}, {cx + 1, 560}});
    stroke(cr, kSkinLine.withAlpha(0.25), 1.2);
}

void hands(cairo_t* cr) {
    for (int side : {-1, 1}) {
        const auto parts = BodyShape::hand(side);
        HeroinePainter::skinUnion(cr, parts, kSkin, kSkinLine, 1.6);
        // Nails, a touch of pink at each fingertip.
        for (size_t i = 1; i + 1 < parts.size(); ++i) {
            const Pt& tip = parts[i][3];
            cairo_arc(cr, tip.x, tip.y, 1.4, 0, 2 * M_PI);
            set(cr, Color::rgb(255, 190, 195, 0.9));
            cairo_fill(cr);
        }
    }
}

}  // namespace

void HeroinePainter::skinUnion(cairo_t* cr, const std::vector<std::vector<Pt>>& parts, const Color& skin, const Color& line,
                               double outline) {
    for (const auto& p : parts) {
        BodyShape::smooth(cr, p);
        Fabric::outlineOnly(cr, line, outline * 2);
    }
    for (const auto& p : parts) BodyShape::smooth(cr, p);
    set(cr, skin);
    cairo_fill_preserve(cr);
    Fabric::shade(cr, skin, 0.75);
}

void HeroinePainter::drawHead(cairo_t* cr) {
    // Ears first, half hidden behind the cheeks, then the face over them.
    std::vector<std::vector<Pt>> ears = {ellipse(cx - 42, 808, 5.5, 12), ellipse(cx + 42, 808, 5.5, 12)};
    skinUnion(cr, ears, kSkin, kSkinLine, 1.6);
    for (int side : {-1, 1}) {
        BodyShape::smoothOpen(cr, {{cx + side * 44, 815}, {cx + side * 45.5, 808}, {cx + side * 43.5, 800}});
        stroke(cr, kSkinLine.withAlpha(0.6), 1.2);
    }
    skinUnion(cr, {BodyShape::head(0)}, kSkin, kSkinLine, 1.8);
    FaceFeatures::nose(cr, kSkinLine);
    FaceFeatures::mouthLine(cr, kSkinLine);
}

void HeroinePainter::drawBody(cairo_t* cr) {
    std::vector<std::vector<Pt>> limbs;
    for (int side : {-1, 1}) {
        limbs.push_back(BodyShape::leg(side, 0, 1, 0));
        limbs.push_back(BodyShape::foot(side, 0));
        limbs.push_back(BodyShape::arm(side, 0, 1, 0));
    }
    limbs.push_back(torsoWithCrotch());
    limbs.push_back(neck());
    skinUnion(cr, limbs, kSkin, kSkinLine);
    bodyLines(cr);
    hands(cr);
    // Under the chin, a soft shadow on the neck.
    cairo_move_to(cr, cx - 12, 768);
    cairo_curve_to(cr, cx - 6, 752, cx + 6, 752, cx + 12, 768);
    cairo_line_to(cr, cx + 12, 758);
    cairo_curve_to(cr, cx + 6, 744, cx - 6, 744, cx - 12, 758);
    cairo_close_path(cr);
    set(cr, kSkinLine.withAlpha(0.28));
    cairo_fill(cr);
    drawHead(cr);
}

Color HeroinePainter::skin() { return kSkin; }
Color HeroinePainter::skinLine() { return kSkinLine; }

void HeroinePainter::registerKinds(PainterRegistry& registry) {
    registry.add("heroine-body", [](const Recipe& r) {
        return std::vector<Picture>{{r.name, r.atlas, LayerRenderer::sized(drawBody, BodyShape::kWidth, BodyShape::kHeight)}};
    });
    registry.add("heroine-closedeyes", [](const Recipe& r) {
        auto draw = [](cairo_t* cr) {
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
        return std::vector<Picture>{{r.name, r.atlas, LayerRenderer::atAnchor(draw, r.number("x", 328), r.number("y", 798))}};
    });
    registry.add("heroine-face", [](const Recipe& r) {
        const Color hair = r.color("hair", "#6b4030");
        auto draw = [hair](cairo_t* cr) {
            // Shoulders, neck and head, her hair tied back off the face for making up; a soft robe
            // keeps her clothes clean. The picture's edge cuts the shoulders.
            HairPainter::tiedBack(cr, hair, false);
            // Seen close, the shoulders sit a little higher: the neck reads as long as it looks.
            cairo_save(cr);
            cairo_translate(cr, 0, 12);
            std::vector<std::vector<Pt>> parts = {BodyShape::torso(BodyShape::kNeckY, 600, 0), neck()};
            for (int side : {-1, 1}) parts.push_back(BodyShape::arm(side, 0, 0.3, 0));
            skinUnion(cr, parts, kSkin, kSkinLine);
            // A soft robe, its wrap crossing low on the chest; the shoulders and collarbones show.
            Fabric robe;
            robe.main = Color::rgb(255, 222, 234);
            robe.accent = Color::rgb(255, 255, 255);
            robe.pattern = "dots";
            std::vector<std::vector<Pt>> robeParts = {GarmentShapes::top("strapless", 600, 4)};
            for (int side : {-1, 1}) robeParts.push_back(BodyShape::arm(side, 0.12, 0.3, 5));
            robe.fillUnion(cr, robeParts);
            BodyShape::smoothOpen(cr, {{cx - 40, 676}, {cx - 10, 664}, {cx + 20, 630}, {cx + 30, 602}});
            Fabric::outlineOnly(cr, robe.main.shade(-0.4), 2);
            cairo_restore(cr);
            drawHead(cr);
            HairPainter::tiedBack(cr, hair, true);
        };
        auto magnified = LayerRenderer::magnified(draw, BodyShape::kFaceX, BodyShape::kFaceY, kCloseUpFaceX, kCloseUpY, kCloseUpScale);
        return std::vector<Picture>{{r.name, r.atlas, LayerRenderer::sized(magnified, r.width, r.height)}};
    });
}

}  // namespace artgen
