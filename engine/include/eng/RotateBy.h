/*
 * Turns a node by a relative angle over a duration; being relative, it declares a reverse, which
 * RotateTo does not.
 */
#pragma once
#include "eng/ActionInterval.h"

namespace eng {

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float deltaAngle);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override;
    RotateBy* reverse() const override;

private:
    float delta_ = 0, start_ = 0;
};

}  // namespace eng
