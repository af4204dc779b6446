#include "MakeupPainter.h"

#include <cmath>
#include <stdexcept>

#include "BodyShape.h"
#include "Canvas.h"
#include "FaceFeatures.h"
#include "HeroinePainter.h"

namespace artgen {

namespace {

// What the list's card shows of her face for each kind: one eye with its brow for eyes, shadows
// and brows, the mouth for lips, both cheeks for blush and paint; centre and half-width in body
// points.
struct Window {
    double x, y, radius;
};

Window windowFor(const std::string& c) {
    const double x = BodyShape::kFaceX, y = BodyShape::kFaceY;
    if (c == "eye") return {x + FaceFeatures::kEyeDx, y + 2, 20};
    if (c == "shadow") return {x + FaceFeatures::kEyeDx, y + 6, 24};
    if (c == "brow") return {x + FaceFeatures::kEyeDx, y + 10, 23};
    if (c == "lip") return {x, 778, 20};
    return {x, y - 16, 46};  // blush and face paint
}

}  // namespace

// A new category must be added here and in feature(), which throws for a name it has no branch
// for.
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
    return {{"", 328, 798, draw, false}, {"s", HeroinePainter::kCloseUpX, HeroinePainter::kCloseUpY, close, false}};
}

void MakeupPainter::drawIcon(const Canvas& canvas, const std::string& c, const Recipe& r, double x, double y,
                             double size) {
    cairo_t* cr = canvas.cr();
    const Window w = windowFor(c);
    const double zoom = size / 2 / w.radius;
    cairo_save(cr);
    canvas.roundedRect(x, y, size, size, 14);
    cairo_clip(cr);
    // Her hair round the face, then her face with its everyday makeup, the item in place of its kind.
    canvas.fillVertical(Color::rgb(92, 64, 58), Color::rgb(58, 40, 40), y, y + size);
    cairo_translate(cr, x + size / 2, y + size / 2);
    cairo_scale(cr, zoom, -zoom);
    cairo_translate(cr, -w.x, -w.y);
    HeroinePainter::drawHead(cr);
    const BodyDraw item = feature(c, r);
    if (c == "shadow") item(cr);
    if (c != "eye")
        FaceFeatures::eyes(cr, Color::rgb(154, 90, 42), "round");
    else
        item(cr);
    if (c != "brow")
        FaceFeatures::brows(cr, Color::rgb(107, 64, 48), 3.6, 3.5);
    else
        item(cr);
    if (c != "lip")
        FaceFeatures::lips(cr, Color::rgb(240, 120, 144), "");
    else
        item(cr);
    if (c == "face" || c == "caihui") item(cr);
    cairo_restore(cr);
}

}  // namespace artgen
