#pragma once
#include <string>

#include "eng/RenderDevice.h"
#include "eng/TextLayout.h"

namespace eng {

// Turns UTF-8 text into a white picture whose alpha is the ink; labels tint it with their colour.
// Every font name maps to an installed face that also has Chinese glyphs.
class FontRenderer {
public:
    // Starts the font system, and finds the face for `fontName`, on a thread of its own: the first
    // text to measure or draw waits for it, not for the whole start.
    static void prepare(const std::string& fontName);
    // While that thread runs: a label may be drawn in a later frame instead of waiting for it.
    static bool isStarting();
    static PixelImage render(const std::string& utf8, const TextStyle& style);
    // Draws lines laid out by TextLayout::place from this renderer's measure.
    static PixelImage render(const TextLayout::Placement& placement, const TextStyle& style);
    // No lines when there is nothing to draw: an empty text, or no font for the style.
    static TextExtent measure(const std::string& utf8, const TextStyle& style);
};

}  // namespace eng
