#pragma once
#include <cairo.h>

#include <string>

#include "Fabric.h"

namespace artgen {

// Shoes of one cut as the item list shows them: from the side, the toe to the right,
// the near shoe in front of the far one. The figure wears them from the front; a list of shoes
// reads only in profile (heel, arch, toe, straps over the foot).
class ShoeSideView {
public:
    // Draws in y-up coordinates, the near shoe's sole on y = 0 from x = 0 (heel) to 100 (toe).
    static void drawPair(cairo_t* cr, const std::string& cut, const Fabric& f);
};

}  // namespace artgen
