#pragma once
#include <string>
#include <vector>

#include "Canvas.h"

namespace artgen {

// Small flat drawings that say what a thing is at a glance: the tasks of the working day's bubbles,
// the emblems of the fortune deck, and a few of the interface's own (the bow, the wardrobe, the
// change of clothes, the guide's hand). Each keeps its own colours; `fill` is its main one where
// a caller gives it.
class Pictograms {
public:
    // Draws `name` centred at (cx, cy) in a box of side `size`; false when there is no such drawing.
    static bool draw(const Canvas& c, const std::string& name, double cx, double cy, double size, const Color& fill);
    static std::vector<std::string> names();
};

}  // namespace artgen
