#include "eng/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "eng/LineBreaker.h"
#include "eng/Utf8.h"

namespace eng {
namespace {

// Byte length of the first `count` characters.
size_t bytesOfChars(const std::string& text, int count) {
    size_t at = 0;
    for (int i = 0; i < count && at < text.size(); ++i) at += Utf8::length(text, at);
    return at;
}

void wrapParagraph(const std::string& paragraph, int maxWidth, const TextLayout::FittingChars& fitting,
                   std::vector<std::string>& lines) {
    // A width of zero or less means no wrapping.
    if (maxWidth <= 0) {
        lines.push_back(paragraph);
        return;
    }
    // The fitting function counts characters while the line breaker works in bytes. For "été", 2
    // fitting characters become 3 bytes; a negative answer counts as none.
    auto fittingBytes = [&](std::string_view text) {
        const std::string piece(text);
        return bytesOfChars(piece, std::max(0, fitting(piece, maxWidth)));
    };
    for (std::string& line : LineBreaker::wrap(paragraph, fittingBytes)) lines.push_back(std::move(line));
}

// Text taller than its box gets a negative row unless aligned to the top: with a box of 20 and
// text of 30, CENTER gives -5 and BOTTOM -10.
int firstRow(TextVAlignment align, int boxHeight, int textHeight) {
    switch (align) {
        case TextVAlignment::TOP: return 0;
        case TextVAlignment::CENTER: return (boxHeight - textHeight) / 2;
        case TextVAlignment::BOTTOM: return boxHeight - textHeight;
    }
    return 0;
}

int firstColumn(TextHAlignment align, int freeWidth) {
    switch (align) {
        case TextHAlignment::LEFT: return 0;
        case TextHAlignment::CENTER: return freeWidth / 2;
        case TextHAlignment::RIGHT: return freeWidth;
    }
    return 0;
}

}  // namespace

std::vector<std::string> TextLayout::lines(const std::string& text, int maxWidth, const FittingChars& fitting) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        size_t newline = text.find('\n', start);
        std::string paragraph = text.substr(start, newline == std::string::npos ? newline : newline - start);
        // Lets text with CR LF line ends split in the same way as text with bare newlines.
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
        // Blank lines are kept because they take up a row. "a\n" therefore gives two lines, the
        // second one empty.
        if (paragraph.empty())
            lines.emplace_back();
        else
            wrapParagraph(paragraph, maxWidth, fitting, lines);
        if (newline == std::string::npos) break;
        start = newline + 1;
    }
    return lines;
}

TextExtent TextLayout::extent(const std::string& text, const TextStyle& style, int lineSkip, int ascent,
                              const FittingChars& fitting, const LineWidth& lineWidth) {
    TextExtent extent;
    extent.lines = lines(text, static_cast<int>(std::lround(style.dimensions.width)), fitting);
    extent.lineHeight = lineSkip;
    extent.ascent = ascent;
    // Each line gets a width, blank ones zero, because place() reads both vectors with the same
    // index.
    for (const auto& line : extent.lines) extent.lineWidths.push_back(line.empty() ? 0 : lineWidth(line));
    const int widest =
        extent.lineWidths.empty() ? 0 : *std::max_element(extent.lineWidths.begin(), extent.lineWidths.end());
    // Blank lines count towards the height: 3 lines with a skip of 20 make 60.
    extent.size = Size(widest, lineSkip * static_cast<int>(extent.lines.size()));
    return extent;
}

TextLayout::Placement TextLayout::place(const std::string& text, const TextStyle& style, int lineSkip,
                                        const FittingChars& fitting, const LineWidth& lineWidth) {
    // Placement does not use the ascent, so zero will do.
    return place(extent(text, style, lineSkip, 0, fitting, lineWidth), style);
}

TextLayout::Placement TextLayout::place(const TextExtent& extent, const TextStyle& style) {
    const int boxWidth = static_cast<int>(std::lround(style.dimensions.width));
    const int boxHeight = static_cast<int>(std::lround(style.dimensions.height));
    const int textHeight = static_cast<int>(extent.size.height);
    Placement placement;
    // A box dimension of zero or less takes on the measured size of the text, which leaves no
    // spare room to align in that direction.
    placement.width = boxWidth > 0 ? boxWidth : static_cast<int>(extent.size.width);
    placement.height = boxHeight > 0 ? boxHeight : textHeight;
    if (placement.width <= 0 || placement.height <= 0) return {};
    int y = firstRow(style.vAlign, placement.height, textHeight);
    // The row advances past blank lines too, although they get no entry of their own.
    for (size_t i = 0; i < extent.lines.size(); ++i, y += extent.lineHeight)
        if (!extent.lines[i].empty())
            placement.lines.push_back(
                {extent.lines[i], firstColumn(style.hAlign, placement.width - extent.lineWidths[i]), y});
    return placement;
}

PixelImage TextLayout::blankPicture(int width, int height) {
    // The pixels are white but fully transparent: all bytes start at 255, then every fourth one,
    // the alpha, is cleared. The cast comes first so that the product is not computed in int.
    PixelImage image{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4, 255)};
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 0;
    return image;
}

}  // namespace eng
