#pragma once
#include <functional>

namespace eng {
class Event;
class EventListenerTouchOneByOne;
class Node;
class Touch;
}  // namespace eng

// The listener that keeps touches from everything beneath a full-window layer: the layer's
// children, drawn above it, are asked first; whatever they leave goes to `began`.
class TouchBlocker {
public:
    using Began = std::function<bool(eng::Touch*, eng::Event*)>;
    using Ended = std::function<void(eng::Touch*, eng::Event*)>;

    // The listener lives as long as the layer.
    static eng::EventListenerTouchOneByOne* attach(eng::Node* layer, Began began, Ended ended);
};
