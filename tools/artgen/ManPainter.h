#pragma once
#include <cairo.h>

#include "Recipe.h"

namespace artgen {

// A man of the game, whole, in the heroine's body coordinates with his eye line on hers (so the
// story's portraits and expressions find his face where they find hers): broad shoulders and a
// flat chest, real sleeves ending in hands, clothes of his own cut over them, then his face and his
// hair. The five friends, the prince and the lost boy of the adventure are all drawn here.
class ManPainter {
public:
    static void draw(cairo_t* cr, const Recipe& r);
};

}  // namespace artgen
