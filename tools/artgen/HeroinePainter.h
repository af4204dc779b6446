#pragma once
#include <cairo.h>

#include "PainterRegistry.h"

namespace artgen {

// The heroine's own pictures: the bare body "player.png", the closed eyes and the face close-up
// of the makeup scene.
class HeroinePainter {
public:
    static constexpr double kCloseUpScale = 2.5;
    static constexpr double kCloseUpX = 284, kCloseUpY = 602;  // where the face model puts its layers
    // Where the close-up draws the middle of her face: left of that point, so that the makeup
    // scene's category panel at the right of the screen leaves the whole face in view.
    static constexpr double kCloseUpFaceX = 236;

    static void registerKinds(PainterRegistry& registry);
    static void drawBody(cairo_t* cr);
    static void drawHead(cairo_t* cr, bool withNeck);
    static Color skin();
};

}  // namespace artgen
