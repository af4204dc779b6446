#pragma once
#include <string>

#include "eng/Geometry.h"

namespace eng {
class Node;
}

// Where the scenes put things: the window in design points, a node's own middle, and the picture
// and key names numbered by printf formats.
namespace Layout {

eng::Size winSize();
eng::Vec2 windowCentre();
// The middle of node's content, where a child centred on it goes.
eng::Vec2 middleOf(const eng::Node* node);
// `format` with its one %d filled in by n ("bg_%d.jpg", 3 gives "bg_3.jpg").
std::string formatted(const char* format, int n);

}  // namespace Layout
