#pragma once
#include <climits>
#include <cstdint>

// Arithmetic on numbers that come from the store, the tables or the host: any of them may hold
// any int, and a sum that wraps turns a fortune into a debt. Results stop at the ends of int.
class Saturating {
public:
    static constexpr int clamp(int64_t value) {
        return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
    }
    static constexpr int add(int a, int b) { return clamp(static_cast<int64_t>(a) + b); }
    static constexpr int subtract(int a, int b) { return clamp(static_cast<int64_t>(a) - b); }
    static constexpr int multiply(int a, int b) { return clamp(static_cast<int64_t>(a) * b); }
};
