#include "eng/Scheduler.h"

#include <algorithm>
#include <limits>

namespace eng {
namespace {
// Frame times add up in floating point; 60 steps of 1/60 must count as one second.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

Scheduler::EntryPtr Scheduler::find(const std::vector<EntryPtr>& list, const Ref* target,
                                    const std::string& key) const {
    // Cancelled entries stay listed until purge() but don't count, so a key unscheduled and
    // scheduled again gets a fresh entry.
    for (const auto& e : list)
        if (!e->cancelled && e->target == target && e->key == key) return e;
    return nullptr;
}

// try_emplace keeps a flag that is already there, so paused matters only for a target not yet
// known.
void Scheduler::noteTarget(Ref* target, bool paused) { pausedTargets_.try_emplace(target, paused); }

void Scheduler::scheduleUpdate(Ref* target, Callback callback, bool paused) {
    noteTarget(target, paused);
    if (auto existing = find(updates_, target, {})) {
        existing->callback = std::move(callback);
        return;
    }
    auto e = std::make_shared<Entry>();
    e->target = target;
    e->callback = std::move(callback);
    e->scheduledInFrame = frame_;
    updates_.push_back(std::move(e));
}

void Scheduler::unscheduleUpdate(Ref* target) {
    if (auto e = find(updates_, target, {})) e->cancelled = true;
}

void Scheduler::schedule(Callback callback, Ref* target, float interval, int repeat, float delay, bool paused,
                         const std::string& key) {
    noteTarget(target, paused);
    if (auto existing = find(timers_, target, key)) {
        // Rescheduling a running timer changes its callback and interval, keeping its count.
        existing->callback = std::move(callback);
        existing->interval = std::max(0.0f, interval);
        existing->repeatsLeft = repeat;
        return;
    }
    auto e = std::make_shared<Entry>();
    e->target = target;
    e->key = key;
    e->callback = std::move(callback);
    e->interval = std::max(0.0f, interval);
    e->delay = std::max(0.0f, delay);
    e->delayed = delay > 0;
    e->repeatsLeft = repeat;
    e->scheduledInFrame = frame_;
    timers_.push_back(std::move(e));
}

void Scheduler::unschedule(const std::string& key, Ref* target) {
    if (auto e = find(timers_, target, key)) e->cancelled = true;
}

bool Scheduler::isScheduled(const std::string& key, const Ref* target) const {
    return find(timers_, target, key) != nullptr;
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
    for (auto* list : {&updates_, &timers_})
        for (auto& e : *list)
            if (e->target == target) e->cancelled = true;
}

void Scheduler::forgetTarget(Ref* target) {
    unscheduleAllForTarget(target);
    // The map is keyed by address, so a flag left behind would pass to a new object at the same
    // address.
    pausedTargets_.erase(target);
}

void Scheduler::unscheduleAll() {
    for (auto* list : {&updates_, &timers_})
        for (auto& e : *list) e->cancelled = true;
    pausedTargets_.clear();
}

void Scheduler::pauseTarget(Ref* target) { pausedTargets_[target] = true; }
void Scheduler::resumeTarget(Ref* target) { pausedTargets_[target] = false; }

bool Scheduler::isTargetPaused(const Ref* target) const {
    auto it = pausedTargets_.find(target);
    return it != pausedTargets_.end() && it->second;
}

bool Scheduler::runnable(const Entry& e) const {
    // An entry waits until frame_ has passed the value it was added under, so what a callback adds
    // doesn't run at once.
    return !e.cancelled && e.scheduledInFrame < frame_ && !isTargetPaused(e.target);
}

void Scheduler::update(float dt) {
    tickUpdates(dt);
    tickTimers(dt);
    purge(updates_);
    purge(timers_);
}

// Infinity means nothing is waiting, and 0 that a per-frame callback is or a timer is due. A
// 2-second timer with 1.5 elapsed gives 0.5.
double Scheduler::secondsUntilDue() const {
    const auto waiting = [this](const EntryPtr& e) { return !e->cancelled && !isTargetPaused(e->target); };
    if (std::any_of(updates_.begin(), updates_.end(), waiting)) return 0;
    double soonest = std::numeric_limits<double>::infinity();
    for (const auto& t : timers_) {
        if (!waiting(t)) continue;
        double due = t->delayed ? t->delay : t->interval;
        soonest = std::min(soonest, std::max(0.0, due - t->elapsed));
    }
    return soonest;
}

void Scheduler::tickUpdates(float dt) {
    // The copy keeps its entries alive and stays valid when a callback grows updates_. runnable()
    // is asked for each in turn, as an earlier callback may have cancelled it.
    const auto snapshot = updates_;
    for (const auto& e : snapshot)
        if (runnable(*e)) e->callback(dt);
}

void Scheduler::tickTimers(float dt) {
    const auto snapshot = timers_;
    for (const auto& t : snapshot) {
        if (!runnable(*t)) continue;
        t->elapsed += dt;
        double due = t->delayed ? t->delay : t->interval;
        if (t->elapsed + kTimeEpsilon < due) continue;
        fire(t, static_cast<float>(t->elapsed));
    }
}

void Scheduler::fire(const EntryPtr& timer, float dt) {
    // Counting restarts at 0, not at the overshoot: a 1-second timer with frames of 0.7 fires at
    // 1.4 and passes 1.4 on. The state changes before the call, so the callback can reschedule on
    // top of it.
    timer->elapsed = 0;
    timer->delayed = false;
    // repeatsLeft counts the calls after this one: 2 gives three calls in all, and a negative
    // value goes on without end.
    bool last = timer->repeatsLeft == 0;
    if (timer->repeatsLeft > 0) --timer->repeatsLeft;
    if (last) timer->cancelled = true;
    // Copy: the callback may reschedule its own key and replace the stored one.
    Callback callback = timer->callback;
    callback(dt);
}

void Scheduler::purge(std::vector<EntryPtr>& list) {
    std::erase_if(list, [](const EntryPtr& e) { return e->cancelled; });
}

}  // namespace eng
