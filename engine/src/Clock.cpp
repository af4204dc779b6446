/*
 * Gives the time in microseconds, from the system clock or from a manual value that moves only
 * through setManual and advance.
 */
#include "eng/Clock.h"

#include <sys/time.h>

namespace eng {
namespace {
bool manual = false;
int64_t manualMicros = 0;

int64_t realMicros() {
    timeval tv{};
    gettimeofday(&tv, nullptr);
    return static_cast<int64_t>(tv.tv_sec) * 1000000 + tv.tv_usec;
}
}  // namespace

int64_t Clock::nowMicroseconds() { return manual ? manualMicros : realMicros(); }
int64_t Clock::nowSeconds() { return nowMicroseconds() / 1000000; }
void Clock::setManual(int64_t startMicroseconds) {
    manual = true;
    manualMicros = startMicroseconds;
}
void Clock::setReal() { manual = false; }
bool Clock::isManual() { return manual; }
void Clock::advance(double seconds) {
    // Half a microsecond away from zero makes the cast round to nearest: 0.0000016 s becomes 2.
    // Under the real clock nothing happens.
    if (manual) manualMicros += static_cast<int64_t>(seconds * 1e6 + (seconds >= 0 ? 0.5 : -0.5));
}

}  // namespace eng
