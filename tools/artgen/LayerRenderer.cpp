#include "LayerRenderer.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

struct Recorded {
    cairo_surface_t* surface;
    double x0, y0, x1, y1;  // ink box in recording space (y down: recording y = -body y)
};

// Each drawing gets its own save and restore, so a matrix it changes does not reach the next. The
// caller owns the returned surface and must destroy it.
Recorded record(const std::vector<BodyDraw>& draws) {
    cairo_surface_t* rec = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* cr = cairo_create(rec);
    cairo_scale(cr, 1, -1);
    for (const auto& d : draws) {
        cairo_save(cr);
        d(cr);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    double x, y, w, h;
    cairo_recording_surface_ink_extents(rec, &x, &y, &w, &h);
    return {rec, x, y, x + w, y + h};
}

}  // namespace

std::shared_ptr<Canvas> LayerRenderer::atAnchor(const BodyDraw& draw, double ax, double ay) {
    Recorded r = record({draw});
    if (r.x1 <= r.x0 || r.y1 <= r.y0) {  // nothing drawn: the smallest picture the model can centre
        cairo_surface_destroy(r.surface);
        return std::make_shared<Canvas>(2, 2);
    }
    // Anchor in recording space is (ax, -ay); the picture is symmetric around it.
    const double halfW = std::max(1.0, std::ceil(std::max(ax - r.x0, r.x1 - ax)) + 1);
    const double halfH = std::max(1.0, std::ceil(std::max(-ay - r.y0, r.y1 + ay)) + 1);
    auto c = std::make_shared<Canvas>(int(2 * halfW), int(2 * halfH));
    cairo_set_source_surface(c->cr(), r.surface, halfW - ax, halfH + ay);
    cairo_paint(c->cr());
    cairo_surface_destroy(r.surface);
    return c;
}

// Body point (x, y) lands on pixel (x, height - y). The matrix is reset at the end, which also
// undoes what a magnified() drawing leaves behind.
std::shared_ptr<Canvas> LayerRenderer::sized(const BodyDraw& draw, int width, int height) {
    auto c = std::make_shared<Canvas>(width, height);
    cairo_translate(c->cr(), 0, height);
    cairo_scale(c->cr(), 1, -1);
    draw(c->cr());
    cairo_identity_matrix(c->cr());
    return c;
}

void LayerRenderer::drawIcon(const Canvas& c, const std::vector<BodyDraw>& draws, double margin, const IconFit& fit) {
    Recorded r = record(draws);
    const int width = c.width(), height = c.height();
    const double w = r.x1 - r.x0, h = r.y1 - r.y0;
    const double bx = fit.w > 0 ? fit.x : 0, by = fit.w > 0 ? fit.y : 0, bw = fit.w > 0 ? fit.w : width,
                 bh = fit.w > 0 ? fit.h : height;
    if (w > 0 && h > 0) {
        double scale = std::min((bw - 2 * margin) / w, (bh - 2 * margin) / h);
        if (fit.maxScale > 0) scale = std::min(scale, fit.maxScale);
        cairo_t* cr = c.cr();
        cairo_save(cr);
        cairo_translate(cr, bx + bw / 2.0, by + bh / 2.0);
        cairo_scale(cr, scale, scale);
        cairo_translate(cr, -(r.x0 + r.x1) / 2, -(r.y0 + r.y1) / 2);
        cairo_set_source_surface(cr, r.surface, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    cairo_surface_destroy(r.surface);
}

BodyDraw LayerRenderer::magnified(const BodyDraw& draw, double fromX, double fromY, double toX, double toY,
                                  double scale) {
    return [=](cairo_t* cr) {
        cairo_translate(cr, toX, toY);
        cairo_scale(cr, scale, scale);
        cairo_translate(cr, -fromX, -fromY);
        draw(cr);
    };
}

}  // namespace artgen
