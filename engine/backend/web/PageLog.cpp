// The page's own code reports only problems; they go into the game's log as warnings.
#include <emscripten.h>

#include "eng/Log.h"

extern "C" EMSCRIPTEN_KEEPALIVE void pellowinLog(const char* line) { eng::logWarning("%s", line); }
