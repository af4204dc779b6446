#include "PainterRegistry.h"

#include <stdexcept>

#include "CgPainter.h"
#include "FigurePainter.h"
#include "HeroinePainter.h"
#include "ItemPainter.h"
#include "LogoPainter.h"
#include "NpcPainter.h"
#include "PuzzlePainter.h"
#include "RosterPainter.h"
#include "ScenePainter.h"
#include "UiPainter.h"
#include "WheelPainter.h"

namespace artgen {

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
    add("item", ItemPainter::paint);
}

std::vector<Picture> PainterRegistry::paint(const Recipe& recipe) const {
    auto it = painters_.find(recipe.kind);
    if (it == painters_.end()) throw std::runtime_error(recipe.source + ": unknown kind " + recipe.kind);
    try {
        return it->second(recipe);
    } catch (const std::exception& e) {
        const std::string what = e.what();
        if (what.starts_with(recipe.source)) throw;
        throw std::runtime_error(recipe.source + ": " + what);
    }
}

}  // namespace artgen
