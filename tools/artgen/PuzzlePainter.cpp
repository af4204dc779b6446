#include "PuzzlePainter.h"

#include <cmath>
#include <stdexcept>

#include "PuzzleScenes.h"

namespace artgen {

namespace {

std::shared_ptr<Canvas> tile(const Canvas& whole, int index, int side) {
    auto c = std::make_shared<Canvas>(side, side);
    // Shifting the picture left and up brings the wanted cell to the origin. With side 200, index
    // 5 is column 2, row 1, so the shift is -400, -200.
    cairo_set_source_surface(c->cr(), whole.surface(), -(index % 3) * side, -(index / 3) * side);
    cairo_paint(c->cr());
    return c;
}

std::shared_ptr<Canvas> preview(const Canvas& whole, int side, const std::string& number) {
    auto c = std::make_shared<Canvas>(side, side);
    cairo_t* cr = c->cr();
    const double inset = 4, radius = side * 0.12;
    c->roundedRect(inset, inset, side - 2 * inset, side - 2 * inset, radius);
    cairo_save(cr);
    // The path is kept because it serves again for the white border; cairo_restore drops the clip
    // and the scaling but not the path.
    cairo_clip_preserve(cr);
    const double scale = (side - 2 * inset) / whole.width();
    cairo_translate(cr, inset, inset);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, whole.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    c->setColor(Color::rgb(255, 255, 255));
    cairo_set_line_width(cr, inset);
    cairo_stroke(cr);
    // At side 120 the badge is 31.2 across and centred at 101.28, so it stays inside the picture's
    // edge.
    const double badge = side * 0.26;
    cairo_arc(cr, side - badge * 0.6, side - badge * 0.6, badge / 2, 0, 2 * M_PI);
    c->setColor(Color::rgb(255, 93, 150));
    cairo_fill_preserve(cr);
    c->setColor(Color::rgb(255, 255, 255));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    TextStyle t;
    t.size = badge * 0.6;
    c->text(number, side - badge * 0.6, side - badge * 0.6, t);
    return c;
}

}  // namespace

void PuzzlePainter::registerKinds(PainterRegistry& registry) { registry.add("puzzle", puzzle); }

std::vector<Picture> PuzzlePainter::puzzle(const Recipe& r) {
    static const SceneStyles styles = PuzzleScenes::styles();
    auto it = styles.find(r.text("style"));
    if (it == styles.end()) throw std::runtime_error("unknown puzzle picture " + r.text("style"));
    if (r.width <= 0 || r.width != r.height || r.width % 3 != 0)
        throw std::runtime_error(r.name + " needs a square size that divides by 3");
    Canvas whole(r.width, r.height);
    it->second(whole, r);
    cairo_surface_flush(whole.surface());
    const std::string number = r.text("number");
    std::vector<Picture> out = {{r.name, r.atlas, preview(whole, static_cast<int>(r.number("preview", 120)), number)}};
    for (int k = 1; k <= 9; ++k)
        out.push_back({"picture" + number + "_" + std::to_string(k) + ".png", r.atlas, tile(whole, k - 1, r.width / 3)});
    return out;
}

}  // namespace artgen
