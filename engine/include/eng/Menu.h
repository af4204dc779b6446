#pragma once
#include <cstddef>
#include <vector>

#include "eng/Layer.h"

namespace eng {

class EventListenerTouchOneByOne;
class MenuItem;

// Holds menu items and turns touches into presses. It claims a touch only when an enabled, visible
// item lies under it, and activates the item under the finger when the finger is lifted there.
// Fills the window; its origin is at the window centre until placed.
class Menu : public Layer {
public:
    enum class State { WAITING, TRACKING_TOUCH };

    static Menu* create();
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    // create(a, b) or create(a, b, nullptr); nulls are skipped.
    template <class... I>
    static Menu* create(I... items) {
        return createWithArray(std::vector<MenuItem*>{static_cast<MenuItem*>(items)...});
    }
    bool init() override;
    virtual bool initWithArray(const std::vector<MenuItem*>& items);

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    static constexpr float DEFAULT_PADDING = 5;
    void alignItemsVertically() { alignItemsVerticallyWithPadding(DEFAULT_PADDING); }
    void alignItemsVerticallyWithPadding(float padding);
    void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(DEFAULT_PADDING); }
    void alignItemsHorizontallyWithPadding(float padding);

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    void onExit() override;

protected:
    Menu() = default;
    // The topmost enabled, visible item under the touch, if any.
    virtual MenuItem* getItemForTouch(Touch* touch);
    // Visible itself and all the way up.
    bool isShownOnScreen() const;
    // The selected item while it is still in the menu.
    MenuItem* trackedItem() const;
    void stopTracking();

    EventListenerTouchOneByOne* touchListener_ = nullptr;  // swallows; owned by the dispatcher
    State state_ = State::WAITING;
    MenuItem* selectedItem_ = nullptr;
    bool enabled_ = true;
};

}  // namespace eng
