#pragma once
#include <cstdint>

namespace eng {

// The one source of chance of a run. Seeded once at launch (and again only when a test or a flow
// asks); every draw comes from it, so the same seed and the same inputs give the same run, on every
// platform: the generator's sequence is fixed by the language standard and draws use no library
// distribution.
class Random {
public:
    static void seed(uint64_t value);
    static uint64_t currentSeed();  // the seed given last
    // A seed from the wall clock's microseconds: launches a moment apart draw differently.
    static uint64_t seedFromClock();
    // The n-th seed of the series that starts at `seed` (n = 0 gives `seed` itself).
    static uint64_t derive(uint64_t seed, uint64_t n);

    static uint32_t next();
    // next() modulo count: the index of one of `count` candidates; 0 when there are none.
    static int below(int count);
};

}  // namespace eng
