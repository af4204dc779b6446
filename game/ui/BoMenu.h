#pragma once
#include <vector>

#include "eng/Menu.h"

// A menu for buttons inside a scrolling list: the list sees the same touches, and a finger that
// travelled does not fire the button.
class BoMenu : public eng::Menu {
public:
    // Less travel than this between press and release fires the button.
    static constexpr float kReleaseDistance = 15;

    static BoMenu* create();
    static BoMenu* createWithArray(const std::vector<eng::MenuItem*>& items);
    // create(a, b) or create(a, b, nullptr); nulls are skipped.
    template <class... I>
    static BoMenu* create(I... items) {
        return createWithArray(std::vector<eng::MenuItem*>{static_cast<eng::MenuItem*>(items)...});
    }
    bool initWithArray(const std::vector<eng::MenuItem*>& items) override;

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;

    const eng::Vec2& getBeginPoint() const { return beginPoint; }

protected:
    BoMenu() = default;

private:
    // Converted into the menu's space twice: when the list under the finger has moved, the points
    // of press and release lie apart even if the finger stayed on the button.
    eng::Vec2 doublyConverted(const eng::Touch* touch) const;
    // Within the shown rectangle of every clipping list the menu sits in.
    bool isInsideClippingViews(const eng::Touch* touch) const;

    eng::Vec2 beginPoint;
};
