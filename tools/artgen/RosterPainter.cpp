#include "RosterPainter.h"

#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

#include "BodyShape.h"
#include "NpcPainter.h"
#include "SymbolPainter.h"
#include "UiPainter.h"

namespace artgen {

namespace {

// An empty text gives no parts, and an empty part after a final separator is dropped. A missing
// "rows" therefore fails the count check in roster.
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
    // Clips to the card again, because the half circle of the shoulders reaches its bottom edge
    // and would stick out at the rounded corners.
    c.roundedRect(x - size / 2, y - size / 2, size, size, size * 0.2);
    cairo_clip(cr);
    cairo_arc(cr, x, y + size * 0.5, size * 0.38, M_PI, 2 * M_PI);
    cairo_fill(cr);
    cairo_restore(cr);
    // On the chest, where a friend's portrait covers it.
    SymbolPainter::draw(c, "lock", x, y + size * 0.22, size * 0.42, Color::rgb(255, 200, 90));
}

// Pictograms of the six styles, centred on (x, y), about `s` across.
void stylePictogram(const Canvas& c, const std::string& style, double x, double y, double s, const Color& colour) {
    cairo_t* cr = c.cr();
    c.setColor(colour);
    if (style == "noble") {  // a crown
        cairo_move_to(cr, x - s / 2, y + s * 0.3);
        cairo_line_to(cr, x - s / 2, y - s * 0.25);
        cairo_line_to(cr, x - s / 4, y);
        cairo_line_to(cr, x, y - s * 0.4);
        cairo_line_to(cr, x + s / 4, y);
        cairo_line_to(cr, x + s / 2, y - s * 0.25);
        cairo_line_to(cr, x + s / 2, y + s * 0.3);
        cairo_close_path(cr);
        cairo_fill(cr);
    } else if (style == "sexy") {
        SymbolPainter::draw(c, "lipstick", x, y, s, colour);
    } else if (style == "art") {  // a palette with three dabs
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, s * 0.5, s * 0.38);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_fill(cr);
        const Color dabs[3] = {Color::rgb(255, 230, 90), Color::rgb(120, 200, 255), Color::rgb(255, 255, 255)};
        for (int k = 0; k < 3; ++k) {
            c.setColor(dabs[k]);
            cairo_arc(cr, x - s * 0.22 + k * s * 0.2, y - s * 0.08 + (k % 2) * s * 0.12, s * 0.08, 0, 2 * M_PI);
            cairo_fill(cr);
        }
    } else if (style == "sports") {  // a ball
        cairo_arc(cr, x, y, s * 0.42, 0, 2 * M_PI);
        cairo_fill(cr);
        c.setColor(Color::rgb(255, 255, 255));
        cairo_set_line_width(cr, s * 0.07);
        cairo_arc(cr, x - s * 0.5, y, s * 0.42, -0.8, 0.8);
        cairo_stroke(cr);
        cairo_arc(cr, x + s * 0.5, y, s * 0.42, M_PI - 0.8, M_PI + 0.8);
        cairo_stroke(cr);
    } else if (style == "fashion") {
        SymbolPainter::draw(c, "hanger", x, y, s, colour);
    } else {  // leisure: a cup with steam
        c.roundedRect(x - s * 0.32, y - s * 0.1, s * 0.5, s * 0.42, s * 0.1);
        cairo_fill(cr);
        cairo_arc(cr, x + s * 0.22, y + s * 0.1, s * 0.12, -M_PI / 2, M_PI / 2);
        cairo_set_line_width(cr, s * 0.07);
        cairo_stroke(cr);
        for (int k = 0; k < 2; ++k) {
            cairo_move_to(cr, x - s * 0.15 + k * s * 0.18, y - s * 0.18);
            cairo_curve_to(cr, x - s * 0.22 + k * s * 0.18, y - s * 0.3, x - s * 0.08 + k * s * 0.18, y - s * 0.36,
                           x - s * 0.15 + k * s * 0.18, y - s * 0.48);
            cairo_stroke(cr);
        }
    }
}

}  // namespace

std::vector<Picture> RosterPainter::offer(const Recipe& r) {
    Recipe frame = r;
    frame.params.erase("text");
    std::vector<Picture> pictures = UiPainter::panel(frame);
    const Canvas& c = *pictures.front().canvas;
    cairo_t* cr = c.cr();
    const double h = c.height(), top = 96, bottom = h - 342, below = h - 320;
    const Color tint = r.color("frame", "#ff8fb8");
    // His portrait, and beside it the lit place where she stands.
    for (int k = 0; k < 2; ++k) {
        const double x = k ? 308 : 40;
        c.roundedRect(x, top, 252, bottom - top, 26);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, bottom);
        const Color a = k ? Color::rgb(255, 250, 236) : tint.mix(Color::rgb(255, 255, 255), 0.75),
                    b = k ? Color::rgb(255, 226, 238) : tint.mix(Color::rgb(255, 255, 255), 0.45);
        cairo_pattern_add_color_stop_rgba(g, 0, a.r, a.g, a.b, 1);
        cairo_pattern_add_color_stop_rgba(g, 1, b.r, b.g, b.b, 1);
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        c.setColor(tint.shade(-0.2));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    cairo_save(cr);
    c.roundedRect(40, top, 252, bottom - top, 26);
    cairo_clip(cr);
    // His face large, with room above it for the hair.
    const double scale = 1.42;
    cairo_translate(cr, 166, top + 180);
    cairo_scale(cr, scale, -scale);
    cairo_translate(cr, -BodyShape::kFaceX, -BodyShape::kFaceY);
    NpcPainter::drawFriend(cr, r);
    cairo_restore(cr);
    TextStyle caption;
    caption.size = 22;
    caption.fill = tint.shade(-0.45);
    caption.outline = Color::rgb(255, 255, 255);
    caption.outlineWidth = 2;
    c.text("今天的你", 434, bottom + 17, caption);  // under her frame
    TextStyle words;
    words.size = r.number("textsize", 26);
    words.fill = Color::rgb(176, 48, 106);
    words.wrapWidth = 520;
    c.text(r.text("text"), c.width() / 2.0, below + 62, words);
    // The style he likes best, as a pill with its pictogram.
    static const std::map<std::string, std::string> names = {{"noble", "高贵"},   {"sexy", "性感"},
                                                             {"art", "文艺"},     {"sports", "运动"},
                                                             {"fashion", "时尚"}, {"leisure", "休闲"}};
    const std::string taste = r.text("taste", "leisure");
    const double py = below + 146;
    c.roundedRect(150, py - 26, 300, 52, 26);
    c.setColor(Color::rgb(255, 244, 200));
    cairo_fill_preserve(cr);
    c.setColor(Color::rgb(230, 160, 60));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    stylePictogram(c, taste, 186, py, 36, Color::rgb(236, 120, 60));
    TextStyle hint;
    hint.size = 26;
    hint.fill = Color::rgb(190, 90, 30);
    c.text("最爱风格：" + names.at(taste), 318, py, hint);
    return pictures;
}

void RosterPainter::registerKinds(PainterRegistry& registry) {
    registry.add("roster", roster);
    registry.add("offer", offer);
}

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
