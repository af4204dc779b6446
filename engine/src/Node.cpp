#include "eng/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "eng/Action.h"
#include "eng/ActionManager.h"
#include "eng/Director.h"
#include "eng/EventDispatcher.h"
#include "eng/Log.h"
#include "eng/RefPtr.h"
#include "eng/Scene.h"
#include "eng/Scheduler.h"
#include "eng/Touch.h"

namespace eng {
namespace {
// Shared by all nodes and raised on every add or reorder, so siblings with equal z order still
// have a definite order.
unsigned nextOrderOfArrival = 0;

Scheduler& scheduler() { return *Director::getInstance()->getScheduler(); }
ActionManager& actions() { return *Director::getInstance()->getActionManager(); }

// Multiplies two channels where 255 means 1, rounding down: mix(128, 128) is 16384 / 255 = 64, and
// mix(255, x) is x.
uint8_t mix(uint8_t a, uint8_t b) { return static_cast<uint8_t>(a * b / 255); }
Color3B mix(const Color3B& a, const Color3B& b) { return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)}; }
}  // namespace

Node::Node() = default;

Node* Node::create() {
    auto* n = new Node();
    n->init();
    n->autorelease();
    return n;
}

Node::~Node() {
    // A child may outlive this node through other references, so its parent pointer is cleared
    // before the release.
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
    if (userObject_) userObject_->release();
    Director* director = Director::getInstance();
    // These three hold entries keyed by this address, which must go before the memory does.
    director->getEventDispatcher()->removeEventListenersForTarget(this);
    director->getScheduler()->forgetTarget(this);
    director->getActionManager()->forgetTarget(this);
}

// ---- geometry ----

void Node::setPosition(const Vec2& p) { position_ = p; }
void Node::setAnchorPoint(const Vec2& a) { anchorPoint_ = a; }
void Node::setContentSize(const Size& s) { contentSize_ = s; }

Vec2 Node::getAnchorPointInPoints() const {
    const Size& size = getContentSize();
    return {anchorPoint_.x * size.width, anchorPoint_.y * size.height};
}

uint8_t Node::getDisplayedOpacity() const {
    // Climbs only while each parent cascades; the first one that does not cuts off everything
    // above it.
    if (parent_ && parent_->cascadeOpacity_) return mix(opacity_, parent_->getDisplayedOpacity());
    return opacity_;
}

Color3B Node::getDisplayedColor() const {
    if (!parent_ || !parent_->cascadeColor_) return color_;
    return mix(color_, parent_->getDisplayedColor());
}

// ---- tree ----

void Node::addChild(Node* child) { addChild(child, child ? child->localZOrder_ : 0); }

void Node::addChild(Node* child, int localZOrder) { addChild(child, localZOrder, child ? child->tag_ : -1); }

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) {
        logWarning("addChild: null child");
        return;
    }
    // A child has one parent at a time; to move it, remove it from the old one first.
    if (child->parent_) {
        logWarning("addChild: the child already has a parent");
        return;
    }
    child->localZOrder_ = localZOrder;
    child->tag_ = tag;
    child->orderOfArrival_ = ++nextOrderOfArrival;
    child->parent_ = this;
    child->retain();
    children_.push_back(child);
    if (running_) {
        // The child is already linked and retained here, so its callbacks can use the parent and
        // the tree.
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    // Taken out of the list before the callbacks, so a second removal from inside them finds
    // nothing. The reference held by the list keeps the child alive until the release at the end.
    children_.erase(it);
    if (running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Without cleanup the child keeps its actions and timers, only paused by onExit(), and can be
    // added again later.
    if (cleanup) child->cleanup();
    child->parent_ = nullptr;
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag))
        removeChild(child, cleanup);
    else
        log("removeChildByTag: no child with tag %d", tag);
}

void Node::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    std::vector<Node*> leaving;
    // Emptying children_ first means callbacks can add new children without disturbing this loop;
    // those stay in the node.
    leaving.swap(children_);
    for (Node* child : leaving) {
        if (running_) {
            child->onExitTransitionDidStart();
            child->onExit();
        }
        if (cleanup) child->cleanup();
        child->parent_ = nullptr;
        child->release();
    }
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::reorderChild(Node* child, int localZOrder) {
    child->localZOrder_ = localZOrder;
    // A fresh arrival number puts the child above siblings of the same z order, even when its z
    // did not change.
    child->orderOfArrival_ = ++nextOrderOfArrival;
}

