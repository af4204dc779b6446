#pragma once
#include <cairo.h>

#include <string>

#include "Color.h"

namespace artgen {

// Hair in body coordinates: the part behind ("_b", under the body) and the part in front ("_a",
// over the clothes). The men's cuts (short, messy, quiff, slick, curtain) are a cap over the skull
// with a band of shine and a fringe of pointed locks; the women's are HeroineHair's.
class HairPainter {
public:
    static void back(cairo_t* cr, const std::string& style, const Color& main, const Color& accent);
    static void front(cairo_t* cr, const std::string& style, const Color& main, const Color& accent);
};

}  // namespace artgen
