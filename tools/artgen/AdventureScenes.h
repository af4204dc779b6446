#pragma once
#include "SceneShapes.h"

namespace artgen {

// Backgrounds of the text adventure's places (forest, lake, cave, castle gate, ballroom) and its
// two closing screens, which carry their own headings: "adventure-death" leaves the middle of its
// upper part dark for the game's text of how the run ended, "adventure-end" says how it ended well.
class AdventureScenes {
public:
    static SceneStyles styles();
};

}  // namespace artgen
