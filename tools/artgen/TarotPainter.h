#pragma once
#include "PainterRegistry.h"

namespace artgen {

// The fortune deck, two arcana of thirteen: the sun's (warm crimson and gold) and the moon's (night
// blue and silver). "tarot-back": the card's back; "tarot-face": the face the game lays the marks
// and the fortune on, the fortune in a night-blue window (window=X:Y:W:H, game coordinates);
// "tarot-numeral": a corner medallion with the card's numeral (n=1..13); "tarot-suit": a suit
// medallion (symbol=NAME); "tarot-sign": the card's emblem over its name (emblem=NAME name=TEXT).
// The last three take family=sun or family=moon.
class TarotPainter {
public:
    static void registerKinds(PainterRegistry& registry);
    static std::vector<Picture> back(const Recipe& r);
    static std::vector<Picture> face(const Recipe& r);
    static std::vector<Picture> numeral(const Recipe& r);
    static std::vector<Picture> suit(const Recipe& r);
    static std::vector<Picture> sign(const Recipe& r);
};

}  // namespace artgen
