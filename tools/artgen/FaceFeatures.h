#pragma once
#include <cairo.h>

#include <string>

#include "Color.h"

namespace artgen {

// Eyes, brows, lips and the like, drawn in body coordinates around the face of "player.png".
// The makeup items, the closed eyes, the face close-up and the friends' portraits all use them.
class FaceFeatures {
public:
    static constexpr double kEyeDx = 21;  // eye centres at face x ± this, on the eye line

    // style: round, cat, sparkle, sleepy; "male" draws a narrower eye with a straighter lid,
    // "malesharp" a narrow one lifted at the corner, "malesoft" a round open one.
    static void eyes(cairo_t* cr, const Color& iris, const std::string& style);
    static void closedEyes(cairo_t* cr, const Color& lash);
    static void brows(cairo_t* cr, const Color& colour, double thickness, double arch, const std::string& style = "");
    static void lips(cairo_t* cr, const Color& colour, const std::string& style);
    // style: soft, halo, shimmer, smoky, glitter.
    static void eyeShadow(cairo_t* cr, const Color& colour, double strength, const std::string& style);
    static void blush(cairo_t* cr, const Color& colour, const std::string& style);
    static void facePaint(cairo_t* cr, const Color& colour, const std::string& style);
    static void nose(cairo_t* cr, const Color& skinLine);
    static void mouthLine(cairo_t* cr, const Color& skinLine);
};

}  // namespace artgen
