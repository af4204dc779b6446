/*
 * Moves a node over a duration by an offset from where it starts, so negating the offset gives the
 * reverse.
 */
#pragma once
#include "eng/ActionInterval.h"
#include "eng/Geometry.h"

namespace eng {

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* clone() const override;
    MoveBy* reverse() const override;

private:
    Vec2 delta_, start_;
};

}  // namespace eng
