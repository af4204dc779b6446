#pragma once
#include <functional>

#include "eng/Node.h"

namespace eng {

// A button inside a Menu. The menu tells it when a finger is on it (selected / unselected) and
// activates it when the finger is lifted on it; activating calls the callback with the item.
class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;
    static MenuItem* create(Callback callback = nullptr);
    bool initWithCallback(Callback callback);

    virtual void activate();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    void setCallback(Callback callback) { callback_ = std::move(callback); }
    // The item's rectangle in its parent's space.
    Rect rect() const { return getBoundingBox(); }
    // Whether a window point lies on the item.
    bool containsWorldPoint(const Vec2& worldPoint) const;

protected:
    MenuItem() = default;

private:
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

}  // namespace eng
