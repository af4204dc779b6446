#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "eng/Geometry.h"
#include "eng/RefPtr.h"
#include "eng/Scene.h"
#include "eng/Touch.h"

namespace eng {

class ActionManager;
class EventDispatcher;
class RenderDevice;
class Scheduler;

enum class ResolutionPolicy {
    SHOW_ALL,  // the whole design area is visible, letter-boxed, aspect kept
};

// Runs the scene graph one frame at a time. Order inside a frame: queued input, actions, per-frame
// updates, interval timers, a scene replacement asked for during the frame, drawing, then the
// autorelease pool is drained; after a scene change, pictures nothing holds any more are dropped.
// While a frame drawn now would need pictures still being decoded (or not yet uploaded), frames
// wait: nothing moves and nothing is drawn, the last picture stays up, input stays queued, and
// each waiting frame uploads what is ready, a slice at a time.
class Director {
public:
    static Director* getInstance();
    // Drops every scene, timer, action, listener and queued touch (tests and restarts).
    void reset();

    // --- display ---
    void setDevice(RenderDevice* device);  // not owned
    RenderDevice* getDevice() const { return device_; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size getWinSize() const { return designSize_; }
    Size getVisibleSize() const { return designSize_; }
    Vec2 getVisibleOrigin() const { return Vec2::ZERO; }
    Size getFrameSize() const;  // device pixels
    // Design points → device pixels (origin bottom left), letter-boxed and centred.
    AffineTransform getDesignToPixels() const;
    // A point of the platform's window in pixels (origin top left, y down) → window points.
    Vec2 convertPixelToWindow(const Vec2& pixel) const;
    float getContentScaleFactor() const { return 1.0f; }

    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool isDisplayStats() const { return displayStats_; }

    // --- scenes ---
    // The first scene: fades in from black over 0.5 s; input is ignored until it has.
    void runWithScene(Scene* scene);
    // Takes effect at the end of this frame's timers (at once when no frame is running).
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return runningScene_.get(); }
    // The scene replaceScene asked for, until it has entered (the leaving scene's nodes can still
    // see it while they exit); null when none is on its way.
    Scene* getNextScene() const { return nextScene_.get(); }
    bool isInTransition() const { return transitionLeft_ > 0; }

    // --- frame loop ---
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return animating_; }
    // One frame of dt seconds. Does nothing while stopped; the first frame after a restart counts
    // one animation interval whatever dt says.
    void mainLoop(float dt);
    void drawScene();
    // Off: frames run without drawing, for callers that draw only when they read the pixels; then
    // pictures are not decoded ahead either and frames never wait for them.
    void setDrawsFrames(bool on);
    bool drawsFrames() const { return drawsFrames_; }
    // The last frame waited for pictures: the caller may wait for the picture loader (at most a
    // frame) and run the next one at once.
    bool isWaitingForPictures() const { return waitingForPictures_; }
    // Called at the end of every frame, waiting ones too, with the seconds its update (input to
    // scene change; none in a waiting frame) and the rest of it (drawing, uploading, dropping
    // pictures) took, and whether it waited for pictures (drew nothing).
    using FrameObserver = std::function<void(double updateSeconds, double restSeconds, bool waited)>;
    void setFrameObserver(FrameObserver observer) { frameObserver_ = std::move(observer); }
    uint64_t getTotalFrames() const { return totalFrames_; }
    // How long frames may be skipped with nothing on screen or in the game falling behind: 0 while
    // the first scene fades in, a scene change, input or pictures wait, or an action or per-frame
    // update runs; else the seconds until the next timer is due (infinity when none, or when stopped).
    double secondsUntilNextChange() const;
    float getDeltaTime() const { return lastDelta_; }

    // --- input, in window points; queued and dispatched at the start of the next frame ---
    void touchBegan(int id, const Vec2& windowPoint);
    void touchMoved(int id, const Vec2& windowPoint);
    void touchEnded(int id, const Vec2& windowPoint);
    void touchCancelled(int id, const Vec2& windowPoint);

    Scheduler* getScheduler() const { return scheduler_; }
    ActionManager* getActionManager() const { return actionManager_; }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher_; }

private:
    enum class TouchPhase { BEGAN, MOVED, ENDED, CANCELLED };
    struct QueuedTouch {
        TouchPhase phase;
        int id;
        Vec2 point;
    };

    Director();
    void queueTouch(TouchPhase phase, int id, const Vec2& point);
    void dispatchQueuedTouches();
    void advanceTransition(float dt);
    void setNextScene();
    void drawTransitionVeil();
    bool picturesPending();
    void freeDroppedTextures();
    void waitForPictures();

    RenderDevice* device_ = nullptr;
    Size designSize_{640, 1136};
    double animationInterval_ = 1.0 / 60;
    bool displayStats_ = false;
    bool animating_ = true;
    bool restarted_ = false;
    bool inFrame_ = false;
    bool drawsFrames_ = true;
    bool sceneChanged_ = false;  // since the last frame ended
    bool waitingForPictures_ = false;
    FrameObserver frameObserver_;
    uint64_t totalFrames_ = 0;
    float lastDelta_ = 0;
    float transitionLeft_ = 0;
    RefPtr<Scene> runningScene_;
    RefPtr<Scene> nextScene_;
    std::vector<QueuedTouch> touchQueue_;
    std::map<int, RefPtr<Touch>> touches_;
    Scheduler* scheduler_;
    ActionManager* actionManager_;
    EventDispatcher* eventDispatcher_;
};

}  // namespace eng
