#include "HeroineHair.h"

#include <cmath>
#include <vector>

#include "BodyShape.h"
#include "Fabric.h"
#include "Ink.h"

namespace artgen {

namespace {

constexpr double cx = BodyShape::kCentreX;
using Shape = std::vector<Pt>;

Pt at(double dx, double y) { return {cx + dx, y}; }

// A lock of hair from its root to its tip along a line bent `bend` to its left (seen from the
// root), `width` wide at the root.
struct Lock {
    Pt root, tip;
    double bend, width;
    bool blunt = false;  // cut across: full width nearly to its end, which is rounded off
};

// The outline of a lock along its centre line: full at the root, narrowing faster towards a sharp
// tip, as a lock of hair does; a blunt lock keeps its width and ends round.
Shape lockOutline(const std::vector<Pt>& line, double width, bool blunt = false) {
    std::vector<Pt> c;
    const size_t n = line.size();
    for (size_t i = 0; i + 1 < n; ++i)
        for (int k = 0; k < 6; ++k) {
            const Pt& p0 = line[i == 0 ? 0 : i - 1];
            const Pt& p1 = line[i];
            const Pt& p2 = line[i + 1];
            const Pt& p3 = line[std::min(n - 1, i + 2)];
            const double u = k / 6.0, u2 = u * u, u3 = u2 * u;
            auto axis = [&](double a, double b, double cc, double d) {
                return 0.5 *
                       (2 * b + (-a + cc) * u + (2 * a - 5 * b + 4 * cc - d) * u2 + (-a + 3 * b - 3 * cc + d) * u3);
            };
            c.push_back({axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y)});
        }
    c.push_back(line.back());
    Shape left, right;
    const size_t m = c.size();
    for (size_t i = 0; i < m; ++i) {
        const Pt a = c[i == 0 ? 0 : i - 1], b = c[std::min(m - 1, i + 1)];
        double dx = b.x - a.x, dy = b.y - a.y;
        const double len = std::max(1e-6, std::hypot(dx, dy));
        dx /= len, dy /= len;
        const double t = double(i) / (m - 1);
        const double end = std::max(0.0, (t - 0.72) / 0.28);
        const double half = blunt ? width / 2 * std::sqrt(std::max(0.04, 1 - end * end))
                                  : width / 2 * std::pow(1 - t, 0.75) * (0.85 + 0.15 * std::sin(t * M_PI));
        left.push_back({c[i].x - dy * half, c[i].y + dx * half});
        right.push_back({c[i].x + dy * half, c[i].y - dx * half});
    }
    Shape pts(left);
    pts.insert(pts.end(), right.rbegin() + 1, right.rend());
    return pts;
}

std::vector<Pt> centreOf(const Lock& l) {
    const double dx = l.tip.x - l.root.x, dy = l.tip.y - l.root.y, len = std::max(1.0, std::hypot(dx, dy));
    const Pt mid{(l.root.x + l.tip.x) / 2 - dy / len * l.bend, (l.root.y + l.tip.y) / 2 + dx / len * l.bend};
    return {l.root, mid, l.tip};
}

Shape outlineOf(const Lock& l) { return lockOutline(centreOf(l), l.width, l.blunt); }

// Fills the current path as hair: the colour, a few strands from `from` towards `to`, cel
// shading, the outline.
void hairFill(cairo_t* cr, const Color& c, Pt from, Pt to, double spread, int strands, double outline = 1.8) {
    cairo_path_t* path = cairo_copy_path(cr);
    set(cr, c);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    const double dx = to.x - from.x, dy = to.y - from.y, len = std::max(1.0, std::hypot(dx, dy));
    const double nx = -dy / len, ny = dx / len;
    for (int i = 0; i < strands; ++i) {
        const double off = spread * ((i + 0.5) / strands - 0.5) * 2, sway = ((i * 7) % 5 - 2) * 1.4;
        const Pt a{from.x + nx * off * 0.4, from.y + ny * off * 0.4}, b{to.x + nx * off * 0.8, to.y + ny * off * 0.8};
        cairo_move_to(cr, a.x, a.y);
        cairo_curve_to(cr, a.x + dx * 0.35 + nx * sway, a.y + dy * 0.35 + ny * sway, b.x - dx * 0.3 + nx * sway,
                       b.y - dy * 0.3 + ny * sway, b.x, b.y);
        stroke(cr, i % 2 ? c.shade(-0.3).withAlpha(0.4) : c.shade(0.25).withAlpha(0.3), 1.0);
    }
    cairo_restore(cr);
    cairo_append_path(cr, path);
    Fabric::shade(cr, c, 0.85);
    cairo_append_path(cr, path);
    Fabric::outlineOnly(cr, c.shade(-0.5), outline);
    cairo_path_destroy(path);
}

// The line that parts a lock from its neighbours, from its tip up to `reach` of its length.
void parting(cairo_t* cr, const Lock& l, const Color& c, double reach) {
    const Shape o = outlineOf(l);
    const size_t tip = o.size() / 2, span = size_t(tip * reach);
    for (int sideOf : {-1, 1}) {
        std::vector<Pt> edge;
        for (size_t k = 0; k <= span; ++k) edge.push_back(o[sideOf < 0 ? tip - span + k : tip + k]);
        BodyShape::smoothOpen(cr, edge);
        stroke(cr, c.shade(-0.5).withAlpha(0.75), 1.1);
    }
}

void drawLock(cairo_t* cr, const Lock& l, const Color& c) {
    BodyShape::smooth(cr, outlineOf(l));
    hairFill(cr, c, l.root, l.tip, l.width * 0.5, 3, 1.6);
}

// A long lock along a line of several points, `width` wide at the root.
void drawStrand(cairo_t* cr, const std::vector<Pt>& line, double width, const Color& c) {
    BodyShape::smooth(cr, lockOutline(line, width));
    hairFill(cr, c, line.front(), line.back(), width * 0.5, 4, 1.7);
}

// The shadow the fringe casts on her forehead, on the skin only.
void fringeShadow(cairo_t* cr, const std::vector<Lock>& locks) {
    cairo_save(cr);
    BodyShape::smooth(cr, BodyShape::head(0));
    cairo_clip(cr);
    cairo_translate(cr, 1.5, -4);
    for (const Lock& l : locks) BodyShape::smooth(cr, outlineOf(l));
    set(cr, Color::rgb(226, 140, 130, 0.3));
    cairo_fill(cr);
    cairo_restore(cr);
}

// The cap of hair over the skull, from one temple over the crown to the other and back along the
// hairline above the forehead.
void capPath(cairo_t* cr, double top, double half, double templeY) {
    // Wound as BodyShape::smooth winds its outlines, so that the fringe's locks join it.
    cairo_move_to(cr, cx - half + 3, templeY);
    cairo_curve_to(cr, cx - half + 10, 858, cx - 24, 868, cx, 868);
    cairo_curve_to(cr, cx + 24, 868, cx + half - 10, 858, cx + half - 3, templeY);
    cairo_curve_to(cr, cx + half + 4, templeY + 30, cx + half + 2, top - 22, cx + 30, top - 2);
    cairo_curve_to(cr, cx + 12, top + 1, cx - 12, top + 1, cx - 30, top - 2);
    cairo_curve_to(cr, cx - half - 2, top - 22, cx - half - 4, templeY + 30, cx - half + 3, templeY);
    cairo_close_path(cr);
}

// The shine of the hair: a smooth band of light round the head, broad in the middle, thinning to
// either side, over the cap and the roots of the fringe.
void shine(cairo_t* cr, const Color& c, double radius, double centreY, double spread) {
    for (int pass = 0; pass < 2; ++pass) {
        const double w = pass ? 2.6 : 7.5;
        const Color col = pass ? Color::rgb(255, 255, 255).mix(c, 0.35).withAlpha(0.55) : c.shade(0.55).withAlpha(0.5);
        // A crescent between two arcs that meet at its ends.
        const double a0 = M_PI / 2 - spread, a1 = M_PI / 2 + spread;
        cairo_new_path(cr);
        cairo_arc(cr, cx, centreY, radius + w / 2, a0, a1);
        cairo_arc_negative(cr, cx, centreY + w * 0.15, radius - w / 2, a1 - 0.05, a0 + 0.05);
        cairo_close_path(cr);
        set(cr, col);
        cairo_fill(cr);
    }
}

// The cap and the fringe as one mass with one outline, the locks parted near their tips, and the
// shine across both.
void crown(cairo_t* cr, const Color& c, double top, double half, double templeY, const std::vector<Lock>& fringe,
           double part) {
    fringeShadow(cr, fringe);
    auto mass = [&] {
        capPath(cr, top, half, templeY);
        for (const Lock& l : fringe) BodyShape::smooth(cr, outlineOf(l));
    };
    capPath(cr, top, half, templeY);
    Fabric::outlineOnly(cr, c.shade(-0.5), 3.6);
    for (const Lock& l : fringe) {
        BodyShape::smooth(cr, outlineOf(l));
        Fabric::outlineOnly(cr, c.shade(-0.5), 3.4);
    }
    mass();
    hairFill(cr, c, at(part, top), at(part * 0.3, 840), half * 1.4, 9, 0);
    for (const Lock& l : fringe) parting(cr, l, c, l.blunt ? 0.3 : 0.42);
    cairo_save(cr);
    mass();
    cairo_clip(cr);
    shine(cr, c, top - 842, 842 - 2, 0.78);
    cairo_restore(cr);
}

// A side lock from the temple, in front of the ear, down to `endY`, swinging by `sway`.
void sideLock(cairo_t* cr, int side, double endY, double sway, double width, const Color& c, double in = 40) {
    std::vector<Pt> line = {at(side * (in + 3), 866), at(side * (in + 7), 826)};
    const double span = 826 - endY;
    if (span > 80) {
        line.push_back(at(side * (in + 10 - sway * 0.3), 826 - span * 0.35));
        line.push_back(at(side * (in + 12 + sway * 0.4), 826 - span * 0.7));
    } else {
        line.push_back(at(side * (in + 8 + sway * 0.3), 826 - span * 0.6));
    }
    line.push_back(at(side * (in + 8 + sway), endY));
    drawStrand(cr, line, width, c);
}

// A tail hanging from (x, y) down to endY, swinging `sway` outwards, `w` wide at its fullest,
// ending in locks.
Shape tailShape(double x, double y, double endY, double sway, double w) {
    const double mid = (y + endY) / 2;
    return {{x - w * 0.25, y},
            {x + sway * 0.2 - w * 0.5, y - 24},
            {x + sway * 0.55 - w * 0.5, mid},
            {x + sway * 0.9 - w * 0.3, endY + 34},
            {x + sway * 0.85 - w * 0.12, endY + 8},
            {x + sway, endY},
            {x + sway + w * 0.05, endY + 14},
            {x + sway + w * 0.25, endY + 4},
            {x + sway * 1.05 + w * 0.3, endY + 30},
            {x + sway * 0.7 + w * 0.5, mid},
            {x + sway * 0.3 + w * 0.5, y - 24},
            {x + w * 0.25, y}};
}

Shape mirrored(const Shape& s) {
    Shape out;
    for (const auto& p : s) out.push_back({2 * cx - p.x, p.y});
    return out;
}

// The mass of hair behind her, from the crown down to `bottom`, `half` wide, its ends parting
// into locks of different lengths; `wave` makes its sides ripple.
Shape backMass(double half, double top, double bottom, double wave) {
    Shape s = {at(0, top), at(30, top - 3), at(half - 8, top - 20), at(half + 2, 850)};
    const int ripples = 6;
    // Fuller where it falls over her shoulders, then gathering in towards the ends.
    auto fall = [&](int i) {
        return 11 * std::sin(std::pow(double(i) / ripples, 0.8) * M_PI * 0.85) - 2.0 * i / ripples;
    };
    for (int i = 1; i <= ripples; ++i) {
        const double y = 850 - (850 - bottom - 30) * i / ripples;
        s.push_back(at(half + 4 + (i % 2 ? wave : -wave * 0.4) + fall(i), y));
    }
    // The ends: tips and the notches between them, longer at the middle of the back.
    const double tips[7][2] = {{0.96, 6}, {0.7, -10}, {0.45, 14}, {0.18, -6}, {-0.12, 18}, {-0.4, -4}, {-0.68, 10}};
    for (const auto& t : tips) {
        s.push_back(at((half + 6) * t[0], bottom + 14 + (t[1] > 0 ? 0 : 6)));
        s.push_back(at((half + 6) * (t[0] - 0.13), bottom - t[1] * 0.6));
    }
    s.push_back(at(-(half + 6) * 0.92, bottom + 8));
    for (int i = ripples; i >= 1; --i) {
        const double y = 850 - (850 - bottom - 30) * i / ripples;
        s.push_back(at(-(half + 4 + (i % 2 ? wave * 0.6 : -wave * 0.5) + fall(i)), y));
    }
    s.push_back(at(-half - 2, 850));
    s.push_back(at(-half + 8, top - 20));
    s.push_back(at(-30, top - 3));
    return s;
}

void drawBack(cairo_t* cr, const Shape& s, const Color& c, double bottom) {
    BodyShape::smooth(cr, s);
    hairFill(cr, c, at(0, 900), at(0, bottom), 90, 11, 2);
}

// The nape: only a little hair behind the head, for styles that are up or short.
void nape(cairo_t* cr, const Color& c, double bottom, double half = 52) {
    BodyShape::smooth(cr, {at(0, 898), at(half, 880), at(half + 2, 810), at(half - 12, bottom + 6), at(0, bottom),
                           at(-half + 12, bottom + 6), at(-half - 2, 810), at(-half, 880)});
    hairFill(cr, c, at(0, 898), at(0, bottom), 60, 8, 2);
}

void tie(cairo_t* cr, const Color& c, const Shape& s) {
    Fabric band;
    band.main = c;
    BodyShape::smooth(cr, s);
    band.fill(cr, 1.3);
}

void bow(cairo_t* cr, const Color& c, double x, double y, double size, double turn) {
    Fabric f;
    f.main = c;
    for (int k : {-1, 1}) {
        auto p = [&](double dx, double dy) {
            const double a = turn * k;
            return Pt{x + k * (dx * std::cos(a) - dy * std::sin(a)), y + dx * std::sin(a) * k + dy * std::cos(a)};
        };
        BodyShape::smooth(cr, {p(1, 0), p(size * 0.8, size * 0.55), p(size * 1.15, size * 0.3),
                               p(size * 1.1, -size * 0.35), p(size * 0.75, -size * 0.5)});
        f.fill(cr, 1.3);
        BodyShape::smooth(
            cr, {p(1, -1), p(size * 0.35, -size * 1.1), p(size * 0.6, -size * 1.05), p(size * 0.45, -size * 0.2)});
        f.fill(cr, 1.2);
    }
    BodyShape::smooth(cr, {{x - size * 0.28, y + size * 0.3},
                           {x + size * 0.28, y + size * 0.3},
                           {x + size * 0.3, y - size * 0.3},
                           {x - size * 0.3, y - size * 0.3}});
    f.withMain(c.shade(-0.1)).fill(cr, 1.2);
}

// The fringes, each a different cut.
std::vector<Lock> sweptFringe() {  // from a part over her left eye, swept across to the right of the picture
    return {{at(-4, 880), at(-46, 840), 7, 16}, {at(28, 874), at(36, 842), -2, 11}, {at(20, 876), at(20, 840), 2, 13},
            {at(12, 878), at(0, 834), 4, 15},   {at(6, 880), at(-18, 830), 6, 17},  {at(2, 882), at(-34, 834), 7, 17}};
}
std::vector<Lock> airyFringe() {  // thin, apart, the forehead seen between them
    return {{at(-30, 872), at(-40, 840), 3, 10}, {at(-16, 878), at(-22, 834), 3, 9}, {at(-2, 880), at(-5, 836), 2, 9},
            {at(12, 878), at(13, 836), -2, 9},   {at(26, 874), at(33, 838), -3, 9},  {at(38, 868), at(44, 842), -3, 8}};
}
std::vector<Lock> curtainFringe() {  // parted in the middle, each side curving away to the cheek
    return {{at(-2, 880), at(-40, 832), -9, 16},
            {at(2, 880), at(40, 832), 9, 16},
            {at(-4, 878), at(-24, 838), -6, 11},
            {at(4, 878), at(24, 838), 6, 11}};
}
std::vector<Lock> bluntFringe(double y, double round) {  // cut across, `round` higher at the sides
    std::vector<Lock> locks;
    for (int k = -3; k <= 3; ++k)
        locks.push_back({at(k * 11, 880 - std::abs(k) * 3), at(k * 12.6, y + k * k * round * 0.11 + (k % 2 ? 1.5 : 0)),
                         0, 18, true});
    return locks;
}
std::vector<Lock> deepSideFringe() {  // one wide sweep from a deep part
    return {
        {at(-26, 878), at(44, 826), -10, 26}, {at(-18, 880), at(20, 836), -6, 18}, {at(-34, 872), at(-44, 842), 3, 11}};
}
std::vector<Lock> pixieFringe() {  // short, textured, pushed to one side
    return {{at(20, 878), at(-30, 846), 5, 18},
            {at(30, 872), at(-4, 842), 4, 16},
            {at(-6, 878), at(-44, 852), 4, 14},
            {at(38, 866), at(24, 846), 1, 12}};
}
std::vector<Lock> partedBack() {  // parted in the middle and drawn back: no fringe, a soft wave at the temples
    return {{at(-2, 880), at(-42, 846), -6, 14}, {at(2, 880), at(42, 846), 6, 14}};
}

}  // namespace

