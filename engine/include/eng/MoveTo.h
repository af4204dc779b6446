/*
 * Moves a node over a duration to a given point in its parent's space, wherever it stood before.
 */
#pragma once
#include "eng/ActionInterval.h"
#include "eng/Geometry.h"

namespace eng {

class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveTo* clone() const override;

private:
    Vec2 end_, start_;
};

}  // namespace eng
