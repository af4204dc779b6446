#pragma once
#include "eng/ActionInterval.h"

namespace eng {

// A camera circling the target, drawn flat: the target is squeezed horizontally about its centre
// by |cos| of the camera's z angle (degrees). The radius and x angle do not show in 2D.
class OrbitCamera : public ActionInterval {
public:
    static OrbitCamera* create(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                               float angleX, float deltaAngleX);
    void update(float t) override;
    OrbitCamera* clone() const override;

private:
    float radius_ = 0, deltaRadius_ = 0, angleZ_ = 0, deltaAngleZ_ = 0, angleX_ = 0, deltaAngleX_ = 0;
};

}  // namespace eng