bool HeroineHair::handles(const std::string& s) {
    for (const char* name : {"long", "hime", "bob", "ponytail", "sideponytail", "twintails", "lowtails", "wavy",
                             "sidewave", "bun", "pixie", "curled"})
        if (s == name) return true;
    return false;
}

bool HeroineHair::hasBows(const std::string& style) { return style == "twintails"; }

void HeroineHair::back(cairo_t* cr, const std::string& style, const Color& main, const Color&) {
    const Color c = main.shade(-0.12);
    if (style == "long" || style == "curled") {
        drawBack(cr, backMass(58, 902, style == "long" ? 560 : 600, 2), c, 560);
        if (style == "curled")
            for (int side : {-1, 1})  // the ends curling under
                drawStrand(cr, {at(side * 50, 660), at(side * 64, 614), at(side * 56, 590), at(side * 40, 598)}, 22, c);
    } else if (style == "hime") {
        drawBack(cr, backMass(60, 902, 470, 0.5), c, 470);
    } else if (style == "wavy" || style == "sidewave") {
        drawBack(cr, backMass(style == "wavy" ? 64 : 58, 902, style == "wavy" ? 556 : 640, 8), c, 560);
    } else if (style == "bob") {
        BodyShape::smooth(cr, {at(0, 900), at(56, 884), at(64, 820), at(62, 776), at(50, 752), at(0, 756), at(-50, 752),
                               at(-62, 776), at(-64, 820), at(-56, 884)});
        hairFill(cr, c, at(0, 900), at(0, 756), 70, 9, 2);
    } else if (style == "ponytail") {  // tied high at the back, falling behind her in a swing
        nape(cr, c, 768);
        BodyShape::smooth(cr, tailShape(cx + 40, 884, 612, 34, 44));
        hairFill(cr, c, at(40, 884), at(74, 612), 22, 7, 2);
    } else if (style == "twintails") {
        nape(cr, c, 768);
        for (int side : {-1, 1}) {
            const Shape t = tailShape(cx + 56, 862, 600, 26, 46);
            BodyShape::smooth(cr, side > 0 ? t : mirrored(t));
            hairFill(cr, c, at(side * 56, 862), at(side * 82, 600), 22, 7, 2);
        }
    } else {  // buns, short crops, low and side tails keep the nape behind the head
        nape(cr, c, style == "pixie" ? 778 : 768, style == "pixie" ? 50 : 52);
    }
}

