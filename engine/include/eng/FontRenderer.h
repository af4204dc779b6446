#pragma once
#include <string>
#include <vector>

#include "eng/Geometry.h"
#include "eng/RenderDevice.h"

namespace eng {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

struct TextStyle {
    std::string fontName = "Helvetica";  // a system font name; "…Bold" asks for bold
    float fontSize = 12;                 // points = pixels of the picture
    Size dimensions = Size::ZERO;        // wrap box; width 0 = no wrapping, height 0 = as tall as needed
    TextHAlignment hAlign = TextHAlignment::LEFT;
    TextVAlignment vAlign = TextVAlignment::TOP;
};

// Where a text's lines break and how much room they take.
struct TextExtent {
    std::vector<std::string> lines;  // top first
    int lineHeight = 0;              // from one line's top to the next one's
    int ascent = 0;                  // from a line's top to its baseline
    Size size;                       // the widest line by all lines stacked
};

// Turns UTF-8 text into a white picture whose alpha is the ink; labels tint it with their colour.
// Every font name maps to an installed face that also has Chinese glyphs.
class FontRenderer {
public:
    static PixelImage render(const std::string& utf8, const TextStyle& style);
    static TextExtent measure(const std::string& utf8, const TextStyle& style);
};

}  // namespace eng
