#pragma once
#include <string>

#include "LayerRenderer.h"

namespace artgen {

// One picture of a wardrobe item: the suffix after the item number ("", "_a", "_b", "s"), the
// point the body model centres it on, and the drawing in body coordinates.
struct ItemLayer {
    std::string suffix;
    double anchorX, anchorY;
    BodyDraw draw;
    bool inIcon = true;
    BodyDraw iconDraw = nullptr;  // what the icon shows instead of the whole layer, when set
};

}  // namespace artgen
