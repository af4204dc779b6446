#include "CgPainter.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

#include "BodyShape.h"
#include "ClothingPainter.h"
#include "FaceFeatures.h"
#include "HeroinePainter.h"
#include "SceneShapes.h"
#include "SymbolPainter.h"

namespace artgen {

namespace {

// A wardrobe item from a recipe value "key=value key=value ...".
std::vector<ItemLayer> item(const Recipe& r, const std::string& category, int number) {
    Recipe sub;
    sub.source = r.source;
    sub.name = category;
    std::stringstream in(r.text(category));
    for (std::string pair; in >> pair;) {
        const size_t eq = pair.find('=');
        if (eq == std::string::npos) throw std::runtime_error(category + ": " + pair + " is not key=value");
        sub.params[pair.substr(0, eq)] = pair.substr(eq + 1);
    }
    return ClothingPainter::layers(category, number, sub);
}

void drawLayers(cairo_t* cr, const std::vector<ItemLayer>& layers, const std::string& suffix) {
    for (const auto& layer : layers)
        if (layer.suffix == suffix) {
            cairo_save(cr);
            layer.draw(cr);
            cairo_restore(cr);
        }
}

// Her reflection in body coordinates (y up), dressed as the model stacks her: hair and hat backs,
// the body, the dress, the face, then the fronts.
void heroine(cairo_t* cr, const Recipe& r) {
    const auto hair = item(r, "hair", 1), dress = item(r, "dress", 1), head = item(r, "head", 1);
    for (const auto* layers : {&hair, &dress, &head}) drawLayers(cr, *layers, "_b");
    cairo_save(cr);
    HeroinePainter::drawBody(cr);
    cairo_restore(cr);
    drawLayers(cr, dress, "_a");
    FaceFeatures::eyeShadow(cr, Color::rgb(255, 143, 176), 0.5, "soft");
    FaceFeatures::brows(cr, Color::rgb(107, 64, 48), 3.6, 3.5);
    FaceFeatures::eyes(cr, Color::rgb(122, 74, 42), "sparkle");
    FaceFeatures::lips(cr, Color::rgb(240, 120, 144), "");
    FaceFeatures::blush(cr, Color::rgb(255, 158, 176), "");
    for (const auto* layers : {&hair, &head}) drawLayers(cr, *layers, "_a");
}

void mirror(const Canvas& c, const Recipe& r) {
    using S = SceneShapes;
    const double w = c.width(), h = c.height(), mx = w / 2, my = h * 0.4, rx = w * 0.36, ry = h * 0.3;
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, w, h);
    c.fillVertical(Color::rgb(255, 226, 238), Color::rgb(250, 206, 224), 0, h);
    for (double x = 0; x < w; x += 64) S::rect(c, x, 0, 26, h * 0.78, Color::rgb(255, 255, 255, 0.35));
    S::rect(c, 0, h * 0.78, w, h * 0.22, Color::rgb(230, 180, 150));
    S::glow(c, mx, my, rx * 1.5, Color::rgb(255, 250, 220, 0.8));
    // The gilt frame, then the glass with her reflection in it.
    S::ellipse(c, mx, my, rx + 26, ry + 26, Color::rgb(230, 185, 90));
    S::ellipse(c, mx, my, rx + 12, ry + 12, Color::rgb(255, 225, 140));
    cairo_save(cr);
    cairo_translate(cr, mx, my);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    c.fillVertical(Color::rgb(215, 235, 255), Color::rgb(255, 225, 240), my - ry, my + ry);
    cairo_save(cr);
    const double scale = r.number("zoom", 1.5);
    cairo_translate(cr, mx, my - ry * 0.25);
    cairo_scale(cr, scale, -scale);
    cairo_translate(cr, -BodyShape::kFaceX, -BodyShape::kFaceY);
    heroine(cr, r);
    cairo_restore(cr);
    // A sheen across the glass.
    cairo_move_to(cr, mx - rx, my - ry * 0.2);
    cairo_line_to(cr, mx - rx * 0.2, my - ry);
    cairo_line_to(cr, mx + rx * 0.1, my - ry);
    cairo_line_to(cr, mx - rx, my + ry * 0.15);
    cairo_close_path(cr);
    c.setColor(Color::rgb(255, 255, 255, 0.25));
    cairo_fill(cr);
    cairo_reset_clip(cr);
    Dice d{31};
    for (int i = 0; i < 26; ++i) {
        const double a = d.next() * 2 * M_PI, k = 0.95 + d.next() * 0.25;
        SymbolPainter::draw(c, i % 3 ? "sparkle" : "star", mx + rx * k * std::cos(a), my + ry * k * std::sin(a), 18 + d.next() * 26,
                            i % 2 ? Color::rgb(255, 240, 150) : Color::rgb(255, 255, 255));
    }
}

}  // namespace

void CgPainter::registerKinds(PainterRegistry& registry) { registry.add("cg", cg); }

std::vector<Picture> CgPainter::cg(const Recipe& r) {
    if (r.text("scene") != "mirror") throw std::runtime_error("unknown story picture " + r.text("scene"));
    auto c = std::make_shared<Canvas>(r.width, r.height);
    mirror(*c, r);
    return {Picture{r.name, r.atlas, c}};
}

}  // namespace artgen
