#pragma once
#include "eng/Node.h"

namespace eng {

// A full-window node that ignores its anchor; the usual base of the game's screens and panels.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;

protected:
    Layer() = default;
};

}  // namespace eng
