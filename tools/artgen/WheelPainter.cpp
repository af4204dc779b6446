#include "WheelPainter.h"

#include <cmath>
#include <stdexcept>

#include "SymbolPainter.h"
#include "eng/FileUtils.h"

namespace artgen {

namespace {

constexpr double kDegree = M_PI / 180;
// Out from the hub, which the start button covers: the icon, then the amount by the rim.
constexpr double kIconAt = 0.56, kAmountAt = 0.82;

std::vector<std::pair<int, int>> readTable(const Recipe& r) {
    const std::string file = r.contentDir + "/" + r.text("table", "data/rolling_raffle.plist");
    const eng::ValueMap table = eng::FileUtils::getInstance().getValueMapFromFile(file);
    std::vector<std::pair<int, int>> entries;
    for (size_t i = 0; i < table.size(); ++i) {
        auto it = table.find(std::to_string(i));
        if (it == table.end()) throw std::runtime_error(file + " has no entry " + std::to_string(i));
        const eng::ValueMap& entry = it->second.asValueMap();
        entries.emplace_back(entry.at("range").asInt(), entry.at("ID").asInt());
    }
    if (entries.empty()) throw std::runtime_error("cannot read the prize table " + file);
    return entries;
}

// "prizes" lists, by prize id, "free" or "SYMBOL AMOUNT".
std::vector<std::string> prizeList(const Recipe& r) {
    std::vector<std::string> out;
    std::string text = r.text("prizes");
    for (size_t start = 0; start <= text.size();) {
        const size_t comma = std::min(text.find(',', start), text.size());
        out.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return out;
}

void wedge(const Canvas& c, double cx, double cy, double radius, const WheelPainter::Segment& s, const Color& fill) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, cx, cy);
    cairo_arc(cr, cx, cy, radius, (s.from - 90) * kDegree, (s.to - 90) * kDegree);
    cairo_close_path(cr);
    c.setColor(fill);
    cairo_fill_preserve(cr);
    c.setColor(Color::rgb(255, 255, 255));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

// The prize reads upright when its segment is under the pointer at the top.
void prizeLabel(const Canvas& c, double cx, double cy, double radius, const WheelPainter::Segment& s,
                const std::string& prize, const Color& ink) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, (s.from + s.to) / 2 * kDegree);
    const double size = std::min(radius * 0.28, radius * (s.to - s.from) * kDegree * 0.5);
    TextStyle amount;
    amount.size = size * 0.7;
    amount.fill = ink;
    amount.outline = Color::rgb(255, 255, 255);
    amount.outlineWidth = amount.size * 0.1;
    if (prize == "free") {
        SymbolPainter::draw(c, "back", 0, -radius * kIconAt, size * 0.9, Color::rgb(255, 111, 165));
        amount.size = size * 0.36;
        c.text("再转", 0, -radius * kAmountAt - amount.size * 0.55, amount);
        c.text("一次", 0, -radius * kAmountAt + amount.size * 0.55, amount);
    } else {
        const size_t space = prize.find(' ');
        SymbolPainter::draw(c, prize.substr(0, space), 0, -radius * kIconAt, size,
                            prize.starts_with("coin") ? Color::rgb(255, 210, 63) : Color::rgb(122, 208, 255));
        c.text(prize.substr(space + 1), 0, -radius * kAmountAt, amount);
    }
    cairo_restore(cr);
}

}  // namespace

std::vector<WheelPainter::Segment> WheelPainter::segments(const std::vector<std::pair<int, int>>& rangesAndIds) {
    // A disc turned by R shows at the top the point that sat at -R; the game pays the entry whose
    // range holds R + d, so entry i covers -(range - d) up to -(previous range - d).
    const int d = 180 / static_cast<int>(rangesAndIds.size());
    std::vector<Segment> out;
    int previous = 0;
    for (const auto& [range, id] : rangesAndIds) {
        out.push_back({static_cast<double>(d - range), static_cast<double>(d - previous), id});
        previous = range;
    }
    return out;
}

void WheelPainter::registerKinds(PainterRegistry& registry) {
    registry.add("wheel", disc);
    registry.add("wheel-pointer", pointer);
}

