#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The stream cipher of the settings store and of the data tables: key scheduling over a 256-byte
// state, then the output generator; no key-stream bytes are dropped.
class RC4 {
public:
    explicit RC4(std::string_view key);

    // Encrypts or decrypts (the same operation), continuing the key stream.
    std::string process(std::string_view bytes);

    static std::string crypt(std::string_view key, std::string_view bytes);

private:
    std::array<uint8_t, 256> state_{};
    uint8_t i_ = 0;
    uint8_t j_ = 0;
};
