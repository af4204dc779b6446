#pragma once
#include <cairo.h>

#include "PainterRegistry.h"

namespace artgen {

// Friends in story events: a bust portrait ("npc" kind) whose face lies on the point where the
// event player lays its expressions, and the expression overlays ("npc-emote": blush, sweat,
// anger, sparkle, heart, tears) centred on that point.
class NpcPainter {
public:
    static void registerKinds(PainterRegistry& registry);
    // The whole figure of a friend in body coordinates, face on the heroine's face point.
    static void drawFriend(cairo_t* cr, const Recipe& r);
};

}  // namespace artgen
