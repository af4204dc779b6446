#pragma once
#include <string>

#include "backend/sdl/SdlRendererDevice.h"

struct SDL_Window;

namespace eng {

// A real, resizable desktop window. The drawable size follows the window; present() shows the frame.
class SdlWindowDevice : public SdlRendererDevice {
public:
    SdlWindowDevice(const std::string& title, int width, int height);
    ~SdlWindowDevice() override;

    bool isOpen() const { return window_ != nullptr && renderer() != nullptr; }
    SDL_Window* window() const { return window_; }
    void present() override;
    // True once a frame has been handed to the display.
    bool hasShownAFrame() const { return shownAFrame_; }
    void setTitle(const std::string& title);
    // The picture of the title bar and the task switcher; an empty image keeps the system's.
    void setIcon(const PixelImage& image);

private:
    SDL_Window* window_ = nullptr;
    bool videoStarted_ = false;
    bool software_ = false;
    bool shownAFrame_ = false;
};

}  // namespace eng
