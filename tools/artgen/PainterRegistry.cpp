#include "PainterRegistry.h"

#include <stdexcept>

#include "CgPainter.h"
#include "FigurePainter.h"
#include "HeroinePainter.h"
#include "ItemPainter.h"
#include "LandmarkPainter.h"
#include "LogoPainter.h"
#include "NpcPainter.h"
#include "PuzzlePainter.h"
#include "RosterPainter.h"
#include "ScenePainter.h"
#include "TarotPainter.h"
#include "UiPainter.h"
#include "WheelPainter.h"

namespace artgen {

namespace {

// "fadefoot=F": the picture fades out over the lowest F of its height, so a bust cut at the
// picture's foot melts into what is behind it instead of ending in a straight line. With
// "clearfoot=C" the lowest C is cleared and the fade ends there (a figure whose feet would show
// under the box laid over its legs).
void fadeFoot(const Canvas& c, double fraction, double clear) {
    cairo_t* cr = c.cr();
    const double h = c.height(), from = h * (1 - fraction), to = h * (1 - clear);
    cairo_pattern_t* mask = cairo_pattern_create_linear(0, from, 0, to);
    cairo_pattern_add_color_stop_rgba(mask, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(mask, 1, 0, 0, 0, 1);
    cairo_save(cr);
    cairo_identity_matrix(cr);  // a painter may leave its own transform on the picture
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_set_source(cr, mask);
    cairo_rectangle(cr, 0, from, c.width(), h - from);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(mask);
}

}  // namespace

PainterRegistry::PainterRegistry() {
    UiPainter::registerKinds(*this);
    HeroinePainter::registerKinds(*this);
    ScenePainter::registerKinds(*this);
    NpcPainter::registerKinds(*this);
    WheelPainter::registerKinds(*this);
    FigurePainter::registerKinds(*this);
    PuzzlePainter::registerKinds(*this);
    RosterPainter::registerKinds(*this);
    CgPainter::registerKinds(*this);
    LogoPainter::registerKinds(*this);
    TarotPainter::registerKinds(*this);
    LandmarkPainter::registerKinds(*this);
    add("item", ItemPainter::paint);
}

std::vector<Picture> PainterRegistry::paint(const Recipe& recipe) const {
    auto it = painters_.find(recipe.kind);
    if (it == painters_.end()) throw std::runtime_error(recipe.source + ": unknown kind " + recipe.kind);
    try {
        std::vector<Picture> pictures = it->second(recipe);
        if (recipe.has("fadefoot"))
            for (const Picture& p : pictures)
                fadeFoot(*p.canvas, recipe.number("fadefoot"), recipe.number("clearfoot"));
        return pictures;
    } catch (const std::exception& e) {
        const std::string what = e.what();
        if (what.starts_with(recipe.source)) throw;
        throw std::runtime_error(recipe.source + ": " + what);
    }
}

}  // namespace artgen