void HeroineHair::front(cairo_t* cr, const std::string& style, const Color& c, const Color& accent, bool bows) {
    if (style == "long" || style == "curled") {
        sideLock(cr, -1, style == "long" ? 640 : 680, 6, 22, c);
        sideLock(cr, 1, style == "long" ? 650 : 690, -4, 21, c);
        // Finer strands framing her face, falling over the fuller locks.
        sideLock(cr, -1, style == "long" ? 700 : 720, 9, 10, c, 35);
        sideLock(cr, 1, style == "long" ? 712 : 730, 7, 9, c, 35);
        crown(cr, c, 898, 52, 826, sweptFringe(), -6);
        if (style == "curled")
            for (int side : {-1, 1})
                drawStrand(cr,
                           {at(side * 52, 712), at(side * 62, 688), at(side * 58, 666), at(side * 44, 672),
                            at(side * 44, 686)},
                           14, c);
    } else if (style == "hime") {
        for (int side : {-1, 1}) {  // the cheek-length side locks, cut square
            BodyShape::smooth(cr, {at(side * 40, 866), at(side * 52, 862), at(side * 53, 800), at(side * 50, 766),
                                   at(side * 40, 768), at(side * 39, 800)});
            hairFill(cr, c, at(side * 46, 866), at(side * 46, 768), 12, 4);
        }
        crown(cr, c, 900, 54, 832, bluntFringe(838, 1), 0);
    } else if (style == "bob") {
        for (int side : {-1, 1})  // the sides curving in under the jaw
            drawStrand(
                cr,
                {at(side * 46, 866), at(side * 56, 816), at(side * 56, 786), at(side * 46, 764), at(side * 32, 762)},
                20, c);
        crown(cr, c, 900, 58, 820, bluntFringe(836, 6), 0);
    } else if (style == "ponytail" || style == "twintails" || style == "lowtails") {
        for (int side : {-1, 1}) sideLock(cr, side, 796 + (side > 0 ? 6 : 0), side * -3, 10, c, 41);
        crown(cr, c, 898, 50, 824, airyFringe(), 0);
        if (style == "ponytail") {
            tie(cr, accent, {at(38, 880), at(50, 888), at(56, 876), at(44, 868)});
        } else if (style == "twintails") {
            for (int side : {-1, 1}) {  // the roots of the tails, with bows unless an ornament sits there
                tie(cr, accent.shade(-0.1),
                    {at(side * 50, 862), at(side * 58, 870), at(side * 62, 862), at(side * 54, 854)});
                if (bows) bow(cr, accent, cx + side * 55, 866, 11, side * 0.25);
            }
        } else {  // tied at the nape, brought forward over both shoulders
            for (int side : {-1, 1}) {
                Shape t = tailShape(cx + 46, 776, 612, 12, 30);
                BodyShape::smooth(cr, side > 0 ? t : mirrored(t));
                hairFill(cr, c, at(side * 46, 776), at(side * 58, 612), 14, 5);
                tie(cr, accent, {at(side * 40, 768), at(side * 54, 768), at(side * 54, 778), at(side * 40, 778)});
            }
        }
    } else if (style == "wavy") {
        for (int side : {-1, 1})
            drawStrand(cr,
                       {at(side * 44, 866), at(side * 52, 810), at(side * 44, 770), at(side * 56, 730),
                        at(side * 48, 690), at(side * 58, 650)},
                       20, c);
        crown(cr, c, 900, 56, 826, curtainFringe(), 0);
    } else if (style == "sidewave") {
        sideLock(cr, -1, 790, 4, 12, c);
        crown(cr, c, 898, 52, 824, deepSideFringe(), -22);
        // The waves gathered over her shoulder at the right of the picture.
        drawStrand(cr, {at(40, 850), at(58, 808), at(66, 750), at(56, 700), at(70, 650), at(58, 606)}, 30, c);
    } else if (style == "bun") {
        // Drawn up into a bun on the crown, a middle part, tendrils framing the face.
        BodyShape::smooth(cr, {at(-30, 888), at(-28, 914), at(0, 932), at(28, 914), at(30, 888), at(0, 882)});
        hairFill(cr, c, at(-20, 925), at(20, 890), 30, 7);
        for (int side : {-1, 1})
            drawStrand(cr, {at(side * 43, 844), at(side * 48, 806), at(side * 42, 776), at(side * 46, 756)}, 6, c);
        crown(cr, c, 896, 50, 830, partedBack(), 0);
        tie(cr, accent, {at(-30, 888), at(0, 882), at(30, 888), at(28, 896), at(0, 890), at(-28, 896)});
    } else if (style == "pixie") {
        for (int side : {-1, 1}) drawLock(cr, {at(side * 44, 864), at(side * 50, 802), side * -2.0, 14}, c);
        crown(cr, c, 896, 50, 820, pixieFringe(), 10);
    } else if (style == "sideponytail") {  // low on her right, over the shoulder and down the chest
        sideLock(cr, 1, 800, -3, 10, c);
        crown(cr, c, 898, 52, 826, sweptFringe(), -6);
        drawStrand(cr, {at(-46, 782), at(-54, 730), at(-48, 680), at(-56, 620), at(-50, 590)}, 30, c);
        tie(cr, accent, {at(-56, 770), at(-36, 770), at(-36, 784), at(-56, 784)});
    }
}

