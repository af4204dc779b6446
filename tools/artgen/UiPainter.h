#pragma once
#include <string>
#include <vector>

#include "PainterRegistry.h"

namespace artgen {

// Interface pictures: solid, panel, button, badge, icon, bar, glow, title, strip, digits.
class UiPainter {
public:
    static void registerKinds(PainterRegistry& registry);

    static std::vector<Picture> solid(const Recipe& r);
    static std::vector<Picture> panel(const Recipe& r);
    static std::vector<Picture> button(const Recipe& r);
    static std::vector<Picture> badge(const Recipe& r);
    static std::vector<Picture> icon(const Recipe& r);
    // The icon's drawing on a canvas of the recipe's size (the desktop's icons use it too).
    static void drawIcon(const Canvas& c, const Recipe& r);
    static std::vector<Picture> bar(const Recipe& r);
    static std::vector<Picture> glow(const Recipe& r);
    static std::vector<Picture> title(const Recipe& r);
    static std::vector<Picture> digits(const Recipe& r);

    // A calendar's cells (a panel's "cells" and "cellgrid"), in picture points from the top left:
    // centre, size, and the list icon of the item a cell gives ("item:ICON:TEXT"), if any.
    struct Cell {
        double x, y, w, h;
        std::string item;
    };
    static std::vector<Cell> calendarCells(const Recipe& r, int height);
};

}  // namespace artgen
