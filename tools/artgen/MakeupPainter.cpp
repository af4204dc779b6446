#include "MakeupPainter.h"

#include <stdexcept>

#include "BodyShape.h"
#include "FaceFeatures.h"
#include "HeroinePainter.h"

namespace artgen {

bool MakeupPainter::handles(const std::string& c) {
    return c == "shadow" || c == "brow" || c == "caihui" || c == "eye" || c == "face" || c == "lip";
}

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
    const BodyDraw close = LayerRenderer::magnified(draw, BodyShape::kFaceX, BodyShape::kFaceY, HeroinePainter::kCloseUpX,
                                                    HeroinePainter::kCloseUpY, HeroinePainter::kCloseUpScale);
    return {{"", 328, 798, draw, false}, {"s", HeroinePainter::kCloseUpX, HeroinePainter::kCloseUpY, close, true}};
}

}  // namespace artgen
