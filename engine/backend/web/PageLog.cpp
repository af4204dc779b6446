// What the page's own code has to report goes into the game's log like everything else.
#include <emscripten.h>

#include "eng/Log.h"

extern "C" EMSCRIPTEN_KEEPALIVE void pellowinLog(const char* line) { eng::log("%s", line); }
