#include "MakeupPainter.h"

#include <cmath>
#include <stdexcept>

#include "BodyShape.h"
#include "FaceFeatures.h"
#include "HeroinePainter.h"

namespace artgen {

namespace {

struct Patch {
    double x0, y0, x1, y1;  // body coordinates
    bool eyes;
};

// The list icon shows the item on a patch of her skin cut to the part of the face it colours,
// with her eyes where they help to read it, so that items of one kind tell apart at a glance.
BodyDraw onSkin(const BodyDraw& feature, const Patch& p) {
    return [feature, p](cairo_t* cr) {
        const double r = 14, w = p.x1 - p.x0, h = p.y1 - p.y0;
        cairo_new_sub_path(cr);
        cairo_arc(cr, p.x0 + w - r, p.y0 + r, r, -M_PI / 2, 0);
        cairo_arc(cr, p.x0 + w - r, p.y0 + h - r, r, 0, M_PI / 2);
        cairo_arc(cr, p.x0 + r, p.y0 + h - r, r, M_PI / 2, M_PI);
        cairo_arc(cr, p.x0 + r, p.y0 + r, r, M_PI, 3 * M_PI / 2);
        cairo_close_path(cr);
        const Color skin = HeroinePainter::skin();
        cairo_set_source_rgba(cr, skin.r, skin.g, skin.b, 1);
        cairo_fill_preserve(cr);
        cairo_clip(cr);
        if (p.eyes) FaceFeatures::eyes(cr, Color::rgb(120, 80, 50), "round");
        feature(cr);
    };
}

Patch patchFor(const std::string& c) {
    const double x = BodyShape::kFaceX, y = BodyShape::kFaceY;
    if (c == "lip") return {x - 22, 766, x + 22, 792, false};
    if (c == "brow") return {x - 42, y + 8, x + 42, y + 30, false};
    if (c == "eye") return {x - 42, y - 14, x + 42, y + 16, false};
    if (c == "shadow") return {x - 44, y - 14, x + 44, y + 26, true};
    return {x - 52, y - 34, x + 52, y + 16, true};  // blush and face paint: the cheeks under the eyes
}

}  // namespace

bool MakeupPainter::handles(const std::string& c) {
    return c == "shadow" || c == "brow" || c == "caihui" || c == "eye" || c == "face" || c == "lip";
}

BodyDraw MakeupPainter::feature(const std::string& c, const Recipe& r) {
    const Color main = r.color("main", "#c06080");
    const std::string style = r.text("cut", "");
    if (c == "eye") return [=](cairo_t* cr) { FaceFeatures::eyes(cr, main, style); };
    if (c == "brow") {
        const double thick = r.number("thickness", 4), arch = r.number("arch", 4);
        return [=](cairo_t* cr) { FaceFeatures::brows(cr, main, thick, arch, style); };
    }
    if (c == "lip") return [=](cairo_t* cr) { FaceFeatures::lips(cr, main, style); };
    if (c == "shadow") {
        const double strength = r.number("strength", 0.5);
        return [=](cairo_t* cr) { FaceFeatures::eyeShadow(cr, main, strength, style); };
    }
    if (c == "face") return [=](cairo_t* cr) { FaceFeatures::blush(cr, main, style); };
    if (c == "caihui") return [=](cairo_t* cr) { FaceFeatures::facePaint(cr, main, style); };
    throw std::runtime_error("no makeup category " + c);
}

std::vector<ItemLayer> MakeupPainter::layers(const std::string& c, const Recipe& r) {
    const BodyDraw plain = feature(c, r);
    const BodyDraw draw = [plain](cairo_t* cr) {
        BodyShape::HeadSpace head(cr);
        plain(cr);
    };
    const BodyDraw close = HeroinePainter::closeUp(draw);
    return {{"", 328, 798, draw, false}, {"s", HeroinePainter::kCloseUpX, HeroinePainter::kCloseUpY, close, true, onSkin(plain, patchFor(c))}};
}

}  // namespace artgen
