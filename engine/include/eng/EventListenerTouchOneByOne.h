#pragma once
#include <functional>
#include <set>

#include "eng/EventListener.h"

namespace eng {

class Event;
class Touch;

// Sees one touch at a time. onTouchBegan returns whether it claims the touch; only a claiming
// listener is told of the touch's moves, end or cancellation. A swallowing listener that claims a
// touch keeps its began from reaching the listeners below.
class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();
    EventListenerTouchOneByOne* clone() const;

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    void setSwallowTouches(bool on) { swallow_ = on; }
    bool isSwallowTouches() const { return swallow_; }

    bool hasClaimed(int touchId) const { return claimed_.count(touchId) != 0; }

private:
    friend class EventDispatcher;
    EventListenerTouchOneByOne() = default;
    bool swallow_ = false;
    std::set<int> claimed_;
};

}  // namespace eng
