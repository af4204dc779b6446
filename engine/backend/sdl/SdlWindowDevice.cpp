#include "backend/sdl/SdlWindowDevice.h"

#include <SDL.h>

#include "eng/Log.h"

namespace eng {

SdlWindowDevice::SdlWindowDevice(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log("cannot start video: %s", SDL_GetError());
        return;
    }
    videoStarted_ = true;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        log("cannot open a window: %s", SDL_GetError());
        return;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) log("cannot create a renderer for the window: %s", SDL_GetError());
    setRenderer(renderer);
}

SdlWindowDevice::~SdlWindowDevice() {
    destroyRenderer();
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindowDevice::present() {
    if (renderer() && drawRecordedFrame()) SDL_RenderPresent(renderer());
}

}  // namespace eng
