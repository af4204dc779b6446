#pragma once
#include <cairo.h>

#include <memory>
#include <string>

#include "Color.h"

namespace artgen {

struct TextStyle {
    double size = 28;  // pixels
    Color fill = Color::rgb(255, 255, 255);
    Color outline = Color{0, 0, 0, 0};
    double outlineWidth = 0;
    bool bold = true;
    double wrapWidth = 0;  // 0 = one line
    int align = 0;         // -1 left, 0 centre, 1 right
};

// A transparent ARGB picture with a cairo context and the drawing helpers every painter uses.
class Canvas {
public:
    Canvas(int width, int height);
    // A canvas whose drawing becomes the SVG file at path (in pixels), written by saveSvg.
    static std::unique_ptr<Canvas> svg(const std::string& path, int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }

    void setColor(const Color& c) const;
    void roundedRect(double x, double y, double w, double h, double r) const;
    void fillVertical(const Color& top, const Color& bottom, double y0, double y1) const;
    // Draws text centred (or aligned) in the box whose centre is (cx, cy).
    void text(const std::string& utf8, double cx, double cy, const TextStyle& style) const;
    double textWidth(const std::string& utf8, const TextStyle& style) const;

    void savePng(const std::string& path) const;
    void saveJpeg(const std::string& path, int quality) const;
    void saveSvg() const;

private:
    Canvas(cairo_surface_t* surface, int width, int height);

    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

}  // namespace artgen
