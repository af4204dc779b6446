#include "backend/sdl/SdlWindowDevice.h"

#include <SDL.h>

#include "eng/Log.h"

namespace eng {

SdlWindowDevice::SdlWindowDevice(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        logError("cannot start video: %s", SDL_GetError());
        return;
    }
    videoStarted_ = true;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        logError("cannot open a window: %s", SDL_GetError());
        return;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) logError("cannot create a renderer for the window: %s", SDL_GetError());
    setRenderer(renderer);
}

SdlWindowDevice::~SdlWindowDevice() {
    destroyRenderer();
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindowDevice::present() {
    if (renderer()) SDL_RenderPresent(renderer());
}

void SdlWindowDevice::setTitle(const std::string& title) {
    if (window_) SDL_SetWindowTitle(window_, title.c_str());
}

void SdlWindowDevice::setIcon(const PixelImage& image) {
    if (!window_ || image.rgba.empty()) return;
    // The surface only borrows the pixels; SDL copies them into the icon.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(image.rgba.data()), image.width, image.height, 32, image.width * 4,
        SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        logWarning("cannot make the window icon: %s", SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

}  // namespace eng
