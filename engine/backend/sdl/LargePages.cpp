#include "backend/sdl/LargePages.h"

#include <SDL.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace eng {
namespace {

// Every block is preceded by this, so that free and realloc know where it came from. A large block
// has it at the end of a small page of its own, just before the block's first large page: the block
// itself is then whole small pages, which SDL's sizes (a picture's, and a little for alignment)
// fill but for a few bytes.
struct Header {
    size_t mapped;  // bytes mapped for a large block, its header's page included; 0 from malloc
    size_t size;    // bytes asked for
};
constexpr size_t kHeader = 16;  // keeps malloc's alignment for what follows
constexpr size_t kSmallPage = 4096;
static_assert(sizeof(Header) <= kHeader);

Header* headerOf(void* block) { return reinterpret_cast<Header*>(static_cast<char*>(block) - kHeader); }
void* mappingOf(void* block) { return static_cast<char*>(block) - kSmallPage; }

void* fromMalloc(size_t size, bool zeroed) {
    void* base = zeroed ? std::calloc(1, size + kHeader) : std::malloc(size + kHeader);
    if (!base) return nullptr;
    *static_cast<Header*>(base) = {0, size};
    return static_cast<char*>(base) + kHeader;
}

// Starting on a large-page boundary, advised to be backed by large pages; the system clears it.
void* fromLargePages(size_t size) {
    const size_t page = LargePages::kLargeBlock;
    const size_t mapped = kSmallPage + (size + kSmallPage - 1) / kSmallPage * kSmallPage;
    void* raw = mmap(nullptr, mapped + page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    const auto start = reinterpret_cast<uintptr_t>(raw), end = start + mapped + page;
    const uintptr_t block = (start + kSmallPage + page - 1) / page * page;
    if (block - kSmallPage > start) munmap(raw, block - kSmallPage - start);
    if (end > block - kSmallPage + mapped)
        munmap(reinterpret_cast<void*>(block - kSmallPage + mapped), end - (block - kSmallPage + mapped));
    madvise(reinterpret_cast<void*>(block), mapped - kSmallPage, MADV_HUGEPAGE);
    *headerOf(reinterpret_cast<void*>(block)) = {mapped, size};
    return reinterpret_cast<void*>(block);
}

void* allocate(size_t size, bool zeroed) {
    if (size >= LargePages::kLargeBlock)
        if (void* block = fromLargePages(size)) return block;
    return fromMalloc(size, zeroed);
}

void release(void* block) {
    if (!block) return;
    Header* header = headerOf(block);
    if (!header->mapped) std::free(header);
    else munmap(mappingOf(block), header->mapped);
}

}  // namespace

void* LargePages::malloc(size_t size) { return allocate(size, false); }

void* LargePages::calloc(size_t count, size_t size) {
    if (size != 0 && count > SIZE_MAX / size) return nullptr;
    return allocate(count * size, true);
}

void LargePages::free(void* block) { release(block); }

void* LargePages::realloc(void* block, size_t size) {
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

void LargePages::install() {
    SDL_malloc_func current = nullptr;
    SDL_GetMemoryFunctions(&current, nullptr, nullptr, nullptr);
    if (current != &LargePages::malloc)
        SDL_SetMemoryFunctions(&LargePages::malloc, &LargePages::calloc, &LargePages::realloc, &LargePages::free);
}

}  // namespace eng
