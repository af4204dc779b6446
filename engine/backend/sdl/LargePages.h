#pragma once
#include <cstddef>

namespace eng {

// SDL's memory in large pages for its large blocks (pictures on the device, the window's surface):
// a fresh 8 MB texture then costs a handful of page faults instead of two thousand, which is most
// of what uploading it costs. Where the system gives no large pages the blocks are ordinary ones.
// install() must come before SDL allocates anything, and again is harmless.
class LargePages {
public:
    static void install();
    static constexpr size_t kLargeBlock = 2 * 1024 * 1024;  // from this size on

    // What SDL is given.
    static void* malloc(size_t size);
    static void* calloc(size_t count, size_t size);
    static void* realloc(void* block, size_t size);
    static void free(void* block);
};

}  // namespace eng
