#pragma once
#include "PainterRegistry.h"

namespace artgen {

// The going-out map's places ("landmark" kind): a small drawing of the place (place=school, cafe,
// company, mall, park, street, fun or home) standing over a plate with its name (text=, plate
// colour fill=).
class LandmarkPainter {
public:
    static void registerKinds(PainterRegistry& registry);
    static std::vector<Picture> landmark(const Recipe& r);
};

}  // namespace artgen
