#pragma once
#include <vector>

#include "eng/Event.h"
#include "eng/EventListener.h"
#include "eng/RefPtr.h"

namespace eng {

class EventListenerTouchOneByOne;
class Node;
class Touch;

// Hands touches to listeners in order: fixed priorities below 0 (lowest first), then scene-graph
// listeners from what is drawn on top down to the bottom, then fixed priorities above 0. Listeners
// may be added or removed from inside a handler; a removed one is not asked again.
class EventDispatcher {
public:
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // Priority 0 is kept for scene-graph listeners and is refused.
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeAllEventListeners();
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }

    void dispatchTouch(Event::Code code, Touch* touch);

private:
    std::vector<EventListenerTouchOneByOne*> touchListenersInOrder() const;
    static void collectSceneGraphOrder(Node* node, std::vector<Node*>& order);
    static bool handle(EventListenerTouchOneByOne* listener, Event::Code code, Touch* touch);
    void unregister(EventListener* listener);

    std::vector<RefPtr<EventListener>> listeners_;
    bool enabled_ = true;
};

}  // namespace eng
