#pragma once
#include <string>
#include <vector>

#include "Fabric.h"
#include "GarmentShapes.h"
#include "ItemLayer.h"
#include "Recipe.h"

namespace artgen {

// The pictures of one clothing item, drawn on the body's outline by category and cut.
class ClothingPainter {
public:
    static bool handles(const std::string& category);
    static std::vector<ItemLayer> layers(const std::string& category, int number, const Recipe& r);

    // Pieces the dresses and the friends' clothes share.
    // A bodice with sleeves ending at sleeveT (0: none); the parts, for trims to clip to.
    static std::vector<Shape> bodice(cairo_t* cr, const Fabric& f, const std::string& neck, double hemY, double grow,
                                     double sleeveT, double sleeveFlare = 0);
    // The two shoulder straps of a strap or halter neckline.
    static std::vector<Shape> straps(bool halter);
    static void sailorCollar(cairo_t* cr, const Color& collar, const Color& stripe, const Color& scarf);
    static void shirtCollar(cairo_t* cr, const Fabric& f, double spread);
    // The inner lines of trousers (GarmentShapes::trousers): two legs from the crotch.
    static void inseams(cairo_t* cr, const std::vector<Shape>& parts, const Color& line);
    static void pleats(cairo_t* cr, const Color& base, double waistY, double hemY, double flare, int count);
    static void cuffs(cairo_t* cr, const Fabric& f, double t, double grow, double width = 0.05, double flare = 0);
    static void legwear(cairo_t* cr, const Fabric& f, const std::string& style);
    static void shoes(cairo_t* cr, const Fabric& f, const std::string& style);

private:
    static std::vector<ItemLayer> under(const Recipe& r);
    static std::vector<ItemLayer> top(const Recipe& r);
    static std::vector<ItemLayer> coat(const Recipe& r);
    static std::vector<ItemLayer> bottoms(const Recipe& r);
    static std::vector<ItemLayer> sock(const Recipe& r);
    static std::vector<ItemLayer> shoe(const Recipe& r);
    static std::vector<ItemLayer> hair(const Recipe& r);
};

}  // namespace artgen
