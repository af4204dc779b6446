#pragma once
#include <functional>
#include <string>
#include <vector>

#include "eng/FontRenderer.h"

namespace eng {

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
    static Placement place(const std::string& text, const TextStyle& style, int lineSkip,
                           const FittingChars& fitting, const LineWidth& lineWidth);

    // Paragraphs at '\n' (a '\r' before it dropped); each broken into lines no wider than maxWidth
    // (0 = no breaking): at the last space that fits, else between characters.
    static std::vector<std::string> lines(const std::string& text, int maxWidth, const FittingChars& fitting);

    // A transparent white picture: text ink only ever raises the alpha.
    static PixelImage blankPicture(int width, int height);
};

}  // namespace eng
