#pragma once
#include "eng/Ref.h"

namespace eng {

class Node;

// Base of the listeners the event dispatcher holds. Scene-graph listeners belong to a node and are
// asked only while it is on stage; fixed-priority ones belong to no node.
class EventListener : public Ref {
public:
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }
    Node* getSceneGraphNode() const { return node_; }
    int getFixedPriority() const { return fixedPriority_; }
    bool isRegistered() const { return registered_; }

protected:
    EventListener() = default;

private:
    friend class EventDispatcher;
    bool enabled_ = true;
    bool registered_ = false;
    Node* node_ = nullptr;
    int fixedPriority_ = 0;
};

}  // namespace eng
