// Flows in the page draw on its canvas, at the harness's size, and read their screenshots back.
#include <emscripten/html5.h>

#include "backend/web/WebGLDevice.h"
#include "testing/Harness.h"

namespace eng {

std::unique_ptr<RenderDevice> Harness::makeDevice(int pixelWidth, int pixelHeight) {
    emscripten_set_canvas_element_size("#canvas", pixelWidth, pixelHeight);
    return std::make_unique<WebGLDevice>("#canvas", true);
}

}  // namespace eng
