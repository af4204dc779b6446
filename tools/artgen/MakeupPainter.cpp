/*
 * Turns a makeup recipe into two placed drawings of one feature. The category picks a FaceFeatures
 * call, which is wrapped with its colour and settings as a drawing in body coordinates; layers()
 * then returns that drawing as it is and a magnified copy for the close-up. Categories too pale to
 * show alone also get a list icon on a patch of skin.
 */
#include "MakeupPainter.h"

#include <cmath>
#include <stdexcept>

#include "BodyShape.h"
#include "FaceFeatures.h"
#include "HeroinePainter.h"

namespace artgen {

namespace {

// Shadow, blush and face paint are faint on their own: their list icons show them on a patch of
// her skin with her eyes, cut to the part of the face they colour (body coordinates, y up).
BodyDraw onSkin(const BodyDraw& feature) {
    return [feature](cairo_t* cr) {
        // The patch runs 64 to either side of the face point, 44 below it and 28 above.
        const double x = BodyShape::kFaceX - 64, y = BodyShape::kFaceY - 44, w = 128, h = 72, r = 16;
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
        cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
        cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
        cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
        cairo_close_path(cr);
        const Color skin = HeroinePainter::skin();
        cairo_set_source_rgba(cr, skin.r, skin.g, skin.b, 1);
        // The path is kept after the fill so that the same rounded shape can clip the eyes and the
        // feature.
        cairo_fill_preserve(cr);
        cairo_clip(cr);
        FaceFeatures::eyes(cr, Color::rgb(120, 80, 50), "");
        feature(cr);
    };
}

}  // namespace

// A new category must be added here and in feature(), which throws for a name it has no branch
// for.
bool MakeupPainter::handles(const std::string& c) {
    return c == "shadow" || c == "brow" || c == "caihui" || c == "eye" || c == "face" || c == "lip";
}

// Settings are read from the recipe now and copied into the returned function, which therefore
// doesn't refer to the recipe when it draws later.
BodyDraw MakeupPainter::feature(const std::string& c, const Recipe& r) {
    const Color main = r.color("main", "#c06080");
    const std::string style = r.text("style", "");
    if (c == "eye") return [=](cairo_t* cr) { FaceFeatures::eyes(cr, main, style); };
    if (c == "brow") {
        const double thick = r.number("thickness", 4), arch = r.number("arch", 4);
        return [=](cairo_t* cr) { FaceFeatures::brows(cr, main, thick, arch); };
    }
    if (c == "lip") return [=](cairo_t* cr) { FaceFeatures::lips(cr, main, style); };
    if (c == "shadow") {
        const double strength = r.number("strength", 0.5);
        return [=](cairo_t* cr) { FaceFeatures::eyeShadow(cr, main, strength); };
    }
    if (c == "face") return [=](cairo_t* cr) { FaceFeatures::blush(cr, main, style); };
    if (c == "caihui") return [=](cairo_t* cr) { FaceFeatures::facePaint(cr, main, style); };
    throw std::runtime_error("no makeup category " + c);
}

std::vector<ItemLayer> MakeupPainter::layers(const std::string& c, const Recipe& r) {
    const BodyDraw draw = feature(c, r);
    const BodyDraw close = LayerRenderer::magnified(draw, BodyShape::kFaceX, BodyShape::kFaceY, HeroinePainter::kCloseUpFaceX,
                                                    HeroinePainter::kCloseUpY, HeroinePainter::kCloseUpScale);
    const bool faint = c == "shadow" || c == "face" || c == "caihui";
    return {{"", 328, 798, draw, false},
            {"s", HeroinePainter::kCloseUpX, HeroinePainter::kCloseUpY, close, true, faint ? onSkin(draw) : nullptr}};
}

}  // namespace artgen
