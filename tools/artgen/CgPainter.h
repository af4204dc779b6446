#pragma once
#include "PainterRegistry.h"

namespace artgen {

// Story pictures ("cg" kind), full-window so that the event shows nothing of its scene around
// them. scene=mirror: the heroine, in the clothes the recipe names ("hair", "dress", "head": each
// the key=value list of a wardrobe item of that category), looking at herself in a tall mirror.
class CgPainter {
public:
    static void registerKinds(PainterRegistry& registry);
    static std::vector<Picture> cg(const Recipe& r);
};

}  // namespace artgen
