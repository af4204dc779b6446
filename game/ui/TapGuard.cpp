/*
 * Holds one busy flag: after a successful begin, further begins fail until end.
 */
#include "ui/TapGuard.h"

bool TapGuard::begin() {
    if (busy_) return false;
    busy_ = true;
    return true;
}

void TapGuard::end() { busy_ = false; }
