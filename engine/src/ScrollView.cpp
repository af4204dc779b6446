#include "eng/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "eng/CallFunc.h"
#include "eng/Device.h"
#include "eng/Director.h"
#include "eng/EventDispatcher.h"
#include "eng/EventListenerTouchOneByOne.h"
#include "eng/MoveTo.h"
#include "eng/RenderDevice.h"
#include "eng/ScrollViewDelegate.h"
#include "eng/Sequence.h"
#include "eng/Touch.h"

namespace eng {
namespace {
constexpr int kAnimatedScrollTag = 0x5c011;
const char* const kGlideKey = "ScrollView.glide";
const char* const kAnimatedScrollKey = "ScrollView.animatedScroll";
}  // namespace

ScrollView* ScrollView::create() { return create(Size(200, 200)); }

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    auto* view = new ScrollView();
    if (!view->initWithViewSize(viewSize, container)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool ScrollView::init() { return initWithViewSize(Size(200, 200)); }

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!Layer::init()) return false;
    if (!container) {
        container = Node::create();
        container->setIgnoreAnchorPointForPosition(false);
        // With the anchor at zero the container's position is its bottom-left corner, which the
        // offset limits rely on.
        container->setAnchorPoint(Vec2::ZERO);
    }
    setContainer(container);
    setViewSize(viewSize);
    setTouchEnabled(true);
    return true;
}

// ---- geometry ----

void ScrollView::setViewSize(const Size& size) {
    viewSize_ = size;
    // Calls the Node version by name, since setContentSize of this class resizes the container,
    // not the view.
    Node::setContentSize(size);
}

void ScrollView::setContainer(Node* container) {
    if (!container || container == container_) return;
    if (container_) removeChild(container_, true);
    container_ = container;
    container_->setPosition(Vec2::ZERO);
    addChild(container_);
}

void ScrollView::setContentSize(const Size& size) {
    if (container_) container_->setContentSize(size);
}

const Size& ScrollView::getContentSize() const { return container_->getContentSize(); }

// ---- offset and zoom ----

Vec2 ScrollView::getContentOffset() const { return container_->getPosition(); }

Vec2 ScrollView::maxContainerOffset() const { return Vec2::ZERO; }

Vec2 ScrollView::minContainerOffset() const {
    const Size& s = container_->getContentSize();
    return {viewSize_.width - s.width * container_->getScaleX(), viewSize_.height - s.height * container_->getScaleY()};
}

// With bouncing, a glide may run past the limits by this share of the view before it is stopped.
Vec2 ScrollView::maxInset() const {
    return maxContainerOffset() + Vec2(viewSize_.width, viewSize_.height) * INSET_RATIO;
}

Vec2 ScrollView::minInset() const {
    return minContainerOffset() - Vec2(viewSize_.width, viewSize_.height) * INSET_RATIO;
}

void ScrollView::notifyScrolled() {
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, BOUNCE_DURATION);
        return;
    }
    Vec2 p = offset;
    if (!bounceable_) {
        Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
        // Content smaller than the view puts lo above hi, and std::clamp needs its bounds in
        // order, so the lower one is capped at hi. With limits of -300 and 0, -350 becomes -300
        // and 20 becomes 0.
        p = {std::clamp(p.x, std::min(lo.x, hi.x), hi.x), std::clamp(p.y, std::min(lo.y, hi.y), hi.y)};
    }
    container_->setPosition(p);
    notifyScrolled();
}

void ScrollView::setContentOffsetInDuration(const Vec2& offset, float duration) {
    container_->stopActionByTag(kAnimatedScrollTag);
    auto* move = Sequence::create(MoveTo::create(duration, offset), CallFunc::create([this] {
                                      unschedule(kAnimatedScrollKey);
                                      notifyScrolled();
                                  }));
    move->setTag(kAnimatedScrollTag);
    container_->runAction(move);
    schedule([this](float) { notifyScrolled(); }, 0, kAnimatedScrollKey);
}

