// Tests and flows on the desktop draw off-screen, at the harness's size.
#include "backend/sdl/SdlOffscreenDevice.h"
#include "testing/Harness.h"

namespace eng {

std::unique_ptr<RenderDevice> Harness::makeDevice(int pixelWidth, int pixelHeight) {
    return std::make_unique<SdlOffscreenDevice>(pixelWidth, pixelHeight);
}

}  // namespace eng
