/*
 * Compares Crc32::of with known checksums, from the empty text to raw bytes. The last case gives
 * its length, as a plain literal would end at its zero byte.
 */
#include "core/Crc32.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The check values every CRC-32 implementation publishes.
TEST(Crc32, GivesTheStandardCheckValues) {
    const struct {
        std::string bytes;
        uint32_t crc;
    } cases[] = {{"", 0x00000000u},
                 {"a", 0xE8B7BE43u},
                 {"123456789", 0xCBF43926u},
                 {"The quick brown fox jumps over the lazy dog", 0x414FA339u},
                 {std::string("\0\xff", 2), 0x6CDBFD72u}};
    for (const auto& c : cases) EXPECT_EQ(Crc32::of(c.bytes), c.crc) << c.bytes;
}

}  // namespace
