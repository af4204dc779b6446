#include "backend/sdl/LargePages.h"

#include <SDL.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

namespace eng {
namespace {

// Every block starts with this, so that free and realloc know where it came from.
struct Header {
    size_t mapped;  // bytes mapped for a large block, 0 for one from malloc
    size_t size;    // bytes asked for
};
constexpr size_t kHeader = 16;  // keeps malloc's alignment for what follows
static_assert(sizeof(Header) <= kHeader);

Header* headerOf(void* block) { return reinterpret_cast<Header*>(static_cast<char*>(block) - kHeader); }

// Large blocks given back, kept for the next ones: a scene's pictures replace the last scene's,
// often of the same sizes, and memory used before needs neither faulting in nor clearing by the
// system again. SDL may free from any thread (its audio, its timers).
constexpr size_t kKeptBytes = 24 * 1024 * 1024;
std::mutex keptLock;
std::vector<Header*> kept;
size_t keptBytes = 0;

// A kept block of `wanted` bytes or a little more (which a smaller one would waste), or null.
Header* takeKept(size_t wanted) {
    std::lock_guard<std::mutex> guard(keptLock);
    auto best = kept.end();
    for (auto it = kept.begin(); it != kept.end(); ++it)
        if ((*it)->mapped >= wanted && (*it)->mapped <= wanted + wanted / 2 &&
            (best == kept.end() || (*it)->mapped < (*best)->mapped))
            best = it;
    if (best == kept.end()) return nullptr;
    Header* header = *best;
    kept.erase(best);
    keptBytes -= header->mapped;
    return header;
}

bool keep(Header* header) {
    std::lock_guard<std::mutex> guard(keptLock);
    if (keptBytes + header->mapped > kKeptBytes) return false;
    kept.push_back(header);
    keptBytes += header->mapped;
    return true;
}

void* fromMalloc(size_t size, bool zeroed) {
    void* base = zeroed ? std::calloc(1, size + kHeader) : std::malloc(size + kHeader);
    if (!base) return nullptr;
    *static_cast<Header*>(base) = {0, size};
    return static_cast<char*>(base) + kHeader;
}

// Mapped on a large-page boundary, whole large pages, advised to be backed by them, or a kept
// block. Fresh mappings are zeroed by the system, kept ones only when asked.
void* fromLargePages(size_t size, bool zeroed) {
    const size_t page = LargePages::kLargeBlock;
    const size_t wanted = (size + kHeader + page - 1) / page * page;
    if (Header* header = takeKept(wanted)) {
        header->size = size;
        void* block = reinterpret_cast<char*>(header) + kHeader;
        if (zeroed) std::memset(block, 0, size);
        return block;
    }
    void* raw = mmap(nullptr, wanted + page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    const auto start = reinterpret_cast<uintptr_t>(raw);
    const uintptr_t aligned = (start + page - 1) / page * page;
    if (aligned > start) munmap(raw, aligned - start);
    if (const uintptr_t end = start + wanted + page; end > aligned + wanted)
        munmap(reinterpret_cast<void*>(aligned + wanted), end - aligned - wanted);
    madvise(reinterpret_cast<void*>(aligned), wanted, MADV_HUGEPAGE);
    *reinterpret_cast<Header*>(aligned) = {wanted, size};
    return reinterpret_cast<char*>(aligned) + kHeader;
}

void* allocate(size_t size, bool zeroed) {
    if (size >= LargePages::kLargeBlock)
        if (void* block = fromLargePages(size, zeroed)) return block;
    return fromMalloc(size, zeroed);
}

void release(void* block) {
    if (!block) return;
    Header* header = headerOf(block);
    if (!header->mapped) std::free(header);
    else if (!keep(header)) munmap(header, header->mapped);
}

void* largeMalloc(size_t size) { return allocate(size, false); }

void* largeCalloc(size_t count, size_t size) {
    if (size != 0 && count > SIZE_MAX / size) return nullptr;
    return allocate(count * size, true);
}

void* largeRealloc(void* block, size_t size) {
    if (!block) return allocate(size, false);
    Header* header = headerOf(block);
    if (!header->mapped && size < LargePages::kLargeBlock) {
        void* base = std::realloc(header, size + kHeader);
        if (!base) return nullptr;
        static_cast<Header*>(base)->size = size;
        return static_cast<char*>(base) + kHeader;
    }
    void* moved = allocate(size, false);
    if (!moved) return nullptr;
    std::memcpy(moved, block, header->size < size ? header->size : size);
    release(block);
    return moved;
}

}  // namespace

void LargePages::install() {
    SDL_malloc_func current = nullptr;
    SDL_GetMemoryFunctions(&current, nullptr, nullptr, nullptr);
    if (current != largeMalloc) SDL_SetMemoryFunctions(largeMalloc, largeCalloc, largeRealloc, release);
}

}  // namespace eng
