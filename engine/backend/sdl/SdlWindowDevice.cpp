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
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        logError("cannot open a window: %s", SDL_GetError());
        return;
    }
    // Frames change a little at a time: drawn in memory and sent to the display only where they
    // changed, they cost a fraction of whole frames redrawn and presented by a graphics driver.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* renderer = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) renderer = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) logError("cannot create a renderer for the window: %s", SDL_GetError());
    setRenderer(renderer);
    SDL_RendererInfo info{};
    software_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    // Software drawing goes straight onto the window's surface in memory, which keeps it.
    if (software_)
        keepTarget();
    else
        useCanvas();
}

SdlWindowDevice::~SdlWindowDevice() {
    destroyRenderer();
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindowDevice::present() {
    if (!renderer() || !drawRecordedFrame()) return;
    if (software_) {
        // Only what changed goes to the display.
        SDL_RenderFlush(renderer());
        const DrawList::Clip& damage = lastDamage();
        const SDL_Rect damaged{damage.x, damage.y, damage.w, damage.h};
        const SDL_Rect whole{0, 0, pixelWidth(), pixelHeight()};
        SDL_Rect rect{};
        SDL_IntersectRect(&damaged, &whole, &rect);
        if (damage.on && rect.w > 0 && rect.h > 0 ? SDL_UpdateWindowSurfaceRects(window_, &rect, 1) != 0
                                                  : SDL_UpdateWindowSurface(window_) != 0)
            logError("cannot show the frame: %s", SDL_GetError());
        shownAFrame_ = true;
        return;
    }
    SDL_SetRenderTarget(renderer(), nullptr);
    SDL_RenderSetClipRect(renderer(), nullptr);
    if (canvas()) SDL_RenderCopy(renderer(), canvas(), nullptr, nullptr);
    SDL_RenderPresent(renderer());
    shownAFrame_ = true;
}

void SdlWindowDevice::setTitle(const std::string& title) {
    if (window_) SDL_SetWindowTitle(window_, title.c_str());
}

void SdlWindowDevice::setIcon(const PixelImage& image) {
    if (!window_ || image.rgba.empty()) return;
    // The surface only borrows the pixels; SDL copies them into the icon.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width, image.height, 32,
                                           image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        logWarning("cannot make the window icon: %s", SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

}  // namespace eng
