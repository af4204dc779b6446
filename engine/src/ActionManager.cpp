#include "eng/ActionManager.h"

#include <algorithm>

#include "eng/Action.h"
#include "eng/Node.h"

namespace eng {

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    // try_emplace leaves an existing entry alone: a target already known keeps its pause state,
    // whatever paused says.
    pausedTargets_.try_emplace(target, paused);
    // The entry takes its references before the action starts, and notes the frame for update to
    // compare.
    running_.push_back({RefPtr<Action>(action), RefPtr<Node>(target), frame_, false});
    action->startWithTarget(target);
}

void ActionManager::markRemoved(Running& r) {
    if (r.removed) return;
    // Set before stop is called, so a stop that leads back here returns early instead of stopping
    // twice.
    r.removed = true;
    // Lets a composite being stepped see that it was stopped from inside one of its parts.
    r.action->stop();
}

ActionManager::Running* ActionManager::find(const Action* action) {
    for (auto& r : running_)
        if (!r.removed && r.action.get() == action) return &r;
    return nullptr;
}

void ActionManager::purgeIfIdle() {
    if (updating_) return;
    // Erasing releases targets, whose destructors may come back here: move them out first.
    std::vector<Running> dropped;
    auto keep = std::stable_partition(running_.begin(), running_.end(), [](const Running& r) { return !r.removed; });
    std::move(keep, running_.end(), std::back_inserter(dropped));
    running_.erase(keep, running_.end());
}

void ActionManager::removeAction(Action* action) {
    if (Running* r = find(action)) markRemoved(*r);
    purgeIfIdle();
}

// Removes the first match only; further actions with the same tag and target keep running.
void ActionManager::removeActionByTag(int tag, Node* target) {
    for (auto& r : running_)
        if (!r.removed && r.target.get() == target && r.action->getTag() == tag) {
            markRemoved(r);
            break;
        }
    purgeIfIdle();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    for (auto& r : running_)
        if (r.target.get() == target) markRemoved(r);
    purgeIfIdle();
}

void ActionManager::removeAllActions() {
    for (auto& r : running_) markRemoved(r);
    pausedTargets_.clear();
    purgeIfIdle();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    for (const auto& r : running_)
        if (!r.removed && r.target.get() == target && r.action->getTag() == tag) return r.action.get();
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    return std::count_if(running_.begin(), running_.end(),
                         [&](const Running& r) { return !r.removed && r.target.get() == target; });
}

void ActionManager::forgetTarget(const Node* target) { pausedTargets_.erase(target); }

void ActionManager::pauseTarget(Node* target) { pausedTargets_[target] = true; }
void ActionManager::resumeTarget(Node* target) { pausedTargets_[target] = false; }

// A target with no entry counts as not paused.
bool ActionManager::isTargetPaused(const Node* target) const {
    auto it = pausedTargets_.find(target);
    return it != pausedTargets_.end() && it->second;
}

bool ActionManager::hasRunningActions() const {
    return std::any_of(running_.begin(), running_.end(),
                       [this](const Running& r) { return !r.removed && !isTargetPaused(r.target.get()); });
}

void ActionManager::update(float dt) {
    updating_ = true;
    // Index loop: actions started while stepping are appended and wait for the next frame.
    const size_t count = running_.size();
    for (size_t i = 0; i < count; ++i) {
        if (running_[i].removed || running_[i].addedInFrame >= frame_ || isTargetPaused(running_[i].target.get()))
            continue;
        RefPtr<Action> action = running_[i].action;
        action->step(dt);
        if (!running_[i].removed && action->isDone()) markRemoved(running_[i]);
    }
    updating_ = false;
    purgeIfIdle();
}

}  // namespace eng
