#pragma once
#include <vector>

#include "eng/Layer.h"

namespace eng {

class EventListenerTouchOneByOne;
class ScrollViewDelegate;

// A clipped window (the view size) onto a larger container that the finger drags. A drag starts
// once the finger has travelled MOVE_INCH; after release the container glides, slowing down, and
// is then moved back into range; it is moved back too whenever the last finger leaves without a
// glide. With bounce on it may be dragged up to a fifth of the view beyond
// its ends. Two fingers zoom between the minimum and maximum scale.
class ScrollView : public Layer {
public:
    enum class Direction { NONE, HORIZONTAL, VERTICAL, BOTH };
    static constexpr float MOVE_INCH = 7.0f / 160;
    static constexpr float INSET_RATIO = 0.2f;
    static constexpr float DEACCEL_RATE = 0.95f;
    static constexpr float DEACCEL_DIST = 1.0f;
    static constexpr float BOUNCE_DURATION = 0.15f;

    static ScrollView* create();
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    bool init() override;
    virtual bool initWithViewSize(const Size& viewSize, Node* container = nullptr);

    // --- geometry ---
    void setViewSize(const Size& size);
    const Size& getViewSize() const { return viewSize_; }
    void setContainer(Node* container);
    Node* getContainer() const { return container_; }
    // The container's size (hides Node's, which stays the view size for anchoring).
    void setContentSize(const Size& size) override;
    const Size& getContentSize() const;
    virtual void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }
    void setBounceable(bool on) { bounceable_ = on; }
    bool isBounceable() const { return bounceable_; }
    void setClippingToBounds(bool on) { clippingToBounds_ = on; }
    bool isClippingToBounds() const { return clippingToBounds_; }
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
    ScrollViewDelegate* getDelegate() const { return delegate_; }

    // --- offset and zoom ---
    // The container's position. Animated: moved there in BOUNCE_DURATION.
    void setContentOffset(const Vec2& offset, bool animated = false);
    void setContentOffsetInDuration(const Vec2& offset, float duration);
    Vec2 getContentOffset() const;
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;
    void setZoomScale(float scale);
    void setZoomScale(float scale, bool animated);
    float getZoomScale() const;
    void setMinScale(float s) { minScale_ = s; }
    void setMaxScale(float s) { maxScale_ = s; }
    float getMinScale() const { return minScale_; }
    float getMaxScale() const { return maxScale_; }
    bool isNodeVisible(const Node* node) const;
    // Moves the container back into range.
    void relocateContainer(bool animated);

    // --- touches ---
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchListener_ != nullptr; }
    bool isDragging() const { return dragging_; }
    bool isTouchMoved() const { return touchMoved_; }
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    void visit(RenderDevice& device, const VisitState& parent) override;

protected:
    ScrollView() = default;
    // The view rectangle in window points.
    Rect getViewRect() const;
    float convertDistanceFromPointToInch(float points) const;
    Vec2 maxInset() const;
    Vec2 minInset() const;
    // One frame of gliding after a release.
    virtual void deaccelerateScrolling(float dt);
    void startGliding();
    void stopGliding();
    bool hasTouch(const Touch* touch) const;
    void removeTouch(const Touch* touch);
    void lastTouchGone(bool glides);
    void notifyScrolled();

    Node* container_ = nullptr;
    Size viewSize_;
    Direction direction_ = Direction::BOTH;
    bool bounceable_ = true;
    bool clippingToBounds_ = true;
    float minScale_ = 1, maxScale_ = 1;
    ScrollViewDelegate* delegate_ = nullptr;
    EventListenerTouchOneByOne* touchListener_ = nullptr;  // owned by the dispatcher
    std::vector<Touch*> touches_;
    Vec2 touchPoint_;        // last finger point, in this node's space
    Vec2 scrollDistance_;    // last movement, kept for gliding
    float touchLength_ = 0;  // distance between two fingers when zooming began
    bool dragging_ = false;
    bool touchMoved_ = false;
};

}  // namespace eng
