/*
 * Turns a key into a byte permutation and XORs input with the stream drawn from it, so a second
 * pass from the same starting state undoes the first.
 */
#include "core/RC4.h"

#include <utility>

RC4::RC4(std::string_view key) {
    for (int n = 0; n < 256; ++n) state_[n] = static_cast<uint8_t>(n);
    // Without this return, the modulo below would divide by zero.
    if (key.empty()) return;
    uint8_t j = 0;
    for (size_t n = 0; n < 256; ++n) {
        j = static_cast<uint8_t>(j + state_[n] + static_cast<uint8_t>(key[n % key.size()]));
        std::swap(state_[n], state_[j]);
    }
}

std::string RC4::process(std::string_view bytes) {
    std::string out(bytes);
    for (char& c : out) {
        i_ = static_cast<uint8_t>(i_ + 1);
        j_ = static_cast<uint8_t>(j_ + state_[i_]);
        std::swap(state_[i_], state_[j_]);
        c = static_cast<char>(static_cast<uint8_t>(c) ^ state_[static_cast<uint8_t>(state_[i_] + state_[j_])]);
    }
    return out;
}

std::string RC4::crypt(std::string_view key, std::string_view bytes) { return RC4(key).process(bytes); }
