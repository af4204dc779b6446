#pragma once
#include <initializer_list>
#include <utility>

#include "Canvas.h"

namespace artgen::flat {

// The pieces flat drawings are made of: a path is laid with circle, oval, box, poly or line, then
// inked (filled and outlined a shade darker) or stroked.
Color hex(unsigned rgb, double alpha = 1);
void ink(const Canvas& c, const Color& fill, double line = 3);
void stroke(const Canvas& c, const Color& colour, double width);
void circle(const Canvas& c, double x, double y, double r);
void oval(const Canvas& c, double x, double y, double rx, double ry);
void box(const Canvas& c, double x, double y, double w, double h, double r = 4);
void poly(const Canvas& c, std::initializer_list<std::pair<double, double>> points);
void line(const Canvas& c, double x0, double y0, double x1, double y1);

}  // namespace artgen::flat
