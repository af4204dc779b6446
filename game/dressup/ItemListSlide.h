#pragma once
#include <functional>

#include "eng/Geometry.h"

class finalyScrollviewLayer;
namespace eng {
class Menu;
class Node;
class Sprite;
}  // namespace eng

// The dress-up scenes' category panel on the right and the item list one of its buttons opens:
// the list slides in while the panel slides out, and back.
class ItemListSlide {
public:
    // `hiddenWidths`: where the panel's right edge waits while a list is open, in window widths.
    ItemListSlide(eng::Node* scene, float hiddenWidths) : scene(scene), hiddenWidths(hiddenWidths) {}

    void setPanel(eng::Sprite* categoryPanel, eng::Menu* categoryMenu);
    // A touch beside the panel goes back; every touch still reaches what lies below.
    void backOnTouchBeside(std::function<void()> back);
    // `done` runs when the slide is over.
    void open(int list, std::function<void()> done = nullptr);
    void close(std::function<void()> done = nullptr);
    bool isOpen() const { return depth != 1 && itemList; }

    eng::Vec2 panelShown() const;
    eng::Vec2 panelHidden() const;
    static eng::Vec2 listHidden();
    finalyScrollviewLayer* getList() const { return itemList; }
    int getDepth() const { return depth; }

    static constexpr float kSeconds = 0.3f;
    // The category buttons show the item button's picture, whose tile fills the 120-point rows of a
    // list, this much smaller in their 104-point rows.
    static constexpr float kCategoryButtonScale = 0.86f;

private:
    eng::Node* scene;
    float hiddenWidths;
    eng::Sprite* panel = nullptr;
    eng::Menu* menu = nullptr;
    finalyScrollviewLayer* itemList = nullptr;
    int depth = 1;
};
