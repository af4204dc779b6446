#pragma once
#include <cstddef>
#include <functional>

namespace artgen {

// Runs job(i) for i in [0, count) on a few threads; rethrows the error of the lowest failing index.
class JobPool {
public:
    static void run(size_t count, const std::function<void(size_t)>& job, unsigned threads = 0);
};

}  // namespace artgen
