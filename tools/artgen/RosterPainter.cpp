#include "RosterPainter.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

#include "SymbolPainter.h"
#include "UiPainter.h"

namespace artgen {

namespace {

std::vector<std::string> split(const std::string& text, char at) {
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, at);) out.push_back(part);
    return out;
}

void silhouette(const Canvas& c, double x, double y, double size) {
    cairo_t* cr = c.cr();
    c.roundedRect(x - size / 2, y - size / 2, size, size, size * 0.2);
    c.setColor(Color::rgb(225, 215, 230));
    cairo_fill(cr);
    c.setColor(Color::rgb(175, 160, 185));
    cairo_arc(cr, x, y - size * 0.12, size * 0.22, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_save(cr);
    c.roundedRect(x - size / 2, y - size / 2, size, size, size * 0.2);
    cairo_clip(cr);
    cairo_arc(cr, x, y + size * 0.5, size * 0.38, M_PI, 2 * M_PI);
    cairo_fill(cr);
    cairo_restore(cr);
    // On the chest, where a friend's portrait covers it.
    SymbolPainter::draw(c, "lock", x, y + size * 0.22, size * 0.42, Color::rgb(255, 200, 90));
}

}  // namespace

void RosterPainter::registerKinds(PainterRegistry& registry) { registry.add("roster", roster); }

std::vector<Picture> RosterPainter::roster(const Recipe& r) {
    std::vector<Picture> pictures = UiPainter::panel(r);
    const Canvas& c = *pictures.front().canvas;
    std::vector<double> rows;
    for (const std::string& part : split(r.text("rows"), ':')) rows.push_back(std::stod(part));
    if (rows.size() != 4) throw std::runtime_error("rows needs portraitX:portraitY:stepY:nameX");
    const std::vector<std::string> names = split(r.text("names"), '|');
    const Color frame = r.color("frame", "#ff7fae");
    TextStyle name;
    name.size = r.number("namesize", 28);
    name.fill = r.color("namecolor", "#b0306a");
    name.align = -1;
    for (size_t i = 0; i < names.size(); ++i) {
        const double y = c.height() - (rows[1] - rows[2] * i);  // the portrait's centre, from the top
        // The row's band is centred on the board, as far in from its right side as from its left.
        const double left = rows[0] - 72;
        c.roundedRect(left, y - 64, c.width() - 2 * left, 128, 24);
        c.setColor(frame.withAlpha(0.12));
        cairo_fill(c.cr());
        silhouette(c, rows[0], y, 116);
        c.text(names[i], rows[3], y - 18, name);
    }
    return pictures;
}

}  // namespace artgen
