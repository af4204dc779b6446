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
        std::string file;   // picture prefix, also the recipe's category word
        std::string icon;   // icon prefix
        std::string atlas;  // atlas of the list that shows it; empty when no list does
    };
    static const std::vector<Category>& categories();
    static std::vector<Picture> paint(const Recipe& r);
    // The item button is 176 x 112: the item is drawn on a square card at its left, its name at the
    // top of the column to the right, above the price or level that the list lays in that column.
    static constexpr int kIconWidth = 176, kIconHeight = 112;
    static constexpr double kCardX = 1, kCardY = 1, kCardSize = 110;
    // Coats have no list: their icon is a file of the item alone, for a friend's gift notice.
    static std::string itemName(const Recipe& r, const std::string& category, const std::string& number);
};

}  // namespace artgen
