#pragma once
#include <string>
#include <vector>

#include "PainterRegistry.h"

namespace artgen {

// "item CATEGORY NUMBER ..." recipes: the layer pictures of a wardrobe item, named as the body and
// face models load them ("dress_78_a.png", "lip_3s.png"), and its icon in the item list's atlas
// ("dressicon_78.png" in "TDress_default").
class ItemPainter {
public:
    struct Category {
        std::string file;    // picture prefix, also the recipe's category word
        std::string icon;    // icon prefix
        std::string atlas;   // atlas of the list that shows it; empty when no list does
    };
    static const std::vector<Category>& categories();
    static std::vector<Picture> paint(const Recipe& r);
    static constexpr int kIconWidth = 170, kIconHeight = 112;  // the item button's size, less its rim
    // The list lays its price or level badge over the foot of the button (see the badge recipes):
    // the item is drawn above it.
    static constexpr double kBadgeCover = 34;
    // Shoes are small beside a dress: their icons are not blown up to fill the box.
    static constexpr double kShoeIconScale = 1.4;
};

}  // namespace artgen
