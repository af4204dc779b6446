#include "eng/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

size_t utf8Length(const std::string& text, size_t at) {
    unsigned char c = static_cast<unsigned char>(text[at]);
    size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    return std::min(n, text.size() - at);
}

// Byte length of the first `count` characters.
size_t bytesOfChars(const std::string& text, int count) {
    size_t at = 0;
    for (int i = 0; i < count && at < text.size(); ++i) at += utf8Length(text, at);
    return at;
}

// The space a line that fits `cut` bytes of `rest` breaks at: the last one after some text, so
// indentation stays on its line; npos when there is none.
size_t breakingSpace(const std::string& rest, size_t cut) {
    size_t text = rest.find_first_not_of(' ');
    if (text == std::string::npos || text >= cut) return std::string::npos;
    size_t space = rest.rfind(' ', cut);
    return space != std::string::npos && space > text ? space : std::string::npos;
}

// The spaces a line breaks at belong to neither line; Chinese has no spaces and breaks anywhere.
void wrapParagraph(std::string rest, int maxWidth, const TextLayout::FittingChars& fitting,
                   std::vector<std::string>& lines) {
    while (!rest.empty()) {
        size_t cut = maxWidth > 0 ? bytesOfChars(rest, std::max(0, fitting(rest, maxWidth))) : rest.size();
        if (cut >= rest.size()) {
            lines.push_back(rest);
            return;
        }
        if (size_t space = breakingSpace(rest, cut); space != std::string::npos) {
            lines.push_back(rest.substr(0, rest.find_last_not_of(' ', space) + 1));
            rest.erase(0, rest.find_first_not_of(' ', space));
            continue;
        }
        if (cut == 0) cut = utf8Length(rest, 0);  // one character wider than the box still goes
        lines.push_back(rest.substr(0, cut));
        rest.erase(0, cut);
    }
}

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
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
        if (paragraph.empty())
            lines.emplace_back();
        else
            wrapParagraph(paragraph, maxWidth, fitting, lines);
        if (newline == std::string::npos) break;
        start = newline + 1;
    }
    return lines;
}

TextLayout::Placement TextLayout::place(const std::string& text, const TextStyle& style, int lineSkip,
                                        const FittingChars& fitting, const LineWidth& lineWidth) {
    const int boxWidth = static_cast<int>(std::lround(style.dimensions.width));
    const int boxHeight = static_cast<int>(std::lround(style.dimensions.height));
    const std::vector<std::string> texts = lines(text, boxWidth, fitting);
    const int textHeight = lineSkip * static_cast<int>(texts.size());
    std::vector<int> widths;
    for (const auto& line : texts) widths.push_back(line.empty() ? 0 : lineWidth(line));
    const int widest = widths.empty() ? 0 : *std::max_element(widths.begin(), widths.end());
    Placement placement;
    placement.width = boxWidth > 0 ? boxWidth : widest;
    placement.height = boxHeight > 0 ? boxHeight : textHeight;
    if (placement.width <= 0 || placement.height <= 0) return {};
    int y = firstRow(style.vAlign, placement.height, textHeight);
    for (size_t i = 0; i < texts.size(); ++i, y += lineSkip)
        if (!texts[i].empty())
            placement.lines.push_back({texts[i], firstColumn(style.hAlign, placement.width - widths[i]), y});
    return placement;
}

PixelImage TextLayout::blankPicture(int width, int height) {
    PixelImage image{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4, 255)};
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 0;
    return image;
}

}  // namespace eng
