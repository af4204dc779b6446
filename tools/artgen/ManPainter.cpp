#include "ManPainter.h"

#include <stdexcept>
#include <vector>

#include "BodyShape.h"
#include "Fabric.h"
#include "ManFace.h"
#include "ManHair.h"
#include "ManLook.h"
#include "Sewing.h"

namespace artgen {

namespace {

constexpr double cx = BodyShape::kCentreX;
constexpr double kBodyRaise = 22;
constexpr double kChildNeckY = 740;  // where a child's smaller body hangs from, under the chin
using Shape = std::vector<Pt>;
using S = Sewing;

void set(cairo_t* cr, const Color& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

Shape at(const Shape& relative, int side = 1) {  // x from the middle, mirrored for side -1
    Shape s;
    for (const Pt& p : relative) s.push_back({cx + side * p.x, p.y});
    return s;
}

Fabric cloth(const Color& main) {
    Fabric f;
    f.main = main;
    return f;
}

// ---- the figure --------------------------------------------------------------------------------

// The top's body from the collar to its hem, `loose` wider at the waist than a fitted one.
Shape torso(double hem, double loose) {
    return ManFace::bothSides({{24, 716},
                               {46, 709},
                               {70, 703},
                               {86, 694},
                               {92, 676},
                               {90, 650},
                               {85, 620},
                               {79 + loose * 0.4, 590},
                               {74 + loose, 560},
                               {73 + loose, 520},
                               {74 + loose, hem + 6},
                               {70 + loose, hem}});
}

// A sleeve from the shoulder to the wrist (or to `end`, a rolled sleeve), hanging or reaching out.
Shape sleeve(int side, const ManLook& m, double grow, double end = 482) {
    if (side > 0 && m.pose == "reach")
        return at({{84, 696},
                   {98 + grow, 682},
                   {108 + grow, 656},
                   {113 + grow, 622},
                   {118 + grow, 609 - grow},
                   {134, 611 - grow},
                   {151, 616 - grow},
                   {149, 641 + grow},
                   {132, 636 + grow},
                   {116 - grow, 636},
                   {100 - grow, 646},
                   {84, 652},
                   {72, 656}});
    Shape s = {{84, 696}, {96 + grow, 672}, {100 + grow, 630}, {102 + grow, 585}};
    if (end < 560) s.push_back({104 + grow, 535});
    s.push_back({104 + grow * 0.6, end + 2});
    s.push_back({83 - grow * 0.6, end});
    if (end < 560) s.push_back({81 - grow, 535});
    s.push_back({79 - grow, 590});
    s.push_back({77, 630});
    s.push_back({72, 656});
    return at(s, side);
}

// The top's body as one piece, then each sleeve outlined on its own over it, so the arms read
// apart from the body.
void wear(cairo_t* cr, const Fabric& f, const std::vector<Shape>& body, const ManLook& m, double grow,
          double end = 482) {
    f.fillUnion(cr, body);
    for (int side : {-1, 1}) {
        BodyShape::smooth(cr, sleeve(side, m, grow, end));
        f.fill(cr, 2.2);
    }
}

void skin(cairo_t* cr, const Shape& shape, const ManLook& m) {
    BodyShape::smooth(cr, shape);
    set(cr, m.skin);
    cairo_fill_preserve(cr);
    Fabric::shade(cr, m.skinShadow(), 0.5);
    BodyShape::smooth(cr, shape);
    Fabric::outlineOnly(cr, m.skinLine(), 1.5);
}

// A finger from its knuckle (x, y) down `length`, its tip turned `curl` towards his body.
Shape finger(double x, double y, double length, double curl, double width) {
    const double w = width / 2;
    return {{x - w, y + 2},
            {x + w, y + 2},
            {x + w - curl * 0.3, y - length * 0.55},
            {x + w * 0.8 - curl, y - length + 1.5},
            {x - curl, y - length},
            {x - w * 0.8 - curl, y - length + 1.5},
            {x - w - curl * 0.3, y - length * 0.55}};
}

// A hand hanging at his side: the back of the hand, four fingers curled a little towards him, the
// thumb in front of them.
void hangingHand(cairo_t* cr, const ManLook& m, int side) {
    skin(cr, at({{84, 484}, {103, 484}, {106, 472}, {106.5, 458}, {85, 456}, {84.5, 470}}, side), m);
    const double knuckles[4][3] = {{103.5, 21, 5.2}, {98.8, 26, 5.8}, {93.8, 28, 6}, {88.8, 25, 6}};  // little to index
    for (const auto& f : knuckles) skin(cr, at(finger(f[0], 460, f[1], 2.4, f[2]), side), m);
    S::curve(cr, m.skinLine().withAlpha(0.3), 1.0, at({{87, 462}, {96, 465}, {105, 462}}, side));
    skin(cr, at({{87.5, 480}, {84.5, 468}, {83, 455}, {84.5, 446}, {88.5, 447}, {90.5, 458}, {91.5, 472}}, side), m);
}

// His left hand held out, palm up, as asking her to dance.
void offeredHand(cairo_t* cr, const ManLook& m) {
    auto big = [](const Shape& s) {  // a touch larger than life, so the gesture reads
        Shape out;
        for (const Pt& p : s) out.push_back({146 + (p.x - 146) * 1.3, 628 + (p.y - 628) * 1.2});
        return at(out);
    };
    skin(
        cr,
        big({{146, 617}, {160, 619}, {170, 623}, {178, 628}, {180, 633}, {176, 636}, {166, 637}, {156, 639}, {146, 640}}),
        m);
    for (const Shape& gap : {Shape{{163, 630}, {177, 632}}, Shape{{162, 626}, {175, 628.5}}})
        S::curve(cr, m.skinLine().withAlpha(0.5), 1.0, big(gap));
    skin(cr, big({{152, 636}, {155, 647}, {160, 652}, {164, 648}, {162, 640}, {158, 636}}), m);
}

void hands(cairo_t* cr, const ManLook& m) {
    hangingHand(cr, m, -1);
    if (m.pose == "reach")
        offeredHand(cr, m);
    else
        hangingHand(cr, m, 1);
}

void legs(cairo_t* cr, const ManLook& m) {
    const Fabric shoes = cloth(m.outfit == "hoodie" ? Color::rgb(248, 248, 250) : Color::rgb(62, 46, 42));
    for (int side : {-1, 1})
        S::fillShape(cr, shoes, at({{8, 128}, {52, 128}, {60, 108}, {56, 94}, {6, 94}}, side), 1.8);
    std::vector<Shape> parts;
    for (int side : {-1, 1})
        parts.push_back(at(
            {{2, 470}, {60, 478}, {62, 430}, {58, 320}, {53, 200}, {52, 120}, {8, 120}, {7, 200}, {5, 320}, {1, 440}},
            side));
    Fabric trousers = cloth(m.trousers);
    trousers.fillUnion(cr, parts, 2);
    S::folds(cr, m.trousers, {{{cx - 30, 330}, {cx - 26, 280}}, {{cx + 30, 330}, {cx + 33, 280}}});
}

// ---- clothes -----------------------------------------------------------------------------------

// The shirt's collar points either side of the neck.
void collar(cairo_t* cr, const Color& colour, double open) {
    for (int side : {-1, 1})
        S::fillShape(cr, cloth(colour).plain(), at({{2 + open, 712}, {24, 724}, {30, 704}, {10 + open, 694}}, side),
                     1.4);
}

// Notched lapels from the collar down to where the front closes.
void lapels(cairo_t* cr, const Color& colour, double closeY, double closeX) {
    for (int side : {-1, 1}) {
        S::fillShape(
            cr, cloth(colour.shade(-0.1)).plain(),
            at({{26, 718}, {34, 694}, {42, 690}, {38, 672}, {closeX + 2, closeY}, {closeX + 14, closeY + 30}, {24, 690}},
               side),
            1.5);
        S::line(cr, colour.shade(-0.45), 1.2, at({{34, 694}, {30, 688}}, side));
    }
}

void cuffs(cairo_t* cr, const Color& colour, const ManLook& m, double depth) {
    for (int side : {-1, 1}) {
        if (side > 0 && m.pose == "reach") {
            S::fillShape(cr, cloth(colour).plain(), at({{142, 613}, {151, 615}, {149, 643}, {140, 640}}), 1.4);
            continue;
        }
        S::fillShape(cr, cloth(colour).plain(),
                     at({{82.5, 482 + depth}, {104.5, 484 + depth}, {104.5, 482}, {82.5, 480}}, side), 1.4);
    }
}

void blazer(cairo_t* cr, const ManLook& m) {
    // A white shirt and a tie under a single-breasted jacket, a pocket square.
    S::fillShape(cr, cloth(Color::rgb(252, 252, 255)), at({{-26, 718}, {26, 718}, {18, 640}, {0, 596}, {-18, 640}}),
                 1.4);
    S::fillShape(cr, cloth(m.second), at({{-5.5, 704}, {5.5, 704}, {8, 626}, {0, 612}, {-8, 626}}), 1.3);
    S::fillShape(cr, cloth(m.second.shade(-0.1)).plain(), at({{-6, 714}, {6, 714}, {4.5, 702}, {-4.5, 702}}), 1.3);
    collar(cr, Color::rgb(252, 252, 255), 0);
    Fabric jacket = cloth(m.top);
    std::vector<Shape> parts;
    for (int side : {-1, 1}) {
        parts.push_back(at({{24, 716},
                            {46, 709},
                            {70, 703},
                            {86, 694},
                            {92, 676},
                            {90, 650},
                            {85, 620},
                            {79, 590},
                            {74, 560},
                            {73, 520},
                            {75, 472},
                            {-2, 466},
                            {-1, 590},
                            {14, 650},
                            {22, 696}},
                           side));
    }
    wear(cr, jacket, parts, m, 3);
    lapels(cr, m.top, 590, 0);
    S::buttons(cr, m.accent, cx + 3, 582, 540, 2, 3);
    for (int side : {-1, 1}) S::line(cr, m.top.shade(-0.4), 1.6, at({{34, 528}, {62, 530}}, side));
    S::fillShape(cr, cloth(m.accent).plain(), at({{46, 628}, {60, 628}, {64, 640}, {52, 638}, {48, 644}}), 1.2);
    S::line(cr, m.top.shade(-0.4), 1.4, at({{42, 626}, {66, 626}}));
    S::folds(cr, m.top, {{{cx - 96, 600}, {cx - 88, 570}}, {{cx + 96, 600}, {cx + 88, 570}}});
}

void hoodie(cairo_t* cr, const ManLook& m) {
    Fabric top = cloth(m.top);
    wear(cr, top, {torso(490, 12)}, m, 7, 478);
    // The hood lies round the back of his neck; drawstrings, the pocket and the print in front.
    S::fillShape(cr, cloth(m.top.shade(-0.08)),
                 at({{-50, 700},
                     {-34, 724},
                     {-18, 731},
                     {0, 728},
                     {18, 731},
                     {34, 724},
                     {50, 700},
                     {28, 708},
                     {0, 712},
                     {-28, 708}}),
                 1.8);
    for (int side : {-1, 1}) {
        S::curve(cr, m.accent, 2.4, at({{10, 708}, {13, 684}, {12, 650}}, side));
        S::dot(cr, Color::rgb(220, 220, 230), cx + side * 12, 648, 2.2);
    }
    S::fillShape(cr, cloth(m.top.shade(-0.06)).plain(), at({{-46, 560}, {46, 560}, {58, 504}, {-58, 504}}), 1.6);
    S::fillShape(cr, cloth(m.second), GarmentShapes::ellipse(cx, 616, 26, 22, 18), 1.4);
    S::star(cr, cx, 616, 14);
    set(cr, m.accent);
    cairo_fill(cr);
    S::fillShape(cr, cloth(m.top.shade(-0.12)).plain(), at({{-82, 490}, {82, 490}, {82, 476}, {-82, 476}}), 1.4);
    S::folds(cr, m.top,
             {{{cx - 98, 612}, {cx - 90, 578}}, {{cx + 98, 612}, {cx + 90, 578}}, {{cx - 40, 504}, {cx - 46, 482}}});
}

void apron(cairo_t* cr, const ManLook& m) {
    // A shirt with its sleeves rolled past the elbows, the barista's apron over it.
    Fabric shirt = cloth(m.top);
    wear(cr, shirt, {torso(470, 4)}, m, 3, 566);
    for (int side : {-1, 1}) {
        skin(cr, at({{82, 570}, {103, 570}, {104, 535}, {103, 486}, {83, 484}, {81, 535}}, side), m);
        S::fillShape(cr, cloth(m.top.shade(-0.05)).plain(), at({{79, 578}, {106, 578}, {106, 562}, {79, 562}}, side),
                     1.4);
    }
    collar(cr, m.top, 6);
    Fabric bib = cloth(m.second);
    S::fillShape(cr, bib,
                 at({{-40, 676}, {40, 676}, {44, 560}, {60, 540}, {62, 380}, {-62, 380}, {-60, 540}, {-44, 560}}), 2);
    for (int side : {-1, 1}) {
        S::line(cr, m.second.shade(-0.2), 3, at({{36, 674}, {22, 714}}, side));
        S::curve(cr, m.second.shade(-0.25), 2.5, at({{62, 552}, {76, 546}, {80, 532}}, side));
    }
    S::fillShape(cr, bib.withMain(m.second.shade(-0.08)).plain(), at({{-26, 520}, {26, 520}, {26, 480}, {-26, 480}}),
                 1.4);
    S::line(cr, m.second.shade(-0.3), 1.2, at({{0, 520}, {0, 480}}));
    S::fillShape(cr, cloth(m.accent).plain(), at({{16, 660}, {20, 660}, {20, 624}, {16, 624}}), 1);
    S::seam(cr, m.second.shade(0.3), at({{-36, 668}, {36, 668}}));
}

void coat(cairo_t* cr, const ManLook& m) {
    // A black turtleneck up his neck, a long coat worn open over it.
    S::fillShape(cr, cloth(m.second), at({{-28, 729}, {28, 729}, {32, 704}, {30, 470}, {-30, 470}, {-32, 704}}), 1.6);
    for (int k = 0; k < 3; ++k) S::line(cr, m.second.shade(0.25), 1, at({{-26, 724 - k * 7.0}, {26, 724 - k * 7.0}}));
    Fabric camel = cloth(m.top);
    std::vector<Shape> parts;
    for (int side : {-1, 1}) {
        parts.push_back(at({{26, 716},
                            {46, 709},
                            {70, 703},
                            {86, 694},
                            {93, 676},
                            {92, 650},
                            {88, 600},
                            {84, 540},
                            {88, 440},
                            {92, 300},
                            {20, 294},
                            {24, 450},
                            {30, 560},
                            {30, 650}},
                           side));
    }
    wear(cr, camel, parts, m, 5);
    for (int side : {-1, 1}) {
        S::fillShape(cr, cloth(m.top.shade(-0.1)).plain(),
                     at({{28, 720}, {40, 692}, {52, 690}, {46, 668}, {32, 560}, {30, 650}}, side), 1.5);
        S::line(cr, m.top.shade(-0.4), 1.4, at({{46, 470}, {80, 472}}, side));
        S::dot(cr, m.top.shade(-0.4), cx + side * 36, 540, 3.2);
    }
    S::folds(cr, m.top,
             {{{cx - 60, 440}, {cx - 56, 320}}, {{cx + 62, 440}, {cx + 66, 320}}, {{cx - 96, 600}, {cx - 88, 570}}});
}

void jacket(cairo_t* cr, const ManLook& m) {
    // A fitted jacket with a waist, one button done up, over a deep V top and a chain.
    S::fillShape(cr, cloth(m.second), at({{-26, 718}, {26, 718}, {26, 560}, {-26, 560}}), 1.4);
    Fabric cut = cloth(m.top);
    std::vector<Shape> parts;
    for (int side : {-1, 1}) {
        parts.push_back(at({{24, 716},
                            {46, 710},
                            {70, 705},
                            {88, 696},
                            {94, 676},
                            {90, 648},
                            {82, 615},
                            {72, 575},
                            {68, 545},
                            {72, 505},
                            {76, 470},
                            {-2, 464},
                            {-1, 556},
                            {6, 620},
                            {18, 690}},
                           side));
    }
    wear(cr, cut, parts, m, 2);
    BodyShape::smoothOpen(cr, at({{-18, 712}, {-8, 664}, {0, 650}, {8, 664}, {18, 712}}));
    Fabric::outlineOnly(cr, m.second.shade(-0.35), 1.4);
    S::curve(cr, m.accent, 1.8, at({{-14, 712}, {-8, 680}, {0, 668}, {8, 680}, {14, 712}}));
    lapels(cr, m.top, 556, 0);
    S::dot(cr, m.top.shade(0.2), cx + 2, 548, 3.4);
    for (int side : {-1, 1}) {
        S::line(cr, m.top.shade(-0.45), 1.4, at({{38, 508}, {64, 510}}, side));
        S::curve(cr, m.top.shade(0.18).withAlpha(0.6), 1.2,
                 at({{48, 690}, {60, 620}, {56, 560}}, side));  // the seam down the front
    }
    S::folds(cr, m.top, {{{cx - 96, 602}, {cx - 88, 572}}, {{cx + 96, 602}, {cx + 88, 572}}});
}

void tunic(cairo_t* cr, const ManLook& m) {
    // A prince's white coat: a standing collar, gold frogging and shoulder boards, a sash.
    Fabric coat = cloth(m.top);
    wear(cr, coat, {torso(440, 4)}, m, 4);
    S::fillShape(cr, cloth(m.top.shade(-0.05)).plain(), at({{-26, 728}, {26, 728}, {28, 704}, {-28, 704}}), 1.6);
    S::line(cr, m.accent, 2.2, at({{-27, 708}, {27, 708}}));
    for (int k = 0; k < 4; ++k) {
        const double y = 680 - k * 34;
        S::line(cr, m.accent, 2.4, at({{-16, y}, {16, y}}));
        for (int side : {-1, 1}) S::dot(cr, m.accent, cx + side * 18, y, 2.4);
    }
    for (int side : {-1, 1})
        S::fillShape(cr, cloth(m.accent).plain(), at({{56, 708}, {90, 698}, {94, 684}, {60, 690}}, side), 1.4);
    S::fillShape(cr, cloth(m.second), at({{-62, 700}, {-44, 704}, {66, 520}, {52, 500}}), 1.6);
    S::line(cr, m.accent, 2.2, at({{-76, 468}, {76, 468}}));
}

void clothes(cairo_t* cr, const ManLook& m) {
    if (m.outfit == "blazer")
        blazer(cr, m);
    else if (m.outfit == "hoodie")
        hoodie(cr, m);
    else if (m.outfit == "apron")
        apron(cr, m);
    else if (m.outfit == "coat")
        coat(cr, m);
    else if (m.outfit == "jacket")
        jacket(cr, m);
    else if (m.outfit == "tunic")
        tunic(cr, m);
    else
        throw std::runtime_error("unknown outfit " + m.outfit);
}

void ends(cairo_t* cr, const ManLook& m) {  // what lies over the hands' wrists
    if (m.outfit == "blazer")
        cuffs(cr, Color::rgb(252, 252, 255), m, 4);
    else if (m.outfit == "hoodie")
        cuffs(cr, m.top.shade(-0.12), m, 12);
    else if (m.outfit == "coat" || m.outfit == "jacket" || m.outfit == "tunic")
        cuffs(cr, m.top.shade(-0.06), m, 4);
}

void headphones(cairo_t* cr) {
    const Color band = Color::rgb(40, 40, 50);
    BodyShape::smoothOpen(cr, at({{-34, 716}, {-20, 702}, {0, 698}, {20, 702}, {34, 716}}));
    Fabric::outlineOnly(cr, band, 5);
    for (int side : {-1, 1})
        S::fillShape(cr, cloth(band).plain(), GarmentShapes::ellipse(cx + side * 34, 716, 9, 12, 12), 1.4);
}

}  // namespace

void ManPainter::draw(cairo_t* cr, const Recipe& r) {
    const ManLook m = ManLook::fromRecipe(r);
    // The body sits a little higher under the head than the head's own frame places it, so the
    // neck shows short and strong.
    const auto raised = [cr, &m](auto draw) {
        cairo_save(cr);
        cairo_translate(cr, 0, kBodyRaise);
        if (m.child) {  // shoulders narrow and close under the chin, so the head reads big on him
            cairo_translate(cr, cx, kChildNeckY);
            cairo_scale(cr, 0.64, 0.64);
            cairo_translate(cr, -cx, -kChildNeckY);
        }
        draw();
        cairo_restore(cr);
    };
    {
        const ManFace::Frame head(cr);
        ManHair::back(cr, m);
    }
    raised([&] { legs(cr, m); });
    {
        const ManFace::Frame head(cr);
        ManFace::head(cr, m);
    }
    raised([&] {
        clothes(cr, m);
        hands(cr, m);
        ends(cr, m);
        if (m.headphones) headphones(cr);
    });
    const ManFace::Frame head(cr);
    ManFace::features(cr, m);
    ManHair::front(cr, m);
}

}  // namespace artgen
