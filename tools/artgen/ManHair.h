#pragma once
#include <cairo.h>

#include "ManLook.h"

namespace artgen {

// A man's short hair in body coordinates: the part behind his head, then the part over it with
// the shadow it throws on his forehead, a highlight band following the skull and a few strands
// along the way it is combed. Cuts: sidepart, spiky, curtain, swept (back off the forehead),
// undercut (clipped sides under a long top), short (a boy's round cut).
class ManHair {
public:
    static void back(cairo_t* cr, const ManLook& m);
    static void front(cairo_t* cr, const ManLook& m);
};

}  // namespace artgen
