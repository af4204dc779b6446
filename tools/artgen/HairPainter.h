#pragma once
#include <cairo.h>

#include <string>

#include "Color.h"

namespace artgen {

// Hair in body coordinates: the part behind her ("_b", under the body) and the part in front
// ("_a", over her clothes). Every style is built of locks: a cap over the skull with a highlight
// band, a fringe of pointed locks, side locks, the mass behind, and ties, tails, buns or braids;
// strands drawn along each lock.
//
// Styles: long, hime, bob, ponytail, sideponytail, twintails, lowtails, wavy, sidewave, bun, short,
// and for the friends men, quiff, messy, slick, curtain.
class HairPainter {
public:
    static void back(cairo_t* cr, const std::string& style, const Color& main, const Color& accent);
    static void front(cairo_t* cr, const std::string& style, const Color& main, const Color& accent);
    // The close-up of the makeup scene: hair pulled back into a clip, the hairline in view.
    static void tiedBack(cairo_t* cr, const Color& main, bool frontPart);
};

}  // namespace artgen
