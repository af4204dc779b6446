#pragma once
#include <cstdint>

namespace eng {

// The wall clock the game reads for every stored time and random seed. Tests and flows switch it to
// manual and move it by hand.
class Clock {
public:
    static int64_t nowSeconds();
    static int64_t nowMicroseconds();
    static void setManual(int64_t startMicroseconds);  // freeze at this time; advance() moves it
    static void setReal();
    static bool isManual();
    static void advance(double seconds);
};

}  // namespace eng
