#include "ui/BoScrollview.h"

#include <cmath>

#include "eng/Touch.h"
#include "ui/SceneKit.h"

namespace {

bool outside(float position, float low, float high) { return position < low || position > high; }

}  // namespace

BoScrollview* BoScrollview::create(const eng::Size& viewSize) {
    return SceneKit::create(new BoScrollview(), &BoScrollview::initWithViewSize, viewSize, nullptr);
}

bool BoScrollview::initWithViewSize(const eng::Size& viewSize, eng::Node* container) {
    if (!eng::ScrollView::initWithViewSize(viewSize, container)) return false;
    setBounceable(true);
    setClippingToBounds(true);
    setDirection(Direction::BOTH);
    container_->setPosition(eng::Vec2::ZERO);
    setMinScale(1);
    setMaxScale(1);
    return true;
}

bool BoScrollview::scrollsHorizontally() const {
    return direction_ == Direction::HORIZONTAL || direction_ == Direction::BOTH;
}

bool BoScrollview::scrollsVertically() const {
    return direction_ == Direction::VERTICAL || direction_ == Direction::BOTH;
}

eng::Vec2 BoScrollview::dampedBeyondEnds(eng::Vec2 movement) const {
    const eng::Vec2 at = container_->getPosition();
    const eng::Vec2 low = minContainerOffset(), high = maxContainerOffset();
    // The container's present position decides, not where the move would take it: exactly at an
    // end it still moves at full rate, and only beyond it is the axis scaled.
    if (scrollsHorizontally() && outside(at.x, low.x, high.x)) movement.x *= kBeyondEndDamping;
    if (scrollsVertically() && outside(at.y, low.y, high.y)) movement.y *= kBeyondEndDamping;
    return movement;
}

// The result is signed on a single axis, so the caller takes the absolute value. In a vertical
// view a move of (30, 2) counts as 2; with both directions (3, 4) counts as 5.
float BoScrollview::thresholdDistance(eng::Vec2 movement) const {
    if (direction_ == Direction::VERTICAL) return movement.y;
    if (direction_ == Direction::HORIZONTAL) return movement.x;
    return movement.length();
}

eng::Vec2 BoScrollview::restrictedToDirection(eng::Vec2 movement) const {
    if (!scrollsHorizontally()) movement.x = 0;
    if (!scrollsVertically()) movement.y = 0;
    return movement;
}

void BoScrollview::onTouchMoved(eng::Touch* touch, eng::Event* event) {
    if (!isVisible() || !hasTouch(touch)) return;
    if (touches_.size() == 1 && dragging_) {
        dragTo(convertTouchToNodeSpace(touch));
        return;
    }
    // Both zoom limits are 1: the bookkeeping runs, nothing visible changes.
    if (touches_.size() == 2 && !dragging_ && touchLength_ > 0) {
        const eng::Vec2 a = container_->convertToNodeSpace(touches_[0]->getLocation());
        const eng::Vec2 b = container_->convertToNodeSpace(touches_[1]->getLocation());
        setZoomScale(getZoomScale() * a.distance(b) / touchLength_);
    }
}

void BoScrollview::dragTo(eng::Vec2 fingerAt) {
    eng::Vec2 movement = dampedBeyondEnds(fingerAt - touchPoint_);
    if (!touchMoved_) {
        // Returning here leaves touchPoint_ unchanged, so slow small moves add up until they reach
        // the threshold.
        if (std::fabs(convertDistanceFromPointToInch(thresholdDistance(movement))) < MOVE_INCH) return;
        // Reaching the threshold only starts the drag.
        movement = eng::Vec2::ZERO;
        touchMoved_ = true;
    }
    // The reference point moves up to the finger even when the movement was just zeroed, so the
    // travel spent reaching the threshold does not make the content jump on the next move.
    touchPoint_ = fingerAt;
    scrollDistance_ = restrictedToDirection(movement);
    setContentOffset(container_->getPosition() + scrollDistance_);
}
