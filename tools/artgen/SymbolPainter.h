#pragma once
#include <string>

#include "Canvas.h"

namespace artgen {

// Small vector symbols (heart, coin, star, lock, ...) drawn into a square box; used by icons,
// badges and buttons.
class SymbolPainter {
public:
    // Draws `symbol` centred at (cx, cy) in a box of side `size`; a name of the pictograms draws that
    // pictogram. Unknown symbols throw.
    static void draw(const Canvas& c, const std::string& symbol, double cx, double cy, double size, const Color& fill);
};

}  // namespace artgen
