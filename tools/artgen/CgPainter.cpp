#include "CgPainter.h"

#include <cmath>
#include <cstring>
#include <map>
#include <sstream>
#include <stdexcept>

#include "BodyShape.h"
#include "ClothingPainter.h"
#include "FaceFeatures.h"
#include "HeroinePainter.h"
#include "SceneShapes.h"
#include "Sewing.h"
#include "SymbolPainter.h"

namespace artgen {

namespace {

// The recipe of a wardrobe item from a recipe value "key=value key=value ...".
Recipe itemRecipe(const Recipe& r, const std::string& category) {
    Recipe sub;
    sub.source = r.source;
    sub.name = category;
    std::stringstream in(r.text(category));
    for (std::string pair; in >> pair;) {
        const size_t eq = pair.find('=');
        if (eq == std::string::npos) throw std::runtime_error(category + ": " + pair + " is not key=value");
        sub.params[pair.substr(0, eq)] = pair.substr(eq + 1);
    }
    return sub;
}

std::vector<ItemLayer> item(const Recipe& r, const std::string& category, int number) {
    return ClothingPainter::layers(category, number, itemRecipe(r, category));
}

// The skirt's edge lifted out to a pinching hand held away from her: a panel of the dress's cloth
// that hangs from the hand and sweeps in and down to join the skirt, its folds fanning out from
// the fingers; further down it keeps inside the skirt (`skirt`: the dress drawn alone) and melts
// into it.
void liftedFold(cairo_t* cr, const Fabric& f, int side, cairo_pattern_t* skirt) {
    using S = Sewing;
    const Pt p = BodyShape::handPoint(side, 24, 7);
    const double fall = 190, in = 80;
    auto at = [&](double out, double down) { return Pt{p.x + side * out, p.y - fall * down}; };
    cairo_push_group(cr);
    const Shape fold = {at(-7, -0.02),       at(5, -0.02),  at(15, 0.3),         at(20, 0.62), at(14, 1.05),
                        at(-in * 0.5, 1.08), at(-in, 1.02), at(-in * 0.8, 0.55), at(-30, 0.18)};
    BodyShape::smooth(cr, fold);
    f.fill(cr, 0);
    const Color dark = f.main.shade(-0.45);
    S::curve(cr, dark, 2, {at(5, -0.02), at(15, 0.3), at(20, 0.62), at(14, 1.05)});
    for (double k : {0.15, 0.45, 0.75})
        S::curve(cr, dark.withAlpha(0.45), 1.3, {at(-2, 0.04), at(8 - k * in * 0.4, 0.5), at(12 - k * in * 0.9, 1.0)});
    // Fading out downwards...
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, p.y - fall * 0.6, 0, p.y - fall);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
    cairo_set_source(cr, fade);
    cairo_paint(cr);
    cairo_pattern_destroy(fade);
    cairo_pop_group_to_source(cr);
    // ...and kept to the skirt below the hand.
    cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
    cairo_set_source(cr, skirt);
    cairo_paint(cr);
    cairo_pattern_t* near = cairo_pattern_create_linear(0, p.y - fall * 0.8, 0, p.y - fall * 0.95);
    cairo_pattern_add_color_stop_rgba(near, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(near, 1, 0, 0, 0, 0);
    cairo_set_source(cr, near);
    cairo_paint(cr);
    cairo_pattern_destroy(near);
    cairo_pattern_t* mask = cairo_pop_group(cr);
    cairo_mask(cr, mask);
    cairo_pattern_destroy(mask);
}

void drawLayers(cairo_t* cr, const std::vector<ItemLayer>& layers, const std::string& suffix) {
    for (const auto& layer : layers)
        if (layer.suffix == suffix) {
            // Each layer gets its own saved state, so a colour, line width or transform it sets
            // doesn't leak into the next.
            cairo_save(cr);
            layer.draw(cr);
            cairo_restore(cr);
        }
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
    CgPainter::heroine(cr, r);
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
        SymbolPainter::draw(c, i % 3 ? "sparkle" : "star", mx + rx * k * std::cos(a), my + ry * k * std::sin(a),
                            18 + d.next() * 26, i % 2 ? Color::rgb(255, 240, 150) : Color::rgb(255, 255, 255));
    }
}

// The title's key art: a stage of soft lights, her in a showcase gown in the middle, a satin
// ribbon across the skirt where the game lays its white "tap" line (at bandy from the bottom).
void title(const Canvas& c, const Recipe& r) {
    using S = SceneShapes;
    const double w = c.width(), h = c.height();
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, w, h);
    c.fillVertical(Color::rgb(206, 186, 255), Color::rgb(255, 196, 222), 0, h);
    for (int i = 0; i < 5; ++i) {  // spotlights from above
        const double x = w * (0.1 + i * 0.2);
        cairo_move_to(cr, x - 14, 0);
        cairo_line_to(cr, x + 14, 0);
        cairo_line_to(cr, w / 2 + (x - w / 2) * 0.25 + 90, h * 0.8);
        cairo_line_to(cr, w / 2 + (x - w / 2) * 0.25 - 90, h * 0.8);
        cairo_close_path(cr);
        c.setColor(Color::rgb(255, 255, 255, 0.09));
        cairo_fill(cr);
    }
    // Bokeh and the light behind her in flat, stepped tones: soft to the eye, and a picture the
    // title decodes quickly (smooth radial gradients would make it several times larger).
    Dice d{static_cast<unsigned>(r.number("seed", 4))};
    for (int i = 0; i < 16; ++i) {
        const double x = d.next() * w, y = d.next() * h, rad = 16 + d.next() * 40;
        S::ellipse(c, x, y, rad, rad, i % 2 ? Color::rgb(255, 255, 255, 0.22) : Color::rgb(255, 226, 244, 0.3));
    }
    for (int k = 0; k < 4; ++k)
        S::ellipse(c, w / 2, h * 0.4, w * (0.56 - k * 0.1), h * (0.34 - k * 0.06), Color::rgb(255, 250, 236, 0.16));
    // A ring of light behind her head, and petals drifting down.
    const double haloY = r.number("crown", 120) + 120;
    for (int k = 0; k < 3; ++k)
        S::ellipse(c, w / 2, haloY, 150 - k * 30, 150 - k * 30, Color::rgb(255, 255, 255, 0.14));
    for (int i = 0; i < 18; ++i) {
        const double x = d.next() * w, y = d.next() * h, a = d.next() * M_PI;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, a);
        cairo_scale(cr, 9, 5);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        c.setColor(i % 2 ? Color::rgb(255, 182, 210, 0.8) : Color::rgb(255, 220, 236, 0.85));
        cairo_fill(cr);
    }
    S::ellipse(c, w / 2, h * 0.9, w * 0.42, 40, Color::rgb(255, 255, 255, 0.35));
    // She is drawn apart first, so that the sparkles can keep off her.
    const Canvas figure(c.width(), c.height());
    cairo_t* fc = figure.cr();
    const double scale = r.number("zoom", 1.2);
    cairo_translate(fc, w / 2, r.number("crown", 120) + BodyShape::kCrownY * scale);
    cairo_scale(fc, scale, -scale);
    cairo_translate(fc, -BodyShape::kCentreX, 0);
    CgPainter::heroine(fc, r);
    cairo_surface_flush(figure.surface());
    cairo_set_source_surface(cr, figure.surface(), 0, 0);
    cairo_paint(cr);
    auto onHer = [&](double x, double y, double radius) {
        const unsigned char* px = cairo_image_surface_get_data(figure.surface());
        const int stride = cairo_image_surface_get_stride(figure.surface());
        for (double dy = -radius; dy <= radius; dy += radius / 2)
            for (double dx = -radius; dx <= radius; dx += radius / 2) {
                const int ix = int(x + dx), iy = int(y + dy);
                if (ix < 0 || iy < 0 || ix >= figure.width() || iy >= figure.height()) continue;
                uint32_t argb;
                std::memcpy(&argb, px + iy * stride + ix * 4, 4);
                if (argb >> 24) return true;
            }
        return false;
    };
    // Sparkles in the air round her, none on her.
    for (int i = 0; i < 40; ++i) {
        const double x = d.next() * w, y = d.next() * h * 0.85, size = 12 + d.next() * 24;
        if (onHer(x, y, size * 0.5 + 4)) continue;
        SymbolPainter::draw(c, i % 4 ? "sparkle" : "twinkle", x, y, size,
                            i % 3 ? Color::rgb(255, 255, 255) : Color::rgb(255, 236, 150));
    }
    // The ribbon under the tap line: satin with folded ends.
    const double y = h - r.number("bandy", 400), half = r.number("bandh", 76) / 2;
    for (int side : {-1, 1}) {
        const double x0 = side < 0 ? 0 : w, x1 = side < 0 ? 70 : w - 70;
        cairo_move_to(cr, x0, y - half + 12);
        cairo_line_to(cr, x1, y - half + 6);
        cairo_line_to(cr, x1, y + half + 6);
        cairo_line_to(cr, x0, y + half + 12);
        cairo_line_to(cr, x0 + side * -22, y + 6);
        cairo_close_path(cr);
        c.setColor(Color::rgb(176, 40, 110));
        cairo_fill(cr);
    }
    cairo_move_to(cr, 40, y - half);
    cairo_curve_to(cr, w * 0.35, y - half - 10, w * 0.65, y - half - 10, w - 40, y - half);
    cairo_line_to(cr, w - 40, y + half);
    cairo_curve_to(cr, w * 0.65, y + half - 10, w * 0.35, y + half - 10, 40, y + half);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y - half, 0, y + half);
    // Deep enough that the game's white line reads on it at 4.5 : 1.
    cairo_pattern_add_color_stop_rgba(g, 0, 0.74, 0.2, 0.46, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.45, 0.64, 0.14, 0.38, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.54, 0.1, 0.32, 1);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    c.setColor(Color::rgb(255, 220, 236));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

}  // namespace

