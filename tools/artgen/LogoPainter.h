#pragma once
#include "PainterRegistry.h"

namespace artgen {

// The game's logo ("logo" kind): the name in rounded bold letters filled with a gradient, a white
// rim and a deeper outline, slanted a little, a heart over its "i" and a tagline on a ribbon.
class LogoPainter {
public:
    static void registerKinds(PainterRegistry& registry);
};

}  // namespace artgen
