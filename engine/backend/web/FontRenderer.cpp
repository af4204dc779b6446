// Text in the browser: the page's canvas draws it with the CJK fonts the desktop uses where the
// player has them, else the system's own Chinese faces. No font library needs building, and the
// browser's input methods and fonts agree on every glyph.
#include "eng/FontRenderer.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

#include "eng/TextLayout.h"

namespace eng {
namespace {

// clang-format off
EM_JS(void, useTextFont, (int pixelSize, int bold), {
    var page = Module.pellowinText;
    if (!page) {
        var canvas = document.createElement("canvas");
        // The canvas and its context are made once and shared by the functions below, so
        // useTextFont has to run before them.
        page = Module.pellowinText = {canvas: canvas, context: canvas.getContext("2d", {willReadFrequently: true})};
    }
    page.font = (bold ? "bold " : "") + pixelSize + "px 'WenQuanYi Micro Hei', 'Noto Sans CJK SC', " +
                "'Microsoft YaHei', 'PingFang SC', 'Hiragino Sans GB', sans-serif";
    page.context.font = page.font;
});

// Rounds up, so a width of 12.2 reserves 13 pixels.
EM_JS(int, measureText, (const char* text), {
    return Math.ceil(Module.pellowinText.context.measureText(UTF8ToString(text)).width);
});

// Binary search for the longest prefix that fits. Array.from splits by code point, so a surrogate
// pair is not cut and the result counts code points, not bytes; it is 0 when even the first is too
// wide.
EM_JS(int, fittingChars, (const char* text, int maxWidth), {
    var context = Module.pellowinText.context;
    var chars = Array.from(UTF8ToString(text));
    var low = 0, high = chars.length;
    while (low < high) {
        // Rounding up guarantees progress: with low 0 and high 1, rounding down would test 0 again
        // without end.
        var mid = (low + high + 1) >> 1;
        if (context.measureText(chars.slice(0, mid).join("")).width <= maxWidth) low = mid; else high = mid - 1;
    }
    return low;
});

// Also stores the ascent that lineAscent and drawLine read, so it must follow a change of font.
// The glyphs' own box stands in where the browser gives no font box.
EM_JS(int, lineSkip, (), {
    var m = Module.pellowinText.context.measureText("中Ag");
    Module.pellowinText.ascent = Math.ceil(m.fontBoundingBoxAscent || m.actualBoundingBoxAscent);
    return Module.pellowinText.ascent + Math.ceil(m.fontBoundingBoxDescent || m.actualBoundingBoxDescent);
});

EM_JS(int, lineAscent, (), { return Module.pellowinText.ascent; });

EM_JS(void, startPicture, (int width, int height), {
    var page = Module.pellowinText;
    page.canvas.width = width;
    page.canvas.height = height;
    page.context.font = page.font;  // resizing the canvas forgets it
    page.context.fillStyle = "#fff";
    page.context.textBaseline = "alphabetic";
});

// The y passed in is the top of the line, while fillText wants the baseline: top 20 with ascent 15
// draws at 35.
EM_JS(void, drawLine, (const char* text, int x, int y), {
    var page = Module.pellowinText;
    page.context.fillText(UTF8ToString(text), x, y + page.ascent);
});

// The alpha argument is an address in the module's heap, which must have room for width * height
// bytes.
EM_JS(void, readInk, (uint8_t* alpha, int width, int height), {
    var rgba = Module.pellowinText.context.getImageData(0, 0, width, height).data;
    for (var i = 0, n = width * height; i < n; ++i) HEAPU8[alpha + i] = rgba[i * 4 + 3];
});
// clang-format on

bool wantsBold(const std::string& fontName) {
    return fontName.find("Bold") != std::string::npos || fontName.find("bold") != std::string::npos;
}

int fitting(const std::string& text, int maxWidth) { return fittingChars(text.c_str(), maxWidth); }

int widthOf(const std::string& line) { return measureText(line.c_str()); }

}  // namespace

// The page's canvas has its fonts from the start.
void FontRenderer::prepare(const std::string&) {}

bool FontRenderer::isStarting() { return false; }

TextExtent FontRenderer::measure(const std::string& utf8, const TextStyle& style) {
    if (utf8.empty()) return TextExtent();
    // The size is rounded and kept at 1 or more: 0.3 would round to 0.
    useTextFont(std::max(1, static_cast<int>(std::lround(style.fontSize))), wantsBold(style.fontName));
    const int skip = lineSkip();  // also measures the ascent
    return TextLayout::extent(utf8, style, skip, lineAscent(), fitting, widthOf);
}

PixelImage FontRenderer::render(const TextLayout::Placement& placement, const TextStyle& style) {
    if (placement.width <= 0) return PixelImage();
    // Another style may have been measured since this placement was made, so the shared font and
    // ascent are set again.
    useTextFont(std::max(1, static_cast<int>(std::lround(style.fontSize))), wantsBold(style.fontName));
    lineSkip();  // measures the ascent the lines stand on
    startPicture(placement.width, placement.height);
    for (const auto& line : placement.lines) drawLine(line.text.c_str(), line.x, line.y);
    std::vector<uint8_t> ink(static_cast<size_t>(placement.width) * placement.height);
    readInk(ink.data(), placement.width, placement.height);
    PixelImage image = TextLayout::blankPicture(placement.width, placement.height);
    // The page's ink supplies just the alpha; the colour bytes stay as blankPicture made them.
    for (size_t i = 0; i < ink.size(); ++i) image.rgba[i * 4 + 3] = ink[i];
    return image;
}

}  // namespace eng
