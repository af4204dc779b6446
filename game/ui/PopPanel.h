#pragma once
#include <string>

namespace eng {
class Node;
class Sprite;
}  // namespace eng

// The panel of the game's notices: it pops in from nothing, two glows turning behind it.
class PopPanel {
public:
    // An empty panel stands in for a missing picture: it still carries the buttons. One that pops
    // in starts at nothing until `popIn`.
    static eng::Sprite* create(const std::string& picture, bool popIn);
    static void popIn(eng::Node* panel);
    // The glows turn opposite ways, centred on the holder.
    static void addGlows(eng::Node* holder, int frontZ, int backZ);
};
