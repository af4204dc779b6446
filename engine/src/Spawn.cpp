/*
 * Runs several finite actions side by side on one target and lasts as long as the longest. The
 * parts start together, update() gives each its own fraction of the elapsed seconds, and finished_
 * marks those that have ended so that they are neither updated nor stopped again.
 */
#include "eng/Spawn.h"

#include <algorithm>

#include "eng/Log.h"

namespace eng {

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* s = new Spawn();
    float longest = 0;
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        s->actions_.emplace_back(a);
        longest = std::max(longest, a->getDuration());
    }
    if (s->actions_.empty()) {
        logWarning("Spawn: no actions");
        delete s;
        return nullptr;
    }
    s->initWithDuration(longest);
    s->autorelease();
    return s;
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    finished_.assign(actions_.size(), false);
    for (auto& a : actions_) a->startWithTarget(target);
}

void Spawn::stop() {
    // The size test covers a stop() before the first start, when finished_ has no entries yet.
    for (size_t i = 0; i < actions_.size(); ++i)
        if (i < finished_.size() && !finished_[i]) actions_[i]->stop();
    finished_.assign(actions_.size(), true);
    ActionInterval::stop();
}

void Spawn::update(float t) {
    const double now = t * duration_;
    for (size_t i = 0; i < actions_.size() && target_; ++i) {
        if (finished_[i]) continue;
        FiniteTimeAction* a = actions_[i].get();
        // With parts of 1 and 4 seconds, t = 0.5 means 2 s: the first gets its final update and
        // stop, the second is updated at 0.5.
        if (t < 1 && now + TIME_EPSILON < a->getDuration()) {
            a->update(static_cast<float>(now / a->getDuration()));
            continue;
        }
        a->update(1);
        // The part may have stopped this spawn, and stop() has then ended each unfinished part,
        // this one included.
        if (!target_) return;
        a->stop();
        finished_[i] = true;
    }
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (const auto& a : actions_) copies.push_back(a->clone());
    return create(copies);
}

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (const auto& a : actions_) {
        FiniteTimeAction* r = a->reverse();
        if (!r) return nullptr;
        reversed.push_back(r);
    }
    return create(reversed);
}

}  // namespace eng
