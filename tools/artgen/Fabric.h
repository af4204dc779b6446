#pragma once
#include <cairo.h>

#include <string>
#include <vector>

#include "BodyShape.h"

#include "Color.h"
#include "Recipe.h"

namespace artgen {

// How a garment is coloured: main colour, accent (trims, pattern), pattern name, outline.
struct Fabric {
    Color main = Color::rgb(255, 140, 180);
    Color accent = Color::rgb(255, 255, 255);
    std::string pattern = "plain";  // plain, dots, stripes, checks, flowers, lace, stars, sheer, plaid
    bool shaded = true;

    static Fabric fromRecipe(const Recipe& r);
    Fabric withMain(const Color& c) const;
    Fabric plain() const;

    // Fills the current path with the colour and the pattern, lays soft cel shading over it (light
    // from the upper left), then outlines it.
    void fill(cairo_t* cr, double outline = 2.4) const;
    static void outlineOnly(cairo_t* cr, const Color& c, double width);
    // Several parts of one garment (body and sleeves): one outline around their union, no seams.
    void fillUnion(cairo_t* cr, const std::vector<std::vector<Pt>>& parts, double outline = 2.4) const;
    // The cel shading alone, over whatever the current path covers (the path is consumed).
    static void shade(cairo_t* cr, const Color& base, double strength = 1);
};

}  // namespace artgen
