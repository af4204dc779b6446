#include "eng/Random.h"

#include <random>

#include "eng/Clock.h"

namespace eng {
namespace {

struct Source {
    uint64_t seed = 0;
    std::mt19937_64 engine{0};
};

Source& source() {
    static Source instance;
    return instance;
}

// Spreads neighbouring numbers far apart, so that seeds 1, 2, 3 ... start unrelated series.
uint64_t mix(uint64_t z) {
    z += 0x9e3779b97f4a7c15ULL;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

}  // namespace

void Random::seed(uint64_t value) {
    source().seed = value;
    source().engine.seed(value);
}

uint64_t Random::currentSeed() { return source().seed; }

uint64_t Random::seedFromClock() { return static_cast<uint64_t>(Clock::nowMicroseconds()); }

uint64_t Random::derive(uint64_t seed, uint64_t n) { return n == 0 ? seed : mix(seed ^ mix(n)); }

uint32_t Random::next() { return static_cast<uint32_t>(source().engine() >> 32); }

int Random::below(int count) { return count > 0 ? static_cast<int>(next() % static_cast<uint32_t>(count)) : 0; }

}  // namespace eng
