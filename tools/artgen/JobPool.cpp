#include "JobPool.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace artgen {

void JobPool::run(size_t count, const std::function<void(size_t)>& job, unsigned threads) {
    if (threads == 0) threads = std::max(1u, std::min(16u, std::thread::hardware_concurrency()));
    std::vector<std::exception_ptr> errors(count);
    std::atomic<size_t> next{0};
    auto worker = [&] {
        for (size_t i; (i = next++) < count;) {
            try {
                job(i);
            } catch (...) { errors[i] = std::current_exception(); }
        }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(worker);
    worker();
    for (auto& t : pool) t.join();
    for (auto& e : errors)
        if (e) std::rethrow_exception(e);
}

}  // namespace artgen
