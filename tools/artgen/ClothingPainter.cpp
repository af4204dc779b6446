/*
 * Turns a clothing category and a recipe into layers that can be drawn later. layers() picks the
 * category's function, which reads colours, style and measurements and returns a suffix, a
 * position and a drawing callback for each layer. The callbacks keep copies of what they need and
 * paint when given a cairo context. They work in body coordinates with y running upwards, so a
 * lower hem is a smaller number. Within a callback the order of calls is the stacking order, with
 * later shapes covering earlier ones.
 */
#include "ClothingPainter.h"

#include <cmath>
#include <map>
#include <stdexcept>

#include "Fabric.h"
#include "GarmentShapes.h"

namespace artgen {

namespace {

// The body's vertical axis. Paired details are placed at cx + side * offset with side -1 and 1,
// which keeps them symmetrical.
constexpr double cx = BodyShape::kCentreX;
using Shape = std::vector<Pt>;

void set(cairo_t* cr, const Color& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void line(cairo_t* cr, const Color& c, double w, const std::vector<Pt>& pts) {
    // An empty list has no first point to move to, so it draws nothing.
    if (pts.empty()) return;
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
    Fabric::outlineOnly(cr, c, w);
}

void dot(cairo_t* cr, const Color& c, double x, double y, double r) {
    // cairo_arc draws a line from an existing current point, so a path left over from an earlier
    // call would spoil the circle.
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    set(cr, c);
    // Preserving the path lets the darker outline follow the same circle.
    cairo_fill_preserve(cr);
    Fabric::outlineOnly(cr, c.shade(-0.4), 1);
}

void fillShape(cairo_t* cr, const Fabric& f, const Shape& s, double outline = 2.4) {
    // The points describe an outline in order around the shape; smooth turns them into a path that
    // the fabric then fills and outlines. Small trims pass a thinner outline than the default.
    BodyShape::smooth(cr, s);
    f.fill(cr, outline);
}

// A bow: two loops and a knot, centred at (x, y).
void bow(cairo_t* cr, const Fabric& f, double x, double y, double size) {
    // A copy with its pattern set to plain keeps the garment's print off such a small shape, and
    // leaves the caller's fabric as it was.
    Fabric plain = f;
    plain.pattern = "plain";
    for (int side : {-1, 1}) {
        // Extents follow size: at size 10 the loops reach 11 to each side and the tails hang 13
        // below the centre.
        Shape loop = {{x, y}, {x + side * size, y + size * 0.7}, {x + side * size * 1.1, y - size * 0.6}};
        fillShape(cr, plain, loop, 1.8);
        Shape tail = {{x, y}, {x + side * size * 0.5, y - size * 1.2}, {x + side * size * 0.15, y - size * 1.3}};
        fillShape(cr, plain, tail, 1.6);
    }
    // The knot comes last to hide the point where loops and tails meet.
    fillShape(cr, plain.withMain(f.main.shade(-0.1)), GarmentShapes::ellipse(x, y, size * 0.28, size * 0.3, 8), 1.6);
}

void buttons(cairo_t* cr, const Color& c, double top, double bottom, int count) {
    // Spaces the buttons evenly with one on each end: 690 down to 554 with four gives steps of
    // about 45.3. The max keeps a single button from dividing by zero and puts it at the top.
    for (int i = 0; i < count; ++i) dot(cr, c, cx, top - (top - bottom) * i / std::max(1, count - 1), 3);
}

// Gives the height at which a sleeve ends, lower for longer sleeves. The result 0 means no sleeve,
// which covers "none" and any unknown word, so callers test for a value above 0 before building
// one.
double sleeveEnd(const std::string& sleeve) {
    if (sleeve == "short") return 642;
    if (sleeve == "elbow") return 598;
    if (sleeve == "long") return 538;
    return 0;
}

// Tops: sleeves and body as one outline, then collar, buttons and trims.
void drawTop(cairo_t* cr, const Recipe& r, const Fabric& f, double hemY, double grow) {
    const std::string neck = r.text("neck", "crew"), sleeve = r.text("sleeve", "short");
    // Collecting sleeves and body first lets fillUnion treat them as one garment, without outlines
    // across the shoulders.
    std::vector<Shape> parts;
    if (const double end = sleeveEnd(sleeve); end > 0)
        for (int side : {-1, 1}) parts.push_back(GarmentShapes::sleeve(side, end, grow + 2));
    parts.push_back(GarmentShapes::top(neck, hemY, grow));
    f.fillUnion(cr, parts);
    const Color trim = f.accent;
    if (const double end = sleeveEnd(sleeve); end > 0 && r.text("cuffs", "yes") == "yes")
        for (int side : {-1, 1}) {
            // A long sleeve ends further down the arm, where the arm lies further out, so its cuff
            // uses other x values than the short and elbow sleeves. The band's centre is 4 above
            // the sleeve end, which leaves its 5-wide stroke just inside the edge.
            const double x0 = BodyShape::mirror(sleeve == "long" ? 412 : 394, side);
            const double x1 = BodyShape::mirror(sleeve == "long" ? 429 : 416, side);
            line(cr, trim, 5, {{x0 - side * 2, end + 4}, {x1 + side * 3, end + 4}});
        }
    // One string can ask for several trims, since each is looked up as a substring. When several
    // are present they stack in the order of the tests below.
    const std::string detail = r.text("detail", "");
    if (detail.find("collar") != std::string::npos) {
        for (int side : {-1, 1})
            fillShape(cr, f.withMain(trim), {{cx, 700}, {cx + side * 18, 716}, {cx + side * 30, 700}, {cx + side * 8, 684}}, 1.8);
    }
    if (detail.find("sailor") != std::string::npos) {
        // The bow is drawn after the collar and its white stripe, so it covers the point where
        // they meet at the front.
        Shape collar = {{cx - 40, 706}, {cx - 46, 666}, {cx, 650}, {cx + 46, 666}, {cx + 40, 706}, {cx, 680}};
        fillShape(cr, f.withMain(trim).withMain(r.color("collar", "#2c4a8c")), collar, 2);
        line(cr, Color::rgb(255, 255, 255), 2, {{cx - 40, 670}, {cx, 656}, {cx + 40, 670}});
        bow(cr, f.withMain(r.color("bow", "#e8334a")), cx, 660, 12);
    }
    // The lowest button follows the hem: with a hem of 540 the row runs from 690 to 554.
    if (detail.find("buttons") != std::string::npos) buttons(cr, trim, 690, hemY + 14, 4);
    if (detail.find("bow") != std::string::npos) bow(cr, f.withMain(trim), cx, 700, 11);
    // Placed relative to the hem, so the pocket moves with a longer or shorter top; a hem of 540
    // puts it between 552 and 580.
    if (detail.find("pocket") != std::string::npos)
        fillShape(cr, f, {{cx - 30, hemY + 40}, {cx + 30, hemY + 40}, {cx + 36, hemY + 12}, {cx - 36, hemY + 12}}, 1.6);
    // The band takes the body's half-width at the hem plus the looseness, less 3 at each end to
    // stay inside the outline.
    if (detail.find("rib") != std::string::npos)
        line(cr, f.main.shade(-0.2), 6, {{cx - BodyShape::torsoHalf(hemY) - grow + 3, hemY + 4}, {cx + BodyShape::torsoHalf(hemY) + grow - 3, hemY + 4}});
    if (detail.find("heart") != std::string::npos) {
        // Two mirrored curves start and finish at the lower tip, 610, and meet in the notch at
        // 636.
        cairo_move_to(cr, cx, 610);
        cairo_curve_to(cr, cx - 22, 628, cx - 12, 648, cx, 636);
        cairo_curve_to(cr, cx + 12, 648, cx + 22, 628, cx, 610);
        set(cr, trim);
        cairo_fill(cr);
    }
}

void drawBra(cairo_t* cr, const Fabric& f) {
    std::vector<Shape> parts;
    for (int side : {-1, 1}) {
        Shape cup = {{cx + side * 3, 604}, {cx + side * 4, 620}, {cx + side * 18, 633}, {cx + side * 34, 633},
                     {cx + side * 41, 621}, {cx + side * 41, 603}};
        parts.push_back(cup);
        // The strap is stroked before the cups are filled, so the cup hides its lower end: the
        // strap starts at 630 and the cup reaches 633.
        line(cr, f.main.shade(-0.2), 2.2, {{cx + side * 38, 630}, {cx + side * 44, 703}});
    }
    // Narrower than the torso, so that no top shows it at the sides.
    parts.push_back({{cx - 40, 606}, {cx + 40, 606}, {cx + 36, 594}, {cx - 36, 594}});
    // Cups and band are filled together, so no outline separates them.
    f.fillUnion(cr, parts, 2);
}

Shape briefs(double topY) {
    // Runs down one side, across the bottom and up the other. The expression 2 * cx - x reflects a
    // point in the body's axis, and the 2 taken off at the leg keeps the edge within the leg's
    // outline.
    return {{cx + BodyShape::torsoHalf(topY), topY}, {cx + 50, 505}, {BodyShape::legOuter(494) - 2, 492},
            {cx + 34, 486}, {cx + 10, 468}, {cx - 10, 468}, {cx - 34, 486}, {2 * cx - BodyShape::legOuter(494) + 2, 492},
            {cx - 50, 505}, {cx - BodyShape::torsoHalf(topY), topY}};
}

void drawLegs(cairo_t* cr, const Fabric& f, double topY, double grow) {
    for (int side : {-1, 1}) fillShape(cr, f, GarmentShapes::legwear(side, topY, grow), 2);
}

void drawShoes(cairo_t* cr, const Fabric& f, const std::string& style, double topY) {
    for (int side : {-1, 1}) {
        // The same shoe shape serves each style; topY alone decides how far up the leg it reaches.
        fillShape(cr, f, GarmentShapes::shoe(side, topY, 3.5), 2.2);
        // The middle of the foot, from which the sole and trims are offset to both sides.
        const double x = BodyShape::mirror(347, side);
        // Sole along the tip of the foot.
        line(cr, f.main.shade(-0.45), 3.5, {{x - 11, 229}, {x, 222}, {x + 11, 229}});
        // Styles add trims over the finished shoe, and an unlisted style simply stays without
        // them.
        if (style == "sneaker") {
            line(cr, f.accent, 2.5, {{x - 9, 250}, {x + 9, 250}});
            line(cr, f.accent, 2.5, {{x - 8, 242}, {x + 8, 242}});
        } else if (style == "mary" || style == "sandals") {
            // Sandals share this upper strap with "mary" and add a second one nearer the toes.
            line(cr, f.accent.shade(-0.1), 3.5, {{x - 14, 258}, {x + 14, 258}});
            if (style == "sandals") line(cr, f.accent.shade(-0.1), 3, {{x - 10, 240}, {x + 10, 240}});
        } else if (style == "pumps") {
            dot(cr, f.accent, x, 252, 3.5);
        } else if (style == "boots" || style == "longboots") {
            // The band hangs 6 below the top of the shaft, so it follows whatever height the boot
            // was given.
            line(cr, f.accent, 4, {{x - 16, topY - 6}, {x + 16, topY - 6}});
        }
    }
}

// The hem is a height, not a length: a recipe that wants a longer garment gives a smaller number.
double hemOf(const Recipe& r, double fallback) { return r.number("hem", fallback); }

}  // namespace

// The names must stay in step with the dispatch in layers(). A name listed here alone would be
// accepted and then throw there, and one known there alone would be reported as not handled.
bool ClothingPainter::handles(const std::string& c) {
    static const char* names[] = {"under", "coat", "cloth", "trouser", "dress", "sock", "shoe", "neck", "hand",
                                  "bag", "ear", "head", "body", "hair"};
    for (const char* n : names)
        if (c == n) return true;
    return false;
}

// The item number is passed on to under, hand and bag; the latter two use it to choose a side. The
// other categories depend on the recipe alone, and an unknown category throws.
std::vector<ItemLayer> ClothingPainter::layers(const std::string& c, int number, const Recipe& r) {
    if (c == "under") return under(number, r);
    if (c == "cloth") return top(r, 337, 456);
    if (c == "coat") return coat(r);
    if (c == "trouser") return bottoms(r);
    if (c == "dress") return dress(r);
    if (c == "sock") return sock(r);
    if (c == "shoe") return shoe(r);
    if (c == "neck") return neck(r);
    if (c == "hand") return hand(number, r);
    if (c == "bag") return bag(number, r);
    if (c == "ear") return ear(r);
    if (c == "head") return head(r);
    if (c == "body") return body(r);
    if (c == "hair") return hair(r);
    throw std::runtime_error("no clothing category " + c);
}

std::vector<ItemLayer> ClothingPainter::under(int, const Recipe& r) {
    const Fabric f = Fabric::fromRecipe(r);
    const std::string style = r.text("style", "set");
    // The callback runs after this function has returned, so fabric and style are captured by
    // value.
    BodyDraw draw = [f, style](cairo_t* cr) {
        if (style == "slip") {
            // A slip is one long garment with a trim just above its hem, so it returns before the
            // two-piece drawing below.
            fillShape(cr, f, GarmentShapes::top("strap", 470, 4));
            line(cr, f.accent, 3, {{cx - 58, 474}, {cx + 58, 474}});
            return;
        }
        if (style == "sport") {
            // The upper piece ends at 598 and the lower one starts at 548, which leaves the waist
            // bare.
            fillShape(cr, f, GarmentShapes::top("scoop", 598, 1));
            fillShape(cr, f.withMain(f.accent), GarmentShapes::trousers(548, 455, 2, 0));
            return;
        }
        drawBra(cr, f);
        // "high" raises the waistline from 522 to 548. Other styles that get this far, "lace"
        // included, keep the lower one.
        fillShape(cr, f, briefs(style == "high" ? 548 : 522), 2);
        if (style == "lace") line(cr, f.accent, 2.5, {{cx - 50, 521}, {cx + 50, 521}});
        bow(cr, f.withMain(f.accent), cx, 604, 6);
    };
    std::vector<ItemLayer> out = {{"", 333, 408, draw}};
    // With back=yes the same drawing is also returned as a "_b" layer.
    if (r.text("back") == "yes") out.push_back({"_b", 333, 408, draw, false});
    return out;
}

std::vector<ItemLayer> ClothingPainter::top(const Recipe& r, double ax, double ay) {
    const Fabric f = Fabric::fromRecipe(r);
    // "loose" becomes the grow margin that drawTop adds around the body and sleeves.
    const double hem = hemOf(r, 540), grow = r.number("loose", 4);
    const Recipe copy = r;
    return {{"", ax, ay, [=](cairo_t* cr) {
                 // The hood is painted before the top, so the neckline and any collar lie over it.
                 if (copy.text("detail").find("hood") != std::string::npos)
                     fillShape(cr, f.withMain(f.main.shade(-0.08)), {{cx - 52, 700}, {cx - 40, 740}, {cx, 748}, {cx + 40, 740}, {cx + 52, 700}, {cx, 712}});
                 drawTop(cr, copy, f, hem, grow);
             }}};
}

std::vector<ItemLayer> ClothingPainter::coat(const Recipe& r) {
    const Fabric f = Fabric::fromRecipe(r);
    const double hem = hemOf(r, 340);
    return {{"", 337, 456, [=](cairo_t* cr) {
                 std::vector<Shape> parts;
                 for (int side : {-1, 1}) parts.push_back(GarmentShapes::sleeve(side, 534, 8));
                 // The upper part ends at 560 and the skirt part starts at 572. The overlap of 12
                 // lets the union join them without a gap.
                 Shape bodyShape = GarmentShapes::top("v", 560, 8);
                 parts.push_back(bodyShape);
                 parts.push_back(GarmentShapes::skirt(572, hem, 40, 0));
                 f.fillUnion(cr, parts, 2.6);
                 for (int side : {-1, 1})
                     fillShape(cr, f.withMain(f.main.shade(-0.1)), {{cx + side * 2, 664}, {cx + side * 18, 712}, {cx + side * 40, 700}, {cx + side * 16, 640}}, 1.8);
                 // The belt comes after the union and lapels, so it lies across the front of the
                 // coat.
                 line(cr, f.accent, 7, {{cx - 50, 578}, {cx + 50, 578}});
                 // Five buttons sit 52.5 apart at fixed heights from 630 to 420. They don't move
                 // with the hem, so a recipe that shortens the coat must leave room for them.
                 buttons(cr, f.main.shade(-0.35), 630, 420, 5);
             }}};
}

std::vector<ItemLayer> ClothingPainter::bottoms(const Recipe& r) {
    const Fabric f = Fabric::fromRecipe(r);
    const std::string style = r.text("style", "jeans");
    const double waist = r.number("waist", 586);
    // Capturing r by value copies the whole recipe, although r is a reference here. That matters
    // because the caller's recipe may be gone when the callback runs, as with a temporary one made
    // for a single item.
    return {{"", 354, 409, [=](cairo_t* cr) {
                 if (style == "skirt" || style == "pleated" || style == "tutu") {
                     // The hem default depends on the style, so it is chosen here and a "hem" in
                     // the recipe still wins.
                     const double hem = hemOf(r, style == "tutu" ? 440 : 420);
                     fillShape(cr, f, GarmentShapes::skirt(waist, hem, r.number("flare", 40), style == "tutu" ? 7 : 0));
                     // Seven lines fan out from the waist: neighbours are 12 apart at the top and
                     // 22 at the hem, so the outermost run from cx ± 36 to cx ± 66.
                     if (style == "pleated")
                         for (int k = -3; k <= 3; ++k)
                             line(cr, f.main.shade(-0.25), 1.6, {{cx + k * 12, waist - 30}, {cx + k * 22, hem + 2}});
                 } else {
                     // Shorts end at 446 and capri at 330; jeans and any unlisted style reach 262.
                     const double hem = hemOf(r, style == "shorts" ? 446 : style == "capri" ? 330 : 262);
                     fillShape(cr, f, GarmentShapes::trousers(waist, hem, r.number("loose", 3), r.number("flare", 0)));
                     line(cr, f.main.shade(-0.3), 1.5, {{cx, waist - 4}, {cx, 500}});
                     if (style == "jeans")
                         for (int side : {-1, 1}) line(cr, f.accent, 1.5, {{cx + side * 14, waist - 14}, {cx + side * 36, waist - 22}});
                 }
                 // The waistband is shared by skirts and trousers and comes after them to cover
                 // the upper edge. It extends 2 past the torso on each side.
                 line(cr, f.main.shade(-0.25), 4, {{cx - BodyShape::torsoHalf(waist) - 2, waist - 4}, {cx + BodyShape::torsoHalf(waist) + 2, waist - 4}});
                 // Here the whole detail value must equal "bow"; it is not searched for words as
                 // in tops and dresses.
                 if (r.text("detail") == "bow") bow(cr, f.withMain(f.accent), cx + 20, waist - 6, 9);
             }}};
}

std::vector<ItemLayer> ClothingPainter::dress(const Recipe& r) {
    const Fabric f = Fabric::fromRecipe(r);
    const std::string kind = r.text("kind", "dress");
    const double hem = hemOf(r, 400), flare = r.number("flare", 50);
    const double waist = r.number("waist", BodyShape::kWaistY);
    const Recipe copy = r;
    BodyDraw front = [=](cairo_t* cr) {
        // Legwear and shoes belonging to an outfit are painted first, so that a long skirt falls
        // over them.
        if (copy.has("legs")) {
            Fabric legs = f.withMain(copy.color("legs"));
            // The dress's pattern is dropped, so its print doesn't run on down the legs.
            legs.pattern = "plain";
            drawLegs(cr, legs, copy.number("legtop", 400), 1.5);
        }
        if (copy.has("shoes")) {
            Fabric shoes = f.withMain(copy.color("shoes"));
            shoes.pattern = "plain";
            drawShoes(cr, shoes, "mary", 262);
        }
        // Swimwear leaves through its own return, so sleeves, skirts and the trims further down
        // don't apply to it; "frill" is the one detail it reads.
        if (kind == "swim" || kind == "bikini") {
            if (kind == "bikini") {
                drawBra(cr, f);
                fillShape(cr, f, briefs(520), 2);
            } else {
                // The upper part reaches down to 520 and the lower part starts at 530, so they
                // overlap and look like one piece.
                fillShape(cr, f, GarmentShapes::top(copy.text("neck", "scoop"), 520, 1));
                fillShape(cr, f, briefs(530), 2);
            }
            if (copy.text("detail").find("frill") != std::string::npos)
                fillShape(cr, f.withMain(f.accent), GarmentShapes::skirt(525, 470, 20, 5), 1.8);
            return;
        }
        std::vector<Shape> parts;
        if (const double end = sleeveEnd(copy.text("sleeve", "none")); end > 0)
            for (int side : {-1, 1}) parts.push_back(GarmentShapes::sleeve(side, end, 6));
        // The bodice ends 4 below the waist and the skirt starts 4 above it. This overlap of 8 is
        // what lets fillUnion merge them; moving one without the other could open a gap.
        parts.push_back(GarmentShapes::top(copy.text("neck", "scoop"), waist - 4, 3));
        const std::string skirt = copy.text("skirt", "aline");
        if (skirt == "mermaid") {
            // A close-fitting tube runs down to 340 and the flared part begins at 360, again
            // overlapping so that the union stays whole.
            parts.push_back(GarmentShapes::trousers(waist + 4, 340, 2, 0));
            parts.push_back(GarmentShapes::skirt(360, hem, flare, 6));
        } else if (skirt == "straight") {
            parts.push_back(GarmentShapes::skirt(waist + 4, hem, 8, 0));
        } else {
            // The default for "aline", "tiered" and unknown names. Tiers are the same outline with
            // lines added after the fill.
            parts.push_back(GarmentShapes::skirt(waist + 4, hem, flare, skirt == "frill" ? 8 : 0));
        }
        f.fillUnion(cr, parts);
        const std::string detail = copy.text("detail");
        if (skirt == "tiered")
            for (double y = waist - 60; y > hem + 10; y -= 50) {
                const double half = 60 + flare * (waist - y) / (waist - hem);
                line(cr, f.accent, 3, {{cx - half, y}, {cx, y - 5}, {cx + half, y}});
            }
        // "ribbon" brings the sash with it and then adds a bow in the same colour, so a recipe
        // needs just one of the two words.
        if (detail.find("sash") != std::string::npos || detail.find("ribbon") != std::string::npos)
            line(cr, copy.color("sash", "#ffffff"), 8, {{cx - BodyShape::torsoHalf(waist) - 3, waist}, {cx + BodyShape::torsoHalf(waist) + 3, waist}});
        if (detail.find("ribbon") != std::string::npos) bow(cr, f.withMain(copy.color("sash", "#ffffff")), cx + 26, waist, 12);
        if (detail.find("collar") != std::string::npos)
            for (int side : {-1, 1})
                fillShape(cr, f.withMain(f.accent), {{cx, 700}, {cx + side * 18, 716}, {cx + side * 30, 700}, {cx + side * 8, 684}}, 1.8);
        // Tested after "collar", so with both words the sailor collar lies on top.
        if (detail.find("sailor") != std::string::npos) {
            fillShape(cr, f.withMain(copy.color("collar", "#2c4a8c")), {{cx - 40, 706}, {cx - 46, 666}, {cx, 650}, {cx + 46, 666}, {cx + 40, 706}, {cx, 680}}, 2);
            bow(cr, f.withMain(copy.color("bow", "#e8334a")), cx, 660, 12);
        }
        // Starts just above the skirt's middle line, ends 30 above the hem and has 0.4 of the
        // flare, so 50 becomes 20. The dress stays visible around it.
        if (detail.find("apron") != std::string::npos)
            fillShape(cr, f.withMain(Color::rgb(255, 255, 255)), GarmentShapes::skirt(waist - 2, hem + 30, flare * 0.4, 5), 1.8);
        // Details are found inside longer words as well: "bowtie" draws this tie and, further
        // down, the bow.
        if (detail.find("tie") != std::string::npos)
            fillShape(cr, f.withMain(copy.color("bow", "#c0304a")), {{cx - 5, 704}, {cx + 5, 704}, {cx + 8, 630}, {cx, 618}, {cx - 8, 630}}, 1.6);
        if (detail.find("buttons") != std::string::npos) buttons(cr, f.accent, 690, waist + 10, 4);
        if (detail.find("qipao") != std::string::npos) {
            // A band closes the neck, and the second line runs from there down towards one side.
            line(cr, f.accent, 3, {{cx - 14, 724}, {cx + 14, 724}});
            line(cr, f.accent, 2.5, {{cx + 4, 712}, {cx + 30, 690}, {cx + 44, 660}});
        }
        if (detail.find("bow") != std::string::npos) bow(cr, f.withMain(f.accent), cx, 650, 12);
        // Five dots, 30 apart from cx - 60 to cx + 60, alternate between 30 and 44 above the hem.
        if (detail.find("stars") != std::string::npos)
            for (int k = 0; k < 5; ++k) dot(cr, Color::rgb(255, 240, 150), cx - 60 + k * 30, hem + 30 + (k % 2) * 14, 3.5);
    };
    BodyDraw back = [=](cairo_t* cr) {
        // The "_b" layer is still returned in these cases; it just paints nothing.
        if (kind == "swim" || kind == "bikini" || copy.text("back") == "none") return;
        // Without a "lining" colour the inside takes a darker shade of the dress.
        Fabric lining = f.withMain(copy.has("lining") ? copy.color("lining") : f.main.shade(-0.25));
        lining.pattern = "plain";
        if (copy.text("back") == "cape") {
            // A cape takes the place of the skirt lining, so the two are not drawn together.
            fillShape(cr, lining, {{cx - 70, 700}, {cx - 110, hem - 20}, {cx, hem - 40}, {cx + 110, hem - 20}, {cx + 70, 700}});
            return;
        }
        const std::string skirt = copy.text("skirt", "aline");
        // The lining begins where the flare does, which for a mermaid skirt is at 360 and not at
        // the waist.
        const double from = skirt == "mermaid" ? 360 : waist + 4;
        // It hangs 10 lower than the front and flares 8 more, so a rim of it shows behind the
        // skirt.
        fillShape(cr, lining, GarmentShapes::skirt(from, hem - 10, flare + 8, 5));
    };
    return {{"_a", 333, 408, front}, {"_b", 333, 408, back}};
}

std::vector<ItemLayer> ClothingPainter::sock(const Recipe& r) {
    Fabric f = Fabric::fromRecipe(r);
    const std::string style = r.text("style", "crew");
    // Height of the upper edge for each style. "tights" is missing because it takes its own path
    // below, and an unlisted style falls back to 330, the same as "crew".
    static const std::map<std::string, double> tops = {{"ankle", 292}, {"crew", 330}, {"knee", 398}, {"thigh", 450}, {"stockings", 452}};
    return {{"", 354, 409, [=](cairo_t* cr) {
                 if (style == "tights") {
                     Fabric sheer = f;
                     // Tights cover the hips as well, so they use the trouser shape. That shape
                     // stops at 262, and the feet are added separately.
                     fillShape(cr, sheer, GarmentShapes::trousers(560, 262, 1, 0), 1.6);
                     for (int side : {-1, 1}) fillShape(cr, sheer, BodyShape::foot(side, 1), 1.6);
                     return;
                 }
                 // count is asked first because at() throws for a missing key.
                 const double topY = tops.count(style) ? tops.at(style) : 330;
                 drawLegs(cr, f, topY, 1.5);
                 for (int side : {-1, 1}) {
                     // The cuff goes 2 beyond the leg on each side, since the sock itself is wider
                     // than the leg. It takes its width at topY, so it fits at any height.
                     const double xo = BodyShape::mirror(BodyShape::legOuter(topY) + 2, side), xi = BodyShape::mirror(BodyShape::legInner(topY) - 2, side);
                     line(cr, style == "stockings" ? f.accent : f.main.shade(-0.2), style == "stockings" ? 6 : 4, {{xi, topY - 3}, {xo, topY - 3}});
                 }
             }}};
}

std::vector<ItemLayer> ClothingPainter::shoe(const Recipe& r) {
    const Fabric f = Fabric::fromRecipe(r);
    const std::string style = r.text("style", "sneaker");
    // Only the two boot styles rise above 262; the same value later places their band in
    // drawShoes.
    const double topY = style == "boots" ? 332 : style == "longboots" ? 400 : 262;
    return {{"", 348, 268, [=](cairo_t* cr) { drawShoes(cr, f, style, topY); }}};
}

std::vector<ItemLayer> ClothingPainter::neck(const Recipe& r) {
    const Color c = r.color("main", "#f2c94c"), gem = r.color("accent", "#ff5d96");
    const std::string style = r.text("style", "necklace");
    return {{"", 341, 658, [=](cairo_t* cr) {
                 if (style == "choker") {
                     line(cr, c, 6, {{cx - 14, 726}, {cx, 722}, {cx + 14, 726}});
                     dot(cr, gem, cx, 716, 5);
                 } else if (style == "pearls") {
                     // Thirteen pearls hang on a parabola: the middle one, t = 0, is at 682, and
                     // the ends, t = ±1, are at 712 and 24 to each side.
                     for (int k = -6; k <= 6; ++k) {
                         const double t = k / 6.0;
                         dot(cr, c, cx + t * 24, 712 - 30 * (1 - t * t), 3.6);
                     }
                 } else if (style == "bowtie") {
                     // A default Fabric with a new main colour is used for these small pieces, so
                     // they take no pattern from the recipe.
                     bow(cr, Fabric{}.withMain(c), cx, 708, 10);
                 } else {
                     cairo_move_to(cr, cx - 17, 712);
                     // A cubic curve with both control points at 684 dips three quarters of the
                     // way from 712, to 691, which brings the chain down to the pendant.
                     cairo_curve_to(cr, cx - 14, 684, cx + 14, 684, cx + 17, 712);
                     Fabric::outlineOnly(cr, c, 1.8);
                     // Plain necklaces and unlisted styles get the oval pendant; "heart" changes
                     // its shape alone.
                     fillShape(cr, Fabric{}.withMain(gem), style == "heart"
                                   ? Shape{{cx, 672}, {cx - 9, 684}, {cx - 5, 691}, {cx, 688}, {cx + 5, 691}, {cx + 9, 684}}
                                   : GarmentShapes::ellipse(cx, 682, 5, 7, 10), 1.4);
                 }
             }}};
}

std::vector<ItemLayer> ClothingPainter::hand(int number, const Recipe& r) {
    // Right-hand items (100 and below) sit at the right wrist; left-hand items mirror them and are
    // centred on (1, 1), as the body model places them.
    const int side = number > 100 ? -1 : 1;
    // The position changes together with the side. The values must match the body model's
    // placement, so they can't be derived by mirroring 410 and 549.
    const double ax = side > 0 ? 410 : 1, ay = side > 0 ? 549 : 1;
    const Color c = r.color("main", "#f2c94c"), a = r.color("accent", "#ffffff");
    const std::string style = r.text("style", "bracelet");
    return {{"", ax, ay, [=](cairo_t* cr) {
                 const double x = BodyShape::mirror(419, side), y = 544;
                 if (style == "glove") {
                     fillShape(cr, Fabric{}.withMain(c), {{BodyShape::mirror(407, side), 575}, {BodyShape::mirror(425, side), 575},
                                                          {BodyShape::mirror(433, side), 515}, {BodyShape::mirror(420, side), 499}, {BodyShape::mirror(408, side), 512}});
                 } else if (style == "flower") {
                     line(cr, Color::rgb(80, 160, 80), 3, {{x, 530}, {x + side * 6, 590}});
                     // Five petals are set 72 degrees apart on a circle of radius 7, and the
                     // centre is drawn after them to cover their inner edges.
                     for (int k = 0; k < 5; ++k) {
                         const double ang = k * 2 * M_PI / 5;
                         dot(cr, c, x + side * 6 + 7 * std::cos(ang), 594 + 7 * std::sin(ang), 6);
                     }
                     dot(cr, a, x + side * 6, 594, 4);
                 } else if (style == "fan") {
                     // Moving to the pivot first makes cairo_arc add a line to the start of the
                     // arc, and closing the path adds the other edge. With y upwards, 45 to 135
                     // degrees opens the fan towards the top.
                     cairo_move_to(cr, x, 520);
                     cairo_arc(cr, x, 520, 42, M_PI * 0.25, M_PI * 0.75);
                     cairo_close_path(cr);
                     Fabric fan;
                     fan.main = c;
                     fan.accent = a;
                     fan.pattern = "stripes";
                     fan.fill(cr, 1.8);
                 } else {
                     // Bracelet and watch share this band; a watch adds a face, while any other
                     // style gets a small stone.
                     fillShape(cr, Fabric{}.withMain(c), GarmentShapes::ellipse(x, y, 11, 5, 12), 1.6);
                     if (style == "watch") fillShape(cr, Fabric{}.withMain(a), GarmentShapes::ellipse(x, y, 6, 6, 10), 1.4);
                     else dot(cr, a, x, y - 1, 2.5);
                 }
             }}};
}

std::vector<ItemLayer> ClothingPainter::bag(int number, const Recipe& r) {
    // Numbers above 100 go to the mirrored side, by the same rule as hand().
    const int side = number > 100 ? -1 : 1;
    const Fabric f = Fabric::fromRecipe(r);
    const std::string style = r.text("style", "handbag");
    return {{"", 378, 406, [=](cairo_t* cr) {
                 if (style == "shoulder") {
                     // The strap is drawn before the bag, which covers its lower end: 500 lies
                     // between the bag's edges at 470 and 515.
                     line(cr, f.main.shade(-0.3), 3.5, {{BodyShape::mirror(306, side), 700}, {BodyShape::mirror(400, side), 500}});
                     fillShape(cr, f, {{BodyShape::mirror(380, side), 515}, {BodyShape::mirror(424, side), 515},
                                       {BodyShape::mirror(428, side), 470}, {BodyShape::mirror(376, side), 470}}, 2);
                     line(cr, f.accent, 3, {{BodyShape::mirror(378, side), 500}, {BodyShape::mirror(426, side), 500}});
                 } else {
                     // Angles from 18 to 162 degrees trace the upper part of a circle, so the
                     // handle stands above the bag's top edge.
                     cairo_arc(cr, BodyShape::mirror(421, side), 500, 14, M_PI * 0.1, M_PI * 0.9);
                     Fabric::outlineOnly(cr, f.main.shade(-0.3), 3.5);
                     fillShape(cr, f, {{BodyShape::mirror(398, side), 500}, {BodyShape::mirror(444, side), 500},
                                       {BodyShape::mirror(450, side), 448}, {BodyShape::mirror(392, side), 448}}, 2);
                     dot(cr, f.accent, BodyShape::mirror(421, side), 488, 3.5);
                 }
             }}};
}

std::vector<ItemLayer> ClothingPainter::ear(const Recipe& r) {
    const Color c = r.color("main", "#f2c94c"), gem = r.color("accent", "#7fd3ff");
    const std::string style = r.text("style", "stud");
    // Draws one earring for the given side. The worn pair and the icon both go through it, so they
    // can't drift apart.
    auto earring = [=](cairo_t* cr, int side) {
        const double x = BodyShape::mirror(394, side), y = 784;
        if (style == "hoop") {
            // The centre is 9 below the ear point with a radius of 8, so the ring hangs from the
            // ear and doesn't encircle the point.
            cairo_arc(cr, x, y - 9, 8, 0, 2 * M_PI);
            Fabric::outlineOnly(cr, c, 2.4);
        } else if (style == "drop") {
            line(cr, c, 1.5, {{x, y}, {x, y - 10}});
            // The gem's upper tip is at y - 8 and the wire reaches y - 10, so they join without a
            // gap.
            fillShape(cr, Fabric{}.withMain(gem), {{x, y - 8}, {x + 5, y - 16}, {x, y - 22}, {x - 5, y - 16}}, 1.2);
        } else if (style == "tassel") {
            dot(cr, c, x, y, 3);
            // Five threads start from one point and spread by 1.6 each, ending up to 3.2 to either
            // side.
            for (int k = -2; k <= 2; ++k) line(cr, gem, 1.5, {{x, y - 2}, {x + k * 1.6, y - 20}});
        } else {
            dot(cr, gem, x, y, 3.5);
        }
    };
    ItemLayer layer{"", 337, 755, [=](cairo_t* cr) {
                        for (int side : {-1, 1}) earring(cr, side);
                    }};
    // The pair sits a head apart; the list shows one of them, large enough to see.
    layer.iconDraw = [=](cairo_t* cr) { earring(cr, 1); };
    return {layer};
}

std::vector<ItemLayer> ClothingPainter::head(const Recipe& r) {
    const Fabric f = Fabric::fromRecipe(r);
    const std::string style = r.text("style", "ribbon");
    BodyDraw front = [=](cairo_t* cr) {
        if (style == "hairband") {
            // The same arc is stroked twice, 12 wide in a darker shade and then 8 wide in the main
            // colour, which leaves an edge of 2 on both sides.
            cairo_arc(cr, 330, 806, 84, M_PI * 0.2, M_PI * 0.8);
            Fabric::outlineOnly(cr, f.main.shade(-0.4), 12);
            cairo_arc(cr, 330, 806, 84, M_PI * 0.2, M_PI * 0.8);
            Fabric::outlineOnly(cr, f.main, 8);
        } else if (style == "hat") {
            // Crown, band, then brim: the brim comes last to cover the crown's lower edge. Its far
            // side is drawn in the back layer.
            fillShape(cr, f, {{262, 862}, {280, 918}, {330, 936}, {380, 918}, {398, 862}});
            line(cr, f.accent, 7, {{266, 872}, {330, 866}, {394, 872}});
            fillShape(cr, f.withMain(f.main.shade(-0.05)), {{220, 868}, {330, 852}, {440, 868}, {430, 858}, {330, 842}, {230, 858}}, 2);
        } else if (style == "tiara") {
            fillShape(cr, Fabric{}.withMain(f.main), {{290, 878}, {304, 898}, {316, 884}, {330, 908}, {344, 884}, {356, 898}, {370, 878}, {330, 884}}, 1.6);
            dot(cr, f.accent, 330, 894, 4);
        } else if (style == "flower") {
            for (int k = 0; k < 5; ++k) {
                const double ang = k * 2 * M_PI / 5;
                dot(cr, f.main, 372 + 10 * std::cos(ang), 864 + 10 * std::sin(ang), 9);
            }
            dot(cr, f.accent, 372, 864, 6);
        } else if (style == "cat") {
            for (int side : {-1, 1}) {
                fillShape(cr, f, {{BodyShape::mirror(350, side), 880}, {BodyShape::mirror(378, side), 928}, {BodyShape::mirror(386, side), 864}}, 2.2);
                // The inner ear is a smaller shape in the accent colour, painted over the outer
                // one.
                fillShape(cr, f.withMain(f.accent), {{BodyShape::mirror(358, side), 882}, {BodyShape::mirror(376, side), 914}, {BodyShape::mirror(380, side), 872}}, 1);
            }
        } else if (style == "beret") {
            fillShape(cr, f, {{270, 860}, {300, 906}, {360, 912}, {402, 880}, {390, 856}, {330, 866}});
            dot(cr, f.main.shade(-0.2), 344, 914, 4);
        } else {
            // "ribbon" and any unlisted style give a bow to one side of the head.
            bow(cr, f, 368, 872, 22);
        }
    };
    BodyDraw back = [=](cairo_t* cr) {
        // The back half of the brim has to lie behind the head, hence the separate layer. For the
        // other styles this layer stays empty.
        if (style == "hat") fillShape(cr, f.withMain(f.main.shade(-0.25)), GarmentShapes::ellipse(330, 862, 112, 22, 20), 2);
    };
    return {{"_a", 332, 831, front}, {"_b", 332, 831, back}};
}

std::vector<ItemLayer> ClothingPainter::body(const Recipe& r) {
    const Fabric f = Fabric::fromRecipe(r);
    const std::string style = r.text("style", "belt");
    return {{"", 337, 456, [=](cairo_t* cr) {
                 if (style == "wings") {
                     for (int side : {-1, 1})
                         fillShape(cr, f, {{cx + side * 20, 660}, {cx + side * 90, 740}, {cx + side * 160, 720}, {cx + side * 150, 640},
                                           {cx + side * 110, 600}, {cx + side * 60, 610}}, 2);
                 } else if (style == "sash") {
                     fillShape(cr, f, {{cx - 40, 700}, {cx - 26, 706}, {cx + 52, 540}, {cx + 40, 532}}, 1.8);
                 } else if (style == "tattoo") {
                     // A small heart made of two curves, with its tip at 660 and its notch at 675,
                     // set to one side of the body.
                     cairo_move_to(cr, cx + 52, 660);
                     cairo_curve_to(cr, cx + 42, 670, cx + 46, 680, cx + 52, 675);
                     cairo_curve_to(cr, cx + 58, 680, cx + 62, 670, cx + 52, 660);
                     set(cr, f.main);
                     cairo_fill(cr);
                 } else if (style == "chain") {
                     // Eleven beads, 9 apart, span cx ± 45; the outermost hang 4 lower than the
                     // middle one.
                     for (int k = -5; k <= 5; ++k) dot(cr, f.main, cx + k * 9, 540 - std::abs(k) * 0.8, 2.6);
                 } else {
                     // A darker stroke of 10 under one of 7 leaves an edge of 1.5, and the buckle
                     // is centred on the same height, 578.
                     line(cr, f.main.shade(-0.4), 10, {{cx - 46, 578}, {cx + 46, 578}});
                     line(cr, f.main, 7, {{cx - 46, 578}, {cx + 46, 578}});
                     fillShape(cr, Fabric{}.withMain(f.accent), {{cx - 7, 585}, {cx + 7, 585}, {cx + 7, 571}, {cx - 7, 571}}, 1.4);
                 }
             }}};
}

std::vector<ItemLayer> ClothingPainter::hair(const Recipe& r) {
    Fabric f = Fabric::fromRecipe(r);
    // Hair ignores the recipe's pattern, so no print appears on it.
    f.pattern = "plain";
    const std::string style = r.text("style", "long");
    // This is the height of the tips, so a smaller number means longer hair. A bob ends at 740,
    // short hair at 770 and the rest at 500 unless the recipe says otherwise.
    const double length = r.number("length", style == "bob" ? 740 : style == "short" ? 770 : 500);
    BodyDraw back = [=](cairo_t* cr) {
        // Tails are painted before the hair behind the head, which then covers their roots.
        if (style == "twintails") {
            for (int side : {-1, 1})
                fillShape(cr, f, {{cx + side * 52, 862}, {cx + side * 96, 840}, {cx + side * 110, 740}, {cx + side * 100, length},
                                  {cx + side * 80, length + 40}, {cx + side * 78, 760}, {cx + side * 58, 820}});
        } else if (style == "ponytail") {
            fillShape(cr, f, {{cx + 40, 870}, {cx + 86, 850}, {cx + 96, 740}, {cx + 80, length}, {cx + 60, length + 60}, {cx + 66, 760}});
        }
        // The max keeps the side points from falling below the ends: length 500 holds them at 700,
        // while a bob at 740 uses 740 for both.
        Shape backShape = {{cx, 900}, {cx + 64, 880}, {cx + 76, 810}, {cx + 74, std::max(length, 700.0)},
                           {cx + 66, length}, {cx, length - 6}, {cx - 66, length}, {cx - 74, std::max(length, 700.0)},
                           {cx - 76, 810}, {cx - 64, 880}};
        // Tied-up and short styles replace the long outline with one that stops at 760. From then
        // on "length" affects the tails alone, and has no effect on a bun or short hair.
        if (style == "bun" || style == "short" || style == "ponytail" || style == "twintails")
            backShape = {{cx, 900}, {cx + 66, 872}, {cx + 74, 800}, {cx + 60, 760}, {cx - 60, 760}, {cx - 74, 800}, {cx - 66, 872}};
        if (style == "wavy") {
            // The wavy outline is built in one turn: down one side, across the tips and up the
            // other. The loops must keep that order or the outline would cross itself.
            backShape.clear();
            backShape.push_back({cx, 900});
            // Waves come from the parity of the step: 880 / 40 = 22 is even and adds nothing, 840
            // / 40 = 21 is odd and pushes the point out by 10.
            for (double y = 880; y > length; y -= 40) backShape.push_back({cx + 74 + (int(y / 40) % 2) * 10, y});
            for (double x = cx + 70; x > cx - 70; x -= 28) backShape.push_back({x, length + (int(x / 28) % 2) * 12});
            for (double y = length; y < 880; y += 40) backShape.push_back({cx - 74 - (int(y / 40) % 2) * 10, y});
        }
        fillShape(cr, f.withMain(f.main.shade(-0.12)), backShape);
    };
    BodyDraw front = [=](cairo_t* cr) {
        // Here side is the height at which the locks beside the face end, not the -1 or 1 used for
        // mirroring elsewhere.
        const double side = style == "bob" ? 752 : style == "short" ? 776 : style == "long" || style == "wavy" ? 700 : 770;
        // Follows the outside of the head up and over, then returns along the fringe, whose zigzag
        // comes from points alternating between about 823 and 839. The space below is left open
        // for the face.
        Shape cap = {{cx - 64, side}, {cx - 72, 800}, {cx - 68, 852}, {cx - 48, 884}, {cx, 898}, {cx + 48, 884},
                     {cx + 68, 852}, {cx + 72, 800}, {cx + 64, side}, {cx + 54, side + 14}, {cx + 56, 800},
                     {cx + 50, 830}, {cx + 40, 822}, {cx + 28, 840}, {cx + 16, 824}, {cx + 4, 838}, {cx - 10, 823},
                     {cx - 24, 838}, {cx - 38, 824}, {cx - 50, 832}, {cx - 56, 800}, {cx - 54, side + 14}};
        fillShape(cr, f, cap, 2.4);
        // A translucent white arc over the filled cap gives the hair its shine.
        cairo_arc(cr, cx - 4, 846, 44, M_PI * 0.15, M_PI * 0.55);
        Fabric::outlineOnly(cr, Color::rgb(255, 255, 255, 0.35), 5);
        if (style == "bun") fillShape(cr, f, GarmentShapes::ellipse(cx + 10, 912, 30, 24, 14));
        if (style == "ponytail" || style == "twintails") {
            // The ties belong to the front layer, so they lie over the tails, which are drawn in
            // the back one.
            Fabric tie = f.withMain(r.color("accent", "#ff6fa5"));
            if (style == "ponytail") fillShape(cr, tie, GarmentShapes::ellipse(cx + 60, 862, 8, 8, 8), 1.6);
            else for (int s2 : {-1, 1}) fillShape(cr, tie, GarmentShapes::ellipse(cx + s2 * 64, 852, 8, 8, 8), 1.6);
        }
    };
    // The suffix, not the order in this list, tells a caller which part goes behind the head.
    return {{"_b", 308, 554, back}, {"_a", 326, 710, front}};
}

}  // namespace artgen
