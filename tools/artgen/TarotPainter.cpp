#include "TarotPainter.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

#include "Pictograms.h"

namespace artgen {

namespace {

const Color kGold = Color::rgb(224, 180, 80);
const Color kNight = Color::rgb(26, 30, 72);
const Color kPlum = Color::rgb(70, 28, 80);
const Color kIvory = Color::rgb(255, 249, 238);

struct Family {
    Color ring, fill, ink;
};

Family familyOf(const Recipe& r) {
    const std::string family = r.text("family", "sun");
    if (family == "sun") return {kGold, Color::rgb(138, 28, 60), Color::rgb(255, 226, 140)};
    if (family == "moon") return {Color::rgb(200, 208, 232), Color::rgb(30, 42, 96), Color::rgb(236, 242, 255)};
    throw std::runtime_error("family is sun or moon, not " + family);
}

std::shared_ptr<Canvas> canvasFor(const Recipe& r) {
    if (r.width <= 0 || r.height <= 0) throw std::runtime_error(r.name + " needs a size WxH");
    return std::make_shared<Canvas>(r.width, r.height);
}

std::vector<Picture> one(const Recipe& r, std::shared_ptr<Canvas> c) {
    return {Picture{r.name, r.atlas, std::move(c)}};
}

void star(const Canvas& c, double x, double y, double radius, int points, const Color& colour) {
    cairo_t* cr = c.cr();
    for (int i = 0; i < points * 2; ++i) {
        const double rad = (i % 2 ? 0.38 : 1.0) * radius, a = -M_PI / 2 + i * M_PI / points;
        if (i == 0)
            cairo_move_to(cr, x + rad * std::cos(a), y + rad * std::sin(a));
        else
            cairo_line_to(cr, x + rad * std::cos(a), y + rad * std::sin(a));
    }
    cairo_close_path(cr);
    c.setColor(colour);
    cairo_fill(cr);
}

// A gilt frame: a broad line, a thin one inside it.
void giltFrame(const Canvas& c, double inset, double radius, double scale) {
    const double w = c.width(), h = c.height();
    c.roundedRect(inset, inset, w - 2 * inset, h - 2 * inset, radius);
    c.setColor(kGold);
    cairo_set_line_width(c.cr(), 4 * scale);
    cairo_stroke(c.cr());
    const double inner = inset + 8 * scale;
    c.roundedRect(inner, inner, w - 2 * inner, h - 2 * inner, std::max(2.0, radius - 8 * scale));
    c.setColor(kGold.withAlpha(0.8));
    cairo_set_line_width(c.cr(), 1.5 * scale);
    cairo_stroke(c.cr());
}

// The sun behind a crescent moon, the deck's mark, at (x, y) with the given radius.
void sunAndMoon(const Canvas& c, double x, double y, double radius) {
    cairo_t* cr = c.cr();
    for (int i = 0; i < 16; ++i) {
        const double a = i * M_PI / 8, long_ = i % 2 ? 0.8 : 1.0;
        cairo_move_to(cr, x + radius * 0.62 * std::cos(a - 0.12), y + radius * 0.62 * std::sin(a - 0.12));
        cairo_line_to(cr, x + radius * long_ * std::cos(a), y + radius * long_ * std::sin(a));
        cairo_line_to(cr, x + radius * 0.62 * std::cos(a + 0.12), y + radius * 0.62 * std::sin(a + 0.12));
        cairo_close_path(cr);
    }
    c.setColor(kGold);
    cairo_fill(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, radius * 0.6, 0, 2 * M_PI);
    cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, radius * 0.6);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.93, 0.6);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.88, 0.66, 0.25);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    Pictograms::draw(c, "moon", x - radius * 0.08, y, radius * 1.0, Color::rgb(236, 242, 255));
}

std::string roman(int n) {
    static const std::pair<int, const char*> parts[] = {{10, "X"}, {9, "IX"}, {5, "V"}, {4, "IV"}, {1, "I"}};
    std::string out;
    for (auto [value, text] : parts)
        while (n >= value) {
            out += text;
            n -= value;
        }
    return out;
}

