#include "backend/sdl/SdlOffscreenDevice.h"

#include <SDL.h>

#include "eng/Log.h"

namespace eng {

SdlOffscreenDevice::SdlOffscreenDevice(int pixelWidth, int pixelHeight) {
    // The software renderer's fast blending, tinting and scaling blitters write this order; a target
    // in byte order RGBA falls back to its per-pixel generic blitter, several times slower.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, pixelWidth, pixelHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        logError("cannot create a %dx%d off-screen surface: %s", pixelWidth, pixelHeight, SDL_GetError());
        return;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer) logError("cannot create the software renderer: %s", SDL_GetError());
    setRenderer(renderer);  // the surface starts cleared
}

SdlOffscreenDevice::~SdlOffscreenDevice() {
    destroyRenderer();
    if (surface_) SDL_FreeSurface(surface_);
}

void SdlOffscreenDevice::present() {
    if (renderer() && drawRecordedFrame()) SDL_RenderFlush(renderer());
}

}  // namespace eng
