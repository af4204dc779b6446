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
    static constexpr double kEyeDx = 23;  // eye centres at face x +- this, a little wider set than hers
    // While it lives, drawing on `cr` is in his head's frame: a little smaller than the body's and
    // shorter still, so his face reads oval rather than long (the eye line stays where it is).
    class Frame {
    public:
        explicit Frame(cairo_t* cr);
        ~Frame();
        Frame(const Frame&) = delete;
        Frame& operator=(const Frame&) = delete;

    private:
        cairo_t* cr_;
    };
    // A shape symmetric about the face's middle: its right half from the top down, x from the middle.
    static std::vector<Pt> bothSides(const std::vector<Pt>& right);
    static std::vector<Pt> headShape(const ManLook& m);
    static void head(cairo_t* cr, const ManLook& m);
    static void features(cairo_t* cr, const ManLook& m);
    // A man's blush: a few soft strokes on each cheek, inside his face.
    static void blush(cairo_t* cr, const Color& colour);
};

}  // namespace artgen
