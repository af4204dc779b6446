#include "UiPainter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "SymbolPainter.h"

namespace artgen {

namespace {

std::shared_ptr<Canvas> canvasFor(const Recipe& r) {
    // Checked here so that the error names the recipe; the painters can then rely on positive
    // sizes.
    if (r.width <= 0 || r.height <= 0) throw std::runtime_error(r.source + ": " + r.name + " needs a size WxH");
    return std::make_shared<Canvas>(r.width, r.height);
}

std::vector<Picture> one(const Recipe& r, std::shared_ptr<Canvas> c) {
    return {Picture{r.name, r.atlas, std::move(c)}};
}

// Text that shrinks until it fits the width.
void fittedText(const Canvas& c, const std::string& text, double cx, double cy, double maxWidth, TextStyle style) {
    if (text.empty()) return;
    // The outline sticks out on both sides, so it counts twice.
    const double width = c.textWidth(text, style) + 2 * style.outlineWidth;
    if (width > maxWidth) {
        // Size and outline shrink by the same factor to keep the look: 200 pixels of text in a
        // width of 150 scale both by 0.75. Text that already fits is not enlarged.
        style.size *= maxWidth / width;
        style.outlineWidth *= maxWidth / width;
    }
    c.text(text, cx, cy, style);
}

// "a|b|c" into its parts; an empty text gives none.
std::vector<std::string> splitAt(const std::string& text, char sep = '|') {
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    size_t from = 0;
    for (size_t bar; (bar = text.find(sep, from)) != std::string::npos; from = bar + 1)
        parts.push_back(text.substr(from, bar - from));
    parts.push_back(text.substr(from));
    return parts;
}

// "text:x:y|text:x:y": captions placed like the game places its nodes (origin bottom left).
void drawLabels(const Canvas& c, const std::string& labels, const Color& colour, double size) {
    for (const std::string& item : splitAt(labels)) {
        const size_t a = item.find(':'), b = item.rfind(':');
        if (a == std::string::npos || a == b) throw std::runtime_error("label needs text:x:y: " + item);
        TextStyle t;
        t.size = size;
        t.fill = colour;
        c.text(item.substr(0, a), std::stod(item.substr(a + 1, b - a - 1)), c.height() - std::stod(item.substr(b + 1)),
               t);
    }
}

// "symbol:x:y|symbol:x:y": empty places where the game lays a picture later (the rating's three star
// slots), pale so that what lands on them stands out; points as the game places its nodes.
void drawSlots(const Canvas& c, const std::string& slots, double size, const Color& fill) {
    for (const std::string& item : splitAt(slots)) {
        const size_t a = item.find(':'), b = item.rfind(':');
        if (a == std::string::npos || a == b) throw std::runtime_error("slot needs symbol:x:y: " + item);
        SymbolPainter::draw(c, item.substr(0, a), std::stod(item.substr(a + 1, b - a - 1)),
                            c.height() - std::stod(item.substr(b + 1)), size, fill);
    }
}

// One calendar cell: a framed box, its day number at the top, the reward's icon in the middle and
// what it is low enough that a mark laid on the cell centre leaves the number and the text readable.
// "item:ICON:TEXT" leaves the middle to the item's own picture, laid on later (an item reward).
void drawCell(const Canvas& c, int day, const std::string& reward, const UiPainter::Cell& cell, const Color& frame,
              const Color& ink, double size) {
    cairo_t* cr = c.cr();
    const double cx = cell.x, cy = cell.y, w = cell.w, h = cell.h;
    c.roundedRect(cx - w / 2, cy - h / 2, w, h, 12);
    c.setColor(Color::rgb(255, 255, 255, 0.92));
    cairo_fill_preserve(cr);
    c.setColor(frame);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    TextStyle number;
    number.size = size * 0.7;
    number.fill = frame.shade(-0.3);
    fittedText(c, "第" + std::to_string(day) + "天", cx, cy - h / 2 + number.size * 0.75, w - 8, number);
    // "SYMBOL:TEXT": the reward's icon in the middle of the cell, what it is under it.
    const size_t colon = reward.find(':');
    const std::string symbol = colon == std::string::npos ? "" : reward.substr(0, colon);
    if (!symbol.empty() && symbol != "item")
        SymbolPainter::draw(c, symbol, cx, cy - 8, h * 0.28,
                            symbol == "coin" ? Color::rgb(255, 210, 63) : Color::rgb(255, 111, 165));
    TextStyle prize;
    prize.size = size;
    prize.fill = ink;
    fittedText(c, colon == std::string::npos ? reward : reward.substr(reward.rfind(':') + 1), cx, cy + 40, w - 6,
               prize);
}

// cells="reward|reward|…" for days 1, 2, …; cellgrid=x:y:dx:dy:columns places day 1's centre and
// the steps in game coordinates (origin bottom left, rows going down).
void drawCalendar(const Canvas& c, const Recipe& r, const Color& frame) {
    const std::vector<std::string> rewards = splitAt(r.text("cells"));
    const std::vector<UiPainter::Cell> cells = UiPainter::calendarCells(r, c.height());
    const Color ink = r.color("labelcolor", "#b0306a");
    // prize=DAY: the month's great reward in a gold frame with a star on its corner.
    const int prize = static_cast<int>(r.number("prize", 0));
    const Color gold = Color::rgb(240, 176, 30);
    for (size_t i = 0; i < rewards.size(); ++i) {
        const int day = static_cast<int>(i) + 1;
        drawCell(c, day, rewards[i], cells[i], day == prize ? gold : frame, ink, r.number("labelsize", 22));
        if (day != prize) continue;
        const UiPainter::Cell& cell = cells[i];
        c.roundedRect(cell.x - cell.w / 2 + 3, cell.y - cell.h / 2 + 3, cell.w - 6, cell.h - 6, 10);
        c.setColor(gold.withAlpha(0.55));
        cairo_set_line_width(c.cr(), 2);
        cairo_stroke(c.cr());
        SymbolPainter::draw(c, "star", cell.x + cell.w / 2 - 8, cell.y - cell.h / 2 + 8, 22, Color::rgb(255, 214, 60));
    }
}

}  // namespace

std::vector<UiPainter::Cell> UiPainter::calendarCells(const Recipe& r, int height) {
    const std::vector<std::string> rewards = splitAt(r.text("cells"));
    std::vector<double> grid;
    for (const std::string& part : splitAt(r.text("cellgrid", "80:672:96:112:6"), ':')) grid.push_back(std::stod(part));
    if (grid.size() != 5 || grid[4] < 1) throw std::runtime_error(r.source + ": cellgrid needs x:y:dx:dy:columns");
    const int columns = static_cast<int>(grid[4]);
    std::vector<Cell> cells;
    for (size_t i = 0; i < rewards.size(); ++i)
        cells.push_back({grid[0] + grid[2] * (i % columns), height - (grid[1] - grid[3] * (i / columns)), grid[2] - 6,
                         grid[3] - 6,
                         rewards[i].starts_with("item:") ? rewards[i].substr(5, rewards[i].rfind(':') - 5) : ""});
    return cells;
}

namespace {

// How a glossy shape is lit: its top lightened by `lift`, its foot darkened by `sink`, and a soft
// highlight over the top `gloss` of its height. A shape that carries a text the game lays on it
// keeps the highlight above the letters (gloss=0.2) or goes flat (lift=0 sink=0 gloss=0).
struct Gloss {
    double lift = 0.25, sink = 0.08, gloss = 0.42;
};

Gloss glossOf(const Recipe& r) {
    const Gloss standard;
    return {r.number("lift", standard.lift), r.number("sink", standard.sink), r.number("gloss", standard.gloss)};
}

void glossyShape(const Canvas& c, double x, double y, double w, double h, double radius, const Color& fill,
                 const Color& border, double borderWidth, const Gloss& gloss = {}) {
    cairo_t* cr = c.cr();
    c.roundedRect(x, y, w, h, radius);
    c.fillVertical(fill.shade(gloss.lift), fill.shade(-gloss.sink), y, y + h);
    c.roundedRect(x, y, w, h, radius);
    c.setColor(border);
    cairo_set_line_width(cr, borderWidth);
    cairo_stroke(cr);
    if (gloss.gloss <= 0) return;
    // A soft highlight over the upper part, kept inside the shape (a circle is narrower at the top).
    cairo_save(cr);
    c.roundedRect(x + borderWidth, y + borderWidth, w - borderWidth * 2, h - borderWidth * 2, radius);
    cairo_clip(cr);
    c.roundedRect(x + borderWidth * 1.5, y + borderWidth * 1.2, w - borderWidth * 3, h * gloss.gloss, radius * 0.8);
    c.setColor(Color::rgb(255, 255, 255, 0.35));
    cairo_fill(cr);
    cairo_restore(cr);
}

// A flat banner with notched ends, for a title the game writes on it.
void banner(const Canvas& c, double x, double y, double w, double h, const Color& fill, const Color& border) {
    cairo_t* cr = c.cr();
    const double notch = h * 0.3;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + w, y);
    cairo_line_to(cr, x + w - notch, y + h / 2);
    cairo_line_to(cr, x + w, y + h);
    cairo_line_to(cr, x, y + h);
    cairo_line_to(cr, x + notch, y + h / 2);
    cairo_close_path(cr);
    c.setColor(fill);
    cairo_fill_preserve(cr);
    c.setColor(border);
    cairo_set_line_width(cr, 3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

TextStyle captionStyle(const Recipe& r, double defaultSize, const Color& fill) {
    TextStyle t;
    t.size = r.number("textsize", defaultSize);
    t.fill = r.color("textcolor", "#ffffff");
    // Without its own colour the outline is a dark shade of the shape behind it, so the caption
    // stands out on any fill.
    t.outline = r.has("textoutline") ? r.color("textoutline") : fill.shade(-0.45);
    t.outlineWidth = r.number("outlinewidth", t.size * 0.09);
    return t;
}

// The message under a notice's ribbon (from y = top down), its symbol on its left.
void drawMessage(const Canvas& c, const Recipe& r, double top) {
    std::string message = r.text("message");
    std::replace(message.begin(), message.end(), '|', '\n');
    const double area = c.height() - top, cy = top + area / 2;
    const double symbol = r.has("symbol") ? std::min(area * 0.8, 72.0) : 0;
    if (symbol > 0)
        SymbolPainter::draw(c, r.text("symbol"), symbol * 0.7, cy, symbol, r.color("symbolfill", "#ffd23f"));
    TextStyle t;
    t.size = r.number("messagesize", 24);
    t.fill = r.color("messagecolor", "#b0306a");
    // "messageleft" keeps the message right of a picture the game lays over the notice's left.
    const double left = std::max(symbol * 1.4, r.number("messageleft", 0));
    t.wrapWidth = c.width() - left - 12;
    c.text(message, left + t.wrapWidth / 2 + 6, cy, t);
}

}  // namespace

void UiPainter::registerKinds(PainterRegistry& registry) {
    registry.add("solid", solid);
    registry.add("panel", panel);
    registry.add("button", button);
    registry.add("badge", badge);
    registry.add("icon", icon);
    registry.add("bar", bar);
    registry.add("glow", glow);
    registry.add("title", title);
    registry.add("digits", digits);
}

std::vector<Picture> UiPainter::solid(const Recipe& r) {
    auto c = canvasFor(r);
    // Without a fill nothing is painted and the canvas is returned as it was created.
    if (r.has("fill")) {
        c->setColor(r.color("fill"));
        cairo_paint(c->cr());
    }
    return one(r, c);
}

std::vector<Picture> UiPainter::panel(const Recipe& r) {
    auto c = canvasFor(r);
    cairo_t* cr = c->cr();
    const double w = r.width, h = r.height;
    // Clear strips left and right: a panel wider than the screen still shows its frame on it.
    // "sideleft"/"sideright" clear one side more: a panel the game centres off the screen's middle.
    const double sides = r.number("sideleft", r.number("sides", 0));
    const double bodyW = w - sides - r.number("sideright", r.number("sides", 0));
    const double radius = r.number("radius", std::min(bodyW, h) * 0.12);
    const double border = r.number("border", std::max(3.0, std::min(bodyW, h) * 0.025));
    const Color frame = r.color("frame", "#ff7fae");
    const Color fill = r.color("fill", "#fff6fa");
    const double inset = border, x0 = sides + inset, innerW = bodyW - 2 * inset;
    c->roundedRect(x0, inset, innerW, h - 2 * inset, radius);
    c->fillVertical(fill, fill.mix(frame, r.number("shade", 0.12)), inset, h - inset);
    const std::string pattern = r.text("pattern", "dots");
    if (pattern == "dots") {
        cairo_save(cr);
        c->roundedRect(x0, inset, innerW, h - 2 * inset, radius);
        cairo_clip(cr);
        c->setColor(frame.withAlpha(0.08));
        for (double y = inset + 12; y < h; y += 28)
            for (double x = inset + 12 + (int(y / 28) % 2) * 14; x < w; x += 28) {
                cairo_arc(cr, x, y, 3.2, 0, 2 * M_PI);
                cairo_fill(cr);
            }
        cairo_restore(cr);
    }
    c->roundedRect(x0, inset, innerW, h - 2 * inset, radius);
    c->setColor(frame);
    cairo_set_line_width(cr, border * 2);
    cairo_stroke(cr);
    if (r.text("dashes", "yes") == "yes") {
        c->roundedRect(sides + inset * 3, inset * 3, bodyW - 6 * inset, h - 6 * inset,
                       std::max(2.0, radius - 2 * inset));
        c->setColor(Color::rgb(255, 255, 255, 0.8));
        cairo_set_line_width(cr, border * 0.6);
        const double dash[] = {border * 2, border * 1.5};
        cairo_set_dash(cr, dash, 2, 0);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
    }
    if (r.has("title")) {
        const double bw = std::min(w * 0.7, r.number("titlewidth", w * 0.6)), bh = r.number("titleheight", 56);
        const double by = r.number("titley", 0);
        const Color tf = r.color("titlefill", "#ff5d96");
        glossyShape(*c, sides + (bodyW - bw) / 2, by, bw, bh, bh / 2, tf, tf.shade(-0.3), 3);
        fittedText(*c, r.text("title"), sides + bodyW / 2, by + bh / 2, bw - 24, captionStyle(r, bh * 0.52, tf));
    }
    if (r.has("text")) {
        TextStyle t;
        t.size = r.number("textsize", 26);
        t.fill = r.color("textcolor", "#cf3590");
        t.wrapWidth = w * 0.8;
        c->text(r.text("text"), w / 2, h - r.number("texty", h / 2), t);
    }
    drawCalendar(*c, r, frame);
    drawSlots(*c, r.text("slots"), r.number("slotsize", 80), r.color("slotfill", "#ede1e8"));
    drawLabels(*c, r.text("labels"), r.color("labelcolor", "#b0306a"), r.number("labelsize", 30));
    return one(r, c);
}

std::vector<Picture> UiPainter::button(const Recipe& r) {
    auto c = canvasFor(r);
    const double w = r.width, h = r.height;
    const Color fill = r.color("fill", "#ff6fa5");
    const std::string shape = r.text("shape", "pill");
    const double margin = r.number("margin", 3);
    const double bw = w - 2 * margin, bh = h - 2 * margin;
    double radius = shape == "pill" ? bh / 2 : shape == "circle" ? std::min(bw, bh) / 2 : r.number("radius", bh * 0.25);
    const Color border = r.has("edge") ? r.color("edge") : fill.shade(-0.3);
    if (shape == "circle") {
        const double d = std::min(bw, bh);
        glossyShape(*c, (w - d) / 2, (h - d) / 2, d, d, d / 2, fill, border, 3, glossOf(r));
    } else if (shape == "banner") {
        banner(*c, margin, margin, bw, bh, fill, border);
        radius = bh * 0.4;
    } else {
        glossyShape(*c, margin, margin, bw, bh, radius, fill, border, 3, glossOf(r));
    }
    double textX = w / 2, textW = bw - radius;
    double textY = r.number("texty", h / 2);
    if (r.has("symbol")) {
        const double size = r.number("symbolsize", std::min(bw, bh) * 0.62);
        const std::string place = r.text("symbolat", r.has("text") ? "left" : "centre");
        double sx = w / 2, sy = h / 2;
        if (place == "left") {
            sx = margin + radius * 0.4 + size / 2 + 4;
            textX = (sx + size / 2 + w - margin - radius * 0.3) / 2;
            textW = w - margin - radius * 0.3 - (sx + size / 2);
        } else if (place == "top") {
            sy = margin + bh * 0.38;
            textY = margin + bh * 0.8;
        } else if (place == "at") {
            sx = r.number("symbolx");
            sy = r.number("symboly");
        }
        SymbolPainter::draw(*c, r.text("symbol"), sx, sy, size, r.color("symbolfill", "#ffffff"));
    }
    const double defaultSize = r.text("symbolat") == "top" ? bh * 0.24 : bh * 0.46;
    fittedText(*c, r.text("text"), textX, textY, textW, captionStyle(r, defaultSize, fill));
    return one(r, c);
}

std::vector<Picture> UiPainter::badge(const Recipe& r) {
    auto c = canvasFor(r);
    cairo_t* cr = c->cr();
    const double w = r.width, h = r.height;
    const Color fill = r.color("fill", "#ff4060");
    const std::string shape = r.text("shape", "round");
    if (shape == "burst") {
        cairo_save(cr);
        cairo_translate(cr, w / 2, h / 2);
        const int n = 14;
        for (int i = 0; i < 2 * n; ++i) {
            const double rad = (i % 2 ? 0.82 : 1.0) * std::min(w, h) / 2 - 2;
            const double a = i * M_PI / n;
            if (i == 0)
                cairo_move_to(cr, rad * std::cos(a), rad * std::sin(a));
            else
                cairo_line_to(cr, rad * std::cos(a), rad * std::sin(a));
        }
        cairo_close_path(cr);
        c->setColor(fill);
        cairo_fill_preserve(cr);
        c->setColor(Color::rgb(255, 255, 255));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        cairo_restore(cr);
    } else if (shape == "mark") {
        // Only a symbol on a white disc: the list lays the digits beside it, in the item's column.
        const double x = r.number("symbolx", w / 2), y = r.number("symboly", h / 2), size = r.number("symbolsize", 22);
        cairo_arc(cr, x, y, size * 0.56, 0, 2 * M_PI);
        c->setColor(Color::rgb(255, 255, 255, 0.95));
        cairo_fill_preserve(cr);
        c->setColor(fill);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        SymbolPainter::draw(*c, r.text("symbol"), x, y, size, r.color("symbolfill", "#ffd23f"));
    } else if (shape == "strip") {
        // A strip along the foot of an item button: price or level.
        const double sh = r.number("striph", h * 0.4), sy = h - sh - r.number("stripbottom", 4);
        c->roundedRect(6, sy, w - 12, sh, sh / 2);
        c->setColor(fill.withAlpha(0.92));
        cairo_fill_preserve(cr);
        c->setColor(fill.shade(-0.35));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        if (r.has("symbol"))
            SymbolPainter::draw(*c, r.text("symbol"), r.number("symbolx", 30), sy + sh / 2, sh * 0.82,
                                r.color("symbolfill", "#ffd23f"));
    }
    // tag=WxH: a smaller pill in the top right corner, so a caption under the picture's middle shows.
    double tw = w - 4, th = h - 4;
    if (r.has("tag")) {
        const std::string tag = r.text("tag");
        tw = std::stod(tag.substr(0, tag.find('x')));
        th = std::stod(tag.substr(tag.find('x') + 1));
    }
    const double tx = w - 2 - tw, ty = 2;
    if (shape != "burst" && shape != "strip" && shape != "mark") {
        c->roundedRect(tx, ty, tw, th, std::min(tw, th) / 2);
        c->setColor(fill);
        cairo_fill_preserve(cr);
        c->setColor(Color::rgb(255, 255, 255));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    if (r.has("text") && shape != "strip") {
        TextStyle t;
        t.size = r.number("textsize", std::min(tw + 4, th + 4) * 0.42);
        t.fill = r.color("textcolor", "#ffffff");
        t.outline = fill.shade(-0.4);
        t.outlineWidth = t.size * 0.08;
        fittedText(*c, r.text("text"), tx + tw / 2, ty + th / 2, (tw + 4) * 0.8, t);
    }
    return one(r, c);
}

std::vector<Picture> UiPainter::icon(const Recipe& r) {
    auto c = canvasFor(r);
    drawIcon(*c, r);
    return one(r, c);
}

void UiPainter::drawIcon(const Canvas& c, const Recipe& r) {
    cairo_t* cr = c.cr();
    const double w = r.width, h = r.height, s = std::min(w, h);
    if (r.has("bg") && r.text("shape", "round") == "square") {
        // Full bleed: the platform cuts its own shape out of it.
        const Color bg = r.color("bg");
        cairo_rectangle(cr, 0, 0, w, h);
        c.fillVertical(bg.shade(0.2), bg.shade(-0.05), 0, h);
    } else if (r.has("bg")) {
        const Color bg = r.color("bg");
        cairo_arc(cr, w / 2, h / 2, s / 2 - 3, 0, 2 * M_PI);
        c.fillVertical(bg.shade(0.2), bg.shade(-0.05), 0, h);
        cairo_arc(cr, w / 2, h / 2, s / 2 - 3, 0, 2 * M_PI);
        c.setColor(Color::rgb(255, 255, 255));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    if (r.has("symbol")) {
        cairo_save(cr);
        cairo_translate(cr, w / 2, h / 2);
        cairo_rotate(cr, r.number("turn", 0) * M_PI / 180);  // clockwise, as the game turns nodes
        SymbolPainter::draw(c, r.text("symbol"), 0, 0, s * r.number("scale", r.has("bg") ? 0.62 : 0.92),
                            r.color("fill", "#ff6fa5"));
        cairo_restore(cr);
    }
    if (r.has("text")) {
        TextStyle t;
        t.size = r.number("textsize", s * 0.4);
        t.fill = r.color("textcolor", "#ffffff");
        t.outline = r.color("textoutline", "#c03070");
        t.outlineWidth = t.size * 0.1;
        fittedText(c, r.text("text"), r.number("textx", w / 2), r.number("texty", h / 2), w * 0.95, t);
    }
}

std::vector<Picture> UiPainter::bar(const Recipe& r) {
    auto c = canvasFor(r);
    const double w = r.width, h = r.height;
    const Color fill = r.color("fill", "#7ad0ff");
    // A radius of half the height makes the ends fully round.
    c->roundedRect(1, 1, w - 2, h - 2, (h - 2) / 2);
    c->fillVertical(fill.shade(0.35), fill.shade(-0.1), 0, h);
    // The highlight is a narrow pill in the upper half, drawn in from both ends so that it stays
    // within the rounded bar.
    c->roundedRect(h * 0.3, h * 0.15, w - h * 0.6, h * 0.3, h * 0.15);
    c->setColor(Color::rgb(255, 255, 255, 0.45));
    cairo_fill(c->cr());
    return one(r, c);
}

std::vector<Picture> UiPainter::glow(const Recipe& r) {
    auto c = canvasFor(r);
    cairo_t* cr = c->cr();
    const double w = r.width, h = r.height, rad = std::min(w, h) / 2;
    const Color fill = r.color("fill", "#fff3a0");
    const int rays = static_cast<int>(r.number("rays", 12));
    const double offset = r.number("turn", 0) * M_PI / 180;
    // One gradient covers all rays, so they fade together from the centre to nothing at the rim.
    cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, rad);
    cairo_pattern_add_color_stop_rgba(p, 0, fill.r, fill.g, fill.b, 0.9);
    cairo_pattern_add_color_stop_rgba(p, 1, fill.r, fill.g, fill.b, 0);
    for (int i = 0; i < rays; ++i) {
        const double a = offset + i * 2 * M_PI / rays;
        // The width is the share of its slot that a ray fills: 12 rays have 30 degrees each, and
        // 0.45 of that is 13.5. At 1 the rays would touch.
        const double half = M_PI / rays * r.number("width", 0.45);
        cairo_move_to(cr, w / 2, h / 2);
        cairo_line_to(cr, w / 2 + rad * std::cos(a - half), h / 2 + rad * std::sin(a - half));
        cairo_line_to(cr, w / 2 + rad * std::cos(a + half), h / 2 + rad * std::sin(a + half));
        cairo_close_path(cr);
    }
    cairo_set_source(cr, p);
    // The rays are filled as a single path, so the translucent colour is laid down once, even
    // where they meet in the centre. With no rays nothing is painted.
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    return one(r, c);
}

std::vector<Picture> UiPainter::title(const Recipe& r) {
    auto c = canvasFor(r);
    // With a "message" the ribbon takes the top "band" pixels and the message, "|" breaking its
    // lines, fills the rest beside its "symbol": a notice's picture that says why it opened.
    const double w = r.width, h = r.number("band", r.height);
    const Color fill = r.color("fill", "#ff5d96");
    if (r.text("ribbon", "yes") == "yes") {
        cairo_t* cr = c->cr();
        const double rh = h * r.number("face", 0.7), ry = (h - rh) / 2;
        for (int side : {-1, 1}) {  // ribbon tails
            const double x0 = side < 0 ? 2 : w - 2;
            cairo_move_to(cr, x0, ry + rh * 0.25);
            cairo_line_to(cr, x0 - side * w * 0.12, ry + rh * 0.25);
            cairo_line_to(cr, x0 - side * w * 0.12, ry + rh * 1.1);
            cairo_line_to(cr, x0, ry + rh * 1.1);
            cairo_line_to(cr, x0 - side * w * 0.04, ry + rh * 0.68);
            cairo_close_path(cr);
            c->setColor(fill.shade(-0.2));
            cairo_fill(cr);
        }
        glossyShape(*c, w * 0.08, ry, w * 0.84, rh, rh * 0.2, fill, fill.shade(-0.3), 3);
    }
    TextStyle t = captionStyle(r, h * 0.42, fill);
    fittedText(*c, r.text("text"), w / 2, h / 2, w * 0.78, t);
    if (r.has("message")) drawMessage(*c, r, h);
    return one(r, c);
}

std::vector<Picture> UiPainter::digits(const Recipe& r) {
    // A character map: glyph cells side by side from the first character on, in the order of `chars`.
    const std::string glyph = r.text("glyph", "16x40");
    const auto x = glyph.find('x');
    const int gw = std::stoi(glyph.substr(0, x)), gh = std::stoi(glyph.substr(x + 1));
    const std::string chars = r.text("chars", "0123456789");
    std::vector<std::string> cells;  // one UTF-8 text per cell; "|" separates multi-character cells
    if (chars.find('|') != std::string::npos) {
        cells = splitAt(chars);
    } else {
        for (char ch : chars) cells.push_back(std::string(1, ch));
    }
    Recipe sized = r;
    sized.width = gw * static_cast<int>(cells.size());
    sized.height = gh;
    auto c = canvasFor(sized);
    TextStyle t;
    t.fill = r.color("fill", "#ffffff");
    t.outline = r.color("outline", "#b0306a");
    t.outlineWidth = r.number("outlinewidth", std::max(1.5, gw * 0.1));
    const std::string align = r.text("align", "centre");
    for (size_t i = 0; i < cells.size(); ++i) {
        t.size = gh * r.number("textscale", 0.8);
        const double maxWidth = gw - 2 * t.outlineWidth;
        cairo_save(c->cr());
        cairo_rectangle(c->cr(), i * gw, 0, gw, gh);
        cairo_clip(c->cr());
        const double width = c->textWidth(cells[i], t);
        if (width > maxWidth) t.size *= maxWidth / width;
        // align=right: glyphs end at the cell's right edge, so they sit against what the game lays after them.
        const double cx =
            align == "right" ? (i + 1) * gw - t.outlineWidth - 2 - c->textWidth(cells[i], t) / 2 : i * gw + gw / 2.0;
        c->text(cells[i], cx, gh / 2.0, t);
        cairo_restore(c->cr());
    }
    return one(r, c);
}

}  // namespace artgen
