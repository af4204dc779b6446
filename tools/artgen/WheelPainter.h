#pragma once
#include "PainterRegistry.h"

namespace artgen {

// The prize wheel: "wheel" draws the disc from the game's prize table, one segment per entry with
// its prize's icon and amount, placed so that the segment the game pays is the one under the
// pointer when the disc comes to rest; "wheel-pointer" draws the pointer: the hub the start button
// is laid on and, rim= above it, a solid pin on the wheel's rim pointing into the top segment.
class WheelPainter {
public:
    static void registerKinds(PainterRegistry& registry);

    struct Segment {
        double from, to;  // degrees clockwise from the top of the unturned disc
        int prize;
    };
    // The segments of a prize table read as the game reads it ("range" upper edges, d = 180 / n).
    static std::vector<Segment> segments(const std::vector<std::pair<int, int>>& rangesAndIds);

private:
    static std::vector<Picture> disc(const Recipe& r);
    static std::vector<Picture> pointer(const Recipe& r);
};

}  // namespace artgen
