/*
 * Plays finite actions one after another on a single target. create() records where each part
 * begins on a shared timeline, and update() turns the overall fraction into seconds and moves a
 * cursor along the parts, starting, updating and stopping each in turn. startWithTarget() rewinds
 * that cursor, so it has to run before update().
 */
#include "eng/Sequence.h"

#include "eng/Log.h"

namespace eng {

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* s = new Sequence();
    double total = 0;
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        s->actions_.emplace_back(a);
        // Parts of 1, 2 and 3 seconds start at 0, 1 and 3. Nulls are skipped before this, so both
        // vectors share their indices.
        s->starts_.push_back(total);
        total += a->getDuration();
    }
    if (s->actions_.empty()) {
        logWarning("Sequence: no actions");
        delete s;
        return nullptr;
    }
    s->initWithDuration(static_cast<float>(total));
    s->autorelease();
    return s;
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    // Parts before current_ were already stopped by update().
    if (currentStarted_ && current_ < actions_.size()) actions_[current_]->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}

void Sequence::update(float t) {
    const double now = t * duration_;
    // One call can cross several parts: with parts of 1 and 2 seconds, a jump to 2.5 s finishes
    // the first and updates the second at 0.75.
    while (target_ && current_ < actions_.size()) {
        FiniteTimeAction* a = actions_[current_].get();
        double start = starts_[current_];
        if (!currentStarted_) {
            // At t = 1 the time tests are bypassed, so rounding cannot leave the last parts
            // unplayed.
            if (t < 1 && now + TIME_EPSILON < start) return;
            a->startWithTarget(target_);
            currentStarted_ = true;
        }
        double end = start + a->getDuration();
        // A part of zero length fails this test, which keeps it away from the division.
        if (t < 1 && now + TIME_EPSILON < end) {
            a->update(static_cast<float>((now - start) / a->getDuration()));
            return;
        }
        a->update(1);
        // The part may have stopped this sequence (stop() already stopped the part then).
        if (!target_) return;
        a->stop();
        currentStarted_ = false;
        ++current_;
    }
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (const auto& a : actions_) copies.push_back(a->clone());
    return create(copies);
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (auto it = actions_.rbegin(); it != actions_.rend(); ++it) {
        FiniteTimeAction* r = (*it)->reverse();
        // One part without a reverse leaves the whole sequence without one.
        if (!r) return nullptr;
        reversed.push_back(r);
    }
    return create(reversed);
}

}  // namespace eng
