#pragma once
#include <string>
#include <vector>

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
};

}  // namespace artgen
