#pragma once

namespace eng {

// The life cycle the platform reports. The game derives its own application from this; the one
// constructed last is the instance the platform talks to.
class Application {
public:
    Application();
    virtual ~Application();
    static Application* getInstance();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

}  // namespace eng
