#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "eng/Action.h"
#include "eng/Node.h"
#include "eng/RefPtr.h"

namespace eng {

// Steps every running action once a frame. An action added during a frame gets its first step in the
// next one. Targets are retained while they have actions; actions may stop anything (themselves,
// their target's other actions, or remove their target) while being stepped.
class ActionManager {
public:
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;
    // Drops the paused flag of a target that is going away.
    void forgetTarget(const Node* target);

    void beginFrame() { ++frame_; }
    void update(float dt);
    // Whether the next frame steps any action (those of paused targets wait).
    bool hasRunningActions() const;

private:
    struct Running {
        RefPtr<Action> action;
        RefPtr<Node> target;
        uint64_t addedInFrame = 0;
        bool removed = false;
    };
    Running* find(const Action* action);
    void markRemoved(Running& r);
    void purgeIfIdle();

    std::vector<Running> running_;
    std::unordered_map<const Node*, bool> pausedTargets_;
    uint64_t frame_ = 0;
    bool updating_ = false;
};

}  // namespace eng
