#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// UTF-8 as the text code reads it. A character's length comes from its lead byte alone, so a
// damaged text still splits into characters, each cut short at the end of the text.
class Utf8 {
public:
    // The byte length of the character that starts at byte `at`.
    static size_t length(std::string_view text, size_t at);
    // The code point of that character, `length` bytes long (malformed bytes give what their bits say).
    static char32_t code(std::string_view text, size_t at, size_t length);
    // Each character of text as its own bytes.
    static std::vector<std::string> characters(std::string_view text);
    static bool isContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }
    // Whether text is well-formed: every lead byte followed by as many continuation bytes as it says.
    static bool isValid(std::string_view text);
};

}  // namespace eng
