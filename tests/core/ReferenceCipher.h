#pragma once
#include <cstdio>
#include <string>
#include <string_view>

// A second, deliberately plain RC4 and base64 written apart from the game's, so the file format is
// checked against the algorithm rather than against itself.
namespace reference {

inline std::string rc4(std::string_view key, std::string_view data) {
    unsigned char s[256];
    for (int i = 0; i < 256; i++) s[i] = (unsigned char)i;
    int j = 0;
    for (int i = 0; i < 256; i++) {
        j = (j + s[i] + (unsigned char)key[i % key.size()]) % 256;
        unsigned char t = s[i];
        s[i] = s[j];
        s[j] = t;
    }
    std::string out;
    int a = 0, b = 0;
    for (char c : data) {
        a = (a + 1) % 256;
        b = (b + s[a]) % 256;
        unsigned char t = s[a];
        s[a] = s[b];
        s[b] = t;
        out += (char)((unsigned char)c ^ s[(s[a] + s[b]) % 256]);
    }
    return out;
}

// lineLength 0 writes one line without a line feed.
inline std::string base64(std::string_view data, size_t lineLength = 72) {
    static const char* abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string flat;
    for (size_t i = 0; i < data.size(); i += 3) {
        unsigned n = (unsigned char)data[i] << 16;
        if (i + 1 < data.size()) n |= (unsigned char)data[i + 1] << 8;
        if (i + 2 < data.size()) n |= (unsigned char)data[i + 2];
        flat += abc[n >> 18 & 63];
        flat += abc[n >> 12 & 63];
        flat += i + 1 < data.size() ? abc[n >> 6 & 63] : '=';
        flat += i + 2 < data.size() ? abc[n & 63] : '=';
    }
    if (lineLength == 0) return flat;
    std::string out;
    for (size_t i = 0; i < flat.size(); i += lineLength) out += flat.substr(i, lineLength) + "\n";
    return out;
}

inline std::string unbase64(std::string_view text) {
    std::string abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    unsigned bits = 0;
    int count = 0;
    for (char c : text) {
        size_t v = abc.find(c);
        if (c == '=' || v == std::string::npos) continue;
        bits = bits << 6 | (unsigned)v;
        count += 6;
        if (count >= 8) {
            count -= 8;
            out += (char)(bits >> count & 255);
        }
    }
    return out;
}

inline const char* kStoreKey = "mortlek2851639";
inline const char* kDataKey = "Kq3wTzRb8mYsLpVa";

inline std::string seal(std::string_view plain, std::string_view key) { return base64(rc4(key, plain)); }
inline std::string open(std::string_view encoded, std::string_view key) { return rc4(key, unbase64(encoded)); }

// The CRC-32 of zip files, bit by bit.
inline unsigned crc32(std::string_view data) {
    unsigned crc = 0xffffffffu;
    for (char c : data) {
        crc ^= (unsigned char)c;
        for (int k = 0; k < 8; k++) crc = crc & 1 ? (crc >> 1) ^ 0xedb88320u : crc >> 1;
    }
    return ~crc;
}

// A store's JSON text as the game writes it: the object followed by the check of its text.
inline std::string withCheck(const std::string& json) {
    char check[32];
    std::snprintf(check, sizeof check, ",\"crc32\":\"%08x\"}", crc32(json));
    return json.substr(0, json.size() - 1) + check;
}

}  // namespace reference
