#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "eng/Geometry.h"
#include "eng/RenderDevice.h"

namespace eng {

class Audio;
class Node;
class RecordingAudio;
class Scene;

// Runs the director headless: an off-screen 640 x 1136 device, a hand-moved wall clock, recorded
// audio and captured log lines. Frames are 1/60 s and move the clock with them. One at a time.
// Frames are drawn only when something reads the screen (screen(), saveScreenshot()), and then
// pictures decode as they are drawn, unless setDrawsEveryFrame(true) asks for every frame to be
// drawn as in the window: pictures decode ahead on the loader, and frames that wait for them run
// in real time without counting as frames of game time.
class Harness {
public:
    static constexpr float FRAME = 1.0f / 60;
    static constexpr int64_t DEFAULT_START = 1700000000LL * 1000000;  // a fixed wall-clock moment

    explicit Harness(int64_t clockStartMicroseconds = DEFAULT_START);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // The first scene goes through the director's fade (as at launch); later ones replace at once.
    void runScene(Scene* scene);

    // --- time ---
    void step(int frames = 1);
    // Runs frames until at least `seconds` of game time have passed.
    void advance(double seconds);
    // Moves the wall clock without running frames.
    void moveClock(double seconds);
    uint64_t framesRun() const { return framesRun_; }

    // --- touches, in window points; each part runs one frame ---
    void press(const Vec2& point);
    void move(const Vec2& point);
    void release(const Vec2& point);
    // The system takes the finger away (the window loses the focus mid-drag).
    void cancel(const Vec2& point);
    void tap(const Vec2& point);
    // Taps the centre of the n-th (from 1) match in reading order; false when there is none.
    bool tapPicture(const std::string& picture, int nth = 1);
    bool tapText(const std::string& text, int nth = 1);

    // --- what is on the screen ---
    // Visible, on-stage nodes showing the picture / whose whole text is `text`, in reading order:
    // higher first, centres within 10 points of height form one row, read left to right.
    std::vector<Node*> findPicture(const std::string& picture) const;
    std::vector<Node*> findText(const std::string& text) const;
    static Vec2 centreOf(const Node* node);  // window points
    static void sortInReadingOrder(std::vector<Node*>& nodes);

    // --- what was heard and said ---
    const std::vector<std::string>& logLines() const;
    bool logged(const std::string& text) const;
    RecordingAudio& audio() { return *audio_; }

    RenderDevice& device() { return *device_; }
    void setDrawsEveryFrame(bool on);
    // The current frame, drawn now.
    PixelImage screen() const;
    bool saveScreenshot(const std::string& pngPath) const;

private:
    // The platform's off-screen device (backend/sdl/SdlHarnessDevice.cpp on the desktop, the page's
    // canvas in backend/web/WebHarnessDevice.cpp).
    static std::unique_ptr<RenderDevice> makeDevice(int pixelWidth, int pixelHeight);
    template <class Match>
    std::vector<Node*> collect(Match match) const;
    void syncClock();

    std::unique_ptr<RenderDevice> device_;
    std::unique_ptr<RecordingAudio> audio_;
    Audio* previousAudio_ = nullptr;
    int64_t clockBase_;
    uint64_t framesRun_ = 0;
    int touchId_ = 0;
    bool sceneRun_ = false;
};

}  // namespace eng