// A round medallion in the family's colours; its centre is left for what it carries.
void medallion(const Canvas& c, const Family& f) {
    const double cx = c.width() / 2.0, cy = c.height() / 2.0, radius = std::min(cx, cy) - 2;
    cairo_t* cr = c.cr();
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    c.setColor(f.ring);
    cairo_fill(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, radius * 0.84, 0, 2 * M_PI);
    c.fillVertical(f.fill.shade(0.15), f.fill.shade(-0.2), cy - radius, cy + radius);
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        star(c, cx + radius * 0.92 * std::cos(a), cy + radius * 0.92 * std::sin(a), radius * 0.07, 4, f.fill);
    }
}

}  // namespace

void TarotPainter::registerKinds(PainterRegistry& registry) {
    registry.add("tarot-back", back);
    registry.add("tarot-face", face);
    registry.add("tarot-numeral", numeral);
    registry.add("tarot-suit", suit);
    registry.add("tarot-sign", sign);
}

std::vector<Picture> TarotPainter::back(const Recipe& r) {
    auto c = canvasFor(r);
    const double w = r.width, h = r.height, s = std::min(w, h) / 448;
    const double radius = std::max(6.0, 30 * s);
    c->roundedRect(1, 1, w - 2, h - 2, radius);
    c->fillVertical(kNight, kPlum, 0, h);
    giltFrame(*c, 6 * s + 1, radius - 4 * s, s);
    // Stars strewn point-symmetrically, so the back reads the same either way up.
    unsigned seed = 7;
    for (int i = 0; i < 14; ++i) {
        seed = seed * 1103515245u + 12345u;
        const double x = 30 * s + ((seed >> 8) % 1000) / 1000.0 * (w - 60 * s);
        seed = seed * 1103515245u + 12345u;
        const double y = 30 * s + ((seed >> 8) % 1000) / 1000.0 * (h / 2 - 60 * s);
        const double size = (4 + (i % 3) * 3) * s;
        star(*c, x, y, size, 4, Color::rgb(255, 240, 200, 0.85));
        star(*c, w - x, h - y, size, 4, Color::rgb(255, 240, 200, 0.85));
    }
    const double mark = std::min(w, h) * 0.3;
    cairo_new_sub_path(c->cr());
    cairo_arc(c->cr(), w / 2, h / 2, mark * 1.25, 0, 2 * M_PI);
    c->setColor(kGold.withAlpha(0.7));
    cairo_set_line_width(c->cr(), 2 * s);
    cairo_stroke(c->cr());
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        star(*c, w / 2 + mark * 1.25 * std::cos(a), h / 2 + mark * 1.25 * std::sin(a), 6 * s, 4, kGold);
    }
    sunAndMoon(*c, w / 2, h / 2, mark);
    for (int side : {-1, 1})
        Pictograms::draw(*c, "moon", w / 2, h / 2 + side * (h / 2 - 52 * s), 40 * s, Color::rgb(236, 242, 255));
    return one(r, c);
}

std::vector<Picture> TarotPainter::face(const Recipe& r) {
    auto c = canvasFor(r);
    const double w = r.width, h = r.height, s = std::min(w, h) / 448;
    cairo_t* cr = c->cr();
    c->roundedRect(1, 1, w - 2, h - 2, 30 * s);
    c->fillVertical(kIvory, kIvory.mix(kGold, 0.18), 0, h);
    giltFrame(*c, 6 * s + 1, 26 * s, s);
    std::vector<double> window;
    std::stringstream parts(r.text("window"));
    for (std::string part; std::getline(parts, part, ':');) window.push_back(std::stod(part));
    if (window.size() != 4) throw std::runtime_error("window needs X:Y:W:H");
    const double x = window[0], top = h - window[1] - window[3], ww = window[2], wh = window[3];
    // The night the fortune is written on: deep enough for the deck's pale gold ink.
    c->roundedRect(x - 6, top - 6, ww + 12, wh + 12, ww * 0.22);
    c->setColor(kGold);
    cairo_fill(cr);
    c->roundedRect(x, top, ww, wh, ww * 0.2);
    c->fillVertical(kNight, kPlum.shade(-0.2), top, top + wh);
    // A little gilt spray between the two lower corners, answering the name plate above.
    const double foot = h - 62 * s;
    star(*c, w / 2, foot, 16 * s, 4, kGold);
    for (int side : {-1, 1}) {
        star(*c, w / 2 + side * 34 * s, foot + 4 * s, 8 * s, 4, kGold);
        star(*c, w / 2 + side * 60 * s, foot - 2 * s, 5 * s, 4, kGold.withAlpha(0.8));
    }
    return one(r, c);
}

