#include "eng/OrbitCamera.h"

#include <cmath>
#include <numbers>

#include "eng/Node.h"

namespace eng {

OrbitCamera* OrbitCamera::create(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                                 float angleX, float deltaAngleX) {
    auto* a = new OrbitCamera();
    a->initWithDuration(duration);
    a->radius_ = radius;
    a->deltaRadius_ = deltaRadius;
    a->angleZ_ = angleZ;
    a->deltaAngleZ_ = deltaAngleZ;
    a->angleX_ = angleX;
    a->deltaAngleX_ = deltaAngleX;
    a->autorelease();
    return a;
}

void OrbitCamera::update(float t) {
    if (!target_) return;
    double degrees = angleZ_ + deltaAngleZ_ * static_cast<double>(t);
    // The width factor is the cosine of the current angle. Turning from 0 by 180 degrees gives 1
    // at the start, 0 at t = 0.5 and 1 at the end; fabs makes the node widen again past 90 degrees
    // instead of mirroring.
    double squeeze = std::fabs(std::cos(degrees * std::numbers::pi / 180));
    // cos(90°) is not exactly 0 in floating point; an edge-on card must vanish.
    target_->setCameraScaleX(squeeze < 1e-6 ? 0.0f : static_cast<float>(squeeze));
}

OrbitCamera* OrbitCamera::clone() const {
    return create(duration_, radius_, deltaRadius_, angleZ_, deltaAngleZ_, angleX_, deltaAngleX_);
}

}  // namespace eng
