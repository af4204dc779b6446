#include "Canvas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cairo-svg.h>
#include <pango/pangocairo.h>
#include <png.h>

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace artgen {

Canvas::Canvas(int width, int height)
    : Canvas(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), width, height) {}

Canvas::Canvas(cairo_surface_t* surface, int width, int height)
    : width_(width), height_(height), surface_(surface), cr_(cairo_create(surface_)) {
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
        cairo_destroy(cr_);
        cairo_surface_destroy(surface_);
        throw std::runtime_error("cannot create a " + std::to_string(width) + "x" + std::to_string(height) + " picture");
    }
}

std::unique_ptr<Canvas> Canvas::svg(const std::string& path, int width, int height) {
    cairo_surface_t* surface = cairo_svg_surface_create(path.c_str(), width, height);
    cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PX);
    return std::unique_ptr<Canvas>(new Canvas(surface, width, height));
}

Canvas::~Canvas() {
    // The context holds its own reference to the surface, so the pixels go when the last of the
    // two references is dropped.
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void Canvas::setColor(const Color& c) const { cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a); }

void Canvas::roundedRect(double x, double y, double w, double h, double r) const {
    // The radius is held to half the shorter side: a 100x20 box asked for 15 gets 10 and ends in
    // half circles.
    r = std::min(r, std::min(w, h) / 2);
    // Without a new sub-path, cairo_arc would draw a line from the previous current point to the
    // first corner.
    cairo_new_sub_path(cr_);
    // Cairo joins each arc to the end of the one before, which supplies the straight edges.
    cairo_arc(cr_, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr_, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr_, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr_, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr_);
}

void Canvas::fillVertical(const Color& top, const Color& bottom, double y0, double y1) const {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    // The context takes its own reference, so the pattern can be destroyed below.
    cairo_set_source(cr_, p);
    cairo_fill_preserve(cr_);
    cairo_pattern_destroy(p);
    cairo_new_path(cr_);
}

namespace {

PangoLayout* makeLayout(cairo_t* cr, const std::string& utf8, const TextStyle& style) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string("WenQuanYi Micro Hei");
    pango_font_description_set_absolute_size(font, style.size * PANGO_SCALE);
    pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    if (style.wrapWidth > 0) {
        pango_layout_set_width(layout, static_cast<int>(style.wrapWidth * PANGO_SCALE));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    }
    pango_layout_set_alignment(layout, style.align < 0   ? PANGO_ALIGN_LEFT
                                       : style.align > 0 ? PANGO_ALIGN_RIGHT
                                                         : PANGO_ALIGN_CENTER);
    pango_layout_set_text(layout, utf8.c_str(), -1);
    return layout;
}

}  // namespace

double Canvas::textWidth(const std::string& utf8, const TextStyle& style) const {
    PangoLayout* layout = makeLayout(cr_, utf8, style);
    PangoRectangle logical;
    // The logical box measures advance and line height in whole pixels; the outline is not
    // counted.
    pango_layout_get_pixel_extents(layout, nullptr, &logical);
    g_object_unref(layout);
    return logical.width;
}

void Canvas::text(const std::string& utf8, double cx, double cy, const TextStyle& style) const {
    PangoLayout* layout = makeLayout(cr_, utf8, style);
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout, nullptr, &logical);
    double x = cx - style.wrapWidth / 2;  // a wrapped layout aligns inside its own width
    // An unwrapped layout has no width to align in, so x moves instead: text 100 wide at cx 200
    // starts at 200, 150 or 100 for left, centre or right.
    if (style.wrapWidth <= 0)
        x = style.align < 0 ? cx : style.align > 0 ? cx - logical.width : cx - logical.width / 2.0;
    const double y = cy - logical.height / 2.0;
    cairo_save(cr_);
    cairo_move_to(cr_, x, y);
    // Glyphs become a path so that they can be stroked and filled. A path pending from earlier
    // calls would be painted with them.
    pango_cairo_layout_path(cr_, layout);
    if (style.outlineWidth > 0) {
        setColor(style.outline);
        // A stroke straddles the glyph edge and the fill covers its inner half, so width 3 is
        // stroked as 6.
        cairo_set_line_width(cr_, style.outlineWidth * 2);
        cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr_);
    }
    setColor(style.fill);
    cairo_fill(cr_);
    cairo_restore(cr_);
    g_object_unref(layout);
}

namespace {

// Cairo keeps colour premultiplied by alpha; a PNG holds it straight.
void unpremultiplyRow(const uint32_t* row, int width, png_byte* out) {
    for (int x = 0; x < width; ++x, out += 4) {
        const uint32_t pixel = row[x];
        const uint32_t alpha = pixel >> 24;
        const uint32_t channels[3] = {(pixel >> 16) & 0xff, (pixel >> 8) & 0xff, pixel & 0xff};
        // Adding alpha / 2 rounds to nearest: channel 64 at alpha 128 gives (16320 + 64) / 128 =
        // 128. Alpha 0 skips the division.
        for (int c = 0; c < 3; ++c)
            out[c] = static_cast<png_byte>(alpha == 0 ? 0 : (channels[c] * 255 + alpha / 2) / alpha);
        out[3] = static_cast<png_byte>(alpha);
    }
}

}  // namespace

// Written for quick decoding, which the game does while it plays: unfiltered rows and the fastest
// compression decode three to four times faster than the default for a few per cent more bytes.
void Canvas::savePng(const std::string& path) const {
    cairo_surface_flush(surface_);
    FILE* file = std::fopen(path.c_str(), "wb");
    png_structp png = file ? png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr) : nullptr;
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        if (file) std::fclose(file);
        throw std::runtime_error("cannot write " + path);
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, width_, height_, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    std::vector<png_byte> row(static_cast<size_t>(width_) * 4);
    for (int y = 0; y < height_; ++y) {
        unpremultiplyRow(reinterpret_cast<const uint32_t*>(data + y * stride), width_, row.data());
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    if (std::fclose(file) != 0) throw std::runtime_error("cannot write " + path);
}

void Canvas::saveSvg() const {
    cairo_surface_finish(surface_);
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(std::string("cannot write an SVG picture: ") +
                                 cairo_status_to_string(cairo_surface_status(surface_)));
}

void Canvas::saveJpeg(const std::string& path, int quality) const {
    cairo_surface_flush(surface_);
    SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 24, SDL_PIXELFORMAT_RGB24);
    const unsigned char* src = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    for (int y = 0; y < height_; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(src + y * stride);
        // SDL pads rows too: 5 pixels take 15 bytes, but the pitch is 16.
        auto* out = static_cast<unsigned char*>(rgb->pixels) + y * rgb->pitch;
        for (int x = 0; x < width_; ++x) {
            // Pictures saved as JPEG are opaque: premultiplied channels are the colour over black.
            out[3 * x] = (row[x] >> 16) & 0xff;
            out[3 * x + 1] = (row[x] >> 8) & 0xff;
            out[3 * x + 2] = row[x] & 0xff;
        }
    }
    const int rc = IMG_SaveJPG(rgb, path.c_str(), quality);
    // Freed before the result is checked, so the throwing path releases it as well.
    SDL_FreeSurface(rgb);
    if (rc != 0) throw std::runtime_error("cannot write " + path + ": " + IMG_GetError());
}

}  // namespace artgen
