#pragma once
#include <string>

#include "eng/Sprite.h"

// A missing picture is logged by the engine; scenes still work with an empty sprite in its place.
class SafeSprite {
public:
    static eng::Sprite* fromFile(const std::string& file);
    static eng::Sprite* fromFrame(const std::string& frame);
};
