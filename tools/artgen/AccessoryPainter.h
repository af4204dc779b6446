#pragma once
#include <string>
#include <vector>

#include "ItemLayer.h"
#include "Recipe.h"

namespace artgen {

// Ornaments: necklaces, what she holds or wears on a hand, bags, earrings, head pieces and the
// body's ornaments, each at the point of the body it belongs to.
class AccessoryPainter {
public:
    static std::vector<ItemLayer> layers(const std::string& category, int number, const Recipe& r);

private:
    static std::vector<ItemLayer> neck(const Recipe& r);
    static std::vector<ItemLayer> hand(int number, const Recipe& r);
    static std::vector<ItemLayer> bag(int number, const Recipe& r);
    static std::vector<ItemLayer> ear(const Recipe& r);
    static std::vector<ItemLayer> head(const Recipe& r);
    static std::vector<ItemLayer> body(const Recipe& r);
};

}  // namespace artgen
