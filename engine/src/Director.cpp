#include "eng/Director.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "eng/ActionManager.h"
#include "eng/AutoreleasePool.h"
#include "eng/EventDispatcher.h"
#include "eng/Log.h"
#include "eng/PictureLoader.h"
#include "eng/RenderDevice.h"
#include "eng/Scheduler.h"
#include "eng/TextureCache.h"

namespace eng {
namespace {
constexpr float kTransitionSeconds = 0.5f;
constexpr float kTimeEpsilon = 1e-5f;
// What a waiting frame may spend decoding (without worker threads) and uploading.
constexpr double kWaitSliceSeconds = 0.006;
// A frame that took less than this may upload a band of a picture decoded ahead (the first band
// of a large atlas takes about 3 ms, the texture's memory being made then): most scenes draw in
// 3 to 5 ms, and a picture left for the scene change goes up whole in a frame that has its own work.
constexpr double kLightFrameSeconds = 0.0045;
constexpr double kFreeSliceSeconds = 0.001;

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
}  // namespace

Director::Director()
    : scheduler_(new Scheduler()), actionManager_(new ActionManager()), eventDispatcher_(new EventDispatcher()) {}

Director* Director::getInstance() {
    // Never destroyed: nodes still alive at exit reach it from their destructors.
    static Director* instance = new Director();
    return instance;
}

void Director::reset() {
    nextScene_.reset();  // what leaves now follows no one
    if (runningScene_) {
        runningScene_->onExitTransitionDidStart();
        runningScene_->onExit();
        runningScene_->cleanup();
    }
    runningScene_.reset();
    transitionLeft_ = 0;
    // Emptied after the scene has left, so whatever its exit callbacks added goes too.
    actionManager_->removeAllActions();
    scheduler_->unscheduleAll();
    eventDispatcher_->removeAllEventListeners();
    touchQueue_.clear();
    touches_.clear();
    animating_ = true;
    restarted_ = false;
    waitingForPictures_ = false;
}

// ---- display ----

void Director::setDevice(RenderDevice* device) { device_ = device; }

void Director::setDrawsFrames(bool on) {
    drawsFrames_ = on;
    PictureLoader::setDecodesAhead(on);
}

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (width <= 0 || height <= 0) {
        logWarning("setDesignResolutionSize: invalid size %gx%g", width, height);
        return;
    }
    designSize_ = Size(width, height);
}

Size Director::getFrameSize() const {
    // Without a device the design size stands in, which makes the design-to-pixel scale 1 and the
    // offsets 0.
    if (!device_) return designSize_;
    return Size(static_cast<float>(device_->pixelWidth()), static_cast<float>(device_->pixelHeight()));
}

AffineTransform Director::getDesignToPixels() const {
    Size frame = getFrameSize();
    // The smaller ratio fits the whole design area, and the spare space is split evenly. A 960x640
    // design on 1920x1440 pixels gives scale 2, x = 0 and y = 80.
    float scale = std::min(frame.width / designSize_.width, frame.height / designSize_.height);
    float x = (frame.width - designSize_.width * scale) / 2;
    float y = (frame.height - designSize_.height * scale) / 2;
    return AffineTransform::translation(x, y).concat(AffineTransform::scaling(scale, scale));
}

Vec2 Director::convertPixelToWindow(const Vec2& pixel) const {
    // Incoming pixels count y from the top, while design space counts it from the bottom.
    Vec2 yUp(pixel.x, getFrameSize().height - pixel.y);
    return getDesignToPixels().inverse().apply(yUp);
}

// ---- scenes ----

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        logWarning("runWithScene: null scene");
        return;
    }
    if (runningScene_) {
        logWarning("runWithScene: a scene is already running; replacing it");
        replaceScene(scene);
        return;
    }
    runningScene_ = scene;
    // Only this first scene fades in; its onEnterTransitionDidFinish comes from advanceTransition
    // when the time is up.
    transitionLeft_ = kTransitionSeconds;
    scene->onEnter();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        logWarning("replaceScene: null scene");
        return;
    }
    nextScene_ = scene;
    // Within a frame the request is only recorded, and a later one in the same frame overwrites
    // it. Outside a frame the swap happens before this returns.
    if (!inFrame_) setNextScene();
}

