#pragma once
#include <SDL.h>

#include <cstdint>

namespace eng {

// Recognises, in the two triangles (six vertices) a quad is drawn with, the shapes the software
// renderer has a faster way for than rasterising triangles pixel by pixel.
class QuadShape {
public:
    // Untextured, one colour, upright, on whole pixels: a colour layer.
    static bool filledRectangle(const SDL_Vertex* v, uint32_t count, SDL_Rect& rect);

    struct Turned {
        SDL_Rect source;     // texels
        SDL_FRect target;    // as if upright, turned about its centre
        double degrees = 0;  // clockwise on screen
    };
    // Textured, one colour, a picture's upright texel rectangle on a rectangle turned by an angle
    // that is not a multiple of 90° (upright ones the renderer already copies fast).
    static bool turnedPicture(const SDL_Vertex* v, uint32_t count, int textureWidth, int textureHeight, Turned& out);

private:
    static bool oneColour(const SDL_Vertex* v, uint32_t count);
    // The corner number (0 to 3) of every vertex is given; each triangle must have three different
    // ones and leave out a different one, so that together they cover the quad.
    static bool trianglesCover(const int corner[6]);
};

}  // namespace eng
