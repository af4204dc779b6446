/*
 * Makes autoreleased touches and keeps the point before each move as the previous one.
 */
#include "eng/Touch.h"

namespace eng {

Touch* Touch::create(int id, const Vec2& point) {
    auto* t = new Touch(id, point);
    t->autorelease();
    return t;
}

void Touch::moveTo(const Vec2& point) {
    previous_ = point_;
    point_ = point;
}

}  // namespace eng