void ScrollView::relocateContainer(bool animated) {
    Vec2 old = container_->getPosition();
    Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
    Vec2 p = old;
    if (direction_ == Direction::BOTH || direction_ == Direction::HORIZONTAL)
        p.x = std::max(std::min(old.x, hi.x), lo.x);
    if (direction_ == Direction::BOTH || direction_ == Direction::VERTICAL) p.y = std::max(std::min(old.y, hi.y), lo.y);
    if (p != old) setContentOffset(p, animated);
}

float ScrollView::getZoomScale() const { return container_->getScale(); }

void ScrollView::setZoomScale(float scale) {
    scale = std::clamp(scale, minScale_, maxScale_);
    if (container_->getScaleX() == scale && container_->getScaleY() == scale) return;
    Vec2 centre = touchLength_ == 0 ? Vec2(viewSize_.width / 2, viewSize_.height / 2) : touchPoint_;
    centre = convertToWorldSpace(centre);
    Vec2 inContainer = container_->convertToNodeSpace(centre);
    container_->setScale(scale);
    Vec2 moved = container_->convertToWorldSpace(inContainer);
    if (delegate_) delegate_->scrollViewDidZoom(this);
    // Puts the point that was under centre back there. At offset 0, with centre 100 and the scale
    // going from 1 to 2, that point lands on 200, so the offset becomes -100.
    setContentOffset(container_->getPosition() + (centre - moved));
}

void ScrollView::setZoomScale(float scale, bool animated) {
    // Zooming is never animated: the game keeps both limits at 1.
    setZoomScale(scale);
}

bool ScrollView::isNodeVisible(const Node* node) const {
    // The view in the container's coordinates: offset -100 at scale 2 gives a left edge of 50. The
    // node must be a direct child of the container for its box to match.
    Rect view(-getContentOffset().x / getZoomScale(), -getContentOffset().y / getZoomScale(),
              viewSize_.width / getZoomScale(), viewSize_.height / getZoomScale());
    return view.intersectsRect(node->getBoundingBox());
}

// ---- touches ----

void ScrollView::setTouchEnabled(bool enabled) {
    auto* dispatcher = Director::getInstance()->getEventDispatcher();
    if (touchListener_) dispatcher->removeEventListener(touchListener_);
    touchListener_ = nullptr;
    if (!enabled) {
        // With the listener gone no end event will arrive for touches in progress, and a
        // touchMoved_ left true would make onTouchBegan refuse new ones.
        dragging_ = touchMoved_ = false;
        touches_.clear();
        return;
    }
    touchListener_ = EventListenerTouchOneByOne::create();
    touchListener_->setSwallowTouches(true);
    touchListener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    touchListener_->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    touchListener_->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    touchListener_->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    dispatcher->addEventListenerWithSceneGraphPriority(touchListener_, this);
}

Rect ScrollView::getViewRect() const { return getNodeToWorldTransform().boundsOf(viewSize_); }

float ScrollView::convertDistanceFromPointToInch(float points) const {
    return points * Device::getPixelsPerPoint() / Device::getDPI();
}

bool ScrollView::hasTouch(const Touch* touch) const {
    return std::find(touches_.begin(), touches_.end(), touch) != touches_.end();
}

