#pragma once
#include <vector>

#include "ItemLayer.h"
#include "Recipe.h"

namespace artgen {

// Dresses, costumes, swimwear and uniforms ("dress" items): the front picture over her and the back
// one behind her (linings, trains, capes, wings, ears), each cut drawn as its name says.
class DressPainter {
public:
    static std::vector<ItemLayer> layers(int number, const Recipe& r);
};

}  // namespace artgen
