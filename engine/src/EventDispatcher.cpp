/*
 * Delivers touches to listeners in order: negative priorities, then listeners tied to nodes from
 * the front of the scene to the back, then positive priorities. A listener that accepts a begin
 * claims that touch id, and moves, ends and cancels go to claimants only. Delivery runs over a
 * sorted snapshot, so handlers may add or remove listeners meanwhile, and registered_ tells
 * whether one in the snapshot is still in place.
 */
#include "eng/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "eng/Director.h"
#include "eng/EventListenerTouchOneByOne.h"
#include "eng/Log.h"
#include "eng/Node.h"
#include "eng/Scene.h"
#include "eng/Touch.h"

namespace eng {

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node || listener->registered_) {
        logWarning("addEventListenerWithSceneGraphPriority: null or already registered listener");
        return;
    }
    listener->node_ = node;
    listener->fixedPriority_ = 0;
    listener->registered_ = true;
    listeners_.emplace_back(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    // Priority 0 is refused because it is the value given to listeners tied to a node.
    if (!listener || listener->registered_ || priority == 0) {
        logWarning("addEventListenerWithFixedPriority: null or registered listener, or priority 0");
        return;
    }
    listener->node_ = nullptr;
    listener->fixedPriority_ = priority;
    listener->registered_ = true;
    listeners_.emplace_back(listener);
}

void EventDispatcher::unregister(EventListener* listener) {
    listener->registered_ = false;
    // Without this, a listener registered again could receive the rest of a touch it claimed
    // before.
    if (auto* touch = dynamic_cast<EventListenerTouchOneByOne*>(listener)) touch->claimed_.clear();
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    auto it = std::find_if(listeners_.begin(), listeners_.end(),
                           [&](const RefPtr<EventListener>& l) { return l.get() == listener; });
    if (it == listeners_.end()) return;
    // The list may hold the last reference, and the listener is still used after the erase.
    RefPtr<EventListener> keep = *it;
    listeners_.erase(it);
    unregister(listener);
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    // Holds the listeners until all are unregistered, so none is destroyed while erase_if is still
    // moving entries.
    std::vector<RefPtr<EventListener>> removed;
    std::erase_if(listeners_, [&](const RefPtr<EventListener>& l) {
        if (l->node_ != node) return false;
        removed.push_back(l);
        return true;
    });
    for (auto& l : removed) unregister(l.get());
    if (recursive)
        for (Node* child : node->getChildren()) removeEventListenersForTarget(child, true);
}

void EventDispatcher::removeAllEventListeners() {
    // The member list is empty before any listener is destroyed, so a destructor that calls back
    // finds it in a valid state.
    auto removed = std::move(listeners_);
    listeners_.clear();
    for (auto& l : removed) unregister(l.get());
}

void EventDispatcher::collectSceneGraphOrder(Node* node, std::vector<Node*>& order) {
    auto children = node->sortedChildren();
    auto it = children.begin();
    // Builds back-to-front order: a node with children at -1 and 2 yields the child at -1, the
    // node itself, then the child at 2.
    for (; it != children.end() && (*it)->getLocalZOrder() < 0; ++it) collectSceneGraphOrder(*it, order);
    order.push_back(node);
    for (; it != children.end(); ++it) collectSceneGraphOrder(*it, order);
}

std::vector<EventListenerTouchOneByOne*> EventDispatcher::touchListenersInOrder() const {
    std::vector<EventListenerTouchOneByOne*> below, above, graph;
    std::unordered_map<const Node*, std::vector<EventListenerTouchOneByOne*>> byNode;
    for (const auto& l : listeners_) {
        auto* touch = dynamic_cast<EventListenerTouchOneByOne*>(l.get());
        if (!touch) continue;
        if (touch->node_)
            byNode[touch->node_].push_back(touch);
        else
            (touch->fixedPriority_ < 0 ? below : above).push_back(touch);
    }
    auto byPriority = [](auto* a, auto* b) { return a->fixedPriority_ < b->fixedPriority_; };
    // Stable, so listeners of equal priority keep the order they were added in.
    std::stable_sort(below.begin(), below.end(), byPriority);
    std::stable_sort(above.begin(), above.end(), byPriority);
    // Listeners tied to a node are left out when no scene is running or their node is not in its
    // tree.
    if (Scene* scene = Director::getInstance()->getRunningScene(); scene && !byNode.empty()) {
        std::vector<Node*> order;
        collectSceneGraphOrder(scene, order);
        // Walked backwards to put the front node first; listeners on the same node stay in the
        // order they were added.
        for (auto n = order.rbegin(); n != order.rend(); ++n)
            if (auto found = byNode.find(*n); found != byNode.end())
                graph.insert(graph.end(), found->second.begin(), found->second.end());
    }
    std::vector<EventListenerTouchOneByOne*> all = std::move(below);
    all.insert(all.end(), graph.begin(), graph.end());
    all.insert(all.end(), above.begin(), above.end());
    return all;
}

bool EventDispatcher::handle(EventListenerTouchOneByOne* l, Event::Code code, Touch* touch) {
    Event event(code);
    int id = touch->getID();
    if (code == Event::Code::BEGAN) {
        if (l->onTouchBegan && l->onTouchBegan(touch, &event)) {
            // onTouchBegan may have removed this very listener, and a claim made now would outlast
            // its registration.
            if (l->registered_) l->claimed_.insert(id);
            // True ends the delivery, so listeners further on never see the begin and cannot claim
            // the touch.
            return event.isStopped() || l->swallow_;
        }
        return event.isStopped();
    }
    if (!l->hasClaimed(id)) return false;
    // The last event of this touch: the claim is gone before the handler runs, leaving the id free
    // for a later touch.
    if (code == Event::Code::ENDED || code == Event::Code::CANCELLED) l->claimed_.erase(id);
    auto& handler = code == Event::Code::MOVED   ? l->onTouchMoved
                    : code == Event::Code::ENDED ? l->onTouchEnded
                                                 : l->onTouchCancelled;
    if (handler) {
        auto call = handler;  // the handler may replace itself
        call(touch, &event);
    }
    // swallow_ matters only for the begin; later events go on to the other claimants unless a
    // handler stops them.
    return event.isStopped();
}

void EventDispatcher::dispatchTouch(Event::Code code, Touch* touch) {
    if (!enabled_) return;
    RefPtr<Touch> keepTouch(touch);
    auto ordered = touchListenersInOrder();
    // The ordered list has only raw pointers, and a handler may remove a listener that is still to
    // come.
    std::vector<RefPtr<EventListener>> keep(ordered.begin(), ordered.end());
    for (auto* l : ordered) {
        // An earlier handler in this same delivery may have removed it.
        if (!l->registered_) continue;
        bool onStage = !l->node_ || l->node_->isRunning();
        if (!onStage || !l->enabled_) {
            // A listener passed over while disabled or off stage loses its claim, so it cannot
            // pick up the touch again halfway through.
            l->claimed_.erase(touch->getID());
            continue;
        }
        if (handle(l, code, touch)) break;
    }
}

}  // namespace eng
