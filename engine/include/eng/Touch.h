#pragma once
#include "eng/Geometry.h"
#include "eng/Ref.h"

namespace eng {

// One finger on the screen, in window points (origin bottom left).
class Touch : public Ref {
public:
    static Touch* create(int id, const Vec2& point);
    int getID() const { return id_; }
    Vec2 getLocation() const { return point_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getDelta() const { return point_ - previous_; }
    void moveTo(const Vec2& point);

private:
    Touch(int id, const Vec2& point) : id_(id), point_(point), previous_(point), start_(point) {}
    int id_;
    Vec2 point_, previous_, start_;
};

}  // namespace eng
