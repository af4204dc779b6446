#pragma once
#include <optional>
#include <string>
#include <string_view>

// Standard alphabet with "=" padding. Encoded text has a line feed after every 72 characters and
// after the last group, so it always ends with one.
class Base64 {
public:
    static constexpr size_t kLineLength = 72;

    static std::string encode(std::string_view bytes);

    // Bytes outside the alphabet (line feeds) are skipped and "=" counts as a zero digit. Nothing
    // when the counted characters are not a whole number of groups of four.
    static std::optional<std::string> decode(std::string_view text);
};
