#pragma once
#include <string>

#include "Color.h"
#include "Recipe.h"

namespace artgen {

// How one man of the game looks, read from his recipe (or his "@look"): the face's parts, the cut
// of his hair, what he wears and how he holds his arms. Every part has a few kinds, so that no two
// friends share a face.
struct ManLook {
    Color skin, hair, eyes;
    std::string jaw;       // oval, square, round, angular, strong
    std::string brows;     // soft, arched, thick, angled, heavy, worried
    std::string eyeShape;  // gentle, round, warm, sharp, hooded
    std::string nose;      // straight, button, pointed, broad, strong
    std::string mouth;     // smile, grin, open, smirk, plain, frown
    std::string cut;       // sidepart, spiky, curtain, swept, undercut, short
    std::string outfit;    // blazer, hoodie, apron, coat, jacket, tunic
    std::string pose;      // relaxed, reach (his left hand held out, palm up)
    Color top, second, trousers, accent;
    bool glasses = false, earring = false, headphones = false;
    bool child = false;  // a small boy: the body a child's size under the same head
    double neck = 25;    // half the neck's width

    static ManLook fromRecipe(const Recipe& r);
    Color skinLine() const;
    Color skinShadow() const;
};

}  // namespace artgen
