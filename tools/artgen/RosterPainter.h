#pragma once
#include "PainterRegistry.h"

namespace artgen {

// The friends board ("roster" kind): a panel with one row per friend, each with its name and a
// grey silhouette with a lock where the game lays the friend's portrait once she or he is met, so
// a friend not met yet is a locked row that still says who it is.
// names="A|B|…" top to bottom; rows=portraitX:portraitY:stepY:nameX in game coordinates of the
// board (origin bottom left).
//
// The date offer ("offer" kind): a panel with the friend's portrait on the left (his look from the
// recipe, as the "npc" kind reads it), a lit frame on the right where the game stands the heroine
// (x 308 to 560, 320 to 664 from the bottom), his description, and the style he likes best
// (taste=noble|sexy|art|sports|fashion|leisure) with its pictogram.
class RosterPainter {
public:
    static void registerKinds(PainterRegistry& registry);
    static std::vector<Picture> roster(const Recipe& r);
    static std::vector<Picture> offer(const Recipe& r);
};

}  // namespace artgen
