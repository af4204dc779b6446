#pragma once
#include <cairo.h>

#include "PainterRegistry.h"

namespace artgen {

// Full-window pictures of the heroine ("cg" kind), in the clothes the recipe names ("hair",
// "dress", "head", "shoe", "cloth", "neck", "ear", "hand", "bag": each the key=value list of a
// wardrobe item of that category, "dressnumber" and the like its number where the side matters).
// scene=mirror: looking at herself in a tall mirror; scene=title: the title's key art.
class CgPainter {
public:
    static void registerKinds(PainterRegistry& registry);
    static std::vector<Picture> cg(const Recipe& r);
    // Her whole figure, dressed, in body coordinates.
    static void heroine(cairo_t* cr, const Recipe& r);
};

}  // namespace artgen
