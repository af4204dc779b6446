#pragma once
#include <cairo.h>

#include <vector>

#include "BodyShape.h"
#include "Color.h"
#include "PainterRegistry.h"

namespace artgen {

// The heroine's own pictures: the bare body "player.png", the closed eyes and the face close-up
// of the makeup scene.
class HeroinePainter {
public:
    static constexpr double kCloseUpScale = 2.6;
    static constexpr double kCloseUpX = 284, kCloseUpY = 602;  // where the face model puts its layers
    // Where the close-up draws the middle of her face: left of that point, so that the makeup
    // scene's category panel at the right of the screen leaves the whole face in view.
    static constexpr double kCloseUpFaceX = 226;

    static void registerKinds(PainterRegistry& registry);
    static void drawBody(cairo_t* cr);
    static void drawHead(cairo_t* cr);
    static Color skin();
    static Color skinLine();
    // Parts filled as one skin: a single outline around them, cel shading over the whole.
    static void skinUnion(cairo_t* cr, const std::vector<std::vector<Pt>>& parts, const Color& skin, const Color& line,
                          double outline = 2.2);
};

}  // namespace artgen