std::vector<Picture> WheelPainter::disc(const Recipe& r) {
    auto c = std::make_shared<Canvas>(r.width, r.height);
    const double cx = r.width / 2.0, cy = r.height / 2.0, radius = std::min(cx, cy) - 6;
    cairo_t* cr = c->cr();
    cairo_arc(cr, cx, cy, radius + 4, 0, 2 * M_PI);
    c->setColor(r.color("rim", "#ff8fb8"));
    cairo_fill(cr);
    const std::vector<std::string> prizes = prizeList(r);
    const Color colours[] = {r.color("fill1", "#fff3d6"), r.color("fill2", "#ffd0e2"), r.color("fill3", "#ffe9a8")};
    const auto parts = segments(readTable(r));
    for (size_t i = 0; i < parts.size(); ++i) {
        // Three colours in turn, so that no two neighbours (the last and the first included) match.
        const size_t colour = i + 1 == parts.size() && parts.size() % 3 == 1 ? 1 : i % 3;
        wedge(*c, cx, cy, radius - 8, parts[i], colours[colour]);
    }
    for (const auto& part : parts) {
        if (part.prize < 0 || part.prize >= static_cast<int>(prizes.size()))
            throw std::runtime_error("the prize table names prize " + std::to_string(part.prize) +
                                     ", which \"prizes\" lacks");
        prizeLabel(*c, cx, cy, radius - 8, part, prizes[part.prize], r.color("ink", "#733f38"));
    }
    // Studs round the rim, and the hub the pointer sits on.
    for (int i = 0; i < 24; ++i) {
        cairo_arc(cr, cx + (radius - 2) * std::sin(i * 15 * kDegree), cy - (radius - 2) * std::cos(i * 15 * kDegree), 5,
                  0, 2 * M_PI);
        c->setColor(Color::rgb(255, 255, 255));
        cairo_fill(cr);
    }
    return {Picture{r.name, r.atlas, c}};
}

std::vector<Picture> WheelPainter::pointer(const Recipe& r) {
    auto c = std::make_shared<Canvas>(r.width, r.height);
    cairo_t* cr = c->cr();
    const Color fill = r.color("fill", "#ff6f9a");
    // The hub's centre is given from the bottom, like the game's positions of the button on it.
    const double hx = r.number("hubx", r.width / 2.0), hy = r.height - r.number("huby", r.width / 2.0);
    const double hub = r.number("hub", r.width * 0.4);
    // A solid pin standing on the rim above the hub, its point dipping into the top segment.
    const double rim = r.number("rim", hy - 40), tip = hy - rim + r.number("dip", 26), head = r.number("head", 21);
    const double headY = std::max(head + 8, hy - rim - 14);
    auto pin = [&] {
        const double spread = std::asin(0.62);
        cairo_new_sub_path(cr);
        cairo_arc(cr, hx, headY, head, M_PI / 2 + spread, M_PI / 2 - spread + 2 * M_PI);
        cairo_line_to(cr, hx, tip);
        cairo_close_path(cr);
    };
    pin();
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    c->setColor(Color::rgb(255, 255, 255));
    cairo_set_line_width(cr, 10);
    cairo_stroke_preserve(cr);
    c->fillVertical(fill.shade(0.2), fill.shade(-0.25), headY - head, tip);
    cairo_arc(cr, hx, headY, head * 0.42, 0, 2 * M_PI);
    c->setColor(Color::rgb(255, 255, 255));
    cairo_fill(cr);
    cairo_arc(cr, hx - head * 0.1, headY - head * 0.1, head * 0.2, 0, 2 * M_PI);
    c->setColor(fill.shade(0.45));
    cairo_fill(cr);
    cairo_arc(cr, hx, hy, hub, 0, 2 * M_PI);
    c->setColor(Color::rgb(255, 255, 255));
    cairo_fill(cr);
    cairo_arc(cr, hx, hy, hub - 6, 0, 2 * M_PI);
    c->setColor(fill);
    cairo_fill(cr);
    return {Picture{r.name, r.atlas, c}};
}

}  // namespace artgen
