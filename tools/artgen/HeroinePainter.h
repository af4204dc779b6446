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

    static void registerKinds(PainterRegistry& registry);
    static void drawBody(cairo_t* cr);
    static void drawHead(cairo_t* cr, bool withNeck);
    static Color skin();
};

}  // namespace artgen
