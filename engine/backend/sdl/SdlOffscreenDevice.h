#pragma once
#include "backend/sdl/SdlRendererDevice.h"

struct SDL_Surface;

namespace eng {

// Draws into an RGBA surface in memory with SDL's software renderer: no display needed. Tests,
// flows and screenshots use it.
class SdlOffscreenDevice : public SdlRendererDevice {
public:
    SdlOffscreenDevice(int pixelWidth, int pixelHeight);
    ~SdlOffscreenDevice() override;

    void present() override;

private:
    SDL_Surface* surface_ = nullptr;
};

}  // namespace eng