std::vector<Picture> TarotPainter::numeral(const Recipe& r) {
    auto c = canvasFor(r);
    const Family f = familyOf(r);
    medallion(*c, f);
    const int n = static_cast<int>(r.number("n"));
    if (n < 1 || n > 13) throw std::runtime_error("n is 1 to 13");
    TextStyle t;
    t.size = c->height() * 0.42;
    t.fill = f.ink;
    t.outline = f.fill.shade(-0.5);
    t.outlineWidth = t.size * 0.06;
    const std::string text = roman(n);
    const double room = c->width() * 0.66, width = c->textWidth(text, t);
    if (width > room) t.size *= room / width;
    c->text(text, c->width() / 2.0, c->height() / 2.0, t);
    return one(r, c);
}

std::vector<Picture> TarotPainter::suit(const Recipe& r) {
    auto c = canvasFor(r);
    medallion(*c, familyOf(r));
    const double size = std::min(r.width, r.height) * 0.62;
    if (!Pictograms::draw(*c, r.text("symbol"), r.width / 2.0, r.height / 2.0, size, r.color("fill", "#00000000")))
        throw std::runtime_error("no drawing " + r.text("symbol"));
    return one(r, c);
}

// The card's own picture, laid over the face: its name on a plate along the top, and below it,
// inside the night window, its emblem large in a halo ringed with stars.
std::vector<Picture> TarotPainter::sign(const Recipe& r) {
    auto c = canvasFor(r);
    const Family f = familyOf(r);
    const double w = r.width, h = r.height, plate = r.number("plate", 40);
    const double top = plate + r.number("gap", 38), ex = w / 2, ey = (top + h) / 2;
    const double emblem = std::min(w, h - top) * 0.76;
    cairo_t* cr = c->cr();
    cairo_pattern_t* halo = cairo_pattern_create_radial(ex, ey, emblem * 0.1, ex, ey, emblem * 0.62);
    cairo_pattern_add_color_stop_rgba(halo, 0, f.ring.r, f.ring.g, f.ring.b, 0.55);
    cairo_pattern_add_color_stop_rgba(halo, 1, f.ring.r, f.ring.g, f.ring.b, 0);
    cairo_arc(cr, ex, ey, emblem * 0.62, 0, 2 * M_PI);
    cairo_set_source(cr, halo);
    cairo_fill(cr);
    cairo_pattern_destroy(halo);
    for (int i = 0; i < 12; ++i) {  // a ring of small stars round it, every other one larger
        const double a = i * M_PI / 6 + M_PI / 12;
        star(*c, ex + emblem * 0.6 * std::cos(a), ey + emblem * 0.6 * std::sin(a), emblem * (i % 2 ? 0.03 : 0.05), 4,
             f.ink.withAlpha(0.9));
    }
    if (!Pictograms::draw(*c, r.text("emblem"), ex, ey, emblem * 0.78, Color::rgb(0, 0, 0, 0)))
        throw std::runtime_error("no drawing " + r.text("emblem"));
    const double py = 1, pw = std::min(w * 0.58, w - 2 * py);
    c->roundedRect((w - pw) / 2, py, pw, plate - 2 * py, plate / 2);
    c->setColor(f.fill);
    cairo_fill_preserve(cr);
    c->setColor(f.ring);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    TextStyle t;
    t.size = plate * 0.66;
    t.fill = f.ink;
    c->text(r.text("name"), w / 2, py + plate / 2, t);
    return one(r, c);
}

}  // namespace artgen
