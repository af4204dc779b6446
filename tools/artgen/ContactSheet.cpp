#include "ContactSheet.h"

#include <stdexcept>

#include "Canvas.h"

namespace artgen {

namespace {

void drawShot(const Canvas& sheet, const ContactSheet::Shot& shot, double x, double y) {
    cairo_surface_t* png = cairo_image_surface_create_from_png(shot.second.c_str());
    if (cairo_surface_status(png) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(png);
        throw std::runtime_error("cannot read " + shot.second);
    }
    const double scale = std::min(double(ContactSheet::kCellWidth) / cairo_image_surface_get_width(png),
                                  double(ContactSheet::kCellHeight) / cairo_image_surface_get_height(png));
    cairo_t* cr = sheet.cr();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, png, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(png);
    TextStyle label;
    label.size = 18;
    label.fill = Color::rgb(40, 30, 50);
    label.bold = false;
    label.wrapWidth = ContactSheet::kCellWidth;
    sheet.text(shot.first, x + ContactSheet::kCellWidth / 2.0,
               y + ContactSheet::kCellHeight + ContactSheet::kLabelHeight / 2.0, label);
}

}  // namespace

void ContactSheet::write(const std::vector<Shot>& shots, const std::string& outPath) {
    if (shots.empty()) throw std::runtime_error("no screenshots for the contact sheet");
    const int columns = std::min<int>(kColumns, static_cast<int>(shots.size()));
    // Rounds up so a part-filled last row counts: 7 shots give 6 columns and (7 + 5) / 6 = 2 rows.
    const int rows = (static_cast<int>(shots.size()) + columns - 1) / columns;
    const int stepX = kCellWidth + kGap, stepY = kCellHeight + kLabelHeight + kGap;
    Canvas sheet(columns * stepX + kGap, rows * stepY + kGap);
    cairo_rectangle(sheet.cr(), 0, 0, sheet.width(), sheet.height());
    sheet.setColor(Color::rgb(236, 232, 240));
    cairo_fill(sheet.cr());
    for (size_t i = 0; i < shots.size(); ++i)
        drawShot(sheet, shots[i], kGap + (i % columns) * stepX, kGap + (i / columns) * stepY);
    sheet.savePng(outPath);
}

}  // namespace artgen
