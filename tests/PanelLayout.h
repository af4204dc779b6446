#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "eng/Label.h"
#include "eng/LabelAtlas.h"
#include "eng/Menu.h"
#include "eng/MenuItem.h"
#include "eng/Node.h"

// How a panel's content lies on it, in window points: every piece inside the panel's face (the
// picture less its frame) and no two pieces on top of each other.
namespace panel_layout {

inline eng::Rect worldBox(const eng::Node* node) {
    const eng::Size& size = node->getContentSize();
    const eng::AffineTransform toWorld = node->getNodeToWorldTransform();
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (eng::Vec2 corner :
         {eng::Vec2(0, 0), eng::Vec2(size.width, 0), eng::Vec2(0, size.height), eng::Vec2(size.width, size.height)}) {
        const eng::Vec2 p = toWorld.apply(corner);
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

inline eng::Rect inset(const eng::Rect& r, float by) {
    return {r.origin.x + by, r.origin.y + by, r.size.width - 2 * by, r.size.height - 2 * by};
}

inline bool contains(const eng::Rect& outer, const eng::Rect& inner) {
    return inner.getMinX() >= outer.getMinX() && inner.getMaxX() <= outer.getMaxX() &&
           inner.getMinY() >= outer.getMinY() && inner.getMaxY() <= outer.getMaxY();
}

inline bool overlaps(const eng::Rect& a, const eng::Rect& b) {
    return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() &&
           b.getMinY() < a.getMaxY();
}

struct Piece {
    std::string name;
    eng::Rect box;
};

// What a player sees on the panel: its pictures, texts, numbers and the buttons of its menus.
inline std::vector<Piece> pieces(const eng::Node* panel) {
    std::vector<Piece> found;
    for (eng::Node* child : panel->getChildren()) {
        if (!child->isVisible()) continue;
        if (dynamic_cast<eng::Menu*>(child)) {
            for (eng::Node* item : child->getChildren())
                if (item->isVisible()) found.push_back({"button " + item->getPictureName(), worldBox(item)});
        } else if (auto* text = dynamic_cast<eng::Label*>(child)) {
            found.push_back({"text " + text->getString(), worldBox(child)});
        } else if (auto* number = dynamic_cast<eng::LabelAtlas*>(child)) {
            found.push_back({"number " + number->getString(), worldBox(child)});
        } else {
            found.push_back({child->getPictureName(), worldBox(child)});
        }
    }
    return found;
}

// Every piece inside the face `frame` points in from the panel's edge, none over another.
inline void expectTidy(const eng::Node* panel, float frame) {
    const eng::Rect face = inset(worldBox(panel), frame);
    const std::vector<Piece> all = pieces(panel);
    EXPECT_GE(all.size(), 3u);
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_TRUE(contains(face, all[i].box)) << all[i].name << " leaves the panel's face";
        for (size_t j = i + 1; j < all.size(); ++j)
            EXPECT_FALSE(overlaps(all[i].box, all[j].box)) << all[i].name << " lies over " << all[j].name;
    }
}

}  // namespace panel_layout
