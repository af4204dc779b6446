#pragma once
#include "PainterRegistry.h"

namespace artgen {

// Backgrounds ("scene" kind): room, street, cafe, park, shop, studio, map, pastel; drawn from
// shapes and a seeded generator, so they come out the same every run.
class ScenePainter {
public:
    static void registerKinds(PainterRegistry& registry);
    static std::vector<Picture> scene(const Recipe& r);
};

}  // namespace artgen
