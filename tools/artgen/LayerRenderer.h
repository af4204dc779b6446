#pragma once
#include <cairo.h>

#include <functional>
#include <memory>
#include <vector>

#include "Canvas.h"

namespace artgen {

// Draws in the coordinates of "player.png" (origin bottom left, y up).
using BodyDraw = std::function<void(cairo_t*)>;

// Turns drawings in body coordinates into pictures: a layer centred on its anchor point (so the
// body model, which centres every layer on its point, puts the drawing back where it was drawn),
// the whole body picture, or an icon fitted into a box of a picture.
// How an icon fits its drawing: at most maxScale times its body size (0: as large as fits), into
// the box (x, y from the top left, w, h) of the picture; a box of width 0 is the whole picture.
struct IconFit {
    double maxScale = 0;
    double x = 0, y = 0, w = 0, h = 0;
};

class LayerRenderer {
public:
    static std::shared_ptr<Canvas> atAnchor(const BodyDraw& draw, double anchorX, double anchorY);
    static std::shared_ptr<Canvas> sized(const BodyDraw& draw, int width, int height);
    static void drawIcon(const Canvas& c, const std::vector<BodyDraw>& draws, double margin, const IconFit& fit = {});
    // The close-up of the face model: body point (fromX, fromY) is drawn at (toX, toY), `scale` times larger.
    static BodyDraw magnified(const BodyDraw& draw, double fromX, double fromY, double toX, double toY, double scale);
};

}  // namespace artgen
