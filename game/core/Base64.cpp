/*
 * Converts bytes to line-wrapped base64 and back, three bytes to four characters at a time through
 * a 24-bit value. encode pads a short last group with "="; decode first filters the text, then
 * decodes whole groups and cuts off the bytes that the padding stood for.
 */
#include "core/Base64.h"

#include <cstdint>

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int digitOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    if (c == '=') return 0;
    return -1;
}
}  // namespace

std::string Base64::encode(std::string_view bytes) {
    std::string out;
    size_t groups = (bytes.size() + 2) / 3;
    // Room for the characters, a line feed per full line and a last one: 100 bytes make 34 groups,
    // so 136 + 1 + 1.
    out.reserve(groups * 4 + groups * 4 / kLineLength + 1);
    size_t column = 0;
    auto put = [&](char c) {
        out += c;
        if (++column == kLineLength) {
            out += '\n';
            column = 0;
        }
    };
    for (size_t n = 0; n < bytes.size(); n += 3) {
        size_t left = bytes.size() - n;
        // The unsigned cast keeps a byte above 0x7F from spreading its sign over the group. A lone
        // "A" (65) gives digits 16 and 16, written "QQ==".
        uint32_t v = static_cast<uint8_t>(bytes[n]) << 16;
        if (left > 1) v |= static_cast<uint8_t>(bytes[n + 1]) << 8;
        if (left > 2) v |= static_cast<uint8_t>(bytes[n + 2]);
        put(kAlphabet[(v >> 18) & 63]);
        put(kAlphabet[(v >> 12) & 63]);
        put(left > 1 ? kAlphabet[(v >> 6) & 63] : '=');
        put(left > 2 ? kAlphabet[v & 63] : '=');
    }
    // A last line that is exactly full already has its line feed; empty input still gets one.
    if (column != 0 || out.empty()) out += '\n';
    return out;
}

std::optional<std::string> Base64::decode(std::string_view text) {
    std::string chars;
    chars.reserve(text.size());
    for (char c : text)
        if (digitOf(c) >= 0) chars += c;
    if (chars.size() % 4 != 0) return std::nullopt;
    std::string out;
    out.reserve(chars.size() / 4 * 3);
    for (size_t n = 0; n < chars.size(); n += 4) {
        uint32_t v = 0;
        for (size_t k = 0; k < 4; ++k) v = (v << 6) | static_cast<uint32_t>(digitOf(chars[n + k]));
        out += static_cast<char>((v >> 16) & 0xFF);
        out += static_cast<char>((v >> 8) & 0xFF);
        out += static_cast<char>(v & 0xFF);
    }
    // Padding was decoded as zero bits, so "QQ==" has produced 65, 0, 0 and loses the last two
    // bytes here.
    if (!chars.empty()) {
        if (chars[chars.size() - 2] == '=')
            out.resize(out.size() - 2);
        else if (chars.back() == '=')
            out.resize(out.size() - 1);
    }
    return out;
}