void Director::setNextScene() {
    // These references keep both scenes alive through their callbacks, even if a callback changes
    // nextScene_.
    RefPtr<Scene> old = runningScene_;
    RefPtr<Scene> next = nextScene_;
    // A fade still under way is cut short, and the scene that was fading in never gets its finish
    // callback.
    transitionLeft_ = 0;
    if (old) {
        old->onExitTransitionDidStart();
        old->onExit();
        old->cleanup();
    }
    // A replacement asked for while the old scene left waits for the next frame.
    if (nextScene_.get() == next.get()) nextScene_.reset();
    runningScene_ = next;
    sceneChanged_ = true;
    next->onEnter();
    next->onEnterTransitionDidFinish();
}

void Director::advanceTransition(float dt) {
    if (transitionLeft_ <= 0) return;
    transitionLeft_ -= dt;
    // Frame times seldom add up to exactly 0.5 s, so a remainder of up to 1e-5 counts as finished
    // rather than costing another frame.
    if (transitionLeft_ > kTimeEpsilon) return;
    transitionLeft_ = 0;
    if (runningScene_) runningScene_->onEnterTransitionDidFinish();
}

// ---- frame loop ----

void Director::stopAnimation() { animating_ = false; }

void Director::startAnimation() {
    if (animating_) return;
    animating_ = true;
    // The first frame after a stop would otherwise get a dt that spans the whole pause; mainLoop
    // gives it one animation interval instead.
    restarted_ = true;
}

void Director::mainLoop(float dt) {
    if (!animating_) return;
    if (waitingForPictures_) {
        waitForPictures();
        if (waitingForPictures_) return;
        dt = static_cast<float>(animationInterval_);  // the wait does not count as time that passed
    }
    if (restarted_) {
        dt = static_cast<float>(animationInterval_);
        restarted_ = false;
    }
    const auto start = std::chrono::steady_clock::now();
    inFrame_ = true;
    ++totalFrames_;
    lastDelta_ = dt;
    scheduler_->beginFrame();
    actionManager_->beginFrame();
    dispatchQueuedTouches();
    actionManager_->update(dt);
    scheduler_->update(dt);
    advanceTransition(dt);
    if (nextScene_) setNextScene();
    inFrame_ = false;
    const double update = secondsSince(start);
    const auto restStart = std::chrono::steady_clock::now();
    // With no device there is nothing to draw, nor to wait for.
    waitingForPictures_ = drawsFrames_ && device_ && picturesPending();
    if (drawsFrames_ && !waitingForPictures_) drawScene();
    // Pictures for the next scene: one is read a frame; one goes up, once decoded, in a frame that
    // had little else to do.
    if (drawsFrames_ && device_ && !waitingForPictures_) {
        TextureCache* cache = TextureCache::getInstance();
        if (secondsSince(start) < kLightFrameSeconds) cache->uploadOneAhead(*device_);
        cache->prefetchNext();
    }
    AutoreleasePool::getInstance().drain();
    // The pictures only the old scene showed go with it.
    if (sceneChanged_)
        TextureCache::getInstance()->removeUnusedTextures();
    else
        freeDroppedTextures();
    sceneChanged_ = false;
    if (frameObserver_) frameObserver_(update, secondsSince(restStart), waitingForPictures_);
}

// What the old scene showed goes in the frames after it left, for up to a slice of each: the
// memory goes back soon, and no frame waits long for a batch of large pictures to be freed.
void Director::freeDroppedTextures() {
    TextureCache* cache = TextureCache::getInstance();
    const auto start = std::chrono::steady_clock::now();
    while (cache->freeOneDropped() && secondsSince(start) < kFreeSliceSeconds) {}
}

void Director::waitForPictures() {
    const auto start = std::chrono::steady_clock::now();
    waitingForPictures_ = picturesPending();
    if (frameObserver_) frameObserver_(0, secondsSince(start), true);
}

