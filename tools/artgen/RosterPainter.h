#pragma once
#include "PainterRegistry.h"

namespace artgen {

// The friends board ("roster" kind): a panel with one row per friend, each with its name and a
// grey silhouette with a lock where the game lays the friend's portrait once she or he is met, so
// a friend not met yet is a locked row that still says who it is.
// names="A|B|…" top to bottom; rows=portraitX:portraitY:stepY:nameX in game coordinates of the
// board (origin bottom left).
class RosterPainter {
public:
    static void registerKinds(PainterRegistry& registry);
    static std::vector<Picture> roster(const Recipe& r);
};

}  // namespace artgen
