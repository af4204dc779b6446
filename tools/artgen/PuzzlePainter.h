#pragma once
#include "PainterRegistry.h"

namespace artgen {

// "NAME puzzle WxH style=... number=N": one illustration (a style of the puzzle scenes) cut into the
// nine tiles "pictureN_1.png" (top left) to "pictureN_9.png", and NAME, the whole picture shrunk to
// "preview" pixels with its number in a corner.
class PuzzlePainter {
public:
    static void registerKinds(PainterRegistry& registry);
    static std::vector<Picture> puzzle(const Recipe& r);
};

}  // namespace artgen
