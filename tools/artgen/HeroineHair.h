#pragma once
#include <cairo.h>

#include <string>

#include "Color.h"

namespace artgen {

// The heroine's hairstyles (and the women's of the story), in the unscaled head's frame: the mass
// behind her and the front over her face, each built of locks that taper to their tips, with a
// fringe of its own per style and a smooth band of shine round the head.
//
// Styles: long, hime, bob, ponytail, sideponytail, twintails, lowtails, wavy, sidewave, bun, pixie,
// curled.
class HeroineHair {
public:
    static bool handles(const std::string& style);
    static void back(cairo_t* cr, const std::string& style, const Color& main, const Color& accent);
    // `bows` false leaves out the style's own bows, for a head ornament worn in their place.
    static void front(cairo_t* cr, const std::string& style, const Color& main, const Color& accent, bool bows = true);
    // Whether the style ties bows of its own that a head ornament would sit on.
    static bool hasBows(const std::string& style);
    // The close-up of the makeup scene: drawn back from the face into a bun on the crown, the
    // hairline in view; nothing of it lies over the face.
    static void tiedBack(cairo_t* cr, const Color& main);
};

}  // namespace artgen
