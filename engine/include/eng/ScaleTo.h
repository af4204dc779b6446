/*
 * Scales a node to given end factors over a duration, with separate start and end values kept for
 * each axis.
 */
#pragma once
#include "eng/ActionInterval.h"

namespace eng {

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* clone() const override;

private:
    float endX_ = 1, endY_ = 1, startX_ = 1, startY_ = 1;
};

}  // namespace eng
