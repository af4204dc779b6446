#pragma once
#include <string>
#include <vector>

#include "Canvas.h"
#include "ItemLayer.h"
#include "Recipe.h"

namespace artgen {

// Makeup items: the picture on the body (centred on the face point) and the close-up that the
// face model shows (name ending in "s", centred on the close-up's face point).
class MakeupPainter {
public:
    static bool handles(const std::string& category);
    static std::vector<ItemLayer> layers(const std::string& category, const Recipe& r);
    static BodyDraw feature(const std::string& category, const Recipe& r);
    // The list icon: the item on her face, the part it colours filling the square (x, y, size).
    static void drawIcon(const Canvas& canvas, const std::string& category, const Recipe& r, double x, double y,
                         double size);
};

}  // namespace artgen
