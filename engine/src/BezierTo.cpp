#include "eng/BezierTo.h"

#include "eng/Node.h"

namespace eng {
namespace {
// The four weights add up to 1: at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
float cubic(float a, float b, float c, float d, float t) {
    float u = 1 - t;
    return u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d;
}
}  // namespace

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    auto* a = new BezierTo();
    a->initWithDuration(duration);
    a->config_ = config;
    a->autorelease();
    return a;
}

void BezierTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void BezierTo::update(float t) {
    if (!target_) return;
    if (t == 1) {
        target_->setPosition(config_.endPosition);
        return;
    }
    const BezierConfig& c = config_;
    target_->setPosition(cubic(start_.x, c.controlPoint1.x, c.controlPoint2.x, c.endPosition.x, t),
                         cubic(start_.y, c.controlPoint1.y, c.controlPoint2.y, c.endPosition.y, t));
}

BezierTo* BezierTo::clone() const { return create(duration_, config_); }

}  // namespace eng
