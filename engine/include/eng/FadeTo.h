#pragma once
#include <cstdint>

#include "eng/ActionInterval.h"

namespace eng {

// From the opacity the target has when the action starts to the given one.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override;

protected:
    bool initWithDuration(float duration, uint8_t opacity);
    uint8_t to_ = 255, from_ = 255;
};

}  // namespace eng
