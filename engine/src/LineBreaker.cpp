#include "eng/LineBreaker.h"

#include <algorithm>

#include "eng/Utf8.h"

namespace eng {
namespace {

constexpr std::u32string_view kOpening = U"([{「『（《〈【〔［｛〖〘〚〝‘“";
constexpr std::u32string_view kClosing = U"!),.:;?]}%~，。、！？；：」』）》〉】〕］｝〗〙〛〞’”…‥・～％．";

struct Glyph {
    size_t at;  // byte offset in the paragraph
    char32_t code;
};

// Characters by their lead byte, as the font renderer counts them; a stray byte is a character.
std::vector<Glyph> decode(std::string_view text) {
    std::vector<Glyph> glyphs;
    for (size_t at = 0; at < text.size();) {
        const size_t length = Utf8::length(text, at);
        glyphs.push_back({at, Utf8::code(text, at, length)});
        at += length;
    }
    return glyphs;
}

bool isLatin(char32_t c) { return (c > 0x20 && c < 0x7F) || (c >= 0xA1 && c < 0x250); }

bool opens(char32_t c) { return kOpening.find(c) != std::u32string_view::npos; }
bool closes(char32_t c) { return kClosing.find(c) != std::u32string_view::npos; }

struct Break {
    size_t lineEnd;    // the line is the paragraph up to here
    size_t nextStart;  // and the rest starts here
};

// One paragraph's rest, its characters, and how much of a text fits on a line.
struct Paragraph {
    std::string_view text;
    const LineBreaker::Fitting& fitting;
    std::vector<Glyph> glyphs;
};

// The run of Latin characters around p, measured on a line of its own.
bool wordFitsOnALine(const Paragraph& para, size_t p) {
    size_t first = p - 1, end = p + 1;
    while (first > 0 && isLatin(para.glyphs[first - 1].code)) --first;
    while (end < para.glyphs.size() && isLatin(para.glyphs[end].code)) ++end;
    const size_t from = para.glyphs[first].at;
    const size_t to = end < para.glyphs.size() ? para.glyphs[end].at : para.text.size();
    return para.fitting(para.text.substr(from, to - from)) >= to - from;
}

bool mayBreakBefore(const Paragraph& para, size_t p) {
    const char32_t before = para.glyphs[p - 1].code, after = para.glyphs[p].code;
    if (before == ' ' || after == ' ') return true;
    if (closes(after) || opens(before)) return false;
    return !(isLatin(before) && isLatin(after) && wordFitsOnALine(para, p));
}

size_t trimmedEnd(std::string_view text, size_t at) {
    while (at > 0 && text[at - 1] == ' ') --at;
    return at;
}

size_t nextText(std::string_view text, size_t at) {
    const size_t found = text.find_first_not_of(' ', at);
    return found == std::string_view::npos ? text.size() : found;
}

// The last place at or before the end of what fits where the line may end.
Break breakWithin(const Paragraph& para, size_t fit) {
    const auto& glyphs = para.glyphs;
    const size_t fitting =
        static_cast<size_t>(std::count_if(glyphs.begin(), glyphs.end(), [fit](const Glyph& g) { return g.at < fit; }));
    size_t firstText = 0;
    while (firstText < glyphs.size() && glyphs[firstText].code == ' ') ++firstText;
    for (size_t p = fitting; p > firstText; --p)
        if (mayBreakBefore(para, p)) return {trimmedEnd(para.text, glyphs[p].at), nextText(para.text, glyphs[p].at)};
    // Nowhere to break: cut where the line is full, and at least one character goes.
    const size_t cut = std::max<size_t>(fitting, 1);
    const size_t at = cut < glyphs.size() ? glyphs[cut].at : para.text.size();
    return {at, at};
}

}  // namespace

std::vector<std::string> LineBreaker::wrap(std::string_view paragraph, const Fitting& fitting) {
    std::vector<std::string> lines;
    std::string_view rest = paragraph;
    while (!rest.empty()) {
        const size_t fit = fitting(rest);
        if (fit >= rest.size()) {
            lines.emplace_back(rest);
            break;
        }
        const Break cut = breakWithin(Paragraph{rest, fitting, decode(rest)}, fit);
        lines.emplace_back(rest.substr(0, cut.lineEnd));
        rest.remove_prefix(cut.nextStart);
    }
    return lines;
}

}  // namespace eng