void Node::setLocalZOrder(int z) {
    if (parent_)
        parent_->reorderChild(this, z);
    else
        localZOrder_ = z;
}

Node* Node::getChildByTag(int tag) const {
    for (Node* c : children_)
        if (c->tag_ == tag) return c;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

std::vector<Node*> Node::sortedChildren() const {
    std::vector<Node*> sorted = children_;
    // Arrival numbers break ties, so the unstable std::sort still gives a repeatable order.
    // children_ itself stays in insertion order.
    std::sort(sorted.begin(), sorted.end(), [](const Node* a, const Node* b) {
        if (a->localZOrder_ != b->localZOrder_) return a->localZOrder_ < b->localZOrder_;
        return a->orderOfArrival_ < b->orderOfArrival_;
    });
    return sorted;
}

// ---- stage ----

namespace {
// Children may add or remove siblings from their callbacks: walk a retained copy.
template <class F>
void forEachChild(const std::vector<Node*>& children, F f) {
    std::vector<RefPtr<Node>> copy(children.begin(), children.end());
    for (auto& c : copy) f(c.get());
}
}  // namespace

void Node::onEnter() {
    // Set before the children enter: a sibling added from a callback is entered by addChild(), and
    // the copy being walked does not contain it.
    running_ = true;
    scheduler().resumeTarget(this);
    actions().resumeTarget(this);
    forEachChild(children_, [](Node* c) { c->onEnter(); });
}

void Node::onEnterTransitionDidFinish() {
    forEachChild(children_, [](Node* c) { c->onEnterTransitionDidFinish(); });
}

void Node::onExitTransitionDidStart() {
    forEachChild(children_, [](Node* c) { c->onExitTransitionDidStart(); });
}

void Node::onExit() {
    // The reverse of onEnter(): children leave first, while this node still counts as running.
    forEachChild(children_, [](Node* c) { c->onExit(); });
    scheduler().pauseTarget(this);
    actions().pauseTarget(this);
    running_ = false;
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    // Reaches the whole subtree, so removing a node with cleanup also stops the actions and timers
    // of its descendants.
    forEachChild(children_, [](Node* c) { c->cleanup(); });
}

bool Node::isVisibleOnStage() const {
    const Node* n = this;
    // Stops at the root, which must itself be visible, running and the director's current scene; a
    // detached subtree therefore gives false.
    for (; n->parent_; n = n->parent_)
        if (!n->visible_) return false;
    return n->visible_ && n->running_ && n == Director::getInstance()->getRunningScene();
}

// ---- actions ----

Action* Node::runAction(Action* action) {
    if (!action) {
        logWarning("runAction: null action");
        return nullptr;
    }
    // The last argument is the paused state: an action given to a node off stage waits for
    // onEnter().
    actions().addAction(action, this, !running_);
    return action;
}

void Node::stopAction(Action* action) { actions().removeAction(action); }
void Node::stopActionByTag(int tag) { actions().removeActionByTag(tag, this); }
void Node::stopAllActions() { actions().removeAllActionsFromTarget(this); }
Action* Node::getActionByTag(int tag) const { return actions().getActionByTag(tag, this); }
size_t Node::getNumberOfRunningActions() const { return actions().getNumberOfRunningActionsInTarget(this); }

void Node::pauseActionsAndSchedules() {
    // Works on this node alone; children keep running.
    scheduler().pauseTarget(this);
    actions().pauseTarget(this);
}

void Node::resumeActionsAndSchedules() {
    scheduler().resumeTarget(this);
    actions().resumeTarget(this);
}

// ---- scheduling ----

void Node::scheduleUpdate() {
    scheduler().scheduleUpdate(
        this, [this](float dt) { update(dt); }, !running_);
}

void Node::unscheduleUpdate() { scheduler().unscheduleUpdate(this); }

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
    schedule(std::move(callback), interval, Scheduler::REPEAT_FOREVER, 0, key);
}

void Node::schedule(std::function<void(float)> callback, float interval, int repeat, float delay,
                    const std::string& key) {
    scheduler().schedule(std::move(callback), this, interval, repeat, delay, !running_, key);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    schedule(std::move(callback), 0, 0, delay, key);
}