void ScrollView::removeTouch(const Touch* touch) { std::erase(touches_, touch); }

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    if (touches_.size() > 2 || touchMoved_ || !getViewRect().containsPoint(touch->getLocation())) return false;
    if (!hasTouch(touch)) touches_.push_back(touch);
    if (touches_.size() == 1) {
        // The finger holds the list where it is, even while it was settling back.
        container_->stopActionByTag(kAnimatedScrollTag);
        touchPoint_ = convertTouchToNodeSpace(touch);
        touchMoved_ = false;
        dragging_ = true;
        scrollDistance_ = Vec2::ZERO;
        touchLength_ = 0;
    } else if (touches_.size() == 2) {
        Vec2 a = touches_[0]->getLocation(), b = touches_[1]->getLocation();
        touchPoint_ = convertToNodeSpace((a + b) / 2);
        touchLength_ = container_->convertToNodeSpace(a).distance(container_->convertToNodeSpace(b));
        dragging_ = false;
    }
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
    if (!isVisible() || !hasTouch(touch)) return;
    if (touches_.size() == 1 && dragging_) {
        Vec2 now = convertTouchToNodeSpace(touches_[0]);
        Vec2 move = now - touchPoint_;
        float distance = direction_ == Direction::VERTICAL     ? move.y
                         : direction_ == Direction::HORIZONTAL ? move.x
                                                               : move.length();
        // Until the finger has gone MOVE_INCH it may be a tap. touchPoint_ stays put meanwhile, so
        // slow movement adds up.
        if (!touchMoved_ && std::fabs(convertDistanceFromPointToInch(distance)) < MOVE_INCH) return;
        if (!touchMoved_) move = Vec2::ZERO;  // the threshold is not part of the drag
        touchPoint_ = now;
        touchMoved_ = true;
        // touchPoint_ is already updated, so a finger that leaves the view and returns doesn't
        // make the content jump.
        if (!getViewRect().containsPoint(convertToWorldSpace(now))) return;
        if (direction_ == Direction::VERTICAL) move.x = 0;
        if (direction_ == Direction::HORIZONTAL) move.y = 0;
        scrollDistance_ = move;
        setContentOffset(container_->getPosition() + move);
    } else if (touches_.size() == 2 && !dragging_ && touchLength_ > 0) {
        Vec2 a = container_->convertToNodeSpace(touches_[0]->getLocation());
        Vec2 b = container_->convertToNodeSpace(touches_[1]->getLocation());
        // Distances inside the container shrink as it grows, which keeps the result steady:
        // fingers 100 apart at scale 1, now 150 apart, give 1.5; measured again at that scale they
        // are 100 apart, and 1.5 * 100 / 100 is still 1.5.
        setZoomScale(getZoomScale() * a.distance(b) / touchLength_);
    }
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) {
    if (!hasTouch(touch)) return;
    const bool glides = touches_.size() == 1 && touchMoved_;
    if (glides) startGliding();
    removeTouch(touch);
    if (touches_.empty()) lastTouchGone(glides);
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
    if (!hasTouch(touch)) return;
    removeTouch(touch);
    if (touches_.empty()) lastTouchGone(false);
}

// With no finger left the list must come back into range: a glide ends by settling, and a finger
// that stopped a glide, or was lifted without dragging, or was taken away, leaves it to settle now.
void ScrollView::lastTouchGone(bool glides) {
    dragging_ = touchMoved_ = false;
    if (!glides) relocateContainer(true);
}

void ScrollView::startGliding() {
    schedule([this](float dt) { deaccelerateScrolling(dt); }, 0, kGlideKey);
}

void ScrollView::stopGliding() { unschedule(kGlideKey); }

void ScrollView::deaccelerateScrolling(float dt) {
    if (dragging_) {
        stopGliding();
        return;
    }
    Vec2 hi = bounceable_ ? maxInset() : maxContainerOffset();
    Vec2 lo = bounceable_ ? minInset() : minContainerOffset();
    // scrollDistance_ starts as the last step of the drag and is a distance per call, not per
    // second, so dt plays no part.
    Vec2 p = container_->getPosition() + scrollDistance_;
    scrollDistance_ = scrollDistance_ * DEACCEL_RATE;
    setContentOffset(p);
    bool slow = std::fabs(scrollDistance_.x) <= DEACCEL_DIST && std::fabs(scrollDistance_.y) <= DEACCEL_DIST;
    bool out = p.y >= hi.y || p.y <= lo.y || p.x >= hi.x || p.x <= lo.x;
    if (slow || out) {
        stopGliding();
        // Serves both endings: content that stopped past a limit is moved back, and content within
        // the limits stays.
        relocateContainer(true);
    }
}

void ScrollView::visit(RenderDevice& device, const VisitState& parent) {
    if (!isVisible() || !clippingToBounds_) {
        Layer::visit(device, parent);
        return;
    }
    device.pushClip(parent.parentToPixels.concat(getNodeToParentTransform()).boundsOf(viewSize_));
    Layer::visit(device, parent);
    device.popClip();
}

}  // namespace eng
