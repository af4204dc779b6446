#include "eng/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using eng::Random;

namespace {

std::vector<uint32_t> draws(uint64_t seed, int n) {
    Random::seed(seed);
    std::vector<uint32_t> out;
    for (int i = 0; i < n; ++i) out.push_back(Random::next());
    return out;
}

// The language standard fixes this generator's 10000th number from its default seed: a run drawn
// here is drawn alike in the browser build, whose library is another.
TEST(Random, IsTheStandardsSixtyFourBitGenerator) {
    Random::seed(5489);
    for (int i = 1; i < 10000; ++i) Random::next();
    EXPECT_EQ(Random::next(), static_cast<uint32_t>(9981545732273789042ULL >> 32));
}

TEST(Random, ASeedGivesItsOwnSeriesAgain) {
    EXPECT_EQ(draws(42, 50), draws(42, 50));
    EXPECT_NE(draws(42, 50), draws(43, 50));
    Random::seed(42);
    EXPECT_EQ(Random::currentSeed(), 42u);
}

TEST(Random, BelowPicksEveryCandidateAndOnlyThose) {
    Random::seed(1);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        const int pick = Random::below(7);
        ASSERT_GE(pick, 0);
        ASSERT_LT(pick, 7);
        seen.insert(pick);
    }
    EXPECT_EQ(seen.size(), 7u);
    EXPECT_EQ(Random::below(0), 0);
    EXPECT_EQ(Random::below(-3), 0);
    EXPECT_EQ(Random::below(1), 0);
}

TEST(Random, DerivedSeedsStartAtTheSeedAndThenDiffer) {
    EXPECT_EQ(Random::derive(1234, 0), 1234u);
    std::set<uint64_t> series;
    for (uint64_t n = 0; n < 100; ++n) series.insert(Random::derive(1234, n));
    EXPECT_EQ(series.size(), 100u);
    EXPECT_NE(Random::derive(1234, 1), Random::derive(1235, 1));
    EXPECT_EQ(Random::derive(1234, 3), Random::derive(1234, 3));
}

}  // namespace
