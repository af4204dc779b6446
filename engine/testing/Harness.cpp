#include "testing/Harness.h"

#include <algorithm>
#include <cmath>

#include "eng/AutoreleasePool.h"
#include "eng/Clock.h"
#include "eng/Director.h"
#include "eng/ImageIO.h"
#include "eng/Label.h"
#include "eng/LabelAtlas.h"
#include "eng/Log.h"
#include "eng/PictureLoader.h"
#include "eng/RecordingAudio.h"
#include "eng/Scene.h"

namespace eng {
namespace {
constexpr float kRowTolerance = 10;
constexpr int kWidth = 640, kHeight = 1136;

std::string textOf(const Node* node) {
    if (auto* label = dynamic_cast<const Label*>(node)) return label->getString();
    if (auto* atlas = dynamic_cast<const LabelAtlas*>(node)) return atlas->getString();
    return {};
}

bool isText(const Node* node) { return dynamic_cast<const Label*>(node) || dynamic_cast<const LabelAtlas*>(node); }

void walkVisible(Node* node, std::vector<Node*>& out) {
    // A hidden node hides its whole subtree, whatever the children's own flags say.
    if (!node->isVisible()) return;
    out.push_back(node);
    for (Node* child : node->getChildren()) walkVisible(child, out);
}
}  // namespace

Harness::Harness(int64_t clockStartMicroseconds)
    : device_(makeDevice(kWidth, kHeight)),
      audio_(std::make_unique<RecordingAudio>()),
      previousAudio_(Audio::getInstance()),
      clockBase_(clockStartMicroseconds) {
    Clock::setManual(clockStartMicroseconds);
    LogCapture::start();
    // The instance in place before this was kept in previousAudio_ by the initialisers, for the
    // destructor to put back.
    Audio::setInstance(audio_.get());
    Director* director = Director::getInstance();
    director->reset();
    director->setDevice(device_.get());
    director->setDrawsFrames(false);
    director->setDesignResolutionSize(kWidth, kHeight, ResolutionPolicy::SHOW_ALL);
}

Harness::~Harness() {
    Director* director = Director::getInstance();
    director->reset();
    // Drained while the device and the recording audio are still installed, so that whatever is
    // freed here can still reach them.
    AutoreleasePool::getInstance().drain();
    // The director and Audio must let go of these objects before the members that own them are
    // destroyed, after this body.
    director->setDevice(nullptr);
    director->setDrawsFrames(true);
    Audio::setInstance(previousAudio_);
    LogCapture::stop();
    Clock::setReal();
}

void Harness::runScene(Scene* scene) {
    Director* director = Director::getInstance();
    // Either sign is enough: a scene started by this harness, or one started on the director
    // directly.
    if (sceneRun_ || director->getRunningScene())
        director->replaceScene(scene);
    else
        director->runWithScene(scene);
    sceneRun_ = true;
}

// ---- time ----

void Harness::syncClock() {
    // Counted in whole frames: summing a float frame time would drift off the microsecond.
    int64_t target = clockBase_ + std::llround(static_cast<double>(framesRun_) * 1e6 / 60);
    // After 1 frame the target is 16667 microseconds past the base, after 3 it is exactly 50000;
    // adding 16667 three times would give 50001.
    Clock::advance(static_cast<double>(target - Clock::nowMicroseconds()) / 1e6);
}

void Harness::step(int frames) {
    Director* director = Director::getInstance();
    for (int i = 0; i < frames; ++i) {
        // Counted before the clock is set, so the frame runs with the clock already at its own
        // time.
        ++framesRun_;
        syncClock();
        director->mainLoop(FRAME);
        // Frames that wait for pictures take real time, as in the window, and no game time: what a
        // run does stays the same however long decoding takes.
        while (director->isWaitingForPictures()) {
            PictureLoader::getInstance().waitUntilIdle(FRAME);
            director->mainLoop(FRAME);
        }
    }
}

// For example 0.6 runs 36 frames and 0.61 runs 37; zero or less runs none.
void Harness::advance(double seconds) {
    // A hair under a whole number of frames still counts as that many.
    step(static_cast<int>(std::ceil(seconds / FRAME - 1e-6)));
}

void Harness::moveClock(double seconds) {
    // The shift goes into the base; moving only the clock would be undone by the next syncClock().
    clockBase_ += std::llround(seconds * 1e6);
    syncClock();
}

// ---- touches ----

void Harness::press(const Vec2& point) {
    // Each press takes a new id, which the moves and the release after it reuse, so there is one
    // finger at a time.
    Director::getInstance()->touchBegan(++touchId_, point);
    step();
}

void Harness::move(const Vec2& point) {
    Director::getInstance()->touchMoved(touchId_, point);
    step();
}

void Harness::release(const Vec2& point) {
    Director::getInstance()->touchEnded(touchId_, point);
    step();
}

void Harness::cancel(const Vec2& point) {
    Director::getInstance()->touchCancelled(touchId_, point);
    step();
}

void Harness::tap(const Vec2& point) {
    press(point);
    release(point);
}

bool Harness::tapPicture(const std::string& picture, int nth) {
    auto found = findPicture(picture);
    // Zero has to be refused here, because the index below is nth - 1.
    if (nth < 1 || static_cast<size_t>(nth) > found.size()) return false;
    // The point is worked out once, before the press, so the release lands there even if the press
    // moves or removes the node.
    tap(centreOf(found[nth - 1]));
    return true;
}

bool Harness::tapText(const std::string& text, int nth) {
    auto found = findText(text);
    if (nth < 1 || static_cast<size_t>(nth) > found.size()) return false;
    tap(centreOf(found[nth - 1]));
    return true;
}

// ---- finding ----

template <class Match>
std::vector<Node*> Harness::collect(Match match) const {
    std::vector<Node*> all, matches;
    // Without a running scene the result is empty.
    if (Scene* scene = Director::getInstance()->getRunningScene()) walkVisible(scene, all);
    for (Node* n : all)
        if (match(n)) matches.push_back(n);
    sortInReadingOrder(matches);
    return matches;
}

std::vector<Node*> Harness::findPicture(const std::string& picture) const {
    // An empty name finds nothing, not even nodes whose own picture name is empty.
    return collect([&](const Node* n) { return !picture.empty() && n->getPictureName() == picture; });
}

std::vector<Node*> Harness::findText(const std::string& text) const {
    return collect([&](const Node* n) { return isText(n) && textOf(n) == text; });
}

Vec2 Harness::centreOf(const Node* node) {
    const Size& s = node->getContentSize();
    return node->convertToWorldSpace(Vec2(s.width / 2, s.height / 2));
}

void Harness::sortInReadingOrder(std::vector<Node*>& nodes) {
    // Keeps each centre beside its node, so it is worked out once and not in every comparison.
    struct Placed {
        Node* node;
        Vec2 centre;
    };
    std::vector<Placed> placed;
    for (Node* n : nodes) placed.push_back({n, centreOf(n)});
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return a.centre.y > b.centre.y; });
    // Rows are measured from their highest centre, so a slanting line does not run on for ever.
    nodes.clear();
    // Centres at heights 100, 95 and 88 make two rows: 95 is within 10 of 100, but 88 is 12 below
    // it and starts the next row, though only 7 below 95.
    for (size_t start = 0; start < placed.size();) {
        size_t end = start + 1;
        while (end < placed.size() && placed[start].centre.y - placed[end].centre.y <= kRowTolerance) ++end;
        std::stable_sort(placed.begin() + start, placed.begin() + end,
                         [](const Placed& a, const Placed& b) { return a.centre.x < b.centre.x; });
        for (size_t i = start; i < end; ++i) nodes.push_back(placed[i].node);
        start = end;
    }
}

// ---- capture ----

const std::vector<std::string>& Harness::logLines() const { return LogCapture::lines(); }
bool Harness::logged(const std::string& text) const { return LogCapture::contains(text); }

void Harness::setDrawsEveryFrame(bool on) { Director::getInstance()->setDrawsFrames(on); }

PixelImage Harness::screen() const {
    // Steps leave the screen undrawn by default, so reading without this could return an older
    // picture.
    Director::getInstance()->drawScene();
    return device_->readPixels();
}

bool Harness::saveScreenshot(const std::string& pngPath) const { return ImageIO::savePng(screen(), pngPath); }

}  // namespace eng
