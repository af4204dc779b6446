#pragma once
#include <cairo.h>

#include <vector>

#include "Fabric.h"
#include "GarmentShapes.h"

namespace artgen {

// The small drawing steps every garment shares: lines and seams, buttons, bows, folds, and trims
// kept inside the garment they belong to.
class Sewing {
public:
    static void line(cairo_t* cr, const Color& c, double width, const std::vector<Pt>& pts);
    static void curve(cairo_t* cr, const Color& c, double width, const std::vector<Pt>& pts);
    // A dashed stitching line.
    static void seam(cairo_t* cr, const Color& c, const std::vector<Pt>& pts);
    static void dot(cairo_t* cr, const Color& c, double x, double y, double r);
    // A smooth shape through the points; with four points or fewer, straight-sided.
    static void fillShape(cairo_t* cr, const Fabric& f, const Shape& s, double outline = 2.2);
    static void bow(cairo_t* cr, const Fabric& f, double x, double y, double size);
    static void buttons(cairo_t* cr, const Color& c, double x, double top, double bottom, int count, double r = 2.8);
    // Folds: soft darker lines from each top point to the bottom point beside it.
    static void folds(cairo_t* cr, const Color& base, const std::vector<std::pair<Pt, Pt>>& lines);
    // A trim (cuff, rim, band) of fabric f cut to the garment's outline: the band's shape is drawn
    // only where it lies inside the parts, with a fine line where it ends inside them.
    static void trim(cairo_t* cr, const Fabric& f, const std::vector<Shape>& garment, const Shape& band);
    // Restricts drawing to the union of the parts until restore.
    static void clipTo(cairo_t* cr, const std::vector<Shape>& parts);
    static void star(cairo_t* cr, double x, double y, double r);
};

}  // namespace artgen