void CgPainter::heroine(cairo_t* cr, const Recipe& r) {
    // In the pose the recipe names: backs of the hair, dress and hat behind her, the body, her
    // clothes as the model stacks them, arms held in front of them, what she holds, a made-up
    // face, then hair and ornaments in front.
    const std::string poseName = r.text("pose", "standing");
    const BodyShape::Pose& pose = poseName == "keyart"    ? BodyShape::kKeyArt
                                  : poseName == "curtsey" ? BodyShape::kCurtsey
                                                          : BodyShape::kStanding;
    BodyShape::PoseScope scope(pose);
    std::map<std::string, std::vector<ItemLayer>> items;
    for (const char* category : {"hair", "dress", "head", "shoe", "cloth", "neck", "ear", "hand", "bag"})
        if (r.has(category)) items[category] = item(r, category, int(r.number(std::string(category) + "number", 1)));
    for (const char* back : {"hair", "dress", "head"})
        if (items.count(back)) drawLayers(cr, items[back], "_b");
    cairo_save(cr);
    HeroinePainter::drawBody(cr, true);
    cairo_restore(cr);
    for (const char* category : {"shoe", "dress", "cloth", "neck"})
        if (items.count(category)) drawLayers(cr, items[category], category == std::string("dress") ? "_a" : "");
    // The dress drawn alone: where a pinching hand's fold and an arm held in front may show.
    cairo_push_group(cr);
    if (items.count("dress")) drawLayers(cr, items["dress"], "_a");
    cairo_pattern_t* dress = cairo_pop_group(cr);
    if (items.count("dress"))
        for (int side : {-1, 1})
            if (BodyShape::handOf(side) == BodyShape::Hand::Pinch)
                liftedFold(cr, Fabric::fromRecipe(itemRecipe(r, "dress")), side, dress);
    for (int side : {-1, 1}) {
        if (!BodyShape::armInFront(side)) continue;
        // Drawn again over the dress, and faded in above it, so that it joins the arm drawn
        // before without a seam across the skin.
        cairo_push_group(cr);
        HeroinePainter::drawArm(cr, side);
        cairo_pop_group_to_source(cr);
        cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
        cairo_pattern_t* fadeIn = cairo_pattern_create_linear(0, 700, 0, 660);
        cairo_pattern_add_color_stop_rgba(fadeIn, 0, 0, 0, 0, 0);
        cairo_pattern_add_color_stop_rgba(fadeIn, 1, 0, 0, 0, 1);
        cairo_set_source(cr, fadeIn);
        cairo_paint(cr);
        cairo_pattern_destroy(fadeIn);
        cairo_set_source(cr, dress);
        cairo_paint(cr);
        cairo_pattern_t* mask = cairo_pop_group(cr);
        cairo_mask(cr, mask);
        cairo_pattern_destroy(mask);
    }
    cairo_pattern_destroy(dress);
    for (const char* category : {"hand", "bag"})
        if (items.count(category)) drawLayers(cr, items[category], "");
    {
        BodyShape::HeadSpace head(cr);
        FaceFeatures::eyeShadow(cr, Color::rgb(236, 150, 170), 0.4, "soft");
        FaceFeatures::brows(cr, Color::rgb(107, 64, 48), 3.4, 3.5);
        FaceFeatures::eyes(cr, r.color("eyes", "#7a4a2a"), "sparkle");
        FaceFeatures::lips(cr, Color::rgb(236, 100, 130), "smile");
        FaceFeatures::blush(cr, Color::rgb(255, 150, 170), "");
    }
    for (const char* front : {"hair", "head"})
        if (items.count(front)) drawLayers(cr, items[front], "_a");
    if (items.count("ear")) drawLayers(cr, items["ear"], "");
}

void CgPainter::registerKinds(PainterRegistry& registry) { registry.add("cg", cg); }

std::vector<Picture> CgPainter::cg(const Recipe& r) {
    auto c = std::make_shared<Canvas>(r.width, r.height);
    const std::string scene = r.text("scene");
    if (scene == "mirror")
        mirror(*c, r);
    else if (scene == "title")
        title(*c, r);
    else
        throw std::runtime_error("unknown story picture " + scene);
    return {Picture{r.name, r.atlas, c}};
}

}  // namespace artgen
