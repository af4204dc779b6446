#include "eng/FiniteTimeAction.h"

namespace eng {

FiniteTimeAction* FiniteTimeAction::reverse() const { return static_cast<FiniteTimeAction*>(Action::reverse()); }

}  // namespace eng
