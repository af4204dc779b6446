#pragma once
#include <functional>
#include <string>
#include <vector>

#include "eng/Geometry.h"
#include "eng/Ref.h"

namespace eng {

class Action;
class RenderDevice;
class Touch;

// Inherited drawing state handed down the tree while visiting.
struct VisitState {
    AffineTransform parentToPixels;  // parent's node space → device pixels
    uint8_t opacity = 255;           // parent's displayed opacity, if it cascades, else 255
    Color3B color = Color3B::WHITE;  // likewise for colour
};

class Node : public Ref {
public:
    static Node* create();
    ~Node() override;
    virtual bool init() { return true; }

    // --- geometry (points, origin bottom left, y up) ---
    virtual void setPosition(const Vec2& p);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    virtual void setAnchorPoint(const Vec2& a);
    const Vec2& getAnchorPoint() const { return anchorPoint_; }
    Vec2 getAnchorPointInPoints() const;
    virtual void setContentSize(const Size& s);
    const Size& getContentSize() const {
        settleContentSize();
        return contentSize_;
    }
    void setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; }
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
    virtual void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScale(float sx, float sy) {
        scaleX_ = sx;
        scaleY_ = sy;
    }
    virtual void setScaleX(float s) { scaleX_ = s; }
    virtual void setScaleY(float s) { scaleY_ = s; }
    float getScale() const { return scaleX_; }  // meaningful when x and y agree
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    virtual void setRotation(float degrees) { rotation_ = degrees; }  // positive = clockwise
    float getRotation() const { return rotation_; }
    // A horizontal squeeze about the content centre, the flat stand-in of a camera orbiting the
    // node (OrbitCamera); 1 = none.
    void setCameraScaleX(float s) { cameraScaleX_ = s; }
    float getCameraScaleX() const { return cameraScaleX_; }
    virtual void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }

    // --- colour and opacity (cascading off by default) ---
    virtual void setOpacity(uint8_t o) { opacity_ = o; }
    uint8_t getOpacity() const { return opacity_; }
    virtual void setColor(const Color3B& c) { color_ = c; }
    const Color3B& getColor() const { return color_; }
    void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeColorEnabled(bool on) { cascadeColor_ = on; }
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    // Effective values after cascading from ancestors, as last drawn or computed now.
    uint8_t getDisplayedOpacity() const;
    Color3B getDisplayedColor() const;

    // --- tree ---
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildren();
    void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent();
    void removeFromParentAndCleanup(bool cleanup);
    void reorderChild(Node* child, int localZOrder);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    const std::vector<Node*>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZOrder_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }
    // Children in drawing order (z, then insertion).
    std::vector<Node*> sortedChildren() const;

    // --- stage ---
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    virtual void cleanup();  // stops actions and schedules, recursively
    bool isRunning() const { return running_; }
    // On stage and visible all the way up to the running scene.
    bool isVisibleOnStage() const;

    // --- actions ---
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;
    void pauseActionsAndSchedules();
    void resumeActionsAndSchedules();

    // --- scheduling (see Scheduler for the frame order) ---
    virtual void update(float dt) {}
    void scheduleUpdate();
    void unscheduleUpdate();
    // interval 0 = every frame; repeat = extra firings after the first (-1 = forever).
    void schedule(std::function<void(float)> callback, float interval, const std::string& key);
    void schedule(std::function<void(float)> callback, float interval, int repeat, float delay, const std::string& key);
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();

    // --- transforms ---
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;  // world = window points
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    Rect getBoundingBox() const;  // in the parent's space

    // --- drawing ---
    virtual void visit(RenderDevice& device, const VisitState& parent);
    virtual void draw(RenderDevice& device, const AffineTransform& nodeToPixels, uint8_t opacity,
                      const Color3B& color) {}
    // The picture or frame name a node shows (sprites, sprite menu items); tests and flows find
    // nodes by it. Empty for nodes that show none.
    virtual std::string getPictureName() const { return {}; }

    // Arbitrary user tag data the game may hang on a node.
    void setUserObject(Ref* object);
    Ref* getUserObject() const { return userObject_; }

protected:
    Node();
    VisitState childVisitState(const VisitState& parent) const;
    // A node whose size follows content it builds on demand (a label's lines) builds it here.
    virtual void settleContentSize() const {}

    Vec2 position_;
    Vec2 anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    float cameraScaleX_ = 1;
    bool visible_ = true;
    bool ignoreAnchor_ = false;
    uint8_t opacity_ = 255;
    Color3B color_ = Color3B::WHITE;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;
    int localZOrder_ = 0;
    int tag_ = -1;
    std::string name_;
    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    unsigned orderOfArrival_ = 0;
    bool running_ = false;
    Ref* userObject_ = nullptr;
};

}  // namespace eng
