#pragma once
#include "eng/ScrollView.h"

// The vertical list of the item lists, the task list and the text adventure. Beyond its ends the
// list follows the finger at a fraction of its speed.
class BoScrollview : public eng::ScrollView {
public:
    static constexpr float kBeyondEndDamping = 0.35f;

    static BoScrollview* create(const eng::Size& viewSize);
    bool initWithViewSize(const eng::Size& viewSize, eng::Node* container = nullptr) override;

    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;

protected:
    BoScrollview() = default;

private:
    // fingerAt is in this view's space.
    void dragTo(eng::Vec2 fingerAt);
    eng::Vec2 dampedBeyondEnds(eng::Vec2 movement) const;
    float thresholdDistance(eng::Vec2 movement) const;
    eng::Vec2 restrictedToDirection(eng::Vec2 movement) const;
    bool scrollsHorizontally() const;
    bool scrollsVertically() const;
};
