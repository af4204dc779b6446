#pragma once
#include <string>

#include "eng/Geometry.h"
#include "eng/MenuItemSprite.h"

// A button the game disables for a while (during the guided opening) shows it: its disabled
// picture is its own frame greyed, which the menu item shows only while it is disabled.
class DisabledLook {
public:
    static constexpr eng::Color3B kGrey{190, 190, 190};

    static void give(eng::MenuItemSprite* item, const std::string& frame);
};
