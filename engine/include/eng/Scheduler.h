#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class Ref;

// Per-frame updates and interval timers per target, each timer under a key. A timer with interval i
// fires once in the first frame in which i has accumulated since it last fired (or since it was
// scheduled, after its delay). Whatever is scheduled during a frame starts counting with the next
// frame. Callbacks may schedule and unschedule anything, themselves included.
class Scheduler {
public:
    using Callback = std::function<void(float)>;
    static constexpr int REPEAT_FOREVER = -1;

    // A new target starts paused when `paused` is set; for a known target the flag is left alone.
    void scheduleUpdate(Ref* target, Callback callback, bool paused);
    void unscheduleUpdate(Ref* target);
    // repeat = extra firings after the first; interval 0 = every frame.
    void schedule(Callback callback, Ref* target, float interval, int repeat, float delay, bool paused,
                  const std::string& key);
    void unschedule(const std::string& key, Ref* target);
    bool isScheduled(const std::string& key, const Ref* target) const;
    void unscheduleAllForTarget(Ref* target);
    // Unschedules everything of a target that is going away and drops its paused flag.
    void forgetTarget(Ref* target);
    void unscheduleAll();

    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(const Ref* target) const;

    // The director calls beginFrame() as a frame starts (before its input) and update() after the
    // frame's actions: per-frame updates first, then timers, each in the order they were scheduled.
    void beginFrame() { ++frame_; }
    void update(float dt);
    // Seconds until a per-frame update or a timer is next due: 0 while a per-frame update is
    // scheduled, infinity when nothing is. What paused targets scheduled is not counted.
    double secondsUntilDue() const;

private:
    struct Entry {
        Ref* target = nullptr;
        std::string key;  // empty for a per-frame update
        Callback callback;
        double interval = 0;
        double delay = 0;
        int repeatsLeft = REPEAT_FOREVER;
        double elapsed = 0;
        bool delayed = false;  // still waiting for the delay
        bool cancelled = false;
        uint64_t scheduledInFrame = 0;
    };
    using EntryPtr = std::shared_ptr<Entry>;

    EntryPtr find(const std::vector<EntryPtr>& list, const Ref* target, const std::string& key) const;
    void noteTarget(Ref* target, bool paused);
    void tickUpdates(float dt);
    void tickTimers(float dt);
    void fire(const EntryPtr& timer, float dt);
    bool runnable(const Entry& e) const;
    static void purge(std::vector<EntryPtr>& list);

    std::vector<EntryPtr> updates_;
    std::vector<EntryPtr> timers_;
    std::unordered_map<const Ref*, bool> pausedTargets_;
    uint64_t frame_ = 0;
};

}  // namespace eng