bool Director::picturesPending() {
    // Only what sprites show is waited for, not what is decoded ahead for the next scene.
    PictureLoader::getInstance().work(kWaitSliceSeconds);
    return TextureCache::getInstance()->uploadDecoded(*device_, kWaitSliceSeconds);
}

void Director::drawScene() {
    if (!device_) return;
    device_->clear(Color4B{0, 0, 0, 255});
    AffineTransform toPixels = getDesignToPixels();
    Vec2 origin = toPixels.apply(Vec2::ZERO);
    Vec2 corner = toPixels.apply(Vec2(designSize_.width, designSize_.height));
    // Nodes that reach beyond the design area are cut off at its edge, which keeps the bars around
    // it black.
    device_->pushClip(Rect(origin, Size(corner.x - origin.x, corner.y - origin.y)));
    if (runningScene_) {
        VisitState root;
        root.parentToPixels = toPixels;
        runningScene_->visit(*device_, root);
    }
    // Drawn after the scene, so that it covers everything the scene drew.
    drawTransitionVeil();
    device_->popClip();
    device_->present();
}

void Director::drawTransitionVeil() {
    if (transitionLeft_ <= 0) return;
    // The veil starts opaque and clears as time runs out: with 0.25 s of the 0.5 s left, alpha is
    // 127.
    auto alpha = static_cast<uint8_t>(255 * std::clamp(transitionLeft_ / kTransitionSeconds, 0.0f, 1.0f));
    Color4B black{0, 0, 0, alpha};
    float w = static_cast<float>(device_->pixelWidth()), h = static_cast<float>(device_->pixelHeight());
    Vertex quad[6] = {{0, 0, 0, 0, black}, {w, 0, 0, 0, black}, {w, h, 0, 0, black},
                      {0, 0, 0, 0, black}, {w, h, 0, 0, black}, {0, h, 0, 0, black}};
    device_->drawTriangles(0, quad, 6);
}

// ---- input ----

void Director::queueTouch(TouchPhase phase, int id, const Vec2& point) { touchQueue_.push_back({phase, id, point}); }

void Director::touchBegan(int id, const Vec2& p) { queueTouch(TouchPhase::BEGAN, id, p); }
void Director::touchMoved(int id, const Vec2& p) { queueTouch(TouchPhase::MOVED, id, p); }
void Director::touchEnded(int id, const Vec2& p) { queueTouch(TouchPhase::ENDED, id, p); }
void Director::touchCancelled(int id, const Vec2& p) { queueTouch(TouchPhase::CANCELLED, id, p); }

void Director::dispatchQueuedTouches() {
    std::vector<QueuedTouch> queue;
    queue.swap(touchQueue_);
    for (const QueuedTouch& q : queue) {
        if (q.phase == TouchPhase::BEGAN) {
            if (isInTransition() || touches_.count(q.id)) continue;
            RefPtr<Touch> touch(Touch::create(q.id, q.point));
            touches_[q.id] = touch;
            eventDispatcher_->dispatchTouch(Event::Code::BEGAN, touch.get());
            continue;
        }
        auto it = touches_.find(q.id);
        if (it == touches_.end()) continue;
        RefPtr<Touch> touch = it->second;
        touch->moveTo(q.point);
        if (q.phase == TouchPhase::MOVED) {
            eventDispatcher_->dispatchTouch(Event::Code::MOVED, touch.get());
            continue;
        }
        touches_.erase(it);
        eventDispatcher_->dispatchTouch(q.phase == TouchPhase::ENDED ? Event::Code::ENDED : Event::Code::CANCELLED,
                                        touch.get());
    }
}

// ---- idle ----

double Director::secondsUntilNextChange() const {
    if (!animating_) return std::numeric_limits<double>::infinity();
    if (waitingForPictures_ || transitionLeft_ > 0 || nextScene_ || !touchQueue_.empty() ||
        actionManager_->hasRunningActions())
        return 0;
    return scheduler_->secondsUntilDue();
}

}  // namespace eng
