#pragma once
#include <functional>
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
    std::vector<int> lineWidths;     // in pixels, one per line
    int lineHeight = 0;              // from one line's top to the next one's
    int ascent = 0;                  // from a line's top to its baseline
    Size size;                       // the widest line by all lines stacked
};

// Where the lines of a label go, whatever draws the glyphs: the breaking rules and the alignment
// every backend's font renderer shares.
class TextLayout {
public:
    // How many characters at the start of `text` fit into `maxWidth` pixels.
    using FittingChars = std::function<int(const std::string& text, int maxWidth)>;
    using LineWidth = std::function<int(const std::string& line)>;

    struct Line {
        std::string text;
        int x = 0, y = 0;  // top left in the picture, y down
    };
    struct Placement {
        int width = 0, height = 0;  // of the picture; 0 when there is nothing to draw
        std::vector<Line> lines;
    };

    // The picture's size and where each line goes, lines lineSkip pixels apart, in the style's box
    // (as wide and tall as the text where the box says 0).
    static Placement place(const std::string& text, const TextStyle& style, int lineSkip, const FittingChars& fitting,
                           const LineWidth& lineWidth);
    // The same for lines already broken and measured.
    static Placement place(const TextExtent& extent, const TextStyle& style);

    // The lines of the text in the style's box and the room they take, lines lineSkip pixels apart,
    // each with its baseline `ascent` below its top.
    static TextExtent extent(const std::string& text, const TextStyle& style, int lineSkip, int ascent,
                             const FittingChars& fitting, const LineWidth& lineWidth);

    // Paragraphs at '\n' (a '\r' before it dropped); each broken into lines no wider than maxWidth
    // (0 = no breaking) the way the line breaker sets Chinese and Western text.
    static std::vector<std::string> lines(const std::string& text, int maxWidth, const FittingChars& fitting);

    // A transparent white picture: text ink only ever raises the alpha.
    static PixelImage blankPicture(int width, int height);
};

}  // namespace eng
