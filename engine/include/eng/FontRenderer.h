#pragma once
#include <string>

#include "eng/RenderDevice.h"
#include "eng/TextLayout.h"

namespace eng {

// Turns UTF-8 text into a white picture whose alpha is the ink; labels tint it with their colour.
// Every font name maps to an installed face that also has Chinese glyphs.
class FontRenderer {
public:
    static PixelImage render(const std::string& utf8, const TextStyle& style);
    // Draws lines laid out by TextLayout::place from this renderer's measure.
    static PixelImage render(const TextLayout::Placement& placement, const TextStyle& style);
    // No lines when there is nothing to draw: an empty text, or no font for the style.
    static TextExtent measure(const std::string& utf8, const TextStyle& style);
};

}  // namespace eng
