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
    static constexpr int kIconWidth = 150, kIconHeight = 100;
};

}  // namespace artgen
