#pragma once
#include <functional>

#include "eng/Application.h"

namespace eng {
class Scene;
}

// Start-up and life cycle of the game: the display settings, the first scene, and the frame loop
// stopped while the game is in the background.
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

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    SceneFactory firstScene_;
};
