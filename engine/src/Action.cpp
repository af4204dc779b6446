/*
 * The fallback for actions that cannot be reversed: it warns and returns null, so callers must
 * check.
 */
#include "eng/Action.h"

#include "eng/Log.h"

namespace eng {

Action* Action::reverse() const {
    logWarning("action has no reverse");
    return nullptr;
}

}  // namespace eng
