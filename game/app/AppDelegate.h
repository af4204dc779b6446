#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include "eng/Application.h"

namespace eng {
class Scene;
}

// Start-up and life cycle of the game: the run's source of chance, the display settings, the first
// scene, and the frame loop stopped while the game is in the background.
class AppDelegate : public eng::Application {
public:
    using SceneFactory = std::function<eng::Scene*()>;

    static constexpr const char* kWindowTitle = "My Game";
    static constexpr float kDesignWidth = 640;
    static constexpr float kDesignHeight = 1136;

    AppDelegate();
    // Tests may start with another scene.
    explicit AppDelegate(SceneFactory firstScene);

    // Core plays story events without knowing the story folder: launching gives it their maker.
    static void installStoryEvents();

    // The launch seeds every draw of the run with this (else with the clock) and logs it, so that
    // `--seed` replays what a log shows.
    void setSeed(uint64_t seed) { seed_ = seed; }

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    SceneFactory firstScene_;
    std::optional<uint64_t> seed_;
};
