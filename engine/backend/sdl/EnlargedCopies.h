#pragma once
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <tuple>

namespace eng {

// Filtered, enlarged copies of picture rectangles, made once and then copied pixel for pixel: the
// software renderer's filtered scaling is too slow to redo at every frame (scenes show the heroine
// enlarged). The least recently used go when they outgrow their budget.
class EnlargedCopies {
public:
    explicit EnlargedCopies(size_t budgetBytes = 6u << 20) : budget_(budgetBytes) {}
    ~EnlargedCopies() { clear(); }
    EnlargedCopies(const EnlargedCopies&) = delete;
    EnlargedCopies& operator=(const EnlargedCopies&) = delete;

    // `source` of `texture` filtered up to width x height, or null when it cannot be made. A new
    // one is drawn by `renderer`, which then has its target back but no clip.
    SDL_Texture* of(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& source, int width, int height);
    // The copies of a texture whose pixels changed or that is gone.
    void forget(SDL_Texture* texture);
    void clear();
    size_t bytes() const { return bytes_; }

private:
    using Key = std::tuple<SDL_Texture*, int, int, int, int, int, int>;
    struct Copy {
        SDL_Texture* texture;
        size_t bytes;
        uint64_t lastUse;
    };
    void makeRoom(size_t wanted);

    std::map<Key, Copy> copies_;
    size_t budget_, bytes_ = 0;
    uint64_t uses_ = 0;
};

}  // namespace eng
