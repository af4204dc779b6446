/*
 * Chains RC4 and base64 in both directions; RC4 is symmetric, so the same crypt call encrypts and
 * decrypts. A wrong key is not noticed here: open then returns meaningless bytes, and callers have
 * to check the content.
 */
#include "core/CipherText.h"

#include "core/Base64.h"
#include "core/RC4.h"

#ifndef PELLOWIN_STORE_KEY
#error "PELLOWIN_STORE_KEY must be defined by the build"
#endif
#ifndef PELLOWIN_DATA_KEY
#error "PELLOWIN_DATA_KEY must be defined by the build"
#endif

std::string CipherText::seal(std::string_view plain, std::string_view key) {
    return Base64::encode(RC4::crypt(key, plain));
}

std::optional<std::string> CipherText::open(std::string_view encoded, std::string_view key) {
    auto bytes = Base64::decode(encoded);
    if (!bytes) return std::nullopt;
    return RC4::crypt(key, *bytes);
}

std::string_view CipherText::storeKey() { return PELLOWIN_STORE_KEY; }
std::string_view CipherText::dataKey() { return PELLOWIN_DATA_KEY; }
