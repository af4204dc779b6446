/*
 * Draws the heroine's bare body, her closed eyes and her face in close-up, and registers a recipe
 * kind for each. The drawing functions work in body coordinates with y upwards, and LayerRenderer
 * turns them into pictures. Skin parts that touch go through skinUnion() together so that they
 * read as one shape. Fine lines such as the nose and collarbones must come after it, because its
 * fills would cover them.
 */
#include "HeroinePainter.h"

#include <cmath>

#include "BodyShape.h"
#include "FaceFeatures.h"
#include "Fabric.h"
#include "GarmentShapes.h"
#include "LayerRenderer.h"

namespace artgen {

namespace {

const Color kSkin = Color::rgb(255, 232, 220);
const Color kSkinLine = Color::rgb(222, 160, 140);
constexpr double cx = BodyShape::kCentreX;

// Joins overlapping parts into one silhouette: all outlines are drawn first, then all fills. The
// fills hide every line that falls inside a neighbouring part, so only the outer half of the rim
// around the whole remains. Outlining and filling part by part would leave seams at the joints.
void skinUnion(cairo_t* cr, const std::vector<std::vector<Pt>>& parts) {
    Fabric skin;
    skin.main = kSkin;
    for (const auto& p : parts) {
        BodyShape::smooth(cr, p);
        Fabric::outlineOnly(cr, kSkinLine, 4.4);
    }
    for (const auto& p : parts) {
        BodyShape::smooth(cr, p);
        cairo_set_source_rgba(cr, kSkin.r, kSkin.g, kSkin.b, 1);
        cairo_fill(cr);
    }
}

std::vector<Pt> ellipse(double x, double y, double rx, double ry) {
    std::vector<Pt> pts;
    for (int i = 0; i < 12; ++i) pts.push_back({x + rx * std::cos(i * M_PI / 6), y + ry * std::sin(i * M_PI / 6)});
    return pts;
}

// The oval reaches up to y 539, past the arm's lower end at 530 in drawBody(), so that the two
// overlap and merge.
std::vector<Pt> hand(int side) {
    return ellipse(BodyShape::mirror(420, side), 520, 11, 19);
}

std::vector<Pt> neck() { return {{cx + 13, 760}, {cx + 14, 712}, {cx + 20, 704}, {cx - 20, 704}, {cx - 14, 712}, {cx - 13, 760}}; }

void softLines(cairo_t* cr) {
    cairo_set_source_rgba(cr, kSkinLine.r, kSkinLine.g, kSkinLine.b, 0.55);
    cairo_set_line_width(cr, 1.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int side : {-1, 1}) {  // collarbones, bust, knees
        cairo_move_to(cr, cx + side * 8, 696);
        cairo_curve_to(cr, cx + side * 20, 692, cx + side * 30, 694, cx + side * 40, 697);
        cairo_move_to(cr, cx + side * 6, 612);
        cairo_curve_to(cr, cx + side * 18, 602, cx + side * 34, 604, cx + side * 42, 616);
        cairo_move_to(cr, BodyShape::mirror(350, side), 386);
        cairo_curve_to(cr, BodyShape::mirror(354, side), 381, BodyShape::mirror(360, side), 381, BodyShape::mirror(362, side), 386);
    }
    // One stroke draws all six lines, since each move_to began a new subpath. It also empties the
    // path, so the dot that follows is not tied to the last line.
    cairo_stroke(cr);
    cairo_arc(cr, cx, 560, 1.6, 0, 2 * M_PI);
    cairo_fill(cr);
}

}  // namespace

// With the neck, head and neck are one union and no line parts them, so a soft shadow marks the
// chin. Without it, the neck must already be on the canvas: the head's outline is drawn over it
// and stays visible as the jaw line.
void HeroinePainter::drawHead(cairo_t* cr, bool withNeck) {
    std::vector<std::vector<Pt>> parts;
    if (withNeck) parts.push_back(neck());
    parts.push_back(ellipse(266, 797, 9, 15));
    parts.push_back(ellipse(394, 797, 9, 15));
    parts.push_back(BodyShape::head(0));
    skinUnion(cr, parts);
    FaceFeatures::nose(cr, kSkinLine);
    // Under the chin, a soft shadow on the neck.
    if (withNeck) {
        cairo_set_source_rgba(cr, kSkinLine.r, kSkinLine.g, kSkinLine.b, 0.25);
        cairo_move_to(cr, cx - 13, 744);
        cairo_curve_to(cr, cx - 6, 734, cx + 6, 734, cx + 13, 744);
        cairo_line_to(cr, cx + 13, 738);
        cairo_curve_to(cr, cx + 6, 728, cx - 6, 728, cx - 13, 738);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
}

void HeroinePainter::drawBody(cairo_t* cr) {
    std::vector<std::vector<Pt>> limbs;
    for (int side : {-1, 1}) {
        // The legs start 10 above the torso's lower edge, so that their fills overlap and no
        // outline shows across the hips.
        limbs.push_back(BodyShape::leg(side, BodyShape::kHipY + 10, BodyShape::kAnkleY, 0));
        limbs.push_back(BodyShape::foot(side, 0));
        limbs.push_back(BodyShape::arm(side, 530, 0));
        limbs.push_back(hand(side));
    }
    // The three points added at the middle of the list run from right to left, so they fit only
    // while torso() lists its right side downwards first and its left side upwards after it.
    auto torso = BodyShape::torso(BodyShape::kNeckY, BodyShape::kHipY, 0);
    // Close the torso in a soft point between the legs rather than a flat cut.
    torso.insert(torso.begin() + torso.size() / 2, {{cx + 30, 482}, {cx, 470}, {cx - 30, 482}});
    limbs.push_back(torso);
    limbs.push_back(neck());
    skinUnion(cr, limbs);
    softLines(cr);
    drawHead(cr, false);
}

Color HeroinePainter::skin() { return kSkin; }

void HeroinePainter::registerKinds(PainterRegistry& registry) {
    registry.add("heroine-body", [](const Recipe& r) {
        return std::vector<Picture>{{r.name, r.atlas, LayerRenderer::sized(drawBody, BodyShape::kWidth, BodyShape::kHeight)}};
    });
    // The picture is sized from its ink around the anchor, not from the recipe's width and height.
    registry.add("heroine-closedeyes", [](const Recipe& r) {
        auto draw = [](cairo_t* cr) {
            // Lids in skin colour over open eyes of any size, then the lash line.
            for (int side : {-1, 1}) {
                // The matrix is restored before the fill, which works because cairo keeps the path
                // in device space. Each lid is 34 wide and the centres are 54 apart, which leaves
                // 20 of bare skin between them.
                cairo_save(cr);
                cairo_translate(cr, BodyShape::kFaceX + side * FaceFeatures::kEyeDx, BodyShape::kFaceY);
                cairo_scale(cr, 17, 14);
                cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
                cairo_restore(cr);
                cairo_set_source_rgba(cr, kSkin.r, kSkin.g, kSkin.b, 1);
                cairo_fill(cr);
            }
            FaceFeatures::closedEyes(cr, Color::rgb(60, 35, 40));
        };
        return std::vector<Picture>{{r.name, r.atlas, LayerRenderer::atAnchor(draw, r.number("x", 328), r.number("y", 798))}};
    });
    registry.add("heroine-face", [](const Recipe& r) {
        const Color hair = r.color("hair", "#6b4030");
        auto draw = [hair](cairo_t* cr) {
            // Shoulders and neck, the head, and her hair pulled back under a band for making up.
            // The picture's edge cuts the shoulders; a cape keeps her clothes clean while she makes up.
            std::vector<std::vector<Pt>> parts = {BodyShape::torso(BodyShape::kNeckY, 540, 0), neck()};
            // From here the order is the stacking: shoulders and neck, the cape over them, the
            // hair, the head in front of the hair, and the towel band last across the forehead.
            // The neck is in this union already, hence drawHead() without one.
            skinUnion(cr, parts);
            Fabric cape;
            cape.main = Color::rgb(255, 214, 230);
            cape.accent = Color::rgb(255, 255, 255);
            cape.pattern = "dots";
            BodyShape::smooth(cr, GarmentShapes::top("off", 540, 8));
            cape.fill(cr);
            Fabric band;
            band.main = hair;
            std::vector<Pt> back = {{262, 790}, {262, 850}, {290, 898}, {330, 908}, {370, 898}, {398, 850}, {398, 790}, {330, 820}};
            BodyShape::smooth(cr, back);
            band.fill(cr);
            Fabric towel;
            towel.main = Color::rgb(255, 250, 252);
            towel.accent = Color::rgb(255, 190, 210);
            towel.pattern = "dots";
            drawHead(cr, false);
            std::vector<Pt> bandPts = {{268, 846}, {300, 872}, {330, 878}, {360, 872}, {392, 846}, {396, 862}, {362, 892}, {330, 898}, {298, 892}, {264, 862}};
            BodyShape::smooth(cr, bandPts);
            towel.fill(cr);
        };
        // Puts the middle of the face at (236, 602) and enlarges around it. The eyes, 27 either
        // side of the middle, land 67.5 away from it, at x 168.5 and 303.5.
        auto magnified = LayerRenderer::magnified(draw, BodyShape::kFaceX, BodyShape::kFaceY, kCloseUpFaceX, kCloseUpY, kCloseUpScale);
        return std::vector<Picture>{{r.name, r.atlas, LayerRenderer::sized(magnified, r.width, r.height)}};
    });
}

}  // namespace artgen
