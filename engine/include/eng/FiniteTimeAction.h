#pragma once
#include "eng/Action.h"

namespace eng {

// An action with a known duration (0 for instant ones); the pieces of sequences, spawns and repeats.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float d) { duration_ = d; }
    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override;

protected:
    FiniteTimeAction() = default;
    float duration_ = 0;
};

}  // namespace eng
