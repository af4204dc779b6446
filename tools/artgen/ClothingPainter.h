/*
 * Turns a clothing category, an item number and a recipe into a list of ItemLayer values.
 * Everything is static and the class has no fields, so results depend on the arguments and not on
 * a painter object.
 */
#pragma once
#include <string>
#include <vector>

#include "ItemLayer.h"
#include "Recipe.h"

namespace artgen {

// The pictures of one clothing item, drawn on the body's outline by category and style.
class ClothingPainter {
public:
    static bool handles(const std::string& category);
    static std::vector<ItemLayer> layers(const std::string& category, int number, const Recipe& r);

private:
    // Takes the item number as hand and bag do; the other helpers get no number, so differences
    // between their items have to come from the recipe.
    static std::vector<ItemLayer> under(int number, const Recipe& r);
    static std::vector<ItemLayer> top(const Recipe& r, double anchorX, double anchorY);
    static std::vector<ItemLayer> coat(const Recipe& r);
    static std::vector<ItemLayer> bottoms(const Recipe& r);
    static std::vector<ItemLayer> dress(const Recipe& r);
    static std::vector<ItemLayer> sock(const Recipe& r);
    static std::vector<ItemLayer> shoe(const Recipe& r);
    static std::vector<ItemLayer> neck(const Recipe& r);
    static std::vector<ItemLayer> hand(int number, const Recipe& r);
    static std::vector<ItemLayer> bag(int number, const Recipe& r);
    static std::vector<ItemLayer> ear(const Recipe& r);
    static std::vector<ItemLayer> head(const Recipe& r);
    static std::vector<ItemLayer> body(const Recipe& r);
    static std::vector<ItemLayer> hair(const Recipe& r);
};

}  // namespace artgen
