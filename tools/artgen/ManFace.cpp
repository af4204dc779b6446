#include "ManFace.h"

#include <cmath>
#include <map>
#include <stdexcept>

#include "Fabric.h"

namespace artgen {

namespace {

constexpr double cx = BodyShape::kFaceX, ey = BodyShape::kFaceY;

void set(cairo_t* cr, const Color& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// The right half of each jaw below the cheekbone, from the ear down to the chin's middle.
const std::map<std::string, std::vector<Pt>>& jaws() {
    static const std::map<std::string, std::vector<Pt>> all = {
        {"oval", {{44.5, 792}, {39.5, 776}, {30, 762}, {17, 751}, {0, 745.5}}},
        {"square", {{45.5, 792}, {42, 777}, {34, 763}, {22, 753}, {10, 748}, {0, 747}}},
        {"round", {{46.5, 793}, {43.5, 779}, {35, 765}, {21, 755}, {0, 751}}},
        {"angular", {{45.5, 795}, {39, 780}, {27.5, 764}, {12.5, 750}, {0, 743.5}}},
        {"strong", {{46.5, 793}, {43.5, 778}, {36, 763}, {24, 752}, {11, 746.5}, {0, 745.5}}},
    };
    return all;
}

const std::vector<Pt>& jawOf(const ManLook& m) {
    const auto it = jaws().find(m.jaw);
    if (it == jaws().end()) throw std::runtime_error("unknown jaw " + m.jaw);
    return it->second;
}

// Skin: the colour, a rosy shadow on the far side and under the planes, the outline.
void skin(cairo_t* cr, const std::vector<Pt>& shape, const ManLook& m, double outline) {
    BodyShape::smooth(cr, shape);
    set(cr, m.skin);
    cairo_fill_preserve(cr);
    Fabric::shade(cr, m.skinShadow(), 0.55);
    BodyShape::smooth(cr, shape);
    Fabric::outlineOnly(cr, m.skinLine(), outline);
}

void neck(cairo_t* cr, const ManLook& m) {
    const double w = m.neck + 3;
    const std::vector<Pt> shape =
        ManFace::bothSides({{w - 2, 790}, {w - 1, 752}, {w, 730}, {w + 5, 712}, {w + 18, 700}, {w + 22, 688}});
    skin(cr, shape, m, 1.8);
    // The jaw's shadow falls on the neck; a hint of the throat below it.
    cairo_save(cr);
    BodyShape::smooth(cr, shape);
    cairo_clip(cr);
    cairo_translate(cr, 3, -10);
    BodyShape::smooth(cr, ManFace::headShape(m));
    set(cr, m.skinShadow().shade(-0.12).withAlpha(0.7));
    cairo_fill(cr);
    cairo_restore(cr);
    BodyShape::smoothOpen(cr, {{cx - 3, 730}, {cx, 726}, {cx + 3, 730}});
    Fabric::outlineOnly(cr, m.skinLine().withAlpha(0.45), 1.2);
    for (int side : {-1, 1}) {  // the neck's muscles running down to the collarbone
        BodyShape::smoothOpen(cr, {{cx + side * (w - 6), 744}, {cx + side * (w - 10), 724}, {cx + side * 6, 706}});
        Fabric::outlineOnly(cr, m.skinLine().withAlpha(0.25), 1.1);
    }
}

void ears(cairo_t* cr, const ManLook& m) {
    for (int side : {-1, 1}) {
        const double x = cx + side * 46;
        const std::vector<Pt> ear = {
            {x, 822},           {x + side * 6, 820}, {x + side * 8.5, 810}, {x + side * 7, 799}, {x + side * 3, 793},
            {x - side * 2, 796}};
        skin(cr, ear, m, 1.5);
        BodyShape::smoothOpen(cr,
                              {{x + side * 1.5, 816}, {x + side * 5, 813}, {x + side * 5, 804}, {x + side * 2.5, 800}});
        Fabric::outlineOnly(cr, m.skinLine().withAlpha(0.6), 1.1);
    }
}

// ---- eyes --------------------------------------------------------------------------------------

struct EyeKind {
    double halfWidth, upper, lower, tilt, cover, iris;
    bool crease, flick, smiling;
};

const EyeKind& eyeKind(const std::string& shape) {
    static const std::map<std::string, EyeKind> all = {
        {"gentle", {13.5, 12.5, 7, -1.4, 0.18, 9.6, true, false, false}},
        {"round", {13, 13.5, 8.5, 0.4, 0.05, 10, true, false, false}},
        {"warm", {13.5, 12.5, 6, 0, 0.15, 9.6, false, false, true}},
        {"sharp", {14.5, 10.5, 6, 3, 0.2, 9.2, false, true, false}},
        {"hooded", {14, 11, 6.5, -0.8, 0.26, 9.4, true, false, false}},
    };
    const auto it = all.find(shape);
    if (it == all.end()) throw std::runtime_error("unknown eye shape " + shape);
    return it->second;
}

void eyeOutline(cairo_t* cr, double x, int side, const EyeKind& k, bool upperOnly) {
    const double inner = x - side * k.halfWidth, outer = x + side * k.halfWidth, oy = ey + k.tilt, iy = ey - 0.6;
    cairo_move_to(cr, inner, iy);
    cairo_curve_to(cr, inner + side * 3, iy + k.upper, outer - side * 5, oy + k.upper + 0.6, outer, oy);
    if (upperOnly) return;
    if (k.smiling)  // the lower lid lifted into a smile
        cairo_curve_to(cr, outer - side * 4, oy - k.lower, inner + side * 4, iy - k.lower * 0.6, inner, iy);
    else
        cairo_curve_to(cr, outer - side * 3, oy - k.lower, inner + side * 4, iy - k.lower, inner, iy);
    cairo_close_path(cr);
}

void eye(cairo_t* cr, const ManLook& m, int side) {
    const EyeKind& k = eyeKind(m.eyeShape);
    const double x = cx + side * ManFace::kEyeDx;
    const Color lash = m.hair.mix(Color::rgb(30, 20, 22), 0.7);
    cairo_save(cr);
    eyeOutline(cr, x, side, k, false);
    set(cr, Color::rgb(252, 250, 248));
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    // The iris, a little under the lid, darker at its top; the pupil and two catch lights.
    const double ix = x + side * 0.4, iy = ey - 0.4 + (k.upper - k.lower) * 0.15;
    cairo_pattern_t* g = cairo_pattern_create_linear(0, iy + k.iris, 0, iy - k.iris);
    const Color dark = m.eyes.shade(-0.45), light = m.eyes.shade(0.3);
    cairo_pattern_add_color_stop_rgb(g, 0, dark.r, dark.g, dark.b);
    cairo_pattern_add_color_stop_rgb(g, 0.55, m.eyes.r, m.eyes.g, m.eyes.b);
    cairo_pattern_add_color_stop_rgb(g, 1, light.r, light.g, light.b);
    cairo_arc(cr, ix, iy, k.iris, 0, 2 * M_PI);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    Fabric::outlineOnly(cr, dark.shade(-0.3), 0.9);
    // Light welling up in the iris's lower half, under the pupil, as in hers.
    cairo_save(cr);
    cairo_translate(cr, ix, iy - k.iris * 0.42);
    cairo_scale(cr, k.iris * 0.72, k.iris * 0.42);
    cairo_pattern_t* glow = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    const Color well = m.eyes.shade(0.55);
    cairo_pattern_add_color_stop_rgba(glow, 0, well.r, well.g, well.b, 0.85);
    cairo_pattern_add_color_stop_rgba(glow, 1, well.r, well.g, well.b, 0);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    cairo_restore(cr);
    cairo_arc(cr, ix, iy + 0.4, k.iris * 0.42, 0, 2 * M_PI);
    set(cr, Color::rgb(25, 15, 20));
    cairo_fill(cr);
    // The lid's shadow across the top of the eye, deeper the more the lid covers.
    eyeOutline(cr, x, side, k, true);
    Fabric::outlineOnly(cr, Color::rgb(90, 60, 70, 0.35), 1 + k.upper * k.cover * 2.4);
    cairo_arc(cr, ix - side * 2.6, iy + k.iris * 0.34, 2.5, 0, 2 * M_PI);
    set(cr, Color::rgb(255, 255, 255));
    cairo_fill(cr);
    cairo_arc(cr, ix + side * 2.4, iy - k.iris * 0.42, 1.2, 0, 2 * M_PI);
    set(cr, Color::rgb(255, 255, 255, 0.85));
    cairo_fill(cr);
    cairo_restore(cr);
    // The upper lid: a firm line, heavier towards the outer corner.
    eyeOutline(cr, x, side, k, true);
    Fabric::outlineOnly(cr, lash, 2.8);
    const double outer = x + side * k.halfWidth, oy = ey + k.tilt;
    cairo_move_to(cr, outer - side * 6, oy + k.upper * 0.7);
    cairo_curve_to(cr, outer - side * 3, oy + k.upper * 0.55, outer - side * 1, oy + 1.5,
                   outer + side * (k.flick ? 3.2 : 0.8), oy + (k.flick ? 1.6 : -0.2));
    Fabric::outlineOnly(cr, lash, 2.8);
    // The lower lid, only its outer part; the crease above the lid.
    cairo_move_to(cr, outer - side * 0.5, oy - 0.8);
    cairo_curve_to(cr, outer - side * 3, oy - k.lower * (k.smiling ? 1.0 : 0.9), x, ey - k.lower - 0.4, x - side * 4,
                   ey - k.lower * 0.9);
    Fabric::outlineOnly(cr, lash.withAlpha(0.55), 1.0);
    if (k.crease) {
        cairo_move_to(cr, x - side * (k.halfWidth - 3), ey + k.upper + 1.6);
        cairo_curve_to(cr, x - side * 2, ey + k.upper + 3.6, x + side * 5, ey + k.upper + 3.4, outer - side * 1.5,
                       oy + k.upper * 0.6 + 1.8);
        Fabric::outlineOnly(cr, m.skinLine().withAlpha(0.55), 0.9);
    }
}

// ---- brows -------------------------------------------------------------------------------------

struct BrowKind {
    double lift, inner, outer, arch, peak, innerDrop;
};

const BrowKind& browKind(const std::string& kind) {
    static const std::map<std::string, BrowKind> all = {
        {"soft", {17, 3.2, 1.6, 2.2, 0.55, 0.6}},
        {"arched", {19.5, 4.4, 2.4, 4.6, 0.5, 0.2}},
        {"thick", {16.5, 5.2, 3.4, 1.4, 0.55, 0.6}},
        {"angled", {17.5, 3.8, 1.3, 3.8, 0.68, 1.6}},
        {"heavy", {14.5, 5.6, 3.2, 1.0, 0.6, 2.4}},
        {"worried", {16, 3.4, 1.8, 0.4, 0.3, -5}},  // the inner ends drawn up
    };
    const auto it = all.find(kind);
    if (it == all.end()) throw std::runtime_error("unknown brows " + kind);
    return it->second;
}

void brow(cairo_t* cr, const ManLook& m, int side) {
    const BrowKind& k = browKind(m.brows);
    const double x = cx + side * ManFace::kEyeDx, base = ey + k.lift + 4;
    const double x0 = x - side * 10, x1 = x + side * 13.5, xp = x0 + (x1 - x0) * k.peak;
    const Pt inner{x0, base - k.innerDrop}, peak{xp, base + k.arch}, outer{x1, base - 1.5 + k.arch * 0.2};
    // The upper edge through the peak, the lower edge back under it, thinning to the tail.
    cairo_move_to(cr, inner.x, inner.y + k.inner * 0.55);
    cairo_curve_to(cr, inner.x + (peak.x - inner.x) * 0.5, peak.y + k.inner * 0.55, peak.x - side * 1,
                   peak.y + k.outer * 0.8, peak.x, peak.y + (k.inner + k.outer) * 0.3);
    cairo_curve_to(cr, peak.x + side * 3, peak.y + k.outer * 0.5, outer.x - side * 2, outer.y + k.outer * 0.3, outer.x,
                   outer.y);
    cairo_curve_to(cr, outer.x - side * 3, outer.y - k.outer * 0.2, peak.x + side * 2, peak.y - k.outer * 0.5, peak.x,
                   peak.y - (k.inner + k.outer) * 0.25);
    cairo_curve_to(cr, peak.x - side * 2, peak.y - k.inner * 0.5, inner.x + (peak.x - inner.x) * 0.4,
                   inner.y - k.inner * 0.5, inner.x, inner.y - k.inner * 0.45);
    cairo_close_path(cr);
    const Color c = m.hair.shade(-0.32);
    set(cr, c);
    cairo_fill_preserve(cr);
    Fabric::outlineOnly(cr, c.shade(-0.2), 0.6);
    // A few hairs at the inner end keep it from looking painted on.
    for (int i = 0; i < 3; ++i) {
        const double hx = inner.x + side * (1 + i * 1.6);
        cairo_move_to(cr, hx, inner.y - k.inner * 0.35);
        cairo_line_to(cr, hx + side * 1.6, inner.y + k.inner * 0.55);
        Fabric::outlineOnly(cr, c.withAlpha(0.8), 0.8);
    }
}

// ---- nose and mouth ----------------------------------------------------------------------------

void nose(cairo_t* cr, const ManLook& m) {
    const Color line = m.skinLine();
    double top = 806, tip = 789, wing = 5, bridge = 1.3;
    if (m.nose == "button")
        top = 800, tip = 791.5, wing = 4.2;
    else if (m.nose == "pointed")
        tip = 787, wing = 4.2;
    else if (m.nose == "broad")
        wing = 6.6, bridge = 1.5;
    else if (m.nose == "strong")
        top = 812, tip = 787.5, wing = 5.6, bridge = 1.7;
    else if (m.nose != "straight")
        throw std::runtime_error("unknown nose " + m.nose);
    // The bridge's shadow on the far side, the tip's underside and the nostrils.
    cairo_move_to(cr, cx + 3.5, top);
    cairo_curve_to(cr, cx + 4.5, top - (top - tip) * 0.4, cx + 6, tip + 4, cx + 4, tip + 0.6);
    Fabric::outlineOnly(cr, line.withAlpha(0.75), bridge);
    cairo_move_to(cr, cx - wing, tip + 1.6);
    cairo_curve_to(cr, cx - wing * 0.4, tip - 0.8, cx + wing * 0.5, tip - 1, cx + wing, tip + 1.2);
    Fabric::outlineOnly(cr, line.withAlpha(0.7), 1.2);
    for (int side : {-1, 1}) {
        cairo_arc(cr, cx + side * wing * 0.45, tip + 0.3, 0.9, 0, 2 * M_PI);
        set(cr, line.withAlpha(0.55));
        cairo_fill(cr);
    }
    if (m.nose == "pointed" || m.nose == "strong") {  // light along the ridge
        cairo_move_to(cr, cx - 0.5, top - 3);
        cairo_line_to(cr, cx, tip + 5);
        Fabric::outlineOnly(cr, Color::rgb(255, 255, 255, 0.45), 1.4);
    }
}

void mouth(cairo_t* cr, const ManLook& m) {
    const Color line = m.skinLine().shade(-0.15);
    const double y = 771;
    if (m.mouth == "grin" || m.mouth == "open") {
        const bool wide = m.mouth == "grin";
        const double w = wide ? 13 : 9, d = wide ? 10.5 : 7;
        auto shape = [&] {
            cairo_move_to(cr, cx - w, y + 2);
            cairo_curve_to(cr, cx - w * 0.5, y + 0.6, cx + w * 0.5, y + 0.6, cx + w, y + 2);
            cairo_curve_to(cr, cx + w * 0.7, y - d * 0.7, cx - w * 0.7, y - d * 0.7, cx - w, y + 2);
            cairo_close_path(cr);
        };
        shape();
        set(cr, Color::rgb(130, 45, 55));
        cairo_fill_preserve(cr);
        cairo_save(cr);
        cairo_clip(cr);
        cairo_rectangle(cr, cx - w, y - 2.2, 2 * w, 6);  // the upper teeth
        set(cr, Color::rgb(255, 255, 252));
        cairo_fill(cr);
        cairo_arc(cr, cx + 1, y - d * 0.8, w * 0.55, 0, 2 * M_PI);  // the tongue
        set(cr, Color::rgb(230, 110, 120));
        cairo_fill(cr);
        cairo_restore(cr);
        shape();
        Fabric::outlineOnly(cr, line, 1.4);
    } else if (m.mouth == "smirk") {
        BodyShape::smoothOpen(cr, {{cx - 8, y + 0.5}, {cx - 1, y - 0.4}, {cx + 5, y + 0.8}, {cx + 9.5, y + 3.4}});
        Fabric::outlineOnly(cr, line, 1.6);
        cairo_move_to(cr, cx + 10, y + 4.6);
        cairo_line_to(cr, cx + 11, y + 2.4);
        Fabric::outlineOnly(cr, line.withAlpha(0.5), 1);
    } else if (m.mouth == "smile") {
        BodyShape::smoothOpen(cr, {{cx - 9, y + 2.8}, {cx - 4, y + 0.2}, {cx + 4, y + 0.2}, {cx + 9, y + 3}});
        Fabric::outlineOnly(cr, line, 1.6);
    } else if (m.mouth == "plain") {
        // Closed and calm, one corner lifted a touch.
        BodyShape::smoothOpen(cr, {{cx - 7.5, y + 0.6}, {cx, y + 0.4}, {cx + 6, y + 0.9}, {cx + 8.5, y + 2.2}});
        Fabric::outlineOnly(cr, line, 1.6);
    } else if (m.mouth == "frown") {
        BodyShape::smoothOpen(cr, {{cx - 8, y - 2}, {cx, y + 1.5}, {cx + 8, y - 2}});
        Fabric::outlineOnly(cr, line, 1.8);
    } else {
        throw std::runtime_error("unknown mouth " + m.mouth);
    }
    // A closed mouth gets the soft warmth of the lower lip under its line; then the lip's shadow,
    // and the cleft of a strong chin.
    if (m.mouth != "grin" && m.mouth != "open") {
        cairo_save(cr);
        cairo_translate(cr, cx + (m.mouth == "smirk" ? 1.5 : 0), y - 2.6);
        cairo_scale(cr, 6.5, 2.4);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        set(cr, m.skin.mix(Color::rgb(225, 120, 120), 0.35).withAlpha(0.55));
        cairo_fill(cr);
    }
    cairo_move_to(cr, cx - 4, y - (m.mouth == "grin" ? 12 : 6.5));
    cairo_line_to(cr, cx + 4, y - (m.mouth == "grin" ? 12 : 6.5));
    Fabric::outlineOnly(cr, m.skinShadow().shade(-0.1).withAlpha(0.8), 1.8);
    if (m.jaw == "strong" || m.jaw == "square") {
        cairo_move_to(cr, cx - 4, 754);
        cairo_curve_to(cr, cx - 1.5, 752, cx + 1.5, 752, cx + 4, 754);
        Fabric::outlineOnly(cr, m.skinLine().withAlpha(0.4), 1.1);
    }
}

void glasses(cairo_t* cr) {
    const Color frame = Color::rgb(60, 50, 60);
    for (int side : {-1, 1}) {
        const double x = cx + side * ManFace::kEyeDx;
        const double w = 17, h = 12.5, y = ey - 0.5;
        BodyShape::smooth(cr, {{x - w, y},
                               {x - w + 1.5, y + h - 1.5},
                               {x, y + h},
                               {x + w - 1.5, y + h - 1.5},
                               {x + w, y},
                               {x + w - 1.5, y - h + 1.5},
                               {x, y - h},
                               {x - w + 1.5, y - h + 1.5}});
        cairo_path_t* lens = cairo_copy_path(cr);
        set(cr, Color::rgb(210, 230, 255, 0.18));
        cairo_fill(cr);
        cairo_move_to(cr, x - side * 8, ey + 7);  // a glint across the glass
        cairo_line_to(cr, x - side * 2, ey - 4);
        Fabric::outlineOnly(cr, Color::rgb(255, 255, 255, 0.6), 1.4);
        cairo_append_path(cr, lens);
        cairo_path_destroy(lens);
        Fabric::outlineOnly(cr, frame, 1.6);
        cairo_move_to(cr, x + side * 17, ey + 4);  // the arm to the ear
        cairo_line_to(cr, x + side * 25, ey + 6);
        Fabric::outlineOnly(cr, frame, 1.6);
    }
    BodyShape::smoothOpen(cr, {{cx - 6, ey + 2}, {cx, ey + 4.5}, {cx + 6, ey + 2}});
    Fabric::outlineOnly(cr, frame, 1.5);
}

}  // namespace

ManFace::Frame::Frame(cairo_t* cr) : cr_(cr) {
    cairo_save(cr);
    cairo_translate(cr, cx, ey);
    cairo_scale(cr, 0.93, 0.88);
    cairo_translate(cr, -cx, -ey);
}

ManFace::Frame::~Frame() { cairo_restore(cr_); }

std::vector<Pt> ManFace::bothSides(const std::vector<Pt>& right) {
    std::vector<Pt> s;
    for (const Pt& p : right) s.push_back({cx + p.x, p.y});
    for (auto it = right.rbegin(); it != right.rend(); ++it)
        if (it->x > 0) s.push_back({cx - it->x, it->y});
    return s;
}

std::vector<Pt> ManFace::headShape(const ManLook& m) {
    std::vector<Pt> right = {{0, 892}, {25, 886}, {40, 872}, {47, 850}, {48.5, 828}, {47.5, 808}};
    // Below the cheekbone every jaw narrows a little more towards the chin: defined, never boxy.
    for (const Pt& p : jawOf(m)) right.push_back({p.x * (p.y < 785 ? 0.86 + (p.y - 745) * 0.0035 : 1.0), p.y});
    return ManFace::bothSides(right);
}

void ManFace::head(cairo_t* cr, const ManLook& m) {
    neck(cr, m);
    ears(cr, m);
    const std::vector<Pt> face = headShape(m);
    skin(cr, face, m, 1.9);
    // Warmth on the cheeks and the shade under the cheekbone on the far side.
    cairo_save(cr);
    BodyShape::smooth(cr, face);
    cairo_clip(cr);
    for (int side : {-1, 1}) {
        cairo_pattern_t* g = cairo_pattern_create_radial(cx + side * 30, 788, 1, cx + side * 30, 788, 15);
        const Color warm = m.skin.mix(Color::rgb(240, 140, 130), 0.5);
        cairo_pattern_add_color_stop_rgba(g, 0, warm.r, warm.g, warm.b, 0.28);
        cairo_pattern_add_color_stop_rgba(g, 1, warm.r, warm.g, warm.b, 0);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
    }
    BodyShape::smoothOpen(cr, {{cx + 44, 800}, {cx + 36, 786}, {cx + 34, 772}});
    Fabric::outlineOnly(cr, m.skinShadow().shade(-0.08).withAlpha(0.55), 4);
    cairo_restore(cr);
}

void ManFace::features(cairo_t* cr, const ManLook& m) {
    for (int side : {-1, 1}) {
        eye(cr, m, side);
        brow(cr, m, side);
    }
    nose(cr, m);
    mouth(cr, m);
    if (m.glasses) glasses(cr);
    if (m.earring) {
        cairo_arc(cr, cx + 48, 796, 2.6, 0, 2 * M_PI);
        set(cr, Color::rgb(230, 232, 245));
        cairo_fill_preserve(cr);
        Fabric::outlineOnly(cr, Color::rgb(140, 140, 160), 0.8);
    }
}

void ManFace::blush(cairo_t* cr, const Color& colour) {
    const Frame frame(cr);
    for (int side : {-1, 1}) {
        const double x = cx + side * 27;
        cairo_save(cr);
        cairo_translate(cr, x, 790);
        cairo_scale(cr, 1, 0.55);
        cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 1, 0, 0, 11);
        cairo_pattern_add_color_stop_rgba(g, 0, colour.r, colour.g, colour.b, 0.55);
        cairo_pattern_add_color_stop_rgba(g, 1, colour.r, colour.g, colour.b, 0);
        cairo_arc(cr, 0, 0, 11, 0, 2 * M_PI);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        cairo_restore(cr);
        for (int k = -1; k <= 1; ++k) {
            cairo_move_to(cr, x + k * 4.5 - 1.5, 787);
            cairo_line_to(cr, x + k * 4.5 + 1.5, 793);
            Fabric::outlineOnly(cr, colour.shade(-0.25).withAlpha(0.75), 1.3);
        }
    }
}

}  // namespace artgen
