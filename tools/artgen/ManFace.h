#pragma once
#include <cairo.h>

#include <vector>

#include "BodyShape.h"
#include "ManLook.h"

namespace artgen {

// A man's head in body coordinates (y up), his eye line on the face point where the story lays
// its expressions: his jaw, neck and ears, then brows, eyes, nose, mouth and glasses, each of the
// kind his look names. Light comes from the upper left, as on every figure of the game.
class ManFace {
public:
    static constexpr double kEyeDx = 21;  // eye centres at face x +- this, as hers
    // A shape symmetric about the face's middle: its right half from the top down, x from the middle.
    static std::vector<Pt> bothSides(const std::vector<Pt>& right);
    static std::vector<Pt> headShape(const ManLook& m);
    static void head(cairo_t* cr, const ManLook& m);
    static void features(cairo_t* cr, const ManLook& m);
    // A man's blush: a few soft strokes on each cheek, inside his face.
    static void blush(cairo_t* cr, const Color& colour);
};

}  // namespace artgen
