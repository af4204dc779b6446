#include "backend/sdl/LargePages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

using eng::LargePages;

namespace {

bool onLargePage(const void* block) { return reinterpret_cast<uintptr_t>(block) % LargePages::kLargeBlock == 0; }

TEST(LargePages, LargeBlocksStartOnALargePageAndSmallOnesComeFromTheHeap) {
    void* large = LargePages::malloc(LargePages::kLargeBlock + 72);  // a picture and SDL's alignment
    void* small = LargePages::malloc(100);
    ASSERT_NE(large, nullptr);
    ASSERT_NE(small, nullptr);
    EXPECT_TRUE(onLargePage(large));
    EXPECT_EQ(reinterpret_cast<uintptr_t>(small) % 16, 0u);
    std::memset(large, 0xAB, LargePages::kLargeBlock + 72);  // all of it is there to write
    LargePages::free(large);
    LargePages::free(small);
    LargePages::free(nullptr);
}

TEST(LargePages, CallocClearsAndReallocKeepsTheBytesAcrossBothKinds) {
    auto* zeroed = static_cast<unsigned char*>(LargePages::calloc(3, LargePages::kLargeBlock));
    ASSERT_NE(zeroed, nullptr);
    EXPECT_EQ(zeroed[0], 0);
    EXPECT_EQ(zeroed[3 * LargePages::kLargeBlock - 1], 0);
    LargePages::free(zeroed);
    EXPECT_EQ(LargePages::calloc(SIZE_MAX / 2, 4), nullptr) << "an overflowing size is refused";

    auto* block = static_cast<char*>(LargePages::malloc(10));
    std::memcpy(block, "0123456789", 10);
    block = static_cast<char*>(LargePages::realloc(block, 3 * LargePages::kLargeBlock));  // small to large
    ASSERT_NE(block, nullptr);
    EXPECT_TRUE(onLargePage(block));
    EXPECT_EQ(std::memcmp(block, "0123456789", 10), 0);
    block = static_cast<char*>(LargePages::realloc(block, 4));  // large to small
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(std::memcmp(block, "0123", 4), 0);
    block = static_cast<char*>(LargePages::realloc(block, 64));  // small to small
    EXPECT_EQ(std::memcmp(block, "0123", 4), 0);
    LargePages::free(block);
    void* fresh = LargePages::realloc(nullptr, 8);
    EXPECT_NE(fresh, nullptr);
    LargePages::free(fresh);
}

}  // namespace