void HeroineHair::tiedBack(cairo_t* cr, const Color& main) {
    // The bun behind the crown, then the hair swept back over the skull from a clean hairline,
    // the forehead and temples free, a clip at the side.
    BodyShape::smooth(cr,
                      {at(-26, 892), at(-32, 914), at(-14, 934), at(14, 936), at(32, 918), at(28, 892), at(0, 888)});
    hairFill(cr, main.shade(-0.08), at(-20, 930), at(22, 896), 40, 8, 2);
    for (int k = 0; k < 3; ++k) {  // the twist of the bun
        cairo_move_to(cr, cx - 22 + k * 6, 924 - k * 8);
        cairo_curve_to(cr, cx - 8 + k * 6, 934 - k * 8, cx + 12 + k * 4, 930 - k * 8, cx + 24, 914 - k * 8);
        stroke(cr, main.shade(-0.4).withAlpha(0.6), 1.3);
    }
    auto cap = [&] {
        cairo_move_to(cr, cx - 47, 818);
        cairo_curve_to(cr, cx - 44, 840, cx - 30, 858, cx, 862);
        cairo_curve_to(cr, cx + 30, 858, cx + 44, 840, cx + 47, 818);
        cairo_curve_to(cr, cx + 54, 860, cx + 34, 900, cx, 904);
        cairo_curve_to(cr, cx - 34, 900, cx - 54, 860, cx - 47, 818);
        cairo_close_path(cr);
    };
    cap();
    hairFill(cr, main, at(0, 862), at(0, 910), 90, 10);
    cairo_save(cr);
    cap();
    cairo_clip(cr);
    shine(cr, main, 44, 838, 0.7);
    cairo_restore(cr);
    for (int side : {-1, 1}) {  // fine hairs at the temples
        cairo_move_to(cr, cx + side * 40, 846);
        cairo_curve_to(cr, cx + side * 44, 836, cx + side * 42, 826, cx + side * 45, 816);
        stroke(cr, main.shade(-0.2), 1.3);
    }
    Fabric clip;
    clip.main = Color::rgb(255, 150, 185);
    BodyShape::smooth(cr, {{cx + 30, 876}, {cx + 50, 872}, {cx + 52, 862}, {cx + 32, 866}});
    clip.fill(cr, 1.4);
}

}  // namespace artgen
