#pragma once
#include "PainterRegistry.h"

namespace artgen {

// Small story figures ("figure" kind, figure=letter|squirrel|swan|moonstone|gown|dragon|carriage|crow|
// squirrel-hollow|koi-stone|koi-clip):
// the adventure's characters and things, drawn in a unit box centred in the picture.
class FigurePainter {
public:
    static void registerKinds(PainterRegistry& registry);
    static std::vector<Picture> figure(const Recipe& r);
};

}  // namespace artgen
