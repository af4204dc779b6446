#pragma once
#include "eng/ActionInterval.h"
#include "eng/Geometry.h"

namespace eng {

struct BezierConfig {
    Vec2 controlPoint1;
    Vec2 controlPoint2;
    Vec2 endPosition;
};

// Moves along a cubic Bézier curve from where the target is to the end position.
class BezierTo : public ActionInterval {
public:
    static BezierTo* create(float duration, const BezierConfig& config);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    BezierTo* clone() const override;

private:
    BezierConfig config_;
    Vec2 start_;
};

}  // namespace eng
