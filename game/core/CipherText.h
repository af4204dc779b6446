#pragma once
#include <optional>
#include <string>
#include <string_view>

// The form of every encrypted file: base64 of the RC4 encryption of the plain bytes.
class CipherText {
public:
    static std::string seal(std::string_view plain, std::string_view key);
    // Nothing when the text is not base64 (see Base64::decode).
    static std::optional<std::string> open(std::string_view encoded, std::string_view key);

    // Build configuration values.
    static std::string_view storeKey();
    static std::string_view dataKey();
};
