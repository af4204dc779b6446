#include "ManHair.h"

#include <cmath>
#include <stdexcept>
#include <vector>

#include "BodyShape.h"
#include "Fabric.h"
#include "ManFace.h"

namespace artgen {

namespace {

constexpr double cx = BodyShape::kFaceX;

void set(cairo_t* cr, const Color& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

using Shape = std::vector<Pt>;

Shape at(const Shape& relative) {  // x relative to the face's middle
    Shape s;
    for (const Pt& p : relative) s.push_back({cx + p.x, p.y});
    return s;
}

struct Cut {
    Shape outline;             // the hair over the head, sideburns to sideburns round the crown, then the fringe's edge
    std::vector<Shape> sides;  // clipped sides, drawn lighter under the rest
    std::vector<Shape> locks;  // locks lying over the rest, each outlined
    std::vector<Shape> strands;  // the way it is combed
    Shape shine;                 // the highlight band along the skull
    double top = 910;
};

Cut cutOf(const std::string& name) {
    Cut c;
    if (name == "sidepart") {  // parted on his right, combed over to his left, short at the sides
        c.outline = {{-46, 806},  {-49.5, 826}, {-53, 852}, {-50, 878},  {-38, 899},   {-18, 911},  {6, 914},
                     {28, 909},   {45, 895},    {54, 874},  {55.5, 850}, {51.5, 828},  {47.5, 806}, {44, 812},
                     {44.5, 832}, {45, 842},    {36, 846},  {24, 851},   {12, 858},    {1, 866},    {-9, 873},
                     {-16, 878},  {-24, 872},   {-34, 866}, {-41, 856},  {-44.5, 840}, {-44, 820}};
        c.strands = {{{-14, 886}, {6, 884}, {26, 872}, {40, 852}},
                     {{-12, 898}, {12, 897}, {34, 885}, {48, 866}},
                     {{-18, 880}, {0, 873}, {20, 861}, {33, 850}},
                     {{-20, 892}, {-34, 884}, {-45, 866}}};
        c.shine = {{-36, 892}, {-16, 903}, {10, 905}, {34, 896}};
        c.top = 914;
    } else if (name == "curtain") {  // parted in the middle, the fringe falling away to both sides
        c.outline = {{-46.5, 806}, {-50, 826}, {-54, 852}, {-51, 878}, {-38, 898}, {-18, 908},  {2, 911},
                     {22, 908},    {40, 898},  {52, 878},  {55, 852},  {51, 826},  {47.5, 806}, {44.5, 814},
                     {45, 830},    {37, 837},  {27, 847},  {17, 859},  {9, 871},   {2, 881},    {-5, 872},
                     {-13, 861},   {-23, 849}, {-33, 839}, {-42, 833}, {-45, 818}};
        c.strands = {{{2, 892}, {18, 884}, {32, 866}, {40, 842}},
                     {{0, 892}, {-16, 884}, {-30, 866}, {-38, 844}},
                     {{6, 904}, {28, 894}, {46, 874}},
                     {{-2, 904}, {-26, 894}, {-46, 872}}};
        c.shine = {{-38, 888}, {-18, 900}, {18, 900}, {38, 888}};
    } else if (name == "swept") {  // combed up off the forehead and back, parted on his right
        c.outline = {{-46, 806},  {-49, 826}, {-51, 852},  {-49, 874}, {-42, 892}, {-30, 906}, {-14, 915},
                     {2, 920},    {18, 923},  {34, 919},   {46, 908},  {53, 890},  {54, 866},  {51, 838},
                     {47.5, 806}, {45, 818},  {45.5, 838}, {42, 854},  {35, 862},  {22, 866},  {8, 864},
                     {-2, 860},   {-12, 863}, {-26, 866},  {-38, 862}, {-44, 850}, {-45, 832}, {-44, 815}};
        c.locks = {{{-6, 861}, {6, 878}, {20, 898}, {36, 914}, {48, 904}, {44, 890}, {30, 878}, {14, 865}}};
        c.strands = {{{-26, 866}, {-27, 888}, {-22, 912}},
                     {{-12, 866}, {-10, 892}, {-2, 916}},
                     {{12, 866}, {22, 886}, {34, 904}},
                     {{36, 862}, {44, 880}, {50, 896}},
                     {{-38, 862}, {-42, 880}, {-40, 898}}};
        c.shine = {{-34, 896}, {-16, 910}, {6, 914}, {26, 912}};
        c.top = 923;
    } else if (name == "undercut") {  // clipped sides, the long top falling over to his left
        for (int side : {-1, 1})
            c.sides.push_back({{side * 43.5, 812},
                               {side * 48.5, 830},
                               {side * 50.5, 852},
                               {side * 47.5, 870},
                               {side * 40.0, 866},
                               {side * 44.5, 842},
                               {side * 43.0, 818}});
        c.outline = {{-40, 860}, {-46, 876}, {-38, 898}, {-20, 912}, {4, 920},   {28, 916},  {46, 902},
                     {56, 880},  {57, 856},  {53, 834},  {47, 815},  {41, 834},  {35, 825},  {29, 845},
                     {20, 838},  {12, 857},  {4, 853},   {-4, 866},  {-16, 867}, {-28, 869}, {-37, 866}};
        c.strands = {{{-30, 884}, {-8, 898}, {20, 892}, {40, 862}},
                     {{-20, 872}, {2, 886}, {24, 872}, {35, 840}},
                     {{-6, 908}, {22, 906}, {44, 888}, {50, 840}}};
        c.shine = {{-30, 896}, {-8, 910}, {20, 909}, {42, 894}};
        c.top = 920;
    } else if (name == "spiky") {  // tufts pointing every way, the fringe in points
        c.outline = {{-46, 808},  {-50, 826},  {-56, 842}, {-51, 850}, {-61, 866}, {-50, 872}, {-57, 892},  {-44, 890},
                     {-41, 912},  {-30, 901},  {-19, 926}, {-10, 906}, {4, 931},   {10, 908},  {24, 926},   {26, 904},
                     {42, 914},   {40, 896},   {57, 897},  {50, 880},  {63, 866},  {53, 856},  {58, 840},   {51, 832},
                     {47.5, 808}, {44.5, 818}, {43, 838},  {38, 846},  {34, 860},  {24, 846},  {18, 864},   {8, 848},
                     {0, 866},    {-10, 850},  {-18, 866}, {-30, 848}, {-36, 858}, {-44, 838}, {-44.5, 818}};
        c.strands = {{{-4, 880}, {-18, 900}, {-30, 904}},
                     {{4, 882}, {6, 902}, {4, 924}},
                     {{10, 876}, {26, 892}, {40, 900}},
                     {{-10, 874}, {-30, 880}, {-46, 874}},
                     {{14, 870}, {34, 874}, {52, 870}}};
        c.shine = {{-38, 890}, {-16, 904}, {12, 906}, {36, 894}};
        c.top = 931;
    } else if (name == "short") {  // a boy's round cut with a blunt fringe
        c.outline = {{-47, 806}, {-51, 830}, {-53, 856}, {-48, 882}, {-32, 902},  {0, 910},    {32, 902}, {48, 882},
                     {53, 856},  {51, 830},  {47, 806},  {44, 818},  {44.5, 840}, {36, 849},   {24, 846}, {14, 851},
                     {2, 847},   {-10, 851}, {-22, 846}, {-34, 850}, {-44, 842},  {-44.5, 818}};
        c.strands = {
            {{-20, 900}, {-22, 876}, {-20, 852}}, {{4, 906}, {4, 878}, {6, 852}}, {{26, 900}, {28, 876}, {26, 852}}};
        c.shine = {{-36, 888}, {-14, 899}, {14, 899}, {36, 888}};
    } else {
        throw std::runtime_error("unknown cut " + name);
    }
    return c;
}

void fillHair(cairo_t* cr, const Shape& shape, const Color& hair, double top, double outline = 1.7) {
    BodyShape::smooth(cr, shape);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, 800);
    const Color light = hair.shade(0.08), dark = hair.shade(-0.18);
    cairo_pattern_add_color_stop_rgb(g, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(g, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    Fabric::shade(cr, hair, 0.7);
    BodyShape::smooth(cr, shape);
    Fabric::outlineOnly(cr, hair.shade(-0.55).withAlpha(outline > 1 ? 1 : 0.6), outline);
}

}  // namespace

void ManHair::back(cairo_t* cr, const ManLook& m) {
    const Cut c = cutOf(m.cut);
    const double top = c.top - 6;
    // Short hair: only the nape shows, behind the ears' tops.
    const Shape shape = at({{-47, 816},
                            {-52, 836},
                            {-53, 862},
                            {-47, 886},
                            {-28, top - 10},
                            {0, top},
                            {28, top - 10},
                            {47, 886},
                            {53, 862},
                            {52, 836},
                            {47, 816},
                            {0, 800}});
    BodyShape::smooth(cr, shape);
    set(cr, m.hair.shade(-0.3));
    cairo_fill_preserve(cr);
    Fabric::outlineOnly(cr, m.hair.shade(-0.55), 1.6);
}

void ManHair::front(cairo_t* cr, const ManLook& m) {
    const Cut c = cutOf(m.cut);
    const Shape outline = at(c.outline);
    // The shadow the hair throws on the forehead and temples.
    cairo_save(cr);
    BodyShape::smooth(cr, ManFace::headShape(m));
    cairo_clip(cr);
    cairo_translate(cr, 2, -5);
    BodyShape::smooth(cr, outline);
    set(cr, m.skinShadow().shade(-0.1).withAlpha(0.6));
    cairo_fill(cr);
    cairo_restore(cr);
    for (const Shape& side : c.sides) {
        BodyShape::smooth(cr, at(side));
        set(cr, m.hair.mix(m.skin, 0.3));
        cairo_fill_preserve(cr);
        Fabric::outlineOnly(cr, m.hair.shade(-0.3).withAlpha(0.7), 1.2);
    }
    fillHair(cr, outline, m.hair, c.top);
    for (const Shape& lock : c.locks) fillHair(cr, at(lock), m.hair.shade(0.05), c.top, 1);
    cairo_save(cr);
    BodyShape::smooth(cr, outline);
    cairo_clip(cr);
    // Each strand a dark parting with a lit edge beside it, so the hair reads combed in locks.
    const Color light = m.hair.mix(Color::rgb(255, 255, 255), 0.45);
    for (const Shape& strand : c.strands) {
        BodyShape::smoothOpen(cr, at(strand));
        Fabric::outlineOnly(cr, m.hair.shade(-0.45).withAlpha(0.7), 1.4);
        cairo_save(cr);
        cairo_translate(cr, 2.2, 1.2);
        BodyShape::smoothOpen(cr, at(strand));
        Fabric::outlineOnly(cr, light.withAlpha(0.3), 1.1);
        cairo_restore(cr);
    }
    // One smooth band of light round the skull, brighter along its middle.
    BodyShape::smoothOpen(cr, at(c.shine));
    Fabric::outlineOnly(cr, light.withAlpha(0.35), 12);
    BodyShape::smoothOpen(cr, at(c.shine));
    Fabric::outlineOnly(cr, light.withAlpha(0.5), 6);
    BodyShape::smoothOpen(cr, at(c.shine));
    Fabric::outlineOnly(cr, light.mix(Color::rgb(255, 255, 255), 0.5).withAlpha(0.7), 2.2);
    cairo_restore(cr);
}

}  // namespace artgen
