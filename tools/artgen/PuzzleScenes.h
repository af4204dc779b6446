#pragma once
#include "SceneShapes.h"

namespace artgen {

// The picture puzzle's thirteen illustrations, one style per title of the picture table: cherry
// path, sunset beach, starry night, girl in the flowers, neon city, snowy cabin, autumn maples,
// rainbow bridge, dessert, napping cat, carousel, lighthouse, summer festival.
class PuzzleScenes {
public:
    static SceneStyles styles();
};

}  // namespace artgen
