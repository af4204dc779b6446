#include "eng/Utf8.h"

#include <algorithm>

namespace eng {

size_t Utf8::length(std::string_view text, size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return std::min(n, text.size() - at);
}

char32_t Utf8::code(std::string_view text, size_t at, size_t length) {
    const auto lead = static_cast<unsigned char>(text[at]);
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) code = (code << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    return code;
}

std::vector<std::string> Utf8::characters(std::string_view text) {
    std::vector<std::string> out;
    for (size_t at = 0; at < text.size();) {
        const size_t n = length(text, at);
        out.emplace_back(text.substr(at, n));
        at += n;
    }
    return out;
}

bool Utf8::isValid(std::string_view text) {
    for (size_t n = 0; n < text.size();) {
        const auto c = static_cast<unsigned char>(text[n]);
        const size_t length = c < 0x80             ? 1
                              : (c & 0xE0) == 0xC0 ? 2
                              : (c & 0xF0) == 0xE0 ? 3
                              : (c & 0xF8) == 0xF0 ? 4
                                                   : 0;
        if (length == 0 || n + length > text.size()) return false;
        for (size_t k = 1; k < length; ++k)
            if (!isContinuation(text[n + k])) return false;
        n += length;
    }
    return true;
}

}  // namespace eng
