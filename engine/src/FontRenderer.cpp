/*
 * Renders text by measuring, placing and painting it; text without lines gives an empty image.
 */
#include "eng/FontRenderer.h"

namespace eng {

PixelImage FontRenderer::render(const std::string& utf8, const TextStyle& style) {
    const TextExtent extent = measure(utf8, style);
    return extent.lines.empty() ? PixelImage() : render(TextLayout::place(extent, style), style);
}

}  // namespace eng
