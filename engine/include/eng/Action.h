#pragma once
#include "eng/Ref.h"

namespace eng {

class Node;

// Something that changes a node over time. The action manager steps running actions once a frame.
class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    virtual Action* clone() const = 0;
    // Null (and a log line) for actions that have no natural reverse.
    virtual Action* reverse() const;

    virtual void startWithTarget(Node* target) { target_ = target; }
    virtual void stop() { target_ = nullptr; }
    virtual bool isDone() const { return true; }
    virtual void step(float dt) = 0;
    // t is the progress 0..1 (easings may go beyond either end).
    virtual void update(float t) {}

    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;
    Node* target_ = nullptr;

private:
    int tag_ = INVALID_TAG;
};

}  // namespace eng
