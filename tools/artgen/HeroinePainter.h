#pragma once
#include <cairo.h>

#include <vector>

#include "BodyShape.h"
#include "Color.h"
#include "LayerRenderer.h"
#include "PainterRegistry.h"

namespace artgen {

// The heroine's own pictures: the bare body "player.png", the closed eyes and the face close-up
// of the makeup scene.
class HeroinePainter {
public:
    static constexpr double kCloseUpScale = 2.6;               // the close-up's size of her face, head scale included
    static constexpr double kCloseUpX = 284, kCloseUpY = 602;  // where the face model puts its layers
    // Where the close-up draws the middle of her face: left of that point, so that the makeup
    // scene's category panel at the right of the screen leaves the whole face in view.
    static constexpr double kCloseUpFaceX = 226;

    static void registerKinds(PainterRegistry& registry);
    // The bare figure in the current pose. `heroine`: her own, smaller head (BodyShape::HeadSpace);
    // a friend drawn on her build keeps the head size of the friends' faces.
    static void drawBody(cairo_t* cr, bool heroine = false);
    static void drawHead(cairo_t* cr);
    // One arm with its hand, outlined on its own: an arm held in front of her clothes.
    static void drawArm(cairo_t* cr, int side, double fromT = 0);
    // A hand in skin over whatever is drawn (the hand round a handle), `grow` wider than the hand
    // of the bare figure under it.
    static void drawHand(cairo_t* cr, int side, const Color& skin, const Color& line, double grow = 0);
    // The fingers of a hand drawn one over another, each with a fine line (the hand's outline and
    // fill already drawn).
    static void handDetail(cairo_t* cr, int side, const Color& fill, const Color& line, double grow = 0,
                           bool shaded = true);
    // The makeup scene's close-up of a drawing in her head's frame.
    static BodyDraw closeUp(const BodyDraw& draw);
    static Color skin();
    static Color skinLine();
    // Parts filled as one skin: a single outline around them, warm shading over the whole.
    static void skinUnion(cairo_t* cr, const std::vector<std::vector<Pt>>& parts, const Color& skin, const Color& line,
                          double outline = 2.2);
    // Warm shading of skin over the current path (consumed): rosy where it turns from the light.
    static void shadeSkin(cairo_t* cr, const Color& skin, double strength = 1);
};

}  // namespace artgen
