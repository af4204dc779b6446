#pragma once
#include "eng/Layer.h"

namespace eng {
class Scene;
}

// Stands in for the title scene until the opening is part of the game: the title picture, the
// main theme, and the shared state built as the title builds it.
class TitlePlaceholder : public eng::Layer {
public:
    static eng::Scene* createScene();
    static TitlePlaceholder* create();
    bool init() override;

private:
    TitlePlaceholder() = default;
};