void Node::unschedule(const std::string& key) { scheduler().unschedule(key, this); }
bool Node::isScheduled(const std::string& key) const { return scheduler().isScheduled(key, this); }

void Node::unscheduleAllCallbacks() { scheduler().unscheduleAllForTarget(this); }

// ---- transforms ----

AffineTransform Node::getNodeToParentTransform() const {
    Vec2 anchor = getAnchorPointInPoints();
    float radians = rotation_ * std::numbers::pi_v<float> / 180;
    float cosR = std::cos(radians), sinR = std::sin(radians);
    // Rotation is clockwise for positive angles, with y up.
    AffineTransform rotate{cosR, -sinR, sinR, cosR, 0, 0};
    Vec2 origin = position_;
    // Adds back what the last translation takes off, so an unrotated node has its lower left
    // corner, not its anchor, at position_.
    if (ignoreAnchor_) origin += Vec2(anchor.x * scaleX_, anchor.y * scaleY_);
    // The rightmost step applies to a point first: shift by the anchor, scale, rotate, then move
    // into place. With size 100x40, anchor (0.5, 0.5), scale 2 and position (200, 100), the corner
    // (100, 40) becomes (50, 20), then (100, 40), then (300, 140).
    AffineTransform t = AffineTransform::translation(origin.x, origin.y)
                            .concat(rotate)
                            .concat(AffineTransform::scaling(scaleX_, scaleY_))
                            .concat(AffineTransform::translation(-anchor.x, -anchor.y));
    // Squeezes the content about its vertical centre line before everything else. With width 100
    // and factor 0.5, x = 0 goes to 25 and x = 100 to 75.
    if (cameraScaleX_ != 1) {
        float cx = getContentSize().width / 2;
        t = t.concat(AffineTransform::translation(cx, 0))
                .concat(AffineTransform::scaling(cameraScaleX_, 1))
                .concat(AffineTransform::translation(-cx, 0));
    }
    return t;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Each ancestor goes on the left, so its transform applies after those of the nodes below it.
    for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform().concat(t);
    return t;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    // The AR variants measure from the anchor point instead of the lower left corner.
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const { return convertToNodeSpace(touch->getLocation()); }

Rect Node::getBoundingBox() const {
    AffineTransform t = getNodeToParentTransform();
    const Size& size = getContentSize();
    // All four corners are needed, since rotation can make any of them the extreme one: a 100x40
    // node turned by 90 degrees has a box 40 wide and 100 high. The box is in the parent's space.
    Vec2 corners[] = {t.apply({0, 0}), t.apply({size.width, 0}), t.apply({0, size.height}),
                      t.apply({size.width, size.height})};
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// ---- drawing ----

VisitState Node::childVisitState(const VisitState& parent) const {
    VisitState s;
    s.parentToPixels = parent.parentToPixels.concat(getNodeToParentTransform());
    // When a node does not cascade, its children start from 255 and white, the neutral values of
    // mix(), so neither this node nor its ancestors tint them.
    s.opacity = cascadeOpacity_ ? mix(opacity_, parent.opacity) : 255;
    s.color = cascadeColor_ ? mix(color_, parent.color) : Color3B::WHITE;
    return s;
}

void Node::visit(RenderDevice& device, const VisitState& parent) {
    // Hides the whole subtree, because the children are visited only from here.
    if (!visible_) return;
    VisitState forChildren = childVisitState(parent);
    std::vector<Node*> sorted = sortedChildren();
    auto it = sorted.begin();
    // Children with negative z are drawn behind this node. The iterator carries on after draw()
    // with the rest, so each child is visited once.
    for (; it != sorted.end() && (*it)->localZOrder_ < 0; ++it) (*it)->visit(device, forChildren);
    // The node's own look mixes in what the parent passed down, whatever its own cascade flags
    // say; those concern its children.
    draw(device, forChildren.parentToPixels, mix(opacity_, parent.opacity), mix(color_, parent.color));
    for (; it != sorted.end(); ++it) (*it)->visit(device, forChildren);
}

void Node::setUserObject(Ref* object) {
    // Retaining first keeps the object alive when the same one is set again and this node holds
    // its only reference.
    if (object) object->retain();
    if (userObject_) userObject_->release();
    userObject_ = object;
}

}  // namespace eng
